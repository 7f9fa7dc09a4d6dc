/*
 * A non-modal dialog that edits the single InvoicePrinting design. Its value controls are built at
 * run time from the key lists in pages(). In a key such as "TMarginEd.text", the part before the
 * dot names the control and the part after it names its kind. m_controls maps each full key to its
 * widget, so showDesign and collect copy values both ways by key. Fonts and the logo are held
 * apart in m_fonts and m_logo. OK writes them all into the design, applies it and saves it.
 * Closing restores the header texts last applied, and the default buttons load defaults into a
 * copy that is only shown.
 */
#include "gui/print/TDesForm.h"

#include "core/shell/AppState.h"
#include "core/shell/Companies.h"
#include "core/shell/Options.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/Guard.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/PickDialogs.h"
#include "gui/shell/SettingsSave.h"
#include "gui/shell/WindowPlace.h"
#include "print/InvoicePrinting.h"
#include "print/PrintUnits.h"
#include "ui_TDesForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// range("ed%1.text", 1, 4) gives ed1.text..ed4.text; from greater than to gives an empty list.
QStringList range(const QString &pattern, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << pattern.arg(i);
    return out;
}

// The values on each page of the window (Header, Columns, Page, Total,
// Texts), in order.
QList<QStringList> pages()
{
    // Each of the nine header fields gets three keys: Chk, LeftEd and TopEd. The inserts below add
    // the odd ones, and list order decides both the row order and the tab order.
    QStringList header;
    for (const char *e :
         {"InvNo", "CName", "Date", "Tel", "Extra2", "Extra3", "Address", "PageNo", "User"}) {
        const QString n = QString::fromLatin1(e);
        header << n + "Chk.Checked" << n + "LeftEd.text" << n + "TopEd.text";
    }
    // The company name also has a width, placed right after its top.
    header.insert(header.indexOf("CNameTopEd.text") + 1, "CNameWEd.text");
    // Extra1 has no check box. Its left and top both go in just before Extra2Chk, so they end up
    // in that order, after Extra1LeftEd is placed.
    header.insert(header.indexOf("Extra2Chk.Checked"), "Extra1LeftEd.text");
    header.insert(header.indexOf("Extra2Chk.Checked"), "Extra1TopEd.text");
    // Extra2 also has a text of its own, after its top.
    header.insert(header.indexOf("Extra2TopEd.text") + 1, "Extra2TextEd.text");
    QStringList columns;
    // Every column has two left positions, LeftEd and LeftEd1.
    for (const char *c : {"No", "Code", "Des", "Size", "Qty", "Rate", "Amount", "Note"})
        columns << QString::fromLatin1(c) + "LeftEd.text"
                << QString::fromLatin1(c) + "LeftEd1.text";
    const QStringList page{"PaperCB.ItemIndex",       "HPage.Value",
                           "FLaineTopEd.text",        "TMarginEd.text",
                           "LMarginEd.text",          "PrintHeaderChk.checked",
                           "TitleChk.Checked",        "ConPrintingChk.checked",
                           "PrintInvKindChk.Checked", "ArabicCompNameLeft.Value",
                           "EngCompNameLeft.Value",   "EngCompNameTop.Value",
                           "CloseCharEd.text",        "RRChk.checked"};
    const QStringList total{"ShadowTAmount.Checked", "TAmountTopEd.text",   "TAmAutoChk.Checked",
                            "TAmEnChk.Checked",      "TAmArChk.Checked",    "TAmLeftEd.text",
                            "TAmTopEd.text",         "TAmWidthEd.text",     "TAmHEd.text",
                            "TAmLeftEd1.text",       "TAmTopEd1.text",      "TAmWidthEd1.text",
                            "TAmHEd1.text",          "OnlyFirstChk.Checked"};
    // These are 19 text keys: ed1..ed4, ed7, edA1..edA4, edA7, ed5, ed51 and ed31..ed37.
    const QStringList texts = range("ed%1.text", 1, 4) + QStringList{"ed7.text"}
        + range("edA%1.text", 1, 4) + QStringList{"edA7.text", "ed5.text", "ed51.text"}
        + range("ed%1.text", 31, 37);
    return {header, columns, page, total, texts};
}

