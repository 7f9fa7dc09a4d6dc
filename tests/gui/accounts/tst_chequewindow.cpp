/*
 * Drives the cheque form through its child widgets by object name, as a user would: keystrokes
 * into the amount, date and count edits, and clicks on the radio, navigator and print buttons.
 * Each test builds a Window, which owns a scratch 2027 year, a fake session and the form built
 * over both, and most tests add banks with a default cheque layout before opening the form.
 * Printing is checked in three places: the PdfJob hook, which sends the printer to a temporary PDF
 * and counts jobs; ReportPrinting::lastReports, which holds the elements laid out; and the diary
 * rows with their change callback, which show the notes written afterwards. Message boxes and
 * print dialogs are answered from queues filled before each click, and init resets the clock,
 * options, currency and those queues so every row starts alike. The last three tests open the form
 * from the purchase, names and statements pages instead of building it directly.
 */
#include "FakeSession.h"
#include "TestDb.h"

#include "../documents/DocsFixture.h"

#include "core/accounts/Banks.h"
#include "core/accounts/ChequeLayout.h"
#include "core/accounts/Currency.h"
#include "core/accounts/CurrencyOptions.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "core/side/Diary.h"
#include "gui/accounts/BalancesModel.h"
#include "gui/accounts/NamesPage.h"
#include "gui/accounts/StatementsPage.h"
#include "gui/accounts/TNewChequeForm.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"
#include "print/InvoicePrinting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// The cheque window as a user drives it: the words at every keystroke, the
// date buttons, one cheque or a monthly series printed as one job with its
// diary notes, the refusals, and the pages that open it.
class TstChequeWindow : public QObject
{
    Q_OBJECT
private slots:
    // The engines registered here become global data, so every row of every test runs once per
    // engine, and QARVEL_FETCH_ENGINE reads that engine back in each test.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        // Today is pinned to 20 January 2027, 09:30, so the default date and the current year
        // match on every run; refreshToday and CurYear take the new today before anything reads
        // them.
        Clock::setNow(QDateTime(QDate(2027, 1, 20), QTime(9, 30)));
        appState().refreshToday();
        appState().CurYear = appState().ThisYear;
        appState().IsArabic = false;
        // Options, the UAE currency (whose words end in Dhs and Fils) and the place of Only are
        // put back here, because single tests change each of them.
        options().resetToDefaults();
        CurrencyOptions::save(Currency::presetUAE());
        InvoicePrinting::instance().design().setOn(QStringLiteral("OnlyFirstChk.Checked"), false);
        // Without this, answers or shown texts left over from one test would be used up or counted
        // by the next.
        MsgBox::clearQueues();
        MsgBox::clearShown();
        FileDialogs::clearQueues();
        // Drops any hook a PdfJob installed in the previous test; that hook's lambda points at a
        // PdfJob that no longer exists.
        ReportPrinting::setPrinterHook({});
    }
    void cleanup()
    {
        // Cleared here as well as in init, because the hook's lambda holds a pointer to a PdfJob
        // that dies when the test returns.
        ReportPrinting::setPrinterHook({});
        MsgBox::clearQueues();
        FileDialogs::clearQueues();
        // Returns the clock to real time after tests that set their own today.
        Clock::reset();
    }

    void wordsAtEveryKeystroke_data();
    void wordsAtEveryKeystroke();
    void plusOneMonthFromToday_data();
    void plusOneMonthFromToday();
    void countOnlyForMany();
    void bankNavigator();
    void monthlySeriesIsOneJob_data();
    void monthlySeriesIsOneJob();
    void manyNeedsADate_data();
    void manyNeedsADate();
    void oneChequePrintsItsDateAsTyped();
    void noBankPrintsNothing();
    void cancelledPrintNotesNothing();
    void fromPurchaseDocument();
    void fromAccountPages_data();
    void fromAccountPages();

