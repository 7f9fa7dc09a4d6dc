/*
 * Window that inserts or edits one item. openInsert and openEdit run the year check (edit also
 * asks for the password), fill the fields and set m_itemId, where 0 means inserting. codeChanged
 * enables OK from Catalogue::canSave. save gathers the field texts into an ItemInput, and
 * Catalogue::saveItem checks and writes it. On failure, focus goes to the field the outcome names.
 * The nested picker fills the hidden part-of id, and partOfChanged turns that id into its code and
 * description.
 */
#include "gui/items/TNewItemForm.h"

#include "core/data/TDataFormSQL.h"
#include "core/items/Catalogue.h"
#include "core/shell/ChangeGuard.h"
#include "gui/items/TGetItemForm.h"
#include "gui/shell/Guard.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"
#include "gui/shell/YearGuard.h"
#include "ui_TNewItemForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

TNewItemForm::TNewItemForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TNewItemForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    // Not modal and kept on top, so the main window stays usable while it is open.
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The item's id and the id of the item it is part of are kept, not shown.
    m_ui->ToIDLB->hide();
    m_ui->OfItemIdED->hide();
    m_picker = new TGetItemForm(dataModule, this);
    // Writing the hidden id emits textChanged, which runs partOfChanged to show the part's code
    // and description.
    connect(m_picker, &QDialog::accepted, this, [this] {
        if (m_picker->selectedItemId() > 0)
            m_ui->OfItemIdED->setText(QString::number(m_picker->selectedItemId()));
    });

    connect(m_ui->CodeED, &QLineEdit::textChanged, this, &TNewItemForm::codeChanged);
    // activated fires only on a user choice, not on setCurrentIndex. That is why both open methods
    // set ItemED themselves.
    connect(m_ui->DBLookupComboBox1, &QComboBox::activated, this, &TNewItemForm::kindChosen);
    connect(m_ui->OfItemIdED, &QLineEdit::textChanged, this, &TNewItemForm::partOfChanged);
    connect(m_ui->ChangeBtn, &QPushButton::clicked, this, [this] {
        m_picker->prepare();
        // open() returns at once; the choice arrives through the accepted connection above.
        m_picker->open();
    });
    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TNewItemForm::save);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    retranslate();
}

TNewItemForm::~TNewItemForm() = default;

void TNewItemForm::retranslate()
{
    m_ui->retranslateUi(this);
    // The title depends on m_itemId, so both open methods call retranslate again after setting it.
    setWindowTitle(isInserting() ? Catalogue::text(" Insert ", " إضافة  ")
                                 : Catalogue::text(" Edit ", " تحرير  "));
}

void TNewItemForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TNewItemForm::loadKinds()
{
    m_ui->DBLookupComboBox1->clear();
    // Kinds are read again at each opening. Each entry carries the kind id, used by findData and
    // currentData.
    for (const ItemKindRow &k : Catalogue(m_data).kinds())
        m_ui->DBLookupComboBox1->addItem(k.name, k.id);
}

void TNewItemForm::clearFields()
{
    // Clearing OfItemIdED also runs partOfChanged, which empties the part's code and description.
    for (QLineEdit *e : {m_ui->CodeED, m_ui->DesED, m_ui->ItemED, m_ui->PriceED, m_ui->MinED,
                         m_ui->LocationED, m_ui->SizeED, m_ui->NoteED, m_ui->QKbEd, m_ui->ofCountEd,
                         m_ui->OfItemIdED, m_ui->ofItemEd, m_ui->ofDesEd})
        e->clear();
    m_ui->IsServiceChk->setChecked(false);
    m_ui->ToIDLB->clear();
}

bool TNewItemForm::openInsert()
{
    if (ShowCurYearErrorIfPast(parentWidget()))
        return false;
    // 0 marks insert mode for isInserting, the title and saveItem.
    m_itemId = 0;
    loadKinds();
    clearFields();
    m_ui->CodeED->setEnabled(true);
    const ItemKindRow first = Catalogue(m_data).firstKind();
    // If the id is not in the list, findData gives -1 and no kind is selected; save then sends
    // kind 0.
    m_ui->DBLookupComboBox1->setCurrentIndex(m_ui->DBLookupComboBox1->findData(first.id));
    m_ui->ItemED->setText(first.name);
    retranslate();
    // OK starts enabled or not according to the empty code.
    codeChanged();
    show();
    raise();
    activateWindow();
    m_ui->CodeED->setFocus();
    return true;
}