// Captions of the values that have one of their own.
const std::pair<const char *, const char *> kCaptions[] = {
    {"HPage.Value", QT_TRANSLATE_NOOP("TDesForm", "Page Height(A4=297)")},
    {"FLaineTopEd.text", QT_TRANSLATE_NOOP("TDesForm", "The TOP of First line of invoice")},
    {"TMarginEd.text", QT_TRANSLATE_NOOP("TDesForm", "Top Margin")},
    {"LMarginEd.text", QT_TRANSLATE_NOOP("TDesForm", "Left Margin")},
    {"PrintHeaderChk.checked", QT_TRANSLATE_NOOP("TDesForm", "Print Header")},
    {"ConPrintingChk.checked", QT_TRANSLATE_NOOP("TDesForm", "Continuous S. Invoice")},
    {"RRChk.checked", "لليمين To Right"},
    {"TitleChk.Checked", QT_TRANSLATE_NOOP("TDesForm", "Title")},
    {"PrintInvKindChk.Checked", QT_TRANSLATE_NOOP("TDesForm", "Print Invoice Kind")},
    {"OnlyFirstChk.Checked", QT_TRANSLATE_NOOP("TDesForm", "\"Only\" first")},
    {"ShadowTAmount.Checked", QT_TRANSLATE_NOOP("TDesForm", "Shadow T. Amount")},
    {"TAmAutoChk.Checked", QT_TRANSLATE_NOOP("TDesForm", "Amount in words: automatic")},
    {"TAmEnChk.Checked", QT_TRANSLATE_NOOP("TDesForm", "English amount in words")},
    {"TAmArChk.Checked", QT_TRANSLATE_NOOP("TDesForm", "Arabic amount in words")},
    {"CloseCharEd.text", QT_TRANSLATE_NOOP("TDesForm", "Closing characters")},
    {"PaperCB.ItemIndex", QT_TRANSLATE_NOOP("TDesForm", "Paper of bills")},
};

// The papers of PaperCB, in the order of InvoicePaper's index.
const char *const kPapers[] = {QT_TRANSLATE_NOOP("TDesForm", "Page, as designed"),
                               QT_TRANSLATE_NOOP("TDesForm", "Receipt roll 80 mm"),
                               QT_TRANSLATE_NOOP("TDesForm", "Receipt roll 58 mm")};

// The font groups of the eight font buttons, and the design control whose
// font each group takes.
const char *const kFontGroups[] = {"ed1",  "ed7",  "ed5",  "ed51",
                                   "edA1", "edA7", "ed31", "InvDetailsLb"};

// E.g. "PaperCB.ItemIndex" gives "PaperCB".
QString controlOf(const QString &name)
{
    return name.section(u'.', 0, 0);
}

bool isCheck(const QString &name)
{
    // The check is case-insensitive because the lists use both ".checked" and ".Checked"; the spin
    // and combo suffixes match exact case.
    return name.endsWith(".checked", Qt::CaseInsensitive);
}

bool isSpin(const QString &name)
{
    return name.endsWith(".Value");
}

bool isCombo(const QString &name)
{
    return name.endsWith(".ItemIndex");
}

bool isArabicText(const QString &name)
{
    return name.startsWith("edA") || name == u"ed51.text";
}

} // namespace

// build must come first: retranslate writes the captions and paper names of the controls it
// creates, and showDesign fills them.
TDesForm::TDesForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TDesForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    setModal(false);
    build();
    retranslate();
    showDesign(InvoicePrinting::instance().design());
}

TDesForm::~TDesForm() = default;