private:
    // Members are built in declaration order, year, then session, then form, so the form is
    // constructed over an existing year and session and is destroyed before either of them.
    struct Window
    {
        explicit Window(DbEngine engine)
            : year(engine, ScratchYear::Content::Template, 2027)
            , form(year.data(), session)
        {
            session.openYear = 2027;
        }
        ScratchYear year;
        FakeSession session;
        TNewChequeForm form;
        // Counted by the callback that addBanks installs; the monthly series test expects 1 for
        // three notes, so the form calls it once per print, not once per note.
        int diaryChanges = 0;

        // Banks with the layout of a fresh designer; with englishWords the
        // last field prints the English words instead of "Account Only".
        bool addBanks(const QStringList &names, bool englishWords = false)
        {
            Banks banks(year.data());
            // Every bank gets this same layout text; only the kind and width of field index 4
            // change when englishWords is set.
            ChequeLayout layout = ChequeLayout::defaults();
            if (englishWords) {
                layout.fields[4].kind = ChequeFieldKind::EnglishWords;
                layout.fields[4].width = 700;
            }
            for (const QString &name : names) {
                const int id = banks.insert(name);
                // The first bank whose insert gives a non-positive id, or whose options write is
                // refused, stops the loop and returns false, so the caller's QVERIFY fails before
                // the form opens.
                if (id <= 0 || !banks.setOptions(id, layout.toText()))
                    return false;
            }
            // The callback is hooked here, not in the constructor, so only tests that add banks
            // count diary changes; the form is a member and cannot outlive the Window this lambda
            // captures.
            form.setDiaryChanged([this] { ++diaryChanges; });
            return true;
        }
        template<class T>
        T *field(const char *name) const
        {
            // The lookup is by object name, so renaming a widget in the form breaks these tests; a
            // missing child is only warned about and comes back as null.
            T *c = form.findChild<T *>(QString::fromLatin1(name));
            if (!c)
                qWarning("missing %s", name);
            return c;
        }
        void click(const char *name) const
        {
            QTest::mouseClick(field<QAbstractButton>(name), Qt::LeftButton);
        }
        // Reads the diary afresh from the year's data on each call, so it sees every note the form
        // has written since the last look.
        QList<Appointment> notes() { return Diary(year.data()).all(); }
    };

    // Clears the edit as a user would, by selecting all and pressing Backspace, then types; the
    // form's change handling therefore runs once for the empty text and again for each character.
    // With an empty text the edit is left empty.
    static void retype(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // The pages of the print job, as text, when it goes to a PDF printer.
    struct PdfJob
    {
        PdfJob()
        {
            file = dir.filePath(QStringLiteral("cheques.pdf"));
            // The hook runs once for each print job the form starts: it counts the job, records
            // whether it was a preview, and turns the printer into a PDF writer aimed at the
            // temporary directory. The lambda captures this, so the PdfJob must outlive every
            // click that prints.
            ReportPrinting::setPrinterHook([this](QPrinter &p, bool preview) {
                ++jobs;
                previewed = preview;
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(file);
            });
        }
        QStringList pages() const
        {
            // Runs pdftotext with -layout and writes to stdout, then splits the text on form
            // feeds, one per page. The trailing form feed leaves an empty last piece, which is
            // dropped; if the tool is missing or does not finish within 60 seconds the list is
            // empty, and the page-count checks fail instead of hanging.
            QProcess p;
            p.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), file, QStringLiteral("-")});
            if (!p.waitForFinished(60000))
                return {};
            QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
            if (!out.isEmpty() && out.last().trimmed().isEmpty())
                out.removeLast();
            return out;
        }
        // Declared before file, so the directory exists when the constructor builds the path; it
        // removes the PDF when the PdfJob ends.
        QTemporaryDir dir;
        QString file;
        // Counts hook calls: a refused print leaves it at 0, and a second print through the same
        // PdfJob makes it 2.
        int jobs = 0;
        bool previewed = false;
    };
};

void TstChequeWindow::wordsAtEveryKeystroke_data()
{
    // The language of the window varies independently of where Only goes; the expected words are
    // the same in both languages, and only the form's direction changes.
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<bool>("onlyFirst");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("arabicWords");
    const QString en =
        QStringLiteral("One Thousand, Two Hundred and Thirty Four Dhs And Fifty Fils");
    const QString ar = QStringLiteral("ألف و مائتان و أربعة وثلاثون درهماً و خمسون فلساً");
    // With Only behind, a trailing space follows it in both scripts; with Only first, the single
    // space sits between Only and the words.
    QTest::newRow("english, only behind")
        << false << false << en + QStringLiteral(" Only ") << ar + QStringLiteral(" فقط ");
    QTest::newRow("arabic, only behind")
        << true << false << en + QStringLiteral(" Only ") << ar + QStringLiteral(" فقط ");
    QTest::newRow("english, only first")
        << false << true << QStringLiteral("Only ") + en << QStringLiteral("فقط ") + ar;
    QTest::newRow("arabic, only first")
        << true << true << QStringLiteral("Only ") + en << QStringLiteral("فقط ") + ar;
}

