/*
 * Prints cheques on the stored banks' forms. A document, name or statement page asks for a cheque,
 * which makes open() load the bank list and fill in the payee, amount and today's date. While the
 * amount is typed, the English and Arabic words are kept in step in two labels. Printing reads the
 * current bank's row again and builds one report per cheque date: a single date as typed, or
 * monthly dates for several cheques. Once printed or previewed, it can add one diary note per date
 * and then call the diaryChanged callback. The window closes when the session logs out.
 */
#include "gui/accounts/TNewChequeForm.h"

#include "core/accounts/AmountInWords.h"
#include "core/accounts/ChequeLayout.h"
#include "core/accounts/Cheques.h"
#include "core/accounts/CurrencyOptions.h"
#include "core/accounts/Money.h"
#include "core/accounts/Vouchers.h"
#include "core/shell/Clock.h"
#include "core/side/Diary.h"
#include "gui/accounts/NamesPage.h"
#include "gui/accounts/StatementsPage.h"
#include "gui/documents/DocumentsPage.h"
#include "gui/print/GridPrinting.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/NavigatorHints.h"
#include "gui/shell/Session.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/WindowPlace.h"
#include "print/ChequeReport.h"
#include "print/InvoicePrinting.h"
#include "print/PrintSale.h"

#include "ui_TNewChequeForm.h"

#include <QEvent>
#include <QIntValidator>

#include <algorithm>
#include <array>

namespace {
// The format is used to write the date field and each cheque's date. Vouchers::parseDate must read
// it back for many cheques and for the diary notes.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
} // namespace

