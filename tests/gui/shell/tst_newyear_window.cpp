// The new year in the main window: the start-up offer when the clock has
// passed into a year without a database, and the options window's "Build
// Nwe Year" with the new-year window's note.

#include "OptionRows.h"
#include "SmallShop.h"
#include "StoreFixture.h"

#include "core/accounts/Money.h"
#include "core/accounts/Vouchers.h"
#include "core/data/Backup.h"
#include "core/data/OptionsStore.h"
#include "core/shell/CarryOver.h"
#include "core/shell/NewYearBuild.h"
#include "core/shell/Options.h"
#include "core/shell/Users.h"
#include "gui/data/TOptForm.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TNewYearForm.h"
#include "gui/shell/TNewYearOfferForm.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

using namespace OptionRows;

namespace {

// Answers the start-up offer with the button named, as a user clicks it;
// a message box nobody expected is closed (and counted) instead of
// waiting for ever.
class Answerer : public QObject
{
public:
    explicit Answerer(const QString &button)
        : m_button(button)
    {
        // The filter is installed on the whole application so it sees the Show event of every
        // window, the offer and any message box alike; the destructor removes it so no filter
        // outlives the object.
        qApp->installEventFilter(this);
    }
    ~Answerer() override { qApp->removeEventFilter(this); }

    // Text of the offer's OfferLB label, one entry per offer shown, in order.
    QStringList offers;
    int unexpectedBoxes = 0;

protected:
    // Always returns false, so the Show event still reaches its window and the filter only
    // watches.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        if (auto *offer = qobject_cast<TNewYearOfferForm *>(o)) {
            offers << offer->findChild<QLabel *>(QStringLiteral("OfferLB"))->text();
            // The click is posted to the event loop instead of being made inside the filter, so it
            // happens after the Show event has been handled.
            QMetaObject::invokeMethod(
                offer,
                [offer, name = m_button] {
                    // The button name is captured by value, so the lambda does not depend on this
                    // Answerer.
                    QTest::mouseClick(offer->findChild<QPushButton *>(name), Qt::LeftButton);
                },
                Qt::QueuedConnection);
        } else if (auto *box = qobject_cast<QMessageBox *>(o)) {
            ++unexpectedBoxes;
            // Rejected through the event loop, so a box with no queued answer closes instead of
            // leaving the test waiting.
            QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_button;
};

bool generate(StoreFixture &f, int year)
{
    TDataFormSQL data;
    // Returns false when the year's database cannot be opened, before any data is generated.
    if (!data.OpenDB(f.yearParams(year)))
        return false;
    return SmallShop::generate(data, 30, 10, 200, 20, 5);
}

QStringList shownYears(TStoreForm &w)
{
    // Reads the year combo box in its display order, so the comparisons below also check the order
    // of the years.
    QComboBox *years = w.topBar()->yearList();
    QStringList shown;
    for (int i = 0; i < years->count(); ++i)
        shown << years->itemText(i);
    return shown;
}

// Removes the year a test built.
struct DropLater
{
    // Left empty by default; the destructor then drops nothing.
    ConnectionParams p;
    // Each test declares this before its fixture, so it is destroyed after the fixture and drops
    // the year only once the program has let go of it.
    ~DropLater()
    {
        if (!p.database.isEmpty())
            YearDatabases::drop(p);
    }
};

// An administrator "boss" whose password is "secret", stored as the program
// stores it.
bool addSecretAdministrator(StoreFixture &f, int year)
{
    TDataFormSQL data;
    if (!data.OpenDB(f.yearParams(year)))
        return false;
    Users::User boss;
    boss.EID = 1;
    boss.UName = QStringLiteral("boss");
    boss.password = QStringLiteral("secret");
    boss.UKind = Users::Administrator;
    // A positive result from Users::save counts as success.
    return Users::save(data, boss, true) > 0;
}

// A payment voucher of the evening of 31 December, entered late.
bool addLateVoucher(StoreFixture &f, int year, const QString &amount)
{
    TDataFormSQL data;
    if (!data.OpenDB(f.yearParams(year)))
        return false;
    Vouchers pay(data, Vouchers::Kind::Payment);
    VoucherEntry entry;
    entry.accountId =
        data.scalar(QStringLiteral("SELECT min(\"ID\") FROM \"Address\" WHERE \"ID\" > 3 AND "
                                   "\"CashOnly\" IS NOT TRUE"))
            .toInt();
    entry.amountText = amount;
    // Day before month: for 2026 this gives "31/12/2026 18:00:00".
    entry.dateText = QStringLiteral("31/12/%1 18:00:00").arg(year);
    entry.about = QStringLiteral("late");
    entry.debit = true;
    return pay.save(entry).ok;
}

// Builds the year after `year` from it, as the program does.
bool buildAfter(StoreFixture &f, int year)
{
    TDataFormSQL data;
    // The build runs only if the year opens, since && stops at the first failure.
    return data.OpenDB(f.yearParams(year)) && NewYearBuild(data).run().ok;
}

QString openingCash(StoreFixture &f, int year)
{
    TDataFormSQL data;
    // An empty string is returned when the year cannot be opened, and Money::parseTyped then fails
    // the test's check.
    if (!data.OpenDB(f.yearParams(year)))
        return {};
    return OptionsStore(data).load(QString::fromLatin1(OptKey::FirstCash));
}

TNewYearForm *newYearWindow(TStoreForm &w)
{
    // findChildren also returns hidden new-year windows; only a visible one counts, and nullptr
    // means none is showing.
    for (TNewYearForm *form : w.findChildren<TNewYearForm *>())
        if (form->isVisible())
            return form;
    return nullptr;
}

} // namespace

class TestNewYearWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initTestCase_data() { TestDb::addEngines(); }
    void cleanup();

    void startUpOffersTheMissingYear_data();
    void startUpOffersTheMissingYear();
    void startUpOfferRestoresABackup();
    void optionsButtonBuildsTheNextYear_data();
    void optionsButtonBuildsTheNextYear();
    void startUpOffersNeedAnAdministrator_data();
    void startUpOffersNeedAnAdministrator();
    void optionsButtonWarnsBeforeTheYearEnds();
    void optionsButtonCarriesOverAgain();
    void startUpOffersTheCarryOver();
};

void TestNewYearWindow::initTestCase()
{
    // The offer is a window of its own, answered here by its buttons.
    qunsetenv("QARVEL_MSGBOX_AUTOANSWER");
}

void TestNewYearWindow::cleanup()
{
    // Clears the PDF hook and resets the options, such as the opening cash set in
    // optionsButtonBuildsTheNextYear, so the next row starts from defaults.
    ReportPrinting::setPrinterHook({});
    options().resetToDefaults();
}

void TestNewYearWindow::startUpOffersTheMissingYear_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("opened"); // 0: none
    // Build opens the new 2027, the latest opens 2026 read-only, and cancel leaves no database
    // open.
    QTest::newRow("build it") << "BuildBtn" << true << 2027;
    QTest::newRow("open the latest, read-only") << "OpenLatestBtn" << true << 2026;
    QTest::newRow("cancel") << "CancelBtn" << false << 0;
}