void TstChequeWindow::wordsAtEveryKeystroke()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, arabic);
    QFETCH(bool, onlyFirst);
    QFETCH(QString, english);
    QFETCH(QString, arabicWords);
    // The form reads where Only goes from this invoice design flag; init sets it back to false for
    // the other tests.
    InvoicePrinting::instance().design().setOn(QStringLiteral("OnlyFirstChk.Checked"), onlyFirst);
    // The guard restores English even when a QCOMPARE returns early, so the next row does not
    // start right to left; processEvents lets the language change reach open widgets before the
    // form is built.
    const auto english_ = qScopeGuard([] {
        LanguageManager::instance().setLanguage(false);
        QCoreApplication::processEvents();
    });
    if (arabic) {
        LanguageManager::instance().setLanguage(true);
        QCoreApplication::processEvents();
    }
    Window w(engine);
    QVERIFY2(w.year.ok(), qPrintable(w.year.error()));
    QVERIFY(w.addBanks({QStringLiteral("Gulf Bank")}));
    // Opened with an empty amount, so both word labels must start empty.
    w.form.open(QStringLiteral("Supplier One"), QString());
    QCOMPARE(w.form.layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
    auto *amount = w.field<QLineEdit>("AmountED");
    auto *en = w.field<QLabel>("EAmountLB");
    auto *ar = w.field<QLabel>("AAmountLB");
    QVERIFY(en->text().isEmpty() && ar->text().isEmpty());

    QStringList seen;
    // Keys go one at a time so the label can be sampled after each. Index 0 is after "1" (One),
    // index 2 after "1,2" (the comma is ignored in the words, giving Twelve), and index 6 after
    // "1,234.5", which already reads Fifty Fils.
    for (const QChar c : QStringLiteral("1,234.50")) {
        QTest::keyClick(amount, c.toLatin1());
        seen << en->text();
    }
    // The edit keeps the thousands separator as typed; only the words drop it.
    QCOMPARE(amount->text(), QStringLiteral("1,234.50"));
    // Every keystroke shows the words of what stands typed.
    QCOMPARE(seen.at(0),
             onlyFirst ? QStringLiteral("Only One Dhs") : QStringLiteral("One Dhs Only "));
    QCOMPARE(seen.at(2),
             onlyFirst ? QStringLiteral("Only Twelve Dhs") : QStringLiteral("Twelve Dhs Only "));
    // Contains rather than compare, because Only sits before or after these words depending on the
    // row.
    QVERIFY2(seen.at(6).contains(QStringLiteral("Four Dhs And Fifty Fils")),
             qPrintable(seen.at(6)));
    QCOMPARE(en->text(), english);
    QCOMPARE(ar->text(), arabicWords);
    // The Arabic words read right to left from the right edge.
    QCOMPARE(ar->layoutDirection(), Qt::RightToLeft);
    QVERIFY(ar->alignment() & Qt::AlignRight);

    // Back to nothing: no words.
    retype(amount, QString());
    QVERIFY(en->text().isEmpty() && ar->text().isEmpty());
}

// Each expected date is today plus 30 days, and the typed text plays no part: 31/01/2027 + 30 =
// 02/03/2027 with a 28-day February, 31/01/2028 + 30 = 01/03/2028 with a 29-day one, and
// 10/12/2027 + 30 = 09/01/2028 across the year end.
void TstChequeWindow::plusOneMonthFromToday_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("end of january, no leap year")
        << QDate(2027, 1, 31) << QStringLiteral("15/06/2027") << QStringLiteral("02/03/2027");
    QTest::newRow("leap year") << QDate(2028, 1, 31) << QString() << QStringLiteral("01/03/2028");
    QTest::newRow("across the year end")
        << QDate(2027, 12, 10) << QStringLiteral("nonsense") << QStringLiteral("09/01/2028");
}