// Qt::Window makes this a separate top-level window that still belongs to its parent. The closing
// calls hide the count for a single cheque and give it "1", build the words for the empty amount,
// and show no bank until open() loads the list.
TNewChequeForm::TNewChequeForm(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_data(dataModule)
    , m_session(session)
    , m_ui(std::make_unique<Ui::TNewChequeForm>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TNewChequeForm"));
    WindowPlace::attach(this, QStringLiteral("TNewChequeForm"));
    const std::array<QToolButton *, 4> nav = {m_ui->BankNavFirst, m_ui->BankNavPrior,
                                              m_ui->BankNavNext, m_ui->BankNavLast};
    NavigatorHints::attach(nav);
    // The validator lets an empty or partial entry stand, so chequeDates checks the count again
    // before printing.
    m_ui->CountED->setValidator(new QIntValidator(1, Cheques::kMaxCount, m_ui->CountED));
    // The words of each language read in their own direction.
    m_ui->EAmountLB->setLayoutDirection(Qt::LeftToRight);
    m_ui->AAmountLB->setLayoutDirection(Qt::RightToLeft);
    m_ui->AAmountLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ui->EAmountLB->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(m_ui->BankNavFirst, &QToolButton::clicked, this, [this] { showBank(0); });
    // The navigation lambdas may pass an index one past either end; showBank clamps it.
    connect(m_ui->BankNavPrior, &QToolButton::clicked, this, [this] { showBank(m_bank - 1); });
    connect(m_ui->BankNavNext, &QToolButton::clicked, this, [this] { showBank(m_bank + 1); });
    connect(m_ui->BankNavLast, &QToolButton::clicked, this,
            [this] { showBank(int(m_banks.size()) - 1); });
    connect(m_ui->CashBtn, &QPushButton::clicked, this,
            [this] { m_ui->NameED->setText(QStringLiteral("Cash")); });
    connect(m_ui->CashArBtn, &QPushButton::clicked, this,
            [this] { m_ui->NameED->setText(QStringLiteral("نقداً")); });
    connect(m_ui->SpeedButton1, &QPushButton::clicked, this, &TNewChequeForm::SpeedButton1Click);
    connect(m_ui->AmountED, &QLineEdit::textChanged, this, &TNewChequeForm::AmountEDChange);
    connect(m_ui->OneRB, &QRadioButton::toggled, this, &TNewChequeForm::ManyRGClick);
    connect(m_ui->ManyRB, &QRadioButton::toggled, this, &TNewChequeForm::ManyRGClick);
    connect(m_ui->PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    // close only hides the window, because no delete-on-close is set, and open() shows the same
    // window again.
    connect(m_ui->BackBtn, &QPushButton::clicked, this, &QWidget::close);
    WindowPlace::enterSaves(this, m_ui->PrintBtn);

    ManyRGClick();
    AmountEDChange();
    showBank(-1);
    retranslate();
}

TNewChequeForm::~TNewChequeForm() = default;

void TNewChequeForm::setDiaryChanged(std::function<void()> diaryChanged)
{
    m_diaryChanged = std::move(diaryChanged);
}

const BankRow *TNewChequeForm::currentBank() const
{
    // The bank is null both for an empty list and for the -1 that showBank sets for one.
    return m_bank >= 0 && m_bank < m_banks.size() ? &m_banks[m_bank] : nullptr;
}

void TNewChequeForm::retranslate()
{
    // The words follow the options, which may have changed with the language.
    AmountEDChange();
}

void TNewChequeForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the designer texts; retranslate then rebuilds the amount words from
        // the options.
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TNewChequeForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The amount is focused and selected each time the window is shown, so typing replaces the old
    // figures.
    m_ui->AmountED->setFocus();
    m_ui->AmountED->selectAll();
}

void TNewChequeForm::open(const QString &payee, const QString &amountText)
{
    // The list is loaded again on each open, so banks added in the cheque designer appear, and the
    // first bank becomes current.
    reloadBanks();
    m_ui->NameED->setText(payee);
    m_ui->AmountED->setText(amountText);
    m_ui->DateEd->setText(Clock::today().toString(kDateFormat));
    show();
    raise();
    activateWindow();
    m_ui->AmountED->setFocus();
    m_ui->AmountED->selectAll();
}

void TNewChequeForm::reloadBanks()
{
    Banks banks(m_data);
    bool ok = true;
    m_banks = banks.list(&ok);
    if (!ok)
        MsgBox::error(isVisible() ? this : parentWidget(), banks.lastError());
    showBank(m_banks.isEmpty() ? -1 : 0);
}

// With 3 banks, showBank(5) clamps to 2 and showBank(-1) clamps to 0; Next and Last are disabled
// because 2 equals size - 1. Only an empty list gives -1, and then all four buttons are disabled.
void TNewChequeForm::showBank(int index)
{
    if (m_banks.isEmpty())
        index = -1;
    else
        index = std::clamp(index, 0, int(m_banks.size()) - 1);
    m_bank = index;
    const BankRow *bank = currentBank();
    m_ui->BAnkNameED->setText(bank ? bank->name : QString());
    m_ui->BAnkNameED->setCursorPosition(0);
    m_ui->BankNavFirst->setEnabled(m_bank > 0);
    m_ui->BankNavPrior->setEnabled(m_bank > 0);
    m_ui->BankNavNext->setEnabled(m_bank >= 0 && m_bank < m_banks.size() - 1);
    m_ui->BankNavLast->setEnabled(m_bank >= 0 && m_bank < m_banks.size() - 1);
}

void TNewChequeForm::AmountEDChange()
{
    // The words name the amount the figures will print: rounded to the money
    // decimals, never cut.
    const Currency currency = CurrencyOptions::load();
    double value = 0;
    // Figures the currency decimals accept give the words of the rounded value. Text they reject
    // goes to the text form of AmountInWords as it stands.
    const AmountWords typedWords =
        Cheques::amount(m_ui->AmountED->text(), currency.decimals(), &value)
        ? AmountInWords(value, currency)
        : AmountInWords(m_ui->AmountED->text(), currency);
    // The invoice print design's OnlyFirstChk setting decides how PrintSale::onlyRule adjusts the
    // words.
    const AmountWords words = PrintSale::onlyRule(
        typedWords,
        InvoicePrinting::instance().design().on(QStringLiteral("OnlyFirstChk.Checked")));
    m_ui->EAmountLB->setText(words.English);
    m_ui->AAmountLB->setText(words.Arabic);
}

void TNewChequeForm::SpeedButton1Click()
{
    m_ui->DateEd->setText(Cheques::plusOneMonth(Clock::today()).toString(kDateFormat));
}

// Both radio buttons are connected, so a switch runs this twice; a count left empty becomes "1".
void TNewChequeForm::ManyRGClick()
{
    const bool many = m_ui->ManyRB->isChecked();
    m_ui->CountLB->setVisible(many);
    m_ui->CountED->setVisible(many);
    if (m_ui->CountED->text().trimmed().isEmpty())
        m_ui->CountED->setText(QStringLiteral("1"));
}

// An empty list means an error has been shown and the focus moved to the field at fault; the
// caller then prints nothing. For several cheques, a count of 3 gives the three dates
// Cheques::monthlyDates returns from the parsed start.
QStringList TNewChequeForm::chequeDates()
{
    const QString typed = m_ui->DateEd->text();
    if (!m_ui->ManyRB->isChecked())
        return {typed}; // one cheque prints its date as typed
    const QDate start = Vouchers::parseDate(typed).date();
    if (!start.isValid()) {
        // The same text in both languages.
        MsgBox::error(this, QStringLiteral("Date Error"));
        m_ui->DateEd->setFocus();
        return {};
    }
    bool ok = false;
    const int count = m_ui->CountED->text().trimmed().toInt(&ok);
    if (!ok || count < 1 || count > Cheques::kMaxCount) {
        MsgBox::error(this,
                      tr("The count of cheques is a number from 1 to %1").arg(Cheques::kMaxCount));
        m_ui->CountED->setFocus();
        return {};
    }
    QStringList dates;
    for (const QDate &day : Cheques::monthlyDates(start, count))
        dates << day.toString(kDateFormat);
    return dates;
}

// The checks run in order, and the first failure returns zero cheques and zero notes: a current
// bank, its row read again, its layout, the amount, the dates. Then the diary question is asked
// and the reports are built.
TNewChequeForm::PrintResult TNewChequeForm::PrintBtnClick()
{
    PrintResult result;
    const BankRow *shown = currentBank();
    if (!shown) {
        MsgBox::error(this,
                      tr("There is no bank to print the cheque on. Add a bank under "
                         "\"Cheque Options\" first."));
        return result;
    }
    // The layout as stored now: the designer may have changed it since
    // the window was opened.
    Banks banks(m_data);
    BankRow bank;
    if (!banks.bank(shown->id, &bank)) {
        MsgBox::error(this, banks.lastError());
        return result;
    }
    ChequeLayout layout;
    QString layoutError;
    if (!ChequeLayout::ofBank(bank.options, layout, &layoutError)) {
        // A cheque printed off its places is a spoilt cheque.
        MsgBox::error(this,
                      tr("The cheque layout of the bank \"%1\" cannot be read, nothing was "
                         "printed: %2")
                          .arg(bank.name, layoutError));
        return result;
    }
    double amount = 0;
    // A typed amount that does not parse stops here, even though the labels may already show words
    // built from the raw text.
    if (!Cheques::amount(m_ui->AmountED->text(), Money::decimals(), &amount)) {
        MsgBox::error(this, tr("Error in Amount"));
        m_ui->AmountED->setFocus();
        m_ui->AmountED->selectAll();
        return result;
    }
    const QStringList dates = chequeDates();
    if (dates.isEmpty())
        return result;

    // The diary question comes before the print dialog; the answer is used only if printing or
    // preview goes ahead.
    const bool toDiary = MsgBox::confirm(this, tr("Add Cheque to Diary"));
    ChequeData cheque;
    cheque.payee = m_ui->NameED->text();
    // The figures as typed when they name the amount exactly ("500",
    // "1,234.50"); rounded to the money decimals when they do not.
    double typed = 0;
    const QString typedText = m_ui->AmountED->text().trimmed();
    // "1,234.50" parses to 1234.5, which equals the amount, so those figures print as typed.
    // "12.3456" with two money decimals differs from the rounded amount, so the rounded figure
    // prints.
    cheque.amountText = Money::parseTyped(typedText, &typed) && typed == amount
        ? typedText
        : Money::display(amount, Money::decimals());
    // The words come from the labels, which AmountEDChange keeps in step with the amount field.
    cheque.englishWords = m_ui->EAmountLB->text();
    cheque.arabicWords = m_ui->AAmountLB->text();
    cheque.accountOnly = m_ui->AccOnly->isChecked();
    QList<Print::Report> reports;
    // One cheque record is reused, and only its date changes for each report.
    for (const QString &date : dates) {
        cheque.dateText = date;
        reports << ChequeReport::report(Cheques::filled(layout, cheque));
    }
    const ReportPrinting::Outcome outcome =
        ReportPrinting::throughDialog(this, reports, TPrintGrdForm::previewOn());
    if (outcome != ReportPrinting::Outcome::Printed
        && outcome != ReportPrinting::Outcome::Previewed)
        return result;
    // A preview counts as a cheque that went out, just as printing does.
    result.cheques = int(dates.size());
    if (!toDiary)
        return result;

    // Only cheques that went out are noted.
    const QString note = Cheques::diaryNote(cheque.amountText, cheque.payee, bank.name);
    Diary diary(m_data);
    QStringList missed;
    for (const QString &date : dates) {
        // A single cheque's date is printed as typed and never checked, so here it may fail to
        // parse and is listed as missed. diary.add counts as a success only when it returns a
        // positive value.
        const QDateTime when = Vouchers::parseDate(date);
        if (!when.isValid())
            missed << tr("%1: the date is no date, the note cannot be dated").arg(date);
        else if (diary.add(when, note) > 0)
            ++result.notes;
        else
            missed << date + QStringLiteral(": ") + diary.lastError();
    }
    // The callback runs once, and only when at least one note was added.
    if (result.notes > 0 && m_diaryChanged)
        m_diaryChanged();
    if (!missed.isEmpty())
        MsgBox::warning(this,
                        tr("The cheque was printed but not added to the diary:") + u'\n'
                            + missed.join(u'\n'));
    return result;
}

// The window belongs to the store window. It is opened by each source page that exists; a null
// page is skipped.
TNewChequeForm *installChequeWindow(TStoreForm &window, const ChequeSources &sources,
                                    std::function<void()> diaryChanged)
{
    auto *form = new TNewChequeForm(window.data(), window.session(), &window);
    form->setDiaryChanged(std::move(diaryChanged));
    if (sources.documents)
        QObject::connect(sources.documents, &DocumentsPage::chequeRequested, form,
                         &TNewChequeForm::open);
    if (sources.names)
        QObject::connect(sources.names, &NamesPage::chequeRequested, form, &TNewChequeForm::open);
    if (sources.statements)
        QObject::connect(sources.statements, &StatementsPage::chequeRequested, form,
                         &TNewChequeForm::open);
    // Nobody prints a cheque for a session that has ended.
    QObject::connect(&window.session(), &Session::loggedOut, form, &QWidget::close);
    return form;
}