void TestNewYearWindow::startUpOffersTheMissingYear()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, button);
    QFETCH(bool, started);
    QFETCH(int, opened);
    DropLater dropLater; // after the window has closed
    StoreFixture f(engine);
    // Set before any QVERIFY, so a row that fails halfway still drops a 2027 it built.
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2025));
    QVERIFY(f.createYear(2026));
    QVERIFY(generate(f, 2026));
    // The first morning of 2027; the books of 2026 are the latest.
    Clock::setNow(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
    const ConnectionParams next = f.yearParams(2027);

    Answerer answer(button);
    if (button == u"BuildBtn") {
        // The generated shop's administrator logs in before the build.
        MsgBox::queueInput(QStringLiteral("admin"));
        MsgBox::queueInput(QStringLiteral("admin"));
    }
    // The offer appears during start and is answered by the Answerer's queued click.
    const bool ok = f.start();
    QCOMPARE(MsgBox::queuedInputs(), 0);
    // Only the build row leaves a 2027 database behind.
    QCOMPARE(YearDatabases::exists(next), opened == 2027);
    QCOMPARE(answer.offers.size(), 1);
    QVERIFY2(answer.offers.first().contains(QStringLiteral("2027"))
                 && answer.offers.first().contains(QStringLiteral("2026")),
             qPrintable(answer.offers.first()));
    QCOMPARE(ok, started);
    TStoreForm &w = f.window();
    QWidget *marker = w.findChild<QWidget *>(QStringLiteral("NoModifyLb"));
    // With Cancel nothing opens, the error text is shown and no new-year window appears.
    if (opened == 0) {
        QVERIFY(!f.data().isOpen());
        QVERIFY(MsgBox::shownTexts().join(u'|').contains(
            QStringLiteral("SQL Server Error OR Database is not exists:")));
        QVERIFY(!newYearWindow(w));
        return;
    }
    QCOMPARE(answer.unexpectedBoxes, 0);
    QVERIFY(f.data().isOpen());
    QCOMPARE(f.data().params().database, f.yearParams(opened).database);
    QCOMPARE(appState().CurYear, opened);
    QCOMPARE(w.topBar()->yearList()->currentText(), QString::number(opened));
    // A past year is read-only; the year of the clock is not.
    QCOMPARE(marker->isHidden(), opened == 2027);

    TNewYearForm *form = newYearWindow(w);
    // Opening the latest year builds nothing, so the list keeps only the two existing years.
    if (opened == 2026) {
        QVERIFY(!form);
        QCOMPARE(shownYears(w), (QStringList{"2025", "2026"}));
        return;
    }
    QCOMPARE(shownYears(w), (QStringList{"2025", "2026", "2027"}));
    QVERIFY(form);
    const QString note =
        form->findChild<QPlainTextEdit *>(QStringLiteral("NoteMemo"))->toPlainText();
    QVERIFY2(note.contains(f.yearParams(2027).database), qPrintable(note));
    // The new year opens with the balances carried and no movements.
    QVERIFY(f.data().scalar(QStringLiteral("SELECT count(*) FROM \"OldDept\"")).toInt() > 0);
    QCOMPARE(f.data().scalar(QStringLiteral("SELECT count(*) FROM \"Sales\"")).toInt(), 0);
    QCOMPARE(f.data().scalar(QStringLiteral("SELECT min(\"No1\") FROM \"OldDept\"")).toInt(), 21);
    // OK closes the note window.
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("OkBtn")), Qt::LeftButton);
    QVERIFY(!newYearWindow(w));
}

