/*
 * Runs the voucher window; each instance serves one Vouchers::Kind, which sets its object name,
 * colour and labels. open() checks the year and, for an edit, the password and the stored voucher,
 * then fills the account chooser and the fields. The chosen account's id travels in the hidden
 * ComIdEd. NameCBChange, selectAccount, the completer and the typing handler keep it in step with
 * the chooser, and applyCashOnly reads it to set or lock the balance check box. OkBtnClick
 * resolves a name typed in full and builds a VoucherEntry. Vouchers checks and saves it, and the
 * window then closes, emits saved and notifies the session. NewNameBtnClick can add an account and
 * save straight away.
 */
#include "gui/accounts/TNewPayForm.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/Money.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/WindowPlace.h"

#include "ui_TNewPayForm.h"

#include <QCalendarWidget>
#include <QCompleter>
#include <QEvent>
#include <QMenu>
#include <QWidgetAction>

namespace {
// Day first, with the time to the second; open() and pickDate write this, and Vouchers::parseDate
// reads it back.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");
} // namespace

TNewPayForm::TNewPayForm(TDataFormSQL &dataModule, Session &session, Vouchers::Kind kind,
                         QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::TNewPayForm>())
    , m_kind(kind)
{
    m_ui->setupUi(this);
    // The two kinds get different object names but pass the same key to WindowPlace::attach.
    setObjectName(kind == Vouchers::Kind::Payment ? QStringLiteral("TNewPayForm")
                                                  : QStringLiteral("TNewPayFormCredit"));
    WindowPlace::attach(this, QStringLiteral("TNewPayForm"));
    // The main window takes no input while a voucher is being entered.
    setWindowModality(Qt::ApplicationModal);
    // ToIDLB holds the voucher number (set only in edit mode), and ComIdEd holds the chosen
    // account id; neither is meant to be seen.
    m_ui->ToIDLB->hide();
    m_ui->ComIdEd->hide();
    m_ui->AboutED->setMaxLength(Vouchers::kAboutLength);
    // Wide enough for about 40 average characters.
    m_ui->NameCB->setMinimumWidth(m_ui->NameCB->fontMetrics().averageCharWidth() * 40);
    QFont big = m_ui->PCLable->font();
    // The kind label is drawn bold at twice the font's point size.
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    m_ui->PCLable->setFont(big);
    // The kind shows in the colour of the window: red pays, olive receives.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window,
                 kind == Vouchers::Kind::Payment ? QColor(Qt::red) : QColor(0x80, 0x80, 0x00));
    setPalette(pal);

    // Type to find: any part of the name, the list shows what matches.
    QCompleter *completer = m_ui->NameCB->completer();
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_ui->NameCB->installEventFilter(this);
    // Both the combo and its line edit are watched, since focus for typing lands on the line edit.
    m_ui->NameCB->lineEdit()->installEventFilter(this);

    connect(m_ui->OkBtn, &QPushButton::clicked, this, &TNewPayForm::OkBtnClick);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &TNewPayForm::CancelBtnClick);
    connect(m_ui->NewNameBtn, &QPushButton::clicked, this, &TNewPayForm::NewNameBtnClick);
    connect(m_ui->ChangeNameBtn, &QPushButton::clicked, this, &TNewPayForm::ChangeNameBtnClick);
    connect(m_ui->DateBtn, &QToolButton::clicked, this, &TNewPayForm::pickDate);
    connect(m_ui->NameCB, &QComboBox::currentIndexChanged, this, &TNewPayForm::NameCBChange);
    // A pick from the popup selects the item with that text, ignoring case. NameCBChange is called
    // directly because picking the already-current item emits no index change.
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &text) {
                const int index = m_ui->NameCB->findText(text, Qt::MatchFixedString);
                if (index >= 0)
                    m_ui->NameCB->setCurrentIndex(index);
                NameCBChange();
            });
    // textEdited fires only for typing, not for setEditText, so filling the chooser in code keeps
    // the chosen account.
    connect(m_ui->NameCB->lineEdit(), &QLineEdit::textEdited, this, [this] {
        // A name typed over a chosen one leaves no account chosen.
        m_ui->ComIdEd->clear();
        // The check box is unlocked because the cash-only lock no longer has an account behind it.
        m_ui->DeptChk->setEnabled(true);
    });
    WindowPlace::enterSaves(this, m_ui->OkBtn);
    retranslate();
}

TNewPayForm::~TNewPayForm() = default;

void TNewPayForm::retranslate()
{
    const bool pay = m_kind == Vouchers::Kind::Payment;
    m_ui->PCLable->setText(pay ? tr("Payment") : tr("Credit"));
    // The title is built from fixed text for the mode plus the kind; mode 'T' gets the insert
    // wording.
    if (m_session.isArabic())
        setWindowTitle(
            (m_mode == 'E' ? QStringLiteral(" تحرير سند ") : QStringLiteral(" إضافة سند "))
            + m_ui->PCLable->text());
    else
        setWindowTitle((m_mode == 'E' ? QStringLiteral(" Edit ") : QStringLiteral(" Insert "))
                       + (pay ? QStringLiteral("Payment") : QStringLiteral("Credit"))
                       + QStringLiteral(" Voucher"));
    m_ui->DateBtn->setToolTip((pay ? tr("Payment") : tr("Credit")) + tr(" Voucher Date"));
}

void TNewPayForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

bool TNewPayForm::eventFilter(QObject *watched, QEvent *event)
{
    // Names are typed in the layout the options ask for.
    if ((watched == m_ui->NameCB || watched == m_ui->NameCB->lineEdit())
        && event->type() == QEvent::FocusIn)
        m_session.setKeyboardLanguage(!options().isOn(QString::fromLatin1(OptKey::EngSale)));
    return QWidget::eventFilter(watched, event);
}

void TNewPayForm::fillNames(int selectId)
{
    // Refilling does not call NameCBChange; the chooser ends empty unless selectId picks an
    // account.
    const QSignalBlocker block(m_ui->NameCB);
    m_ui->NameCB->clear();
    for (const AccountRow &row : AddressBook(m_data).list())
        m_ui->NameCB->addItem(row.name, row.id);
    m_ui->NameCB->setCurrentIndex(-1);
    m_ui->NameCB->setEditText(QString());
    if (selectId > 0)
        selectAccount(selectId);
}

void TNewPayForm::selectAccount(int id)
{
    {
        const QSignalBlocker block(m_ui->NameCB);
        // The blocker keeps NameCBChange out, so ComIdEd and the check box are set directly below;
        // an id not in the list leaves nothing selected.
        m_ui->NameCB->setCurrentIndex(m_ui->NameCB->findData(id));
    }
    m_ui->ComIdEd->setText(id > 0 ? QString::number(id) : QString());
    applyCashOnly();
}

void TNewPayForm::NameCBChange()
{
    const int index = m_ui->NameCB->currentIndex();
    // No selection gives 0, which empties ComIdEd.
    const int id = index >= 0 ? m_ui->NameCB->itemData(index).toInt() : 0;
    m_ui->ComIdEd->setText(id > 0 ? QString::number(id) : QString());
    applyCashOnly();
}

void TNewPayForm::applyCashOnly()
{
    const int id = m_ui->ComIdEd->text().toInt();
    // A cash-only account settles at once: its vouchers never affect a
    // balance.
    const bool cashOnly = id > 0 && Vouchers(m_data, m_kind).isCashOnly(id);
    if (cashOnly)
        m_ui->DeptChk->setChecked(false);
    m_ui->DeptChk->setEnabled(!cashOnly);
}

bool TNewPayForm::open(char mode, int accountId, const QString &about, int number)
{
    if (!m_session.yearAllowsChange(parentWidget()))
        return false;
    // Any other mode char becomes 'N'.
    mode = (mode == 'E' || mode == 'T') ? mode : 'N';
    VoucherRow stored;
    if (mode == 'E') {
        if (!m_session.confirmByPassword(parentWidget(), ChangeGuard::editText()))
            return false;
        if (!Vouchers(m_data, m_kind).voucher(number, &stored)) {
            MsgBox::error(parentWidget(), QStringLiteral("Error!"));
            return false;
        }
        // In edit mode the account is taken from the stored voucher, whatever was passed.
        accountId = stored.accountId;
    }
    m_mode = mode;
    fillNames(accountId);
    // Only new mode lets the account be chosen or added; in 'T' it stays as given, and in 'E' it
    // changes only through Change Name.
    m_ui->NameCB->setEnabled(m_mode == 'N');
    m_ui->NewNameBtn->setEnabled(m_mode == 'N');
    m_ui->ChangeNameBtn->setVisible(m_mode == 'E');
    m_ui->ToIDLB->clear();
    m_ui->AmountED->clear();
    m_ui->AboutED->clear();
    // Now is the default date; an edit overwrites it with the stored date.
    m_ui->DateEd->setText(Clock::now().toString(kDateFormat));
    if (m_mode == 'E') {
        m_ui->ToIDLB->setText(QString::number(stored.number));
        m_ui->AboutED->setText(stored.about);
        m_ui->AmountED->setText(Money::format(stored.amount, Money::decimals()));
        m_ui->DateEd->setText(stored.date.toString(kDateFormat));
    } else if (m_mode == 'T') {
        // The preset text is cut to the voucher About length.
        m_ui->AboutED->setText(about.left(Vouchers::kAboutLength));
    }
    // A new voucher with a text affects the balance, a blank one does not;
    // an edited voucher keeps what was stored.
    m_ui->DeptChk->setEnabled(true);
    m_ui->DeptChk->setChecked(m_mode == 'E' ? stored.debit : !m_ui->AboutED->text().isEmpty());
    applyCashOnly();
    m_ui->OkBtn->setEnabled(true);
    retranslate();

    show();
    raise();
    activateWindow();
    if (m_ui->NameCB->isEnabled()) {
        m_ui->NameCB->setFocus();
    } else {
        m_ui->AmountED->setFocus();
        m_ui->AmountED->selectAll();
    }
    return true;
}