void TstChequeWindow::plusOneMonthFromToday()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QDate, today);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // Today is set before the Window is built, so open fills the date edit from it.
    Clock::setNow(QDateTime(today, QTime(8, 0)));
    Window w(engine);
    QVERIFY2(w.year.ok(), qPrintable(w.year.error()));
    w.form.open(QStringLiteral("Cash"), QStringLiteral("10"));
    auto *date = w.field<QLineEdit>("DateEd");
    QCOMPARE(date->text(), today.toString(QStringLiteral("dd/MM/yyyy")));
    // A valid date, nothing, or nonsense: whatever stands in the edit is replaced, because the
    // button counts only from today.
    retype(date, typed);
    w.click("SpeedButton1");
    QCOMPARE(date->text(), expected);
}

void TstChequeWindow::countOnlyForMany()
{
    QARVEL_FETCH_ENGINE(engine);
    Window w(engine);
    QVERIFY2(w.year.ok(), qPrintable(w.year.error()));
    w.form.open(QStringLiteral("Cash"), QStringLiteral("10"));
    auto *count = w.field<QLineEdit>("CountED");
    // One cheque is the default; the count edit stays hidden until ManyRB is chosen and shows 1
    // when it appears.
    QVERIFY(w.field<QRadioButton>("OneRB")->isChecked());
    QVERIFY(!count->isVisible());
    w.click("ManyRB");
    QVERIFY(count->isVisible());
    QCOMPARE(count->text(), QStringLiteral("1"));
    // Leaving Many with an empty count puts 1 back, so the count is never empty when Many is
    // chosen again.
    retype(count, QString());
    w.click("OneRB");
    QVERIFY(!count->isVisible());
    QCOMPARE(count->text(), QStringLiteral("1")); // empty becomes 1
    w.click("ManyRB");
    QVERIFY(count->isVisible());

    // "Cash" and its Arabic twin put their word in as the payee.
    w.click("CashArBtn");
    QCOMPARE(w.field<QLineEdit>("NameED")->text(), QStringLiteral("نقداً"));
    w.click("CashBtn");
    QCOMPARE(w.field<QLineEdit>("NameED")->text(), QStringLiteral("Cash"));
    // "Back" closes.
    w.click("BackBtn");
    QVERIFY(!w.form.isVisible());
}

void TstChequeWindow::bankNavigator()
{
    QARVEL_FETCH_ENGINE(engine);
    Window w(engine);
    QVERIFY2(w.year.ok(), qPrintable(w.year.error()));
    QVERIFY(w.addBanks({QStringLiteral("Gulf Bank"), QStringLiteral("Desert Bank"),
                        QStringLiteral("Harbour Bank")}));
    w.form.open(QStringLiteral("Cash"), QStringLiteral("10"));
    auto *bank = w.field<QLineEdit>("BAnkNameED");
    // The edit is read-only, so a bank can only be chosen with the navigator; banks appear in the
    // order they were inserted.
    QVERIFY(bank->isReadOnly());
    QCOMPARE(bank->text(), QStringLiteral("Gulf Bank"));
    QVERIFY(!w.field<QAbstractButton>("BankNavPrior")->isEnabled());
    w.click("BankNavNext");
    QCOMPARE(bank->text(), QStringLiteral("Desert Bank"));
    w.click("BankNavLast");
    QCOMPARE(bank->text(), QStringLiteral("Harbour Bank"));
    QVERIFY(!w.field<QAbstractButton>("BankNavNext")->isEnabled());
    w.click("BankNavPrior");
    QCOMPARE(bank->text(), QStringLiteral("Desert Bank"));
    w.click("BankNavFirst");
    QCOMPARE(bank->text(), QStringLiteral("Gulf Bank"));
    // The navigator is left on the last bank so that the reopen below proves open resets it to the
    // first.
    w.click("BankNavLast");
    // Opened again, the first bank is shown.
    w.form.open(QStringLiteral("Cash"), QStringLiteral("10"));
    QCOMPARE(bank->text(), QStringLiteral("Gulf Bank"));
}