void TestNewYearWindow::startUpOfferRestoresABackup()
{
    QARVEL_FETCH_ENGINE(engine);
    DropLater dropLater;
    StoreFixture f(engine);
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2026));
    QVERIFY(generate(f, 2026));
    const QString file = f.dataDir() + QStringLiteral("kept.bak");
    int vouchers = 0;
    {
        // This connection exists only inside the braces.
        TDataFormSQL data;
        QVERIFY(data.OpenDB(f.yearParams(2026)));
        vouchers = data.scalar(QStringLiteral("SELECT count(*) FROM \"Pay\"")).toInt();
        const YearBackup::Result made = YearBackup::backup(data, file);
        QVERIFY2(made.ok, qPrintable(made.error));
    }
    QVERIFY(vouchers > 0);
    Clock::setNow(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));

    // Restore from the offer: nobody is logged in yet, the login window's
    // restore asks its question, the file, and (the backup being of 2026)
    // whether to put it in place of 2027.
    Answerer answer(QStringLiteral("RestoreBtn"));
    // The generated shop's administrator logs in first.
    MsgBox::queueInput(QStringLiteral("admin"));
    MsgBox::queueInput(QStringLiteral("admin"));
    // Two Yes answers: the restore's question and the question about putting the 2026 backup in
    // place of 2027.
    MsgBox::queueAnswer(QMessageBox::Yes);
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queueFileName(file);
    // A restore returns false from start; QTRY_COMPARE then polls until one launch is recorded, in
    // case it comes after start returns.
    QVERIFY(!f.start());
    QTRY_COMPARE(f.launches.size(), 1);
    QCOMPARE(answer.offers.size(), 1);
    // Every queued answer and input was taken, so each step of the restore asked its question.
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    QCOMPARE(MsgBox::queuedInputs(), 0);
    QVERIFY(YearDatabases::exists(f.yearParams(2027)));
    TDataFormSQL restored;
    QVERIFY(restored.OpenDB(f.yearParams(2027)));
    QCOMPARE(restored.scalar(QStringLiteral("SELECT count(*) FROM \"Pay\"")).toInt(), vouchers);
}

void TestNewYearWindow::optionsButtonBuildsTheNextYear_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("caption"); // of the new-year window
    QTest::addColumn<QString>("cashLine");
    const QString english = QStringLiteral("Please wait    the new year is being built");
    QTest::newRow("yes") << true << false << "Do you want to create The year 2027?  " << english
                         << "Opening cash: ";
    QTest::newRow("no") << false << false << "Do you want to create The year 2027?  " << english
                        << "";
    QTest::newRow("arabic") << true << true
                            << QStringLiteral("السنة 2027غير موجودة   هل تريد بناءها؟ـ")
                            << QStringLiteral("يرجى الانتظار    السنة الجديدة قيد الانشاء")
                            << QStringLiteral("رصيد الصندوق الافتتاحي: ");
}

