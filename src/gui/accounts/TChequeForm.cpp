/*
 * A dialog that lays out, for each bank, where the fields of a cheque sit over the bank's cheque
 * picture, and that keeps the banks' names, pictures and layouts through m_bankTable. Each of the
 * ChequeLayout::kFields fields has a movable box on the picture and a panel with its kind, side,
 * font and place; boxMoved and spinsChanged keep the box and the spins in step, and m_filling
 * stops the echo between them. chequeLayout reads the widgets into a ChequeLayout and
 * showChequeLayout writes one back. m_shownLayout holds the text of the layout last shown or
 * stored, and any difference from it is an unsaved change that leaveRow and reject ask about. The
 * bank rows have a navigator with insert, edit, post and cancel, tracked in m_rowEdit, and the
 * designer stays locked until the year allows changes.
 */
#include "gui/accounts/TChequeForm.h"

#include "gui/accounts/ChequeFieldBox.h"
#include "gui/accounts/ChequeFontDialog.h"
#include "gui/print/GridPrinting.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/WindowPlace.h"
#include "print/ChequeReport.h"
#include "ui_ChequeFieldPanel.h"
#include "ui_TChequeForm.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QShowEvent>

namespace {
// The smallest picture area while no cheque picture is loaded.
constexpr int kBlankWidth = 800;
constexpr int kBlankHeight = 350;

QFont qFontOf(const ChequeFont &f)
{
    QFont font(f.name);
    // A stored size of 0 or less becomes 1, so the font is always given a positive point size.
    font.setPointSize(qMax(1, f.points));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}
} // namespace

TChequeForm::TChequeForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TChequeForm>())
    , m_session(session)
    , m_bankTable(dataModule)
{
    m_ui->setupUi(this);
    // Places over a picture: left to right whatever the interface language.
    setLayoutDirection(Qt::LeftToRight);
    WindowPlace::attach(this);
    // The field boxes and panels must exist before retranslate and showChequeLayout, which go
    // through m_panels and m_boxes.
    buildFields();

    connect(m_ui->PrintBtn, &QPushButton::clicked, this, &TChequeForm::PrintBtnClick);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TChequeForm::BitBtn2Click);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TChequeForm::BitBtn1Click);
    connect(m_ui->SpeedButton7, &QPushButton::clicked, this, &TChequeForm::SpeedButton7Click);
    connect(m_ui->FirstBtn, &QToolButton::clicked, this, [this] { goToRow(0); });
    // goToRow clamps the row, so Prior on the first row gives -1, which is clamped back to 0 and
    // changes nothing unless an edit is pending.
    connect(m_ui->PriorBtn, &QToolButton::clicked, this, [this] { goToRow(m_row - 1); });
    connect(m_ui->NextBtn, &QToolButton::clicked, this, [this] { goToRow(m_row + 1); });
    connect(m_ui->LastBtn, &QToolButton::clicked, this,
            [this] { goToRow(int(m_banks.size()) - 1); });
    connect(m_ui->InsertBtn, &QToolButton::clicked, this, &TChequeForm::insertRow);
    connect(m_ui->DeleteBtn, &QToolButton::clicked, this, &TChequeForm::deleteRow);
    connect(m_ui->EditBtn, &QToolButton::clicked, this, &TChequeForm::editRow);
    connect(m_ui->PostBtn, &QToolButton::clicked, this, &TChequeForm::postRow);
    connect(m_ui->CancelBtn, &QToolButton::clicked, this, &TChequeForm::cancelRow);
    // textEdited fires only for the user's typing, not for setText, so only typing starts an edit
    // of the shown row.
    connect(m_ui->BankEdit, &QLineEdit::textEdited, this, [this] {
        if (m_rowEdit == RowEdit::None && m_row >= 0)
            m_rowEdit = RowEdit::Editing;
        updateNavigator();
    });

    // The count spin shows or hides the trailing fields and their panels.
    connect(m_ui->SpinEdit1, &QSpinBox::valueChanged, this, &TChequeForm::applyCount);

    // Enter stores the layout (and a bank name being typed).
    WindowPlace::enterSaves(this, m_ui->SpeedButton7);
    retranslate();
    m_filling = true;
    showChequeLayout(ChequeLayout::defaults());
    m_filling = false;
    // The window opens locked: the settings panel is hidden and the boxes cannot be moved.
    setUnlocked(false);
    updateNavigator();
}