void TDesForm::build()
{
    // The value rows are made from the table above, above the fixed rows
    // of their page (font buttons, logo, shadow sample).
    QFormLayout *const forms[] = {m_ui->HeaderForm, m_ui->ColumnsForm, m_ui->PageForm,
                                  m_ui->TotalForm, m_ui->TextsForm};
    const QList<QStringList> ps = pages();
    for (int i = 0; i < ps.size(); ++i) {
        QFormLayout *form = forms[i];
        QWidget *inner = form->parentWidget();
        int row = 0;
        for (const QString &name : ps[i]) {
            QWidget *w = nullptr;
            if (isCheck(name)) {
                w = new QCheckBox(inner);
            } else if (isCombo(name)) {
                auto *c = new QComboBox(inner);
                // Each combo gets one empty item per paper; retranslate sets their texts.
                for (int k = 0; k < int(std::size(kPapers)); ++k)
                    c->addItem(QString());
                w = c;
            } else if (isSpin(name)) {
                auto *sp = new QSpinBox(inner);
                // The page height spans 120..350. All other spins (the company-name offsets) span
                // -15..15.
                if (name == u"HPage.Value")
                    sp->setRange(120, 350);
                else
                    sp->setRange(-15, 15);
                w = sp;
            } else {
                auto *e = new QLineEdit(inner);
                if (isArabicText(name))
                    e->setLayoutDirection(Qt::RightToLeft);
                w = e;
            }
            // The object name is the control part of the key, e.g. "TMarginEd".
            w->setObjectName(controlOf(name));
            m_controls.insert(name, w);
            auto *caption = new QLabel(inner);
            m_captions.insert(name, caption);
            // row++ inserts the generated rows above each form's fixed rows, in list order.
            form->insertRow(row++, caption, w);
        }
    }
    QToolButton *const fonts[] = {m_ui->SpeedButton1, m_ui->SpeedButton2, m_ui->SpeedButton3,
                                  m_ui->SpeedButton4, m_ui->SpeedButton5, m_ui->SpeedButton6,
                                  m_ui->SpeedButton7, m_ui->SpeedButton8};
    // Buttons 1..8 pass their group number, which SpeedButtonClick turns into an index of
    // kFontGroups.
    for (int i = 0; i < 8; ++i)
        connect(fonts[i], &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i + 1); });
    // Tab goes through the values page by page, the font buttons and the
    // logo after the texts, then the buttons of the window.
    QList<QWidget *> order;
    for (const QStringList &names : ps)
        for (const QString &name : names)
            order << m_controls.value(name);
    for (QToolButton *b : fonts)
        order << b;
    order << m_ui->BitBtn2 << m_ui->DefaultBtn << m_ui->LoadDefOstrelBtn << m_ui->DesFormOkBtn;
    // Each widget is chained to the next one, so Tab follows the order built above.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TDesForm::BitBtn2Click);
    connect(m_ui->DefaultBtn, &QPushButton::clicked, this, &TDesForm::DefaultBtnClick);
    connect(m_ui->LoadDefOstrelBtn, &QPushButton::clicked, this, &TDesForm::LoadDefOstrelBtnClick);
    connect(m_ui->DesFormOkBtn, &QPushButton::clicked, this, &TDesForm::DesFormOkBtnClick);
    // These keys end in ".checked" or ".Checked", so build made them check boxes and the cast
    // succeeds.
    connect(qobject_cast<QCheckBox *>(m_controls.value("RRChk.checked")), &QCheckBox::clicked, this,
            &TDesForm::RRchkClick);
    connect(qobject_cast<QCheckBox *>(m_controls.value("PrintHeaderChk.checked")),
            &QCheckBox::clicked, this, &TDesForm::PrintHeaderChkClick);
    connect(qobject_cast<QCheckBox *>(m_controls.value("ShadowTAmount.Checked")),
            &QCheckBox::clicked, this, &TDesForm::ShadowTAmountClick);
}

void TDesForm::retranslate()
{
    if (auto *paper = qobject_cast<QComboBox *>(m_controls.value("PaperCB.ItemIndex")))
        for (int i = 0; i < paper->count(); ++i)
            paper->setItemText(i, tr(kPapers[i]));
    for (auto it = m_captions.begin(); it != m_captions.end(); ++it) {
        // A key without a caption of its own shows its control name, e.g. "InvNoLeftEd".
        QString caption = controlOf(it.key());
        for (const auto &[name, text] : kCaptions)
            if (it.key() == QLatin1String(name))
                // the bilingual caption reads the same in both languages
                caption = it.key() == u"RRChk.checked" ? QString::fromUtf8(text) : tr(text);
        it.value()->setText(caption);
    }
}

void TDesForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}

QWidget *TDesForm::control(const QString &name) const
{
    return m_controls.value(name);
}

void TDesForm::showDesign(const PrintDesign &design)
{
    // Spins take the design text as a number, and text that is not a number gives 0. The combo
    // index is clamped, so with three papers "7" gives 2 and "-1" gives 0.
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        if (auto *c = qobject_cast<QCheckBox *>(it.value()))
            c->setChecked(design.on(it.key()));
        else if (auto *s = qobject_cast<QSpinBox *>(it.value()))
            s->setValue(design.text(it.key()).trimmed().toInt());
        else if (auto *b = qobject_cast<QComboBox *>(it.value()))
            b->setCurrentIndex(
                std::clamp(design.text(it.key()).trimmed().toInt(), 0, b->count() - 1));
        else if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            e->setText(design.text(it.key()));
    }
    // The three handlers are called directly because setChecked does not emit clicked. Without
    // them, text visibility, text direction and the shadow sample would not match the shown check
    // boxes.
    showTexts(design);
    RRchkClick();
    PrintHeaderChkClick();
    ShadowTAmountClick();
}