void TstChequeWindow::monthlySeriesIsOneJob_data()
{
    QTest::addColumn<bool>("toDiary");
    QTest::addColumn<bool>("preview");
    // No print-dialog answer is queued for preview rows, since a preview is expected to go to the
    // hook without that dialog.
    QTest::newRow("with diary notes") << true << false;
    QTest::newRow("without diary notes") << false << false;
    QTest::newRow("previewed, with notes") << true << true;
}

void TstChequeWindow::monthlySeriesIsOneJob()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, toDiary);
    QFETCH(bool, preview);
    Window w(engine);
    QVERIFY2(w.year.ok(), qPrintable(w.year.error()));
    QVERIFY(w.addBanks({QStringLiteral("Gulf Bank"), QStringLiteral("Desert Bank")}, true));
    // The Preview option decides whether the job is a preview; the hook reports which kind it
    // received.
    options().setOn(QString::fromLatin1(OptKey::Preview), preview);
    w.form.open(QStringLiteral("Supplier One"), QStringLiteral("0"));
    w.click("BankNavNext"); // printed on the form of the bank shown
    // Typing straight in, without retype, relies on open selecting the amount (as the purchase
    // test checks), so the typed text replaces the 0.
    QTest::keyClicks(w.field<QLineEdit>("AmountED"), QStringLiteral("1,234.50"));
    // 31 January forces the series to fit shorter months: 28/02 in the second month, then 31/03.
    // Each month is counted from the start date, not from the month before; otherwise the third
    // date would be 28/03.
    retype(w.field<QLineEdit>("DateEd"), QStringLiteral("31/01/2027"));
    w.click("ManyRB");
    retype(w.field<QLineEdit>("CountED"), QStringLiteral("3"));

    PdfJob job;
    // The first message box is the diary question; Yes or No decides whether notes are written.
    MsgBox::queueAnswer(toDiary ? QMessageBox::Yes : QMessageBox::No);
    if (!preview)
        FileDialogs::queuePrintAnswer(true);
    w.click("PrintBtn");
    QVERIFY(MsgBox::shownTexts().contains(QStringLiteral("Add Cheque to Diary")));
    // Three cheques still make one print job, and one dialog answer is enough for it.
    QCOMPARE(job.jobs, 1);
    QCOMPARE(job.previewed, preview);

    const QStringList dates{QStringLiteral("31/01/2027"), QStringLiteral("28/02/2027"),
                            QStringLiteral("31/03/2027")};
    // lastReports holds one report per cheque of that job, three here.
    const QList<Print::Report> &reports = ReportPrinting::lastReports();
    QCOMPARE(reports.size(), 3);
    for (const Print::Report &report : reports) {
        // The Arabic words run right to left from the right edge of their
        // field.
        const Print::ReportElement *words = report.find(QStringLiteral("ChequeEdit4"));
        QVERIFY(words);
        QCOMPARE(words->text, w.field<QLabel>("AAmountLB")->text());
        QCOMPARE(words->direction, Qt::RightToLeft);
        QVERIFY(words->alignment & Qt::AlignRight);
    }
    if (!preview) {
        const QStringList pages = job.pages();
        QCOMPARE(pages.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString page = pages.at(i).simplified();
            QVERIFY2(page.contains(dates.at(i)), qPrintable(page));
            for (int other = 0; other < 3; ++other)
                if (other != i)
                    QVERIFY2(!page.contains(dates.at(other)), qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("Supplier One")), qPrintable(page));
            // The amount prints between # marks exactly as typed, with its separator.
            QVERIFY2(page.contains(QStringLiteral("#1,234.50#")), qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("Thirty Four Dhs And Fifty Fils Only")),
                     qPrintable(page));
            // In this layout the field that held Account Only prints the English words, so that
            // text must not appear on any page.
            QVERIFY2(!page.contains(QStringLiteral("Account Only")), qPrintable(page));
        }
    }

    const QList<Appointment> notes = w.notes();
    if (!toDiary) {
        QVERIFY(notes.isEmpty());
        // No notes were written, and the change callback never fired.
        QCOMPARE(w.diaryChanges, 0);
        return;
    }
    QCOMPARE(notes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Notes follow the series dates in order; each carries the amount, the payee and the bank
        // shown at print time, not the first bank.
        QCOMPARE(notes.at(i).when.date().toString(QStringLiteral("dd/MM/yyyy")), dates.at(i));
        QCOMPARE(notes.at(i).note,
                 QStringLiteral("Cheque: 1,234.50/ Supplier One Bank:Desert Bank"));
    }
    // One change signal for all three notes.
    QCOMPARE(w.diaryChanges, 1);
}