TChequeForm::~TChequeForm() = default;

void TChequeForm::buildFields()
{
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        const QString n = QString::number(i + 1);
        auto *box = new ChequeFieldBox(m_ui->ChequeImage);
        // Names are numbered from 1, so field 0 becomes "ChequeEdit1" and its panel
        // "ChequeFieldPanel1".
        box->setObjectName(QStringLiteral("ChequeEdit") + n);
        m_boxes[size_t(i)] = box;
        connect(box, &ChequeFieldBox::pressed, this, [this, i] { selectField(i); });
        connect(box, &ChequeFieldBox::geometryEdited, this, [this, i] { boxMoved(i); });

        FieldPanel &p = m_panels[size_t(i)];
        p.frame = new QFrame(m_ui->FieldsHost);
        p.ui = std::make_unique<Ui::ChequeFieldPanel>();
        p.ui->setupUi(p.frame);
        p.frame->setObjectName(QStringLiteral("ChequeFieldPanel") + n);
        p.ui->NumberLbl->setText(n);
        p.ui->RightChk->setObjectName(QStringLiteral("RightChk") + n);
        p.ui->FontBtn->setObjectName(QStringLiteral("FontBtn") + n);
        p.ui->KindRG->setObjectName(QStringLiteral("KindRG") + n);
        p.ui->FieldTop->setObjectName(QStringLiteral("FieldTop") + n);
        p.ui->FieldLeft->setObjectName(QStringLiteral("FieldLeft") + n);
        p.ui->FieldHeight->setObjectName(QStringLiteral("FieldHeight") + n);
        p.ui->FieldWidth->setObjectName(QStringLiteral("FieldWidth") + n);
        p.kinds = new QButtonGroup(p.frame);
        // The button ids are the list positions 0 to 5. chequeLayout and showChequeLayout cast
        // between these ids and ChequeFieldKind, so this order has to follow that enum.
        const QList<QRadioButton *> radios = {p.ui->KindDate,   p.ui->KindName,
                                              p.ui->KindAmount, p.ui->KindEnText,
                                              p.ui->KindArText, p.ui->KindAccount};
        for (int k = 0; k < radios.size(); ++k) {
            radios[k]->setObjectName(radios[k]->objectName() + n);
            p.kinds->addButton(radios[k], k);
        }
        m_ui->FieldsLayout->addWidget(p.frame);

        connect(p.kinds, &QButtonGroup::idClicked, this,
                [this, i](int kind) { fieldKindChosen(i, kind); });
        connect(p.ui->RightChk, &QCheckBox::toggled, this,
                [this, i](bool right) { m_boxes[size_t(i)]->setRightToLeft(right); });
        connect(p.ui->FontBtn, &QPushButton::clicked, this, [this, i] {
            selectField(i);
            ChequeFont &f = m_fonts[size_t(i)];
            QFont font = qFontOf(f);
            if (!ChequeFontDialog::choose(this, font))
                return;
            f.name = font.family();
            // pointSize gives -1 for a font set in pixels; the stored size is then kept instead.
            f.points = font.pointSize() > 0 ? font.pointSize() : f.points;
            f.bold = font.bold();
            f.italic = font.italic();
            f.underline = font.underline();
            applyFont(i);
        });
        // Each of the four place spins moves the box through spinsChanged, which ignores values
        // set while m_filling is on.
        for (QSpinBox *s : {p.ui->FieldTop, p.ui->FieldLeft, p.ui->FieldHeight, p.ui->FieldWidth})
            connect(s, &QSpinBox::valueChanged, this, [this, i] { spinsChanged(i); });
    }
}

void TChequeForm::retranslate()
{
    m_ui->retranslateUi(this);
    for (FieldPanel &p : m_panels)
        p.ui->retranslateUi(p.frame);
    // The field numbers and the bank's name are written again after retranslation, so they are not
    // left as the panels' designer texts.
    for (int i = 0; i < ChequeLayout::kFields; ++i)
        m_panels[size_t(i)].ui->NumberLbl->setText(QString::number(i + 1));
    if (m_row >= 0 && m_row < m_banks.size())
        m_ui->BankNameLbl->setText(m_banks[m_row].name);
}

void TChequeForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TChequeForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored; only a show made by the application reads the banks again, so a restore keeps the
    // edits on screen.
    if (!event->spontaneous())
        openBanks();
}

// -- the layout

ChequeLayout TChequeForm::chequeLayout() const
{
    ChequeLayout l;
    l.count = m_ui->SpinEdit1->value();
    l.wrapper = m_ui->BAEdit->text();
    l.leftMargin = m_ui->LeftEd->text();
    l.topMargin = m_ui->TopEd->text();
    l.portrait = m_ui->PortialChk->isChecked();
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        const FieldPanel &p = m_panels[size_t(i)];
        const ChequeFieldBox *box = m_boxes[size_t(i)];
        ChequeField &f = l.fields[size_t(i)];
        // checkedId is -1 when no kind is checked; the bound turns that into 0, the first kind,
        // and keeps any id within 0 to 5.
        f.kind = static_cast<ChequeFieldKind>(qBound(0, p.kinds->checkedId(), 5));
        f.right = p.ui->RightChk->isChecked();
        f.font = m_fonts[size_t(i)];
        f.top = box->y();
        f.left = box->x();
        f.height = box->height();
        f.width = box->width();
        f.text = box->text();
        // Fields beyond the count are kept in the layout but marked not visible, so their places
        // survive a lower count.
        f.visible = i < l.count;
    }
    return l;
}

void TChequeForm::showChequeLayout(const ChequeLayout &l)
{
    // The old value of m_filling is restored at the end, so a call made while filling, from the
    // constructor or showStoredLayout, leaves the outer flag as it was.
    const bool filling = m_filling;
    m_filling = true;
    // The count is bounded to 1 through kFields, so a stored 0 shows one field.
    m_ui->SpinEdit1->setValue(qBound(1, l.count, ChequeLayout::kFields));
    m_ui->BAEdit->setText(l.wrapper);
    m_ui->LeftEd->setText(l.leftMargin);
    m_ui->TopEd->setText(l.topMargin);
    m_ui->PortialChk->setChecked(l.portrait);
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        const ChequeField &f = l.fields[size_t(i)];
        FieldPanel &p = m_panels[size_t(i)];
        ChequeFieldBox *box = m_boxes[size_t(i)];
        // A kind without a button leaves the panel's previous choice checked.
        if (QAbstractButton *b = p.kinds->button(int(f.kind)))
            b->setChecked(true);
        p.ui->RightChk->setChecked(f.right);
        box->setRightToLeft(f.right);
        m_fonts[size_t(i)] = f.font;
        applyFont(i);
        // Widths and heights below ChequeFieldBox::kMinSize are raised to it, so every box stays
        // big enough to be seen and grabbed.
        box->setGeometry(f.left, f.top, qMax(ChequeFieldBox::kMinSize, f.width),
                         qMax(ChequeFieldBox::kMinSize, f.height));
        // The box shows the sample text of its kind, not the text stored with the field.
        box->setText(chequeSampleText(f.kind));
        // boxMoved copies the box's place into the spins while m_filling is set, so spinsChanged
        // does not move the box back.
        boxMoved(i);
    }
    // The count is applied after all fields are set, so fields beyond it are hidden whatever their
    // stored visibility.
    applyCount(m_ui->SpinEdit1->value());
    fitPicture();
    m_filling = filling;
}

void TChequeForm::applyFont(int index)
{
    const ChequeFont &f = m_fonts[size_t(index)];
    ChequeFieldBox *box = m_boxes[size_t(index)];
    box->setFont(qFontOf(f));
    // The text colour comes from ChequeReport::colorOf for the font's stored colour.
    box->setTextColor(ChequeReport::colorOf(f.color));
}

void TChequeForm::applyCount(int count)
{
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        m_boxes[size_t(i)]->setVisible(i < count);
        m_panels[size_t(i)].frame->setVisible(i < count);
    }
    // A selected field that is now hidden is deselected, so no hidden box stays marked.
    if (m_selected >= count)
        selectField(-1);
}

void TChequeForm::selectField(int index)
{
    m_selected = index;
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        m_boxes[size_t(i)]->setSelected(i == index);
        QFrame *frame = m_panels[size_t(i)].frame;
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window,
                     i == index ? QColor(Qt::yellow) : palette().color(QPalette::Window));
        frame->setPalette(pal);
    }
}