void TestNewYearWindow::optionsButtonBuildsTheNextYear()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, yes);
    QFETCH(bool, arabic);
    QFETCH(QString, question);
    QFETCH(QString, caption);
    QFETCH(QString, cashLine);
    DropLater dropLater; // after the window has closed
    StoreFixture f(engine);
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2026));
    QVERIFY(generate(f, 2026));
    QVERIFY(addAdministrator(f));
    const ConnectionParams next = f.yearParams(2027);
    // The last day of the year: nothing is left to enter in it.
    Clock::setNow(QDateTime(QDate(2026, 12, 31), QTime(17, 0)));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    logIn(w);
    if (arabic) {
        w.SetMyLanguage(true);
        // Delivers the events queued by the language switch before the options window opens.
        QCoreApplication::processEvents();
    }
    w.actions()["OptAction"]->trigger();
    TOptForm *opt = w.optionsControl().optForm();
    QVERIFY(opt->isVisible());
    // An opening cash typed just before is what the build starts from.
    options().setText(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("1000.00"));

    MsgBox::clearShown();
    // One answer only, so exactly one question may be asked.
    MsgBox::queueAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
    Answerer guard(QStringLiteral("CancelBtn"));
    QTest::mouseClick(opt->findChild<QPushButton *>(QStringLiteral("MkNewYear")), Qt::LeftButton);
    // Checked right after the click, so the build is done within the click's handling.
    const bool built = YearDatabases::exists(next);

    QCOMPARE(MsgBox::shownTexts(), QStringList{question});
    QVERIFY(!opt->isVisible());
    QCOMPARE(guard.unexpectedBoxes, 0);
    QCOMPARE(built, yes);
    if (!yes) {
        // Answering No leaves 2026 open.
        QCOMPARE(f.data().params().database, f.yearParams(2026).database);
        QVERIFY(!newYearWindow(w));
        return;
    }
    // The year list has the new year, and it is open.
    QCOMPARE(shownYears(w), (QStringList{"2026", "2027"}));
    QCOMPARE(appState().CurYear, 2027);
    QCOMPARE(f.data().params().database, next.database);
    // The options saved before the build travelled into the new year's
    // closing cash.
    {
        TDataFormSQL old;
        QVERIFY(old.OpenDB(f.yearParams(2026)));
        QCOMPARE(OptionsStore(old).load(QString::fromLatin1(OptKey::FirstCash)),
                 QStringLiteral("1000.00"));
    }

    TNewYearForm *form = newYearWindow(w);
    QVERIFY(form);
    const QString note =
        form->findChild<QPlainTextEdit *>(QStringLiteral("NoteMemo"))->toPlainText();
    QVERIFY2(note.contains(cashLine), qPrintable(note));
    QCOMPARE(form->windowTitle(), caption);
    QVERIFY(form->findChild<QPushButton *>(QStringLiteral("OkBtn"))->isEnabled());

    // The note prints as it reads, a line a row.
    bool printed = false;
    QTemporaryDir pdfDir;
    // The hook sends the print to a PDF in a temporary folder and records that printing happened.
    ReportPrinting::setPrinterHook([&printed, &pdfDir](QPrinter &printer, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfDir.filePath(QStringLiteral("note.pdf")));
        printed = true;
    });
    // Answers the print dialog that FileDialogs::print stands for.
    FileDialogs::queuePrintAnswer(true);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("PrintBtn")), Qt::LeftButton);
    QVERIFY(printed);
    QStringList rows;
    // Each report row carries one note line under "line", so the rows must equal the note split at
    // newlines.
    for (const Print::Row &row : ReportPrinting::lastReport().rows)
        rows << row.value(QStringLiteral("line"));
    QCOMPARE(rows, note.split(u'\n'));
    QProcess pdftotext;
    // pdftotext with "-" writes the PDF's text to standard output, read below to find the new
    // database's name.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdfDir.filePath(QStringLiteral("note.pdf")),
                     QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString printedText = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(printedText.contains(next.database), qPrintable(printedText));

    // The Return key closes the window just as OK did in startUpOffersTheMissingYear.
    QTest::keyClick(form, Qt::Key_Return);
    QVERIFY(!newYearWindow(w));
}

void TestNewYearWindow::startUpOffersNeedAnAdministrator_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("built");
    // Only the right password builds; a wrong one builds nothing and restores nothing.
    QTest::newRow("build, administrator") << "BuildBtn"
                                          << "secret" << true;
    QTest::newRow("build, wrong password") << "BuildBtn"
                                           << "guess" << false;
    QTest::newRow("restore, wrong password") << "RestoreBtn"
                                             << "guess" << false;
}

void TestNewYearWindow::startUpOffersNeedAnAdministrator()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, button);
    QFETCH(QString, password);
    QFETCH(bool, built);
    DropLater dropLater;
    StoreFixture f(engine);
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2026));
    QVERIFY(generate(f, 2026));
    QVERIFY(addSecretAdministrator(f, 2026));
    const QString file = f.dataDir() + QStringLiteral("kept.bak");
    {
        TDataFormSQL data;
        QVERIFY(data.OpenDB(f.yearParams(2026)));
        // The backup gives the restore row a file to choose.
        QVERIFY(YearBackup::backup(data, file).ok);
    }
    Clock::setNow(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));

    // Whoever stands at the till: the offer asks an administrator's login
    // before it builds or restores anything.
    Answerer answer(button);
    MsgBox::clearShown();
    MsgBox::queueInput(QStringLiteral("boss"));
    MsgBox::queueInput(password);
    FileDialogs::queueFileName(file);
    // The result is not checked, as it differs by row.
    f.start();
    // Gives the Answerer's posted click time to run.
    QTest::qWait(50);
    QCOMPARE(answer.offers.size(), 1);
    QCOMPARE(MsgBox::queuedInputs(), 0);
    // (in either language: the shop's options choose it)
    const QString shown = MsgBox::shownTexts().join(u'|');
    // True when the shown texts contain either the English or the Arabic wording.
    const auto saw = [&shown](const char *english, const QString &arabic) {
        return shown.contains(QLatin1String(english)) || shown.contains(arabic);
    };
    QVERIFY2(
        saw("An administrator must log in first.", QStringLiteral("يجب أن يدخل مدير النظام أولاً.")),
        qPrintable(shown));
    QCOMPARE(YearDatabases::exists(f.yearParams(2027)), built);
    // The wrong-password text appears exactly in the rows that built nothing.
    QCOMPARE(saw("wrong administrator name or password",
                 QStringLiteral("اسم المدير أو كلمة المرور خطأ")),
             !built);
    // No row relaunches the program.
    QVERIFY(f.launches.isEmpty());
    FileDialogs::clearQueues();
}

