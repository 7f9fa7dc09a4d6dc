/*
 * A dialog that writes the header of a document, either a new one or a stored one. open checks the
 * year and, when editing, the password. It then shows only the fields the document kind uses and
 * fills them from the stored header or from defaults. Every edit runs canSave, which turns the OK
 * button on or off. OkBtnClick checks the input, builds a DocumentHeader and creates or updates it
 * through Documents. It then hides the dialog and emits saved followed by closed; a rejected
 * dialog emits only closed.
 */
#include "gui/documents/TNewInvForm.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/Money.h"
#include "core/documents/Documents.h"
#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "core/shell/DateText.h"
#include "core/shell/Options.h"
#include "gui/accounts/TNewNameForm.h"
#include "gui/documents/DocumentLinesModel.h"
#include "gui/documents/DocumentTexts.h"
#include "gui/shell/Guard.h"
#include "gui/shell/KeyboardLayout.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"
#include "gui/shell/YearGuard.h"
#include "ui_TNewInvForm.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

TNewInvForm::TNewInvForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TNewInvForm>())
    , m_data(dataModule)
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    setWindowModality(Qt::ApplicationModal);
    m_nameLabel = m_ui->NameLB;
    m_name = m_ui->NameCB;
    m_newName = m_ui->NewNameBtn;
    m_changeName = m_ui->ChangeNameBtn;
    m_noteLabel = m_ui->NoteLB;
    m_note = m_ui->NoteEd;
    m_invLabel = m_ui->InvLB;
    m_invNo = m_ui->InvEd;
    m_cashBox = m_ui->CashRG;
    m_cash = m_ui->CashRB;
    m_debit = m_ui->DebitRB;
    m_dateLabel = m_ui->DateLB;
    m_date = m_ui->DateEd;
    m_startLabel = m_ui->StartDateLB;
    m_start = m_ui->StartDateEd;
    m_discountBox = m_ui->DiscountRG;
    m_discount = m_ui->DiscountRB;
    m_commission = m_ui->CommitionRB;
    m_percent = m_ui->DiscountED;
    m_ok = m_ui->OkBtn;
    m_cancel = m_ui->CancelBtn;

    // A double click on the date or start field, or releasing Ctrl in it, puts the current time
    // into that field (see eventFilter).
    for (QLineEdit *e : {m_date, m_start})
        e->installEventFilter(this);
    connect(m_name, &QComboBox::currentIndexChanged, this, &TNewInvForm::NameCBChange);
    connect(m_invNo, &QLineEdit::textEdited, this, &TNewInvForm::InvEdChange);
    connect(m_date, &QLineEdit::textChanged, this, &TNewInvForm::updateSave);
    connect(m_note, &QLineEdit::textChanged, this, &TNewInvForm::updateSave);
    connect(m_percent, &QLineEdit::textEdited, this, &TNewInvForm::DiscountEDChange);
    connect(m_ok, &QPushButton::clicked, this, &TNewInvForm::OkBtnClick);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &QDialog::rejected, this, &TNewInvForm::closed); // Esc, Cancel, the close box
    connect(m_newName, &QPushButton::clicked, this, &TNewInvForm::NewNameBtnClick);
    connect(m_changeName, &QPushButton::clicked, this, &TNewInvForm::ChangeNameBtnClick);
    // Enter saves; the other buttons only take a click.
    WindowPlace::enterSaves(this, m_ok);
    retranslate();
}

TNewInvForm::~TNewInvForm() = default;

void TNewInvForm::retranslate()
{
    // The title depends on m_mode and m_kind, so open calls this again after setting them; a
    // language change rebuilds it the same way.
    const QString caption = DocumentTexts::kindCaption(int(m_kind));
    setWindowTitle((m_mode == Insert ? tr("Add new ") : tr("Edit ")) + caption);
}

void TNewInvForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QDialog::changeEvent(event);
}