void TChequeForm::fieldKindChosen(int index, int kind)
{
    selectField(index);
    // Choosing a kind replaces the box's text with that kind's sample text.
    m_boxes[size_t(index)]->setText(chequeSampleText(static_cast<ChequeFieldKind>(kind)));
}

void TChequeForm::boxMoved(int index)
{
    // spins <- the field's place
    const ChequeFieldBox *box = m_boxes[size_t(index)];
    FieldPanel &p = m_panels[size_t(index)];
    const bool filling = m_filling;
    m_filling = true;
    p.ui->FieldTop->setValue(box->y());
    p.ui->FieldLeft->setValue(box->x());
    p.ui->FieldHeight->setValue(box->height());
    p.ui->FieldWidth->setValue(box->width());
    m_filling = filling;
    fitPicture();
}

void TChequeForm::spinsChanged(int index)
{
    if (m_filling)
        return;
    // the field's place <- spins
    const FieldPanel &p = m_panels[size_t(index)];
    // setGeometry takes left, top, width, height, in a different order from the spins' top, left,
    // height, width.
    m_boxes[size_t(index)]->setGeometry(p.ui->FieldLeft->value(), p.ui->FieldTop->value(),
                                        p.ui->FieldWidth->value(), p.ui->FieldHeight->value());
    selectField(index);
    fitPicture();
}

void TChequeForm::fitPicture()
{
    // The picture at its natural size, and room for every field on it.
    QSize size(kBlankWidth, kBlankHeight);
    // The picture's natural size is the starting area; with no picture it is 800 by 350.
    const QPixmap pixmap = m_ui->ChequeImage->pixmap();
    if (!pixmap.isNull())
        size = pixmap.size();
    for (const ChequeFieldBox *box : m_boxes)
        size = size.expandedTo(QSize(box->geometry().right() + 1, box->geometry().bottom() + 1));
    if (m_ui->ChequeImage->size() != size)
        m_ui->ChequeImage->resize(size);
}

void TChequeForm::showPicture(const QByteArray &image)
{
    QPixmap pixmap;
    // An empty array, or data that does not load, leaves a null pixmap, which clears the picture
    // and falls back to the blank size.
    if (!image.isEmpty())
        pixmap.loadFromData(image);
    m_ui->ChequeImage->setPixmap(pixmap);
    fitPicture();
}

// -- locking

void TChequeForm::setUnlocked(bool unlocked)
{
    m_unlocked = unlocked;
    // While unlocked, the settings panel is shown and BitBtn2, which unlocks, is disabled; locking
    // hides the panel and deselects any field.
    m_ui->SettingsPanel->setVisible(unlocked);
    m_ui->BitBtn2->setEnabled(!unlocked);
    for (ChequeFieldBox *box : m_boxes)
        box->setEditable(unlocked);
    if (!unlocked)
        selectField(-1);
}

bool TChequeForm::changeAllowed()
{
    return m_session.yearAllowsChange(this);
}

void TChequeForm::BitBtn2Click()
{
    if (!changeAllowed())
        return;
    setUnlocked(true);
}

// -- the bank rows

int TChequeForm::currentBankId() const
{
    // 0 stands for no stored bank: while inserting, with no row, or with a row out of range.
    // storeLayout, hasUnsavedLayout and the picture load all treat 0 as having nothing to store.
    if (m_rowEdit == RowEdit::Inserting || m_row < 0 || m_row >= m_banks.size())
        return 0;
    return m_banks[m_row].id;
}

bool TChequeForm::reloadBanks()
{
    bool ok = true;
    m_banks = m_bankTable.list(&ok);
    if (!ok)
        MsgBox::error(this, tr("The banks could not be read:\n%1").arg(m_bankTable.lastError()));
    return ok;
}

void TChequeForm::openBanks()
{
    m_rowEdit = RowEdit::None;
    setUnlocked(false);
    reloadBanks();
    // After a reload the first bank is shown, or no bank (-1) when the list is empty.
    m_row = m_banks.isEmpty() ? -1 : 0;
    showCurrentBank();
}