void TstChequeWindow::manyNeedsADate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    // A date that does not parse, an impossible 30 February and an empty edit all fail as Date
    // Error; the count must be 1 to 250 inclusive, so 0 and 251 are the nearest refused values.
    QTest::newRow("no date") << QStringLiteral("end of month") << QStringLiteral("3")
                             << QStringLiteral("Date Error");
    QTest::newRow("no such day") << QStringLiteral("30/02/2027") << QStringLiteral("3")
                                 << QStringLiteral("Date Error");
    QTest::newRow("empty") << QString() << QStringLiteral("2") << QStringLiteral("Date Error");
    QTest::newRow("count over 250")
        << QStringLiteral("31/01/2027") << QStringLiteral("251")
        << QStringLiteral("The count of cheques is a number from 1 to 250");
    QTest::newRow("count zero") << QStringLiteral("31/01/2027") << QStringLiteral("0")
                                << QStringLiteral("The count of cheques is a number from 1 to 250");
}

void TstChequeWindow::manyNeedsADate()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, date);
    QFETCH(QString, count);
    QFETCH(QString, message);
    Window w(engine);
    QVERIFY2(w.year.ok(), qPrintable(w.year.error()));
    QVERIFY(w.addBanks({QStringLiteral("Gulf Bank")}));
    w.form.open(QStringLiteral("Supplier One"), QStringLiteral("500"));
    w.click("ManyRB");
    retype(w.field<QLineEdit>("DateEd"), date);
    retype(w.field<QLineEdit>("CountED"), count);
    PdfJob job;
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queuePrintAnswer(true);
    w.click("PrintBtn");
    // The refusal is the only message: the queued Yes for the diary question is never asked for,
    // no print job starts, and the form stays open for correction.
    QCOMPARE(MsgBox::shownTexts(), QStringList{message});
    QCOMPARE(job.jobs, 0);
    QVERIFY(w.notes().isEmpty());
    QCOMPARE(w.diaryChanges, 0);
    QVERIFY(w.form.isVisible());
}

void TstChequeWindow::oneChequePrintsItsDateAsTyped()
{
    QARVEL_FETCH_ENGINE(engine);
    Window w(engine);
    QVERIFY2(w.year.ok(), qPrintable(w.year.error()));
    QVERIFY(w.addBanks({QStringLiteral("Gulf Bank")}));
    w.form.open(QStringLiteral("Supplier One"), QStringLiteral("500"));
    // Ticking AccOnly makes this default layout print Account Only.
    w.field<QCheckBox>("AccOnly")->click();
    // A date that is no date prints as typed; its note cannot be dated, and
    // the user hears so.
    retype(w.field<QLineEdit>("DateEd"), QStringLiteral("next week"));
    PdfJob job;
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queuePrintAnswer(true);
    w.click("PrintBtn");
    QCOMPARE(job.jobs, 1);
    const QStringList pages = job.pages();
    QCOMPARE(pages.size(), 1);
    const QString page = pages.first().simplified();
    QVERIFY2(page.contains(QStringLiteral("next week")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("#500#")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("Account Only")), qPrintable(page));
    QVERIFY(w.notes().isEmpty());
    QCOMPARE(w.diaryChanges, 0);
    // The shown texts are joined so each check finds its words whichever box they came in.
    const QString shown = MsgBox::shownTexts().join(u'\n');
    QVERIFY2(shown.contains(QStringLiteral("not added to the diary")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("next week")), qPrintable(shown));

    // A date with its time is noted at that time.
    MsgBox::clearShown();
    retype(w.field<QLineEdit>("DateEd"), QStringLiteral("05/02/2027 14:30"));
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queuePrintAnswer(true);
    w.click("PrintBtn");
    QCOMPARE(job.jobs, 2);
    const QList<Appointment> notes = w.notes();
    QCOMPARE(notes.size(), 1);
    // The typed time is kept in the note rather than replaced by some default time of day.
    QCOMPARE(notes.first().when, QDateTime(QDate(2027, 2, 5), QTime(14, 30)));
    QCOMPARE(w.diaryChanges, 1);
    // With a date that parses, the diary question is the only message.
    QCOMPARE(MsgBox::shownTexts(), QStringList{QStringLiteral("Add Cheque to Diary")});
}