void TestNewYearWindow::optionsButtonWarnsBeforeTheYearEnds()
{
    QARVEL_FETCH_ENGINE(engine);
    DropLater dropLater;
    StoreFixture f(engine); // 10 December 2026
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2026));
    QVERIFY(addAdministrator(f));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    logIn(w);
    TOptForm *opt = w.optionsControl().optForm();

    // Left to its default the question says No.
    w.actions()["OptAction"]->trigger();
    MsgBox::clearShown();
    MsgBox::queueInput(QString()); // answers by default, as nobody is there
    QTest::mouseClick(opt->findChild<QPushButton *>(QStringLiteral("MkNewYear")), Qt::LeftButton);
    // Drops the input if the question did not take it, so the next part starts from empty queues.
    MsgBox::clearQueues();
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    const QString question = MsgBox::shownTexts().first();
    QVERIFY2(question.startsWith(QStringLiteral("Do you want to create The year 2027?  ")),
             qPrintable(question));
    // Before the year ends, the question also contains the caption of the carry-over button.
    QVERIFY2(question.contains(QStringLiteral("Carry the balances over again")),
             qPrintable(question));
    QVERIFY(!YearDatabases::exists(f.yearParams(2027)));

    // More than a year ahead of the calendar it is refused outright.
    Clock::setNow(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    appState().refreshToday();
    w.actions()["OptAction"]->trigger();
    MsgBox::clearShown();
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(opt->findChild<QPushButton *>(QStringLiteral("MkNewYear")), Qt::LeftButton);
    // The queued Yes is still there, so the build was refused before any question was asked.
    QCOMPARE(MsgBox::queuedAnswers(), 1);
    MsgBox::clearQueues();
    QVERIFY2(MsgBox::shownTexts().join(u'|').contains(QStringLiteral("cannot be built")),
             qPrintable(MsgBox::shownTexts().join(u'|')));
    QVERIFY(!YearDatabases::exists(f.yearParams(2027)));
}