// Shows only the "ed" texts, the right-to-left check, the fonts and the logo, so FormClose can
// restore them without touching the other values.
void TDesForm::showTexts(const PrintDesign &design)
{
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
        if (it.key().startsWith("ed"))
            if (auto *e = qobject_cast<QLineEdit *>(it.value()))
                e->setText(design.text(it.key()));
    qobject_cast<QCheckBox *>(m_controls.value("RRChk.checked"))
        ->setChecked(design.on("RRChk.checked"));
    // The fonts are replaced by the design's fonts for each control PrintDesign::fontControls
    // names.
    m_fonts.clear();
    for (const QString &c : PrintDesign::fontControls())
        m_fonts.insert(c, design.font(c));
    showLogo(design.logo);
}

void TDesForm::showLogo(const QImage &logo)
{
    m_logo = logo;
    // The logo is scaled to the label's size, keeping its proportions. A null image clears the
    // picture.
    m_ui->LogoImage->setPixmap(logo.isNull() ? QPixmap()
                                             : QPixmap::fromImage(logo.scaled(
                                                 m_ui->LogoImage->size(), Qt::KeepAspectRatio)));
}

// Mirrors showDesign: spins and combos are stored as number text, fonts are written with their
// colours, and the logo is copied as held.
void TDesForm::collect(PrintDesign &design) const
{
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        if (auto *c = qobject_cast<QCheckBox *>(it.value()))
            design.setOn(it.key(), c->isChecked());
        else if (auto *s = qobject_cast<QSpinBox *>(it.value()))
            design.setText(it.key(), QString::number(s->value()));
        else if (auto *b = qobject_cast<QComboBox *>(it.value()))
            design.setText(it.key(), QString::number(b->currentIndex()));
        else if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            design.setText(it.key(), e->text());
    }
    for (auto it = m_fonts.cbegin(); it != m_fonts.cend(); ++it)
        design.setFont(it.key(), it.value().font, it.value().color);
    design.logo = m_logo;
}

void TDesForm::DesFormOkBtnClick()
{
    auto *closeChars = qobject_cast<QLineEdit *>(m_controls.value("CloseCharEd.text"));
    // An empty closing-characters field becomes "=".
    if (closeChars->text().isEmpty())
        closeChars->setText("=");
    for (const char *margin : {"TMarginEd.text", "LMarginEd.text"}) {
        auto *e = qobject_cast<QLineEdit *>(m_controls.value(QString::fromLatin1(margin)));
        bool ok = false;
        // A margin that does not parse as decimal millimetres is reset to 0.00 before it is
        // collected.
        PrintUnits::decimalMm(e->text(), &ok);
        if (!ok)
            e->setText("0.00");
    }
    InvoicePrinting &printing = InvoicePrinting::instance();
    // The window's values go into the shared design before apply. If apply fails, the design in
    // memory already holds them.
    collect(printing.design());
    const PrintDesignApply::Outcome out =
        printing.apply(options().text(QString::fromLatin1(OptKey::CompLogo)));
    if (!out.ok) {
        MsgBox::error(this, out.error);
        return; // the window stays open
    }
    // The design as applied is saved at once, so that a crash does not
    // lose it.
    printing.save(options());
    // The saved keys are the design's option keys plus the logo path.
    QStringList keys = printing.design().optionKeys();
    keys << QString::fromLatin1(OptKey::CompLogo);
    SettingsSave::save(this, keys);
    // close() leads to FormClose, which re-reads the texts that were just applied.
    close();
}

void TDesForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

// Runs on every close, including after OK.
void TDesForm::FormClose()
{
    // texts that were not applied with "Close" go back to the applied ones
    InvoicePrinting &printing = InvoicePrinting::instance();
    PrintDesignApply::lnToEd(printing.layouts(), printing.design());
    showTexts(printing.design());
}