bool TNewItemForm::openEdit(int itemId)
{
    if (ShowCurYearErrorIfPast(parentWidget()))
        return false;
    // Editing needs the password on top of the year check; inserting does not.
    if (!ConfirmByPassword(parentWidget(), ChangeGuard::editText()))
        return false;
    CatalogueItem item;
    // An unknown id changes nothing, and m_itemId keeps its earlier value.
    if (!Catalogue(m_data).item(itemId, &item))
        return false;
    m_itemId = itemId;
    loadKinds();
    clearFields();
    m_ui->ToIDLB->setText(QString::number(itemId));
    m_ui->CodeED->setText(item.code);
    // The code is fixed in edit mode; focus is only set to it when inserting.
    m_ui->CodeED->setEnabled(false);
    m_ui->DesED->setText(item.description);
    m_ui->DBLookupComboBox1->setCurrentIndex(m_ui->DBLookupComboBox1->findData(item.kind));
    m_ui->ItemED->setText(item.kindName);
    // The C locale keeps a point as decimal separator in any UI language. Example: rate 12.5 shows
    // "12.50", and 0 shows an empty box.
    static const QLocale numbers = QLocale::c();
    m_ui->PriceED->setText(item.rate == 0 ? QString() : numbers.toString(item.rate, 'f', 2));
    // Up to 10 significant digits with no trailing zeros: 3.0 shows "3", 2.5 shows "2.5".
    m_ui->MinED->setText(item.notLes == 0 ? QString() : QString::number(item.notLes, 'g', 10));
    m_ui->LocationED->setText(item.location);
    m_ui->SizeED->setText(item.size);
    m_ui->NoteED->setText(item.note);
    m_ui->IsServiceChk->setChecked(item.isService);
    m_ui->QKbEd->setText(item.qkbNo.isNull() ? QString() : item.qkbNo.toString());
    m_ui->ofCountEd->setText(item.ofCount.isNull() ? QString() : item.ofCount.toString());
    m_ui->OfItemIdED->setText(item.ofItemId.isNull() ? QString() : item.ofItemId.toString());
    retranslate();
    // OK is rechecked with isInserting now false.
    codeChanged();
    show();
    raise();
    activateWindow();
    return true;
}

void TNewItemForm::codeChanged()
{
    m_ui->OkBtn->setEnabled(Catalogue(m_data).canSave(m_ui->CodeED->text(), isInserting()));
}

void TNewItemForm::kindChosen(int index)
{
    // A negative index clears the kind name instead of reading a missing entry.
    m_ui->ItemED->setText(index >= 0 ? m_ui->DBLookupComboBox1->itemText(index) : QString());
}

void TNewItemForm::partOfChanged()
{
    bool ok = false;
    // Example: "12 " is trimmed to 12. Empty or non-numeric text leaves ok false, so the part's
    // code and description are cleared.
    const int id = m_ui->OfItemIdED->text().trimmed().toInt(&ok);
    QString code, description;
    if (ok)
        Catalogue(m_data).codeAndDescription(id, &code, &description);
    m_ui->ofItemEd->setText(code);
    m_ui->ofDesEd->setText(description);
}

void TNewItemForm::focusField(QLineEdit *e)
{
    e->setFocus();
    e->selectAll();
}

bool TNewItemForm::save()
{
    // save is public and also reachable through Enter, so a disabled OK stops it here.
    if (!m_ui->OkBtn->isEnabled())
        return false;
    ItemInput in;
    in.itemId = m_itemId;
    in.code = m_ui->CodeED->text();
    in.description = m_ui->DesED->text();
    // No kind chosen sends 0.
    in.kind = m_ui->DBLookupComboBox1->currentIndex() >= 0
        ? m_ui->DBLookupComboBox1->currentData().toInt()
        : 0;
    in.location = m_ui->LocationED->text();
    in.size = m_ui->SizeED->text();
    // Numbers go over as raw text; parsing and range checks belong to saveItem.
    in.rate = m_ui->PriceED->text();
    in.notLes = m_ui->MinED->text();
    in.note = m_ui->NoteED->text();
    in.isService = m_ui->IsServiceChk->isChecked();
    in.qkbNo = m_ui->QKbEd->text();
    in.ofCount = m_ui->ofCountEd->text();
    in.ofItemId = m_ui->OfItemIdED->text();
    Catalogue catalogue(m_data);
    const Catalogue::SaveOutcome out = catalogue.saveItem(in);
    if (!out.ok) {
        // Each failing field gets its message and the focus. PartCount is shown as information,
        // not error. A Code failure shows no message: it only rechecks OK and refocuses the code.
        switch (out.field) {
        case Catalogue::Field::PartCount:
            MsgBox::information(this, out.message);
            focusField(m_ui->ofCountEd);
            break;
        case Catalogue::Field::Rate:
            MsgBox::error(this, out.message);
            focusField(m_ui->PriceED);
            break;
        case Catalogue::Field::Min:
            MsgBox::error(this, out.message);
            focusField(m_ui->MinED);
            break;
        case Catalogue::Field::QuickKey:
            MsgBox::error(this, out.message);
            focusField(m_ui->QKbEd);
            break;
        case Catalogue::Field::Kind:
            MsgBox::error(this, out.message);
            m_ui->DBLookupComboBox1->setFocus();
            break;
        case Catalogue::Field::Code:
            codeChanged();
            focusField(m_ui->CodeED);
            break;
        case Catalogue::Field::None:
            MsgBox::error(this, out.message);
            break;
        }
        return false;
    }
    // On insert this is the new id, so the form counts as editing from here on. The signal goes
    // out before the window closes.
    m_itemId = out.itemId;
    emit saved(out.itemId);
    accept();
    return true;
}