void TChequeForm::updateNavigator()
{
    const int count = int(m_banks.size());
    const bool editing = m_rowEdit != RowEdit::None;
    // While an edit is pending, First and Last stay enabled even on their own row, so pressing
    // them posts the edit through leaveRow.
    m_ui->FirstBtn->setEnabled(m_row > 0 || editing);
    m_ui->PriorBtn->setEnabled(m_row > 0);
    m_ui->NextBtn->setEnabled(m_row >= 0 && m_row < count - 1);
    m_ui->LastBtn->setEnabled((m_row >= 0 && m_row < count - 1) || (editing && count > 0));
    m_ui->InsertBtn->setEnabled(m_rowEdit != RowEdit::Inserting);
    m_ui->DeleteBtn->setEnabled(!editing && m_row >= 0);
    m_ui->EditBtn->setEnabled(!editing && m_row >= 0);
    m_ui->PostBtn->setEnabled(editing);
    m_ui->CancelBtn->setEnabled(editing);
    // The name box is read-only only when there is no row and no insert, so a name can be typed
    // only for a bank or a new one.
    m_ui->BankEdit->setReadOnly(m_row < 0 && !editing);
}

void TChequeForm::goToRow(int row)
{
    if (m_banks.isEmpty())
        return;
    // For 3 banks, Next on row 2 asks for 3, which is clamped to 2 and then dropped as the same
    // row when nothing is being edited.
    row = qBound(0, row, int(m_banks.size()) - 1);
    // The same row with an edit pending goes on, so leaveRow posts that edit.
    if (row == m_row && m_rowEdit == RowEdit::None)
        return;
    if (!leaveRow())
        return;
    m_row = row;
    showCurrentBank();
}

bool TChequeForm::leaveRow()
{
    // A name being typed is posted first, as a bank grid would.
    if (m_rowEdit != RowEdit::None && !postRow())
        return false;
    if (!hasUnsavedLayout())
        return true;
    // Yes stores the layout, No puts back the stored one, and Cancel or closing the box stays on
    // the row.
    switch (askToSave(m_banks[m_row].name)) {
    case QMessageBox::Yes:
        return storeLayout();
    case QMessageBox::No:
        showStoredLayout(false);
        return true;
    default:
        return false;
    }
}

bool TChequeForm::hasUnsavedLayout() const
{
    // The layouts are compared as text. With no stored bank, as while inserting, there is never an
    // unsaved layout.
    return currentBankId() != 0 && chequeLayout().toText() != m_shownLayout;
}

bool TChequeForm::hasUnsavedChanges() const
{
    return m_rowEdit != RowEdit::None || hasUnsavedLayout();
}