void TstChequeWindow::noBankPrintsNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    Window w(engine);
    QVERIFY2(w.year.ok(), qPrintable(w.year.error()));
    w.form.open(QStringLiteral("Supplier One"), QStringLiteral("500"));
    // No banks were added, so the bank edit is empty and the diary callback was never installed.
    QVERIFY(w.field<QLineEdit>("BAnkNameED")->text().isEmpty());
    PdfJob job;
    // A Yes is queued for the diary question, but only the no-bank message appears and nothing
    // prints.
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.click("PrintBtn");
    QCOMPARE(job.jobs, 0);
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    QVERIFY(MsgBox::shownTexts().first().contains(QStringLiteral("no bank")));
    QVERIFY(w.notes().isEmpty());

    // A layout that cannot be read would put the fields anywhere on the
    // cheque: it is reported and nothing is printed.
    Banks banks(w.year.data());
    const int id = banks.insert(QStringLiteral("Gulf Bank"));
    QVERIFY(id > 0);
    // The options text stored here is one the layout reader refuses.
    QVERIFY(banks.setOptions(id, QStringLiteral("x#broken")));
    // The form is reopened so that it finds this bank.
    w.form.open(QStringLiteral("Supplier One"), QStringLiteral("500"));
    MsgBox::clearShown();
    // Both the shown texts and the queues are cleared, so the Yes left unused by the first print
    // does not answer anything here.
    MsgBox::clearQueues();
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queuePrintAnswer(true);
    w.click("PrintBtn");
    QCOMPARE(job.jobs, 0);
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    QVERIFY2(MsgBox::shownTexts().first().contains(QStringLiteral("cannot be read")),
             qPrintable(MsgBox::shownTexts().first()));
    QVERIFY(w.notes().isEmpty());
}

void TstChequeWindow::cancelledPrintNotesNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    Window w(engine);
    QVERIFY2(w.year.ok(), qPrintable(w.year.error()));
    QVERIFY(w.addBanks({QStringLiteral("Gulf Bank")}));
    w.form.open(QStringLiteral("Supplier One"), QStringLiteral("500"));
    PdfJob job;
    MsgBox::queueAnswer(QMessageBox::Yes);
    // False answers the print dialog as cancelled.
    FileDialogs::queuePrintAnswer(false);
    // Called directly so its result can be read: the hook still runs once, yet result.cheques
    // comes back 0.
    const TNewChequeForm::PrintResult result = w.form.PrintBtnClick();
    QCOMPARE(job.jobs, 1);
    QCOMPARE(result.cheques, 0);
    // A cheque that never went out leaves no note behind.
    QVERIFY(w.notes().isEmpty());
    QCOMPARE(w.diaryChanges, 0);
}

void TstChequeWindow::fromPurchaseDocument()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    Documents purchases(d.f.data(), DocKind::Purchase);
    DocumentHeader header = d.header(d.supplier, 0, false);
    header.InvoiceNo = 7;
    const int invId = purchases.create(header);
    QVERIFY(invId > 0);
    // One line of 10 at 123.45 makes the total of 1234.50 that the form takes as its amount.
    purchases.addLine(invId, d.itemId("B2"), 10, 123.45);
    d.page->PurSale(int(DocKind::Purchase));
    // Reloading with the new id makes it the current document, which enables the cheque button.
    d.page->reloadList(invId);
    QCOMPARE(d.page->currentInvId(), invId);
    QVERIFY(d.button("ChequeBtn")->isEnabled());
    d.click("ChequeBtn");

    auto *form = d.f.window().findChild<TNewChequeForm *>();
    QVERIFY(form && form->isVisible());
    // The form is found among the main window's children and is not modal, so the page stays
    // usable while it is open.
    QVERIFY(!form->isModal());
    const auto edit = [form](const char *name) {
        return form->findChild<QLineEdit *>(QString::fromLatin1(name));
    };
    QCOMPARE(edit("NameED")->text(), QStringLiteral("Supplier One"));
    // The amount arrives without a thousands separator, yet the words read it the same as the
    // typed 1,234.50.
    QCOMPARE(edit("AmountED")->text(), QStringLiteral("1234.50"));
    // The date comes from the document's header, not from the clock's today, which init set to
    // January 2027.
    QCOMPARE(edit("DateEd")->text(), QStringLiteral("10/12/2026"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("EAmountLB"))->text(),
             QStringLiteral("One Thousand, Two Hundred and Thirty Four Dhs And Fifty Fils Only "));
    // The amount is selected for typing over it.
    QCOMPARE(edit("AmountED")->selectedText(), QStringLiteral("1234.50"));
    QCOMPARE(form->focusWidget(), edit("AmountED"));
    form->close();

    // Without a document there is no cheque.
    d.page->PurSale(int(DocKind::Sale));
    QCOMPARE(d.page->currentInvId(), 0);
    QVERIFY(!d.button("ChequeBtn")->isEnabled());
}