void TNewPayForm::OkBtnClick()
{
    // A name typed in full counts as chosen.
    if (m_ui->NameCB->isEnabled() && m_ui->ComIdEd->text().isEmpty()
        && !m_ui->NameCB->currentText().isEmpty()) {
        const int index = m_ui->NameCB->findText(m_ui->NameCB->currentText(), Qt::MatchFixedString);
        if (index >= 0) {
            // Blocked so NameCBChange runs once, by the explicit call.
            const QSignalBlocker block(m_ui->NameCB);
            m_ui->NameCB->setCurrentIndex(index);
            NameCBChange();
        }
    }
    VoucherEntry entry;
    // The number is 0 for every voucher but an edited one, since open() clears ToIDLB.
    entry.number = m_ui->ToIDLB->text().toInt();
    entry.accountId = m_ui->ComIdEd->text().toInt();
    entry.amountText = m_ui->AmountED->text().trimmed();
    entry.dateText = m_ui->DateEd->text().trimmed();
    entry.about = m_ui->AboutED->text();
    entry.debit = m_ui->DeptChk->isChecked();
    Vouchers vouchers(m_data, m_kind);
    // check() returns the problem text, or an empty string when the entry may be saved.
    const QString problem = vouchers.check(entry);
    if (!problem.isEmpty()) {
        // The window stays open with what was typed.
        MsgBox::error(this, problem);
        // Focus goes to the first field at fault: the chooser when there is neither number nor
        // account, then an unreadable or non-positive amount, then an unreadable date; otherwise
        // it stays where it was.
        double amount = 0;
        if (entry.number == 0 && entry.accountId == 0)
            m_ui->NameCB->setFocus();
        else if (!Vouchers::parseAmount(entry.amountText, &amount) || amount <= 0)
            m_ui->AmountED->setFocus();
        else if (!Vouchers::parseDate(entry.dateText).isValid())
            m_ui->DateEd->setFocus();
        return;
    }
    const Vouchers::Outcome out = vouchers.save(entry);
    if (!out.ok) {
        MsgBox::error(this, out.message);
        return;
    }
    // The window closes first; saved and the session notice follow.
    close();
    emit saved(m_kind, out.number);
    m_session.notifyVouchersChanged();
}

void TNewPayForm::CancelBtnClick()
{
    close();
}

void TNewPayForm::NewNameBtnClick()
{
    bool ok = false;
    const QString name = MsgBox::inputText(this, tr(" Insert New Item Name"), tr("Name"),
                                           QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    AddressBook book(m_data);
    int id = 0;
    // Only an exact, case-sensitive match among the results reuses an account; if several match,
    // the last one wins.
    for (const AccountRow &row : book.list(name))
        if (row.name == name)
            id = row.id;
    if (id == 0) {
        // With no match the name is added; a failure or a non-positive id stops here, showing the
        // store's message when it has one.
        const AddressBook::Outcome added = book.addName(name);
        if (!added.ok || added.id <= 0) {
            MsgBox::error(this,
                          added.message.isEmpty()
                              ? tr("Error, the name was not added")
                              : tr("Error, the name was not added") + u'\n' + added.message);
            return;
        }
        id = added.id;
    }
    // The chooser is refilled with the account selected and the voucher saved at once; if the
    // check fails, the window stays open with that account chosen.
    fillNames(id);
    OkBtnClick();
}

void TNewPayForm::ChangeNameBtnClick()
{
    if (m_mode != 'E')
        return;
    // In edit mode the chooser is unlocked and opened so another account can be picked; the New
    // Name button stays off.
    m_ui->NameCB->setEnabled(true);
    m_ui->NameCB->show();
    m_ui->NameCB->setFocus();
    m_ui->NameCB->showPopup();
}

void TNewPayForm::pickDate()
{
    QMenu menu(this);
    auto *action = new QWidgetAction(&menu);
    auto *calendar = new QCalendarWidget(&menu);
    calendar->setObjectName(QStringLiteral("DatePicker"));
    QDateTime shown = Vouchers::parseDate(m_ui->DateEd->text());
    // An unreadable date starts the calendar at now.
    if (!shown.isValid())
        shown = Clock::now();
    calendar->setSelectedDate(shown.date());
    action->setDefaultWidget(calendar);
    menu.addAction(action);
    // Both a click and an activation set the day and keep the time of day of the shown date. The
    // lambdas capture locals by reference, which holds because exec() blocks until the menu
    // closes.
    connect(calendar, &QCalendarWidget::activated, &menu, [&](QDate day) {
        m_ui->DateEd->setText(QDateTime(day, shown.time()).toString(kDateFormat));
        menu.close();
    });
    connect(calendar, &QCalendarWidget::clicked, &menu, [&](QDate day) {
        m_ui->DateEd->setText(QDateTime(day, shown.time()).toString(kDateFormat));
        menu.close();
    });
    // The menu opens just below the date button.
    menu.exec(m_ui->DateBtn->mapToGlobal(QPoint(0, m_ui->DateBtn->height())));
}