QMessageBox::StandardButton TChequeForm::askToSave(const QString &bankName)
{
    return MsgBox::ask(this,
                       tr("The bank \"%1\" has changes to its cheque layout that are not "
                          "saved.\nSave them?")
                           .arg(bankName),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

void TChequeForm::reject()
{
    if (!hasUnsavedChanges()) {
        QDialog::reject();
        return;
    }
    const QString name =
        m_rowEdit == RowEdit::Inserting ? m_ui->BankEdit->text() : m_banks[m_row].name;
    switch (askToSave(name)) {
    case QMessageBox::Yes:
        // A failure keeps the window open with the changes on it.
        if (!SaveChequeOptions())
            return;
        setUnlocked(false);
        break;
    case QMessageBox::No:
        // No drops a pending row edit and then puts back the stored layout, so the next opening
        // starts from what is stored.
        cancelRow();
        if (m_row >= 0)
            showStoredLayout(false);
        break;
    default:
        return;
    }
    QDialog::reject();
}

bool TChequeForm::storeLayout()
{
    const int id = currentBankId();
    if (id == 0)
        return true;
    const QString text = chequeLayout().toText();
    // A layout equal to the stored text is not written, and the password or year check is not
    // asked for it.
    if (text == m_banks[m_row].options) {
        m_shownLayout = text;
        return true;
    }
    if (!changeAllowed())
        return false;
    if (!m_bankTable.setOptions(id, text)) {
        MsgBox::error(this,
                      tr("The cheque layout of the bank \"%1\" could not be saved:\n%2")
                          .arg(m_banks[m_row].name, m_bankTable.lastError()));
        return false;
    }
    m_banks[m_row].options = text;
    m_shownLayout = text;
    // The bank now has a readable stored layout, so printing is no longer refused.
    m_unreadable = false;
    return true;
}

void TChequeForm::showCurrentBank()
{
    m_rowEdit = RowEdit::None;
    // Each bank shown starts with no row edit and no unreadable flag; the loaded layout sets the
    // flag again if needed.
    m_unreadable = false;
    const bool has = m_row >= 0 && m_row < m_banks.size();
    const QString name = has ? m_banks[m_row].name : QString();
    m_ui->BankNameLbl->setText(name);
    m_ui->BankEdit->setText(name);
    showPicture(has ? m_banks[m_row].image : QByteArray());
    // With no bank, the designer keeps the layout it was showing.
    if (has)
        LoadChequeOptions();
    // Taken after loading, so a newly shown bank starts with no unsaved change.
    m_shownLayout = chequeLayout().toText();
    updateNavigator();
}

bool TChequeForm::LoadChequeOptions()
{
    return showStoredLayout(true);
}

bool TChequeForm::showStoredLayout(bool reportUnreadable)
{
    const BankRow &bank = m_banks[m_row];
    // What the bank's cheques print with: a bank without a stored layout
    // prints the defaults, and so the designer shows them.
    ChequeLayout layout;
    QString error;
    // ofBank reports whether the stored text could be read; on failure error holds the reason.
    m_unreadable = !ChequeLayout::ofBank(bank.options, layout, &error);
    if (m_unreadable) {
        // The bank keeps its name and picture and its stored text until the
        // designer is changed and stored.
        if (reportUnreadable)
            MsgBox::error(this,
                          tr("The cheque layout of the bank \"%1\" cannot be read; the designer "
                             "shows the default layout.\n%2")
                              .arg(bank.name, error));
        layout = ChequeLayout::defaults();
    }
    m_filling = true;
    showChequeLayout(layout);
    m_filling = false;
    // The text is taken back from the widgets rather than from bank.options. Bounded counts,
    // minimum sizes or a different spelling of the stored text therefore do not count as changes,
    // and an unreadable bank showing the defaults is not unsaved on its own.
    m_shownLayout = chequeLayout().toText();
    return !m_unreadable;
}

void TChequeForm::insertRow()
{
    // The current row is left first, posting any edit and asking about an unsaved layout; a
    // refusal keeps the row.
    if (m_rowEdit == RowEdit::Inserting || !leaveRow())
        return;
    m_rowEdit = RowEdit::Inserting;
    m_ui->BankNameLbl->clear();
    m_ui->BankEdit->clear();
    updateNavigator();
    m_ui->BankEdit->setFocus();
}

void TChequeForm::editRow()
{
    if (m_row < 0 || m_rowEdit != RowEdit::None)
        return;
    m_rowEdit = RowEdit::Editing;
    updateNavigator();
    m_ui->BankEdit->setFocus();
    m_ui->BankEdit->selectAll();
}

bool TChequeForm::postRow()
{
    if (m_rowEdit == RowEdit::None)
        return true;
    const QString name = m_ui->BankEdit->text();
    // A blank or all-space name is refused, and focus goes back to the name box.
    if (name.trimmed().isEmpty()) {
        MsgBox::error(this, tr("Enter the bank's name."));
        m_ui->BankEdit->setFocus();
        return false;
    }
    if (!changeAllowed())
        return false;
    if (m_rowEdit == RowEdit::Inserting) {
        // The new bank takes the layout on the designer, so that its cheques
        // print with what is shown.
        const int id = m_bankTable.insert(name, chequeLayout().toText());
        // insert returns 0 on failure; the row stays in Inserting with the typed name still in the
        // box.
        if (id == 0) {
            MsgBox::error(this,
                          tr("The bank could not be saved:\n%1").arg(m_bankTable.lastError()));
            return false;
        }
        m_rowEdit = RowEdit::None;
        // The list is read again and the new bank is found by its id; if it is not found, m_row
        // stays -1 and no bank is shown.
        reloadBanks();
        m_row = -1;
        for (int i = 0; i < m_banks.size(); ++i)
            if (m_banks[i].id == id)
                m_row = i;
        showCurrentBank();
        return true;
    }
    // Editing changes only the name; the layout and picture are stored by their own actions.
    const int id = m_banks[m_row].id;
    if (!m_bankTable.setName(id, name)) {
        MsgBox::error(this, tr("The bank could not be saved:\n%1").arg(m_bankTable.lastError()));
        return false;
    }
    m_banks[m_row].name = name;
    m_rowEdit = RowEdit::None;
    m_ui->BankNameLbl->setText(name);
    updateNavigator();
    return true;
}

void TChequeForm::cancelRow()
{
    if (m_rowEdit == RowEdit::None)
        return;
    m_rowEdit = RowEdit::None;
    // Cancel puts back the stored name of the row, or clears the name box when there is no row.
    const QString name = m_row >= 0 ? m_banks[m_row].name : QString();
    m_ui->BankNameLbl->setText(name);
    m_ui->BankEdit->setText(name);
    updateNavigator();
}

void TChequeForm::deleteRow()
{
    if (m_row < 0 || m_rowEdit != RowEdit::None)
        return;
    // The bank is copied because reloadBanks replaces m_banks before the copy is used again.
    const BankRow bank = m_banks[m_row];
    if (!MsgBox::confirm(this, tr("Delete the bank \"%1\"?").arg(bank.name), QMessageBox::No))
        return;
    if (!changeAllowed())
        return;
    if (!m_bankTable.remove(bank.id)) {
        MsgBox::error(this, tr("The bank could not be deleted:\n%1").arg(m_bankTable.lastError()));
        return;
    }
    reloadBanks();
    // The same index is kept when possible. With 3 banks, deleting row 2 leaves 2, so min(2, 1)
    // shows row 1.
    m_row = m_banks.isEmpty() ? -1 : qMin(m_row, int(m_banks.size()) - 1);
    showCurrentBank();
}

// -- the buttons

void TChequeForm::BitBtn1Click()
{
    // A bank being inserted is posted first, so the picture has a bank id to be stored with.
    if (m_rowEdit == RowEdit::Inserting && !postRow())
        return;
    if (currentBankId() == 0) {
        MsgBox::error(this, tr("Insert a bank first; the picture is kept with the bank."));
        return;
    }
    if (!changeAllowed())
        return;
    const QString fileName = FileDialogs::openFileName(this, tr("Load Cheque Image"), QString(),
                                                       tr("Pictures (*.png *.jpg *.jpeg)"));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox::error(this,
                      tr("The file %1 could not be read:\n%2").arg(fileName, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    // The reader on a buffer finds the format from the bytes, not from the file's extension, and
    // the picture must also decode.
    if ((format != "png" && format != "jpeg") || reader.read().isNull()) {
        MsgBox::error(this, tr("The file %1 is not a PNG or JPEG picture.").arg(fileName));
        return;
    }
    // The file's bytes are stored as they were read, not encoded again.
    if (!m_bankTable.setImage(currentBankId(), bytes)) {
        MsgBox::error(
            this, tr("The cheque picture could not be saved:\n%1").arg(m_bankTable.lastError()));
        return;
    }
    m_banks[m_row].image = bytes;
    showPicture(bytes);
}

bool TChequeForm::SaveChequeOptions()
{
    // Unlike storeLayout, this writes the layout even when it equals the stored text, after
    // posting any pending row edit.
    if (m_rowEdit != RowEdit::None && !postRow())
        return false;
    if (currentBankId() == 0)
        return true; // no bank: nothing to store
    if (!changeAllowed())
        return false;
    const QString text = chequeLayout().toText();
    if (!m_bankTable.setOptions(currentBankId(), text)) {
        MsgBox::error(this,
                      tr("The cheque layout of the bank \"%1\" could not be saved:\n%2")
                          .arg(m_banks[m_row].name, m_bankTable.lastError()));
        return false;
    }
    m_banks[m_row].options = text;
    m_shownLayout = text;
    m_unreadable = false;
    return true;
}

void TChequeForm::SpeedButton7Click()
{
    // A failure keeps the designer unlocked, the changes still on it.
    if (SaveChequeOptions())
        setUnlocked(false);
}

void TChequeForm::PrintBtnClick()
{
    // The cheques of a bank whose stored layout cannot be read print
    // nothing; a test print of the defaults shown instead would mislead.
    if (m_unreadable && currentBankId() != 0 && !hasUnsavedLayout()) {
        MsgBox::error(this,
                      tr("The cheque layout of the bank \"%1\" cannot be read, so its cheques "
                         "print nothing. Save a layout for it first.")
                          .arg(m_banks[m_row].name));
        return;
    }
    // The test print uses the layout on the designer, saved or not.
    ReportPrinting::throughDialog(this, ChequeReport::report(chequeLayout()),
                                  TPrintGrdForm::previewOn());
}