// Asks three times in a row: a confirmation whose default is No, the password check, then a
// Yes/Cancel question whose default is Cancel. Any refusal stops the loading. The first question
// follows the interface language.
bool TDesForm::askLoadDefaults()
{
    const QString question = appState().IsArabic
        ? QString::fromUtf8("هل أنت متأكد أنك تريد تحميل الخيارات الافتراضية: ")
        : QStringLiteral("Are you sure to Load Default Options");
    if (!MsgBox::confirm(this, question, QMessageBox::No))
        return false;
    if (!ConfirmByPassword(this, question))
        return false;
    return MsgBox::ask(this, tr("Loading default values for this part. Are you sure?"),
                       QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Yes;
}

void TDesForm::DefaultBtnClick()
{
    if (askLoadDefaults())
        LoadDefault();
}

void TDesForm::LoadDefOstrelBtnClick()
{
    if (askLoadDefaults())
        LoadDefaultOstrel();
}

// The defaults go into a copy that first receives the window's current values, so any values
// loadDefault leaves unchanged keep the user's edits. The shared design changes only on OK.
void TDesForm::LoadDefault()
{
    PrintDesign d = InvoicePrinting::instance().design();
    collect(d);
    d.loadDefault();
    showDesign(d);
}

void TDesForm::LoadDefaultOstrel()
{
    PrintDesign d = InvoicePrinting::instance().design();
    collect(d);
    const Company *company = Companies::byPrefix(appState().DataPrefix);
    // The company is found by the data prefix, falling back to number 1 when none matches; its
    // English telephone goes to the defaults.
    d.loadDefaultOstrel(Companies::header(company ? company->number : 1).telEn);
    showDesign(d);
}

void TDesForm::SpeedButtonClick(int group)
{
    if (group < 1 || group > 8)
        return;
    const QString control = QString::fromLatin1(kFontGroups[group - 1]);
    // value() gives an empty Font for a group not yet held. Only the font is replaced; the colour
    // stays as it was.
    PrintDesign::Font current = m_fonts.value(control);
    const std::optional<QFont> chosen = PickDialogs::font(this, current.font, tr("Font"));
    if (!chosen)
        return;
    // The choice stays in m_fonts until collect writes it into the design on OK.
    m_fonts[control].font = *chosen;
}

void TDesForm::BitBtn2Click()
{
    const QString current = options().text(QString::fromLatin1(OptKey::CompLogo));
    const QString file = FileDialogs::openFileName(this, tr("Logo"), current,
                                                   tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (file.isEmpty())
        return;
    // The path is stored in the options before the file is read, so it is kept even when reading
    // fails.
    options().setText(QString::fromLatin1(OptKey::CompLogo), file);
    QImageReader reader(file);
    const QImage logo = reader.read();
    if (logo.isNull()) {
        MsgBox::error(this, tr("The logo %1 cannot be read: %2").arg(file, reader.errorString()));
        return;
    }
    showLogo(logo);
}

void TDesForm::RRchkClick()
{
    const bool rtl = qobject_cast<QCheckBox *>(m_controls.value("RRChk.checked"))->isChecked();
    // Only the edA texts follow the check box.
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
        if (it.key().startsWith("edA"))
            it.value()->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
}

void TDesForm::PrintHeaderChkClick()
{
    const bool on =
        qobject_cast<QCheckBox *>(m_controls.value("PrintHeaderChk.checked"))->isChecked();
    // the panels of header texts, logo and footer texts
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
        if (it.key().startsWith("ed") && it.key() != u"ed5.text" && it.key() != u"ed51.text") {
            it.value()->setVisible(on);
            m_captions.value(it.key())->setVisible(on);
        }
    m_ui->LogoImage->setVisible(on);
    m_ui->BitBtn2->setVisible(on);
}

void TDesForm::ShadowTAmountClick()
{
    const bool on =
        qobject_cast<QCheckBox *>(m_controls.value("ShadowTAmount.Checked"))->isChecked();
    // The sample's background is a gradient that repeats every 0.05 and turns from white to black
    // halfway through each step, drawing stripes.
    m_ui->ShadowSample->setStyleSheet(
        on ? QStringLiteral("background: qlineargradient(spread:repeat, x1:0, y1:0, "
                            "x2:0.05, y2:0.05, stop:0 white, stop:0.5 white, "
                            "stop:0.51 black, stop:1 black);")
           : QString());
}