void TstChequeWindow::fromAccountPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    // Each row pairs a page of the main window with the object name of that page's cheque button.
    QTest::newRow("address book") << int(StorePages::Names) << QStringLiteral("ChequeBtn1");
    QTest::newRow("statements") << int(StorePages::Dept) << QStringLiteral("ChequeBtn2");
}

void TstChequeWindow::fromAccountPages()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, page);
    QFETCH(QString, button);
    DocsFixture d(engine);
    QVERIFY(d.start());
    // The supplier has a balance, so the statements list him.
    Documents purchases(d.f.data(), DocKind::Purchase);
    DocumentHeader header = d.header(d.supplier, 0, false);
    header.InvoiceNo = 8;
    const int invId = purchases.create(header);
    // The line of 4 at 2.5 gives the supplier a non-zero balance, yet the cheque below still opens
    // at 0.00.
    purchases.addLine(invId, d.itemId("A1"), 4, 2.5);
    d.f.window().GoTab(page);
    QCOMPARE(d.f.window().currentPage(), page);
    // Each page makes the supplier current in its own way: by selecting his id on the names page,
    // or by making his row current in DebitGrd on statements.
    if (page == int(StorePages::Names)) {
        auto *names = d.f.window().findChild<NamesPage *>();
        names->selectId(d.supplier);
        QCOMPARE(names->currentName(), QStringLiteral("Supplier One"));
    } else {
        auto *statements = d.f.window().findChild<StatementsPage *>();
        const int row = statements->namesModel()->rowOf(d.supplier);
        QVERIFY(row >= 0);
        auto *grid = statements->findChild<QTableView *>(QStringLiteral("DebitGrd"));
        grid->setCurrentIndex(statements->namesModel()->index(row, 0));
        QCOMPARE(statements->currentAccountName(), QStringLiteral("Supplier One"));
    }
    auto *cheque = d.f.window().findChild<QPushButton *>(button);
    QVERIFY(cheque && cheque->isEnabled());
    QTest::mouseClick(cheque, Qt::LeftButton);

    auto *form = d.f.window().findChild<TNewChequeForm *>();
    QVERIFY(form && form->isVisible());
    const auto edit = [form](const char *name) {
        return form->findChild<QLineEdit *>(QString::fromLatin1(name));
    };
    QCOMPARE(edit("NameED")->text(), QStringLiteral("Supplier One"));
    // From the account pages the amount starts at 0.00, not at the balance.
    QCOMPARE(edit("AmountED")->text(), QStringLiteral("0.00"));
    QCOMPARE(edit("DateEd")->text(), QStringLiteral("10/12/2026"));
    // Zero in words.
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("EAmountLB"))->text(),
             QStringLiteral("nothing"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("AAmountLB"))->text(),
             QStringLiteral("لا شيء"));
    // Selected as in the purchase test, ready to be typed over.
    QCOMPARE(edit("AmountED")->selectedText(), QStringLiteral("0.00"));

    // Logging out closes it.
    d.f.window().session().logOut();
    QVERIFY(!form->isVisible());
}

// QTEST_MAIN supplies main with the QApplication that the widgets need.
QTEST_MAIN(TstChequeWindow)
#include "tst_chequewindow.moc"