void TestNewYearWindow::optionsButtonCarriesOverAgain()
{
    QARVEL_FETCH_ENGINE(engine);
    DropLater dropLater;
    StoreFixture f(engine); // 10 December 2026
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2026));
    QVERIFY(generate(f, 2026));
    QVERIFY(addAdministrator(f));
    QVERIFY(buildAfter(f, 2026));
    const QString built = openingCash(f, 2027);
    // Three weeks of work in 2026 after the build.
    QVERIFY(addLateVoucher(f, 2026, QStringLiteral("250.00")));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    logIn(w);
    // The latest year opens, read-only while it has not begun.
    QCOMPARE(f.data().params().database, f.yearParams(2027).database);

    w.actions()["OptAction"]->trigger();
    TOptForm *opt = w.optionsControl().optForm();
    auto *button = opt->findChild<QPushButton *>(QStringLiteral("CarryOverBtn"));
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Carry the balances over again"));
    MsgBox::clearShown();
    // Yes confirms the carry-over; Ok acknowledges the notice that follows it.
    MsgBox::queueAnswer(QMessageBox::Yes);
    MsgBox::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    QVERIFY(!opt->isVisible());
    const QStringList shown = MsgBox::shownTexts();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].contains(QStringLiteral("2026")) && shown[0].contains(QStringLiteral("2027")),
             qPrintable(shown[0]));
    QVERIFY2(shown[1].contains(QStringLiteral("were carried over into the year 2027 again")),
             qPrintable(shown[1]));

    // The late payment left the cash of 2026, and so the opening cash of 2027.
    double before = 0, after = 0;
    QVERIFY(Money::parseTyped(built, &before));
    QVERIFY(Money::parseTyped(openingCash(f, 2027), &after));
    // The late 250.00 payment lowers the opening cash: an opening cash of 1000.00 at the build
    // would now read 750.00.
    QCOMPARE(Money::format(before - after, 2), QStringLiteral("250.00"));
    // The year open shows the new figure, and its next save keeps it.
    QCOMPARE(f.data().params().database, f.yearParams(2027).database);
    // The options held in memory match the database, so saving them later keeps the new figure.
    QCOMPARE(options().text(QString::fromLatin1(OptKey::FirstCash)), openingCash(f, 2027));
}

void TestNewYearWindow::startUpOffersTheCarryOver()
{
    QARVEL_FETCH_ENGINE(engine);
    DropLater dropLater;
    StoreFixture f(engine); // 10 December 2026
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2026));
    QVERIFY(generate(f, 2026));
    QVERIFY(buildAfter(f, 2026));
    // The administrator is added to 2027, the year this start opens.
    QVERIFY(addSecretAdministrator(f, 2027));
    const QString built = openingCash(f, 2027);
    QVERIFY(addLateVoucher(f, 2026, QStringLiteral("75.00")));
    Clock::setNow(QDateTime(QDate(2027, 1, 3), QTime(8, 0)));

    // Opening 2027 the program finds 2026 changed since the build, says
    // so and offers the carry-over; an administrator logs in for it.
    MsgBox::clearShown();
    // In order: Yes to the carry-over offer, then the administrator's name and password, then Ok
    // to the notice that it is done.
    MsgBox::queueAnswer(QMessageBox::Yes);
    MsgBox::queueInput(QStringLiteral("boss"));
    MsgBox::queueInput(QStringLiteral("secret"));
    MsgBox::queueAnswer(QMessageBox::Ok);
    QVERIFY(f.start());
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    QCOMPARE(MsgBox::queuedInputs(), 0);
    const QString shown = MsgBox::shownTexts().join(u'|');
    QVERIFY2(shown.contains(QStringLiteral("The year 2026 has changed since its balances were "
                                           "carried over into the year 2027")),
             qPrintable(shown));
    QCOMPARE(f.data().params().database, f.yearParams(2027).database);
    double before = 0, after = 0;
    QVERIFY(Money::parseTyped(built, &before));
    QVERIFY(Money::parseTyped(openingCash(f, 2027), &after));
    QCOMPARE(Money::format(before - after, 2), QStringLiteral("75.00"));
    // The options in memory follow: the next save keeps the new figure.
    QCOMPARE(options().text(QString::fromLatin1(OptKey::FirstCash)), openingCash(f, 2027));
    // After the carry-over, CarryOver finds nothing due.
    QVERIFY(!CarryOver(f.data()).isDue().due);

    // The next start has nothing to offer.
    f.stop();
    MsgBox::clearShown();
    QVERIFY(f.start());
    QVERIFY(!MsgBox::shownTexts().join(u'|').contains(QStringLiteral("has changed since")));
}

QTEST_MAIN(TestNewYearWindow)
#include "tst_newyear_window.moc"