bool TNewInvForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (field && (field == m_date || field == m_start)) {
        // The event is never consumed; the field still gets its normal double click and key
        // handling below.
        if (event->type() == QEvent::MouseButtonDblClick)
            putNow(field);
        else if (event->type() == QEvent::KeyRelease
                 && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Control)
            putNow(field);
    }
    return QDialog::eventFilter(watched, event);
}

void TNewInvForm::putNow(QLineEdit *field)
{
    // This uses dateFormat, the same format open uses to show stored dates.
    field->setText(Clock::now().toString(dateFormat()));
}

QDateTime TNewInvForm::readDate(const QString &text)
{
    return DateText::read(text);
}

int TNewInvForm::readInvoiceNo(const QString &text, bool *ok)
{
    double value = 0;
    // Only whole values within int range count. For example, "12.5" gives ok false and 0, while
    // "-3" gives ok true and -3; the callers then reject negative numbers themselves.
    const bool number = DocumentLinesModel::parseNumber(text, &value) && value == std::floor(value)
        && std::abs(value) <= std::numeric_limits<int>::max();
    if (ok)
        *ok = number;
    return number ? int(value) : 0;
}

void TNewInvForm::loadNames(int selectId)
{
    // The blocker keeps NameCBChange from running for each entry while the list is rebuilt.
    const QSignalBlocker block(m_name);
    m_name->clear();
    m_cashOnly.clear();
    for (const AccountRow &row : AddressBook(m_data).list()) {
        m_name->addItem(row.name, row.id);
        // Cash-only flags are kept by account id, so applyCashOnly and OkBtnClick can look up the
        // chosen counterpart.
        m_cashOnly.insert(row.id, row.cashOnly);
    }
    // When selectId is not listed (0 in insert mode), findData gives -1 and nothing is selected,
    // so counterpart() returns 0.
    m_name->setCurrentIndex(m_name->findData(selectId));
}

bool TNewInvForm::open(Mode mode, DocKind kind, int invId)
{
    if (ShowCurYearErrorIfPast(parentWidget()))
        return false;
    Documents docs(m_data, kind);
    std::optional<DocumentHeader> header;
    if (mode == Edit) {
        // The password is asked before the header is read. Refusing it leaves the dialog closed,
        // and the fields and mode stay as they were.
        if (!ConfirmByPassword(parentWidget(), ChangeGuard::editText()))
            return false;
        header = docs.header(invId);
        if (!header) {
            MsgBox::error(parentWidget(), QStringLiteral("Error"));
            return false;
        }
    }
    m_mode = mode;
    m_kind = kind;
    // Insert mode keeps m_invId at 0; the new id comes only from create in OkBtnClick.
    m_invId = mode == Edit ? invId : 0;
    const DocumentKind &k = docs.kind();

    m_nameLabel->setVisible(k.hasCounterpart);
    m_name->setVisible(k.hasCounterpart);
    m_noteLabel->setVisible(k.hasNote);
    m_note->setVisible(k.hasNote);
    m_invLabel->setVisible(k.supplierNumber);
    m_invNo->setVisible(k.supplierNumber);
    m_cashBox->setVisible(k.hasCashDebit);
    m_startLabel->setVisible(k.writesStartTime);
    m_start->setVisible(k.writesStartTime);
    // The cash box is enabled here and is disabled again by applyCashOnly when the selected
    // counterpart is cash-only.
    m_cashBox->setEnabled(true);

    // The blockers stop the edit handlers and updateSave from running on every setText below;
    // updateSave is called once at the end.
    const QSignalBlocker blockInv(m_invNo), blockDate(m_date), blockNote(m_note),
        blockPercent(m_percent);
    if (mode == Insert) {
        loadNames(0);
        m_date->setText(Clock::now().toString(dateFormat()));
        m_start->clear();
        m_note->clear();
        m_invNo->clear();
        m_cash->setChecked(true);
        m_discount->setChecked(true);
        m_percent->setText(QStringLiteral("0"));
        m_storedCompany = 0;
    } else {
        // loadNames comes first, so the stored counterpart is selected and m_storedCompany can
        // tell a change of supplier apart in canSave.
        loadNames(header->CompanyID);
        m_storedCompany = header->CompanyID;
        m_date->setText(header->Date1.toString(dateFormat()));
        m_start->setText(header->StartTime.isValid() ? header->StartTime.toString(dateFormat())
                                                     : QString());
        m_note->setText(header->Note);
        m_invNo->setText(k.supplierNumber ? QString::number(header->InvoiceNo) : QString());
        (header->Cash ? m_cash : m_debit)->setChecked(true);
        (header->Discount > 0 ? m_commission : m_discount)->setChecked(true);
        m_percent->setText(QString::number(std::abs(header->Discount), 'g', 12));
    }
    // When editing, the counterpart and the supplier number are locked; ChangeNameBtnClick unlocks
    // only the counterpart.
    m_name->setEnabled(mode == Insert);
    m_invNo->setEnabled(mode == Insert);
    m_newName->setVisible(k.hasCounterpart && mode == Insert);
    m_changeName->setVisible(k.hasCounterpart && mode == Edit);
    applyCashOnly();
    retranslate();
    updateSave();
    // Picks keyboard layout 0 when the EngSale option is on, otherwise layout 1.
    KeyboardLayout::activate(options().isOn(QString::fromLatin1(OptKey::EngSale)) ? 0 : 1);
    show();
    raise();
    activateWindow();
    return true;
}

int TNewInvForm::counterpart() const
{
    // The item data is the account id that loadNames stored for that name.
    return m_name->currentIndex() >= 0 ? m_name->currentData().toInt() : 0;
}

void TNewInvForm::applyCashOnly()
{
    // An id that is not listed, including 0, counts as not cash-only, so the cash box stays
    // enabled.
    const bool cashOnly = m_cashOnly.value(counterpart(), false);
    if (cashOnly)
        m_cash->setChecked(true);
    m_cashBox->setEnabled(!cashOnly);
}

void TNewInvForm::NameCBChange()
{
    applyCashOnly();
    updateSave();
}

void TNewInvForm::InvEdChange()
{
    const QString text = m_invNo->text().trimmed();
    bool ok = false;
    const int number = readInvoiceNo(text, &ok);
    // An empty field is not reported here; canSave alone decides what an empty or invalid number
    // means for the OK button.
    if (!text.isEmpty() && (!ok || number < 0))
        MsgBox::error(this, tr("Erro No   "));
    updateSave();
}

void TNewInvForm::DiscountEDChange()
{
    const QString text = m_percent->text().trimmed();
    double value = 0;
    // An empty percentage is not reported while typing; OkBtnClick checks the field again before
    // saving.
    if (text.isEmpty())
        return;
    if (!DocumentLinesModel::parseNumber(text, &value) || value < 0 || value > 100)
        MsgBox::error(this, QStringLiteral("Error, value must be real between 0 an 100"));
}

bool TNewInvForm::canSave() const
{
    // The checks go in order: date, then counterpart, then supplier number. Each kind stops at the
    // first field it does not use.
    const DocumentKind &k = DocumentKinds::get(m_kind);
    if (m_date->text().trimmed().isEmpty())
        return false;
    if (!k.hasCounterpart)
        return true; // manufacturing needs only a date
    if (counterpart() <= 0)
        return false;
    if (!k.supplierNumber)
        return true;
    bool ok = false;
    const int number = readInvoiceNo(m_invNo->text(), &ok);
    if (!ok || number < 0)
        return m_mode == Edit; // an edit keeps the stored number
    // A purchase moved to another supplier must not take a number that
    // supplier has already used.
    if (m_mode == Edit && counterpart() == m_storedCompany)
        return true;
    // This asks the database on every keystroke in the number or note fields, because updateSave
    // runs canSave each time.
    return !Documents(m_data, m_kind).invoiceNoTaken(counterpart(), number, m_invId);
}

void TNewInvForm::updateSave()
{
    m_ok->setEnabled(canSave());
}

void TNewInvForm::OkBtnClick()
{
    // The check runs again because the stored data may have changed since the last update.
    // m_saving stops a second save from starting while one is running, for example through the new
    // name form.
    updateSave();
    if (!m_ok->isEnabled() || m_saving)
        return;
    if (ShowCurYearErrorIfPast(this))
        return;
    const DocumentKind &k = DocumentKinds::get(m_kind);
    const QString badInput = tr("Erro No  or date ");
    const QDateTime date = readDate(m_date->text());
    QDateTime start;
    // An empty start time is allowed and is replaced by the date further down.
    if (k.writesStartTime && !m_start->text().trimmed().isEmpty()) {
        start = readDate(m_start->text());
        if (!start.isValid()) {
            MsgBox::error(this, badInput);
            return;
        }
    }
    double percent = 0;
    bool ok = date.isValid() && DocumentLinesModel::parseNumber(m_percent->text(), &percent);
    int number = 0;
    // The supplier number is read only for a new document; an edit keeps the stored InvoiceNo from
    // the header loaded below.
    if (ok && k.supplierNumber && m_mode == Insert)
        number = readInvoiceNo(m_invNo->text(), &ok);
    if (!ok) {
        MsgBox::error(this, badInput);
        return;
    }
    // A percentage outside 0..100 would turn the total upside down.
    if (percent < 0 || percent > 100) {
        MsgBox::error(this, QStringLiteral("Error, value must be real between 0 an 100"));
        return;
    }
    // The value is rounded to the money decimals, and a discount then becomes negative. For
    // example, with 2 decimals, "7.456" and Discount give -7.46, while Commission gives 7.46.
    percent = Money::round(std::abs(percent), Money::decimals());
    if (m_discount->isChecked())
        percent = -percent;

    Documents docs(m_data, m_kind);
    DocumentHeader h;
    if (m_mode == Edit)
        h = docs.header(m_invId).value_or(DocumentHeader{});
    h.InvID = m_invId;
    // Kinds without a counterpart are written against DocumentKinds::kManufacturingAccount.
    h.CompanyID = k.hasCounterpart ? counterpart() : DocumentKinds::kManufacturingAccount;
    h.Date1 = date;
    h.StartTime = start.isValid() ? start : date;
    // A cash-only account is written as cash even if the debit option was somehow left checked.
    h.Cash = m_cash->isChecked() || m_cashOnly.value(h.CompanyID, false);
    h.Discount = percent;
    h.Note = m_note->text();
    QString error;
    m_saving = true;
    int savedId = 0;
    if (m_mode == Insert) {
        h.InvoiceNo = number;
        h.UID = appState().CurUID;
        savedId = docs.create(h, &error);
    } else if (docs.update(h, &error)) {
        savedId = m_invId;
    }
    m_saving = false;
    if (savedId <= 0) {
        // The editor stays open with what was typed.
        MsgBox::error(this, error.isEmpty() ? QStringLiteral("Error") : error);
        return;
    }
    const bool inserted = m_mode == Insert;
    // hide does not emit rejected, so closed is emitted here directly, after saved.
    hide();
    emit saved(savedId, inserted);
    emit closed();
}

void TNewInvForm::NewNameBtnClick()
{
    if (!m_nameForm) {
        // The name form is created once and keeps this single connection for every later use.
        m_nameForm = new TNewNameForm(m_data, this);
        connect(m_nameForm, &TNewNameForm::saved, this, [this](int id) {
            loadNames(id);
            NameCBChange();
            // The new name is the counterpart: the header is saved at once.
            if (m_ok->isEnabled())
                OkBtnClick();
        });
    }
    // The 'N' argument goes to TNewNameForm::open unchanged.
    m_nameForm->open('N');
}

void TNewInvForm::ChangeNameBtnClick()
{
    // Only the counterpart becomes editable; the supplier number stays locked, and canSave then
    // checks that the new supplier has not already used it.
    m_name->setEnabled(true);
    m_name->setFocus();
}
