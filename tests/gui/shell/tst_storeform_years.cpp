// The year list of the top bar, opening a year and switching company.

#include "StoreFixture.h"

#include "gui/data/TDbOptionsForm.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TLogInForm.h"
#include "gui/shell/YearControl.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

// The company tests use the fixed company prefixes, which parallel tests on
// a shared server would share: they run on the embedded engine only.
#define EMBEDDED_ONLY()                                                                            \
    QFETCH_GLOBAL(int, engineRow);                                                                 \
    if (static_cast<DbEngine>(engineRow) != DbEngine::SQLite)                                      \
        QSKIP("fixed company prefixes: embedded engine only");

// Covers the top bar's year list, opening years and switching between companies. Tests marked
// EMBEDDED_ONLY skip every engine row but the embedded one.
class TestStoreFormYears : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initTestCase_data() { TestDb::addEngines(); }
    void cleanup();

    void yearListFillsTheGapsAndAMissingYearCannotBeOpened();
    void openingAPastYearMarksItReadOnly();
    void anotherCompanysDatabasesAreNotListed();
    void choosingTheCurrentCompanyAgain();
    void choosingTheMainCompanyAgainRefreshesIt();
    void companyWithoutThisYearIsOfferedIt_data();
    void companyWithoutThisYearIsOfferedIt();
    void companyButtons();

private:
    static QStringList shownYears(TStoreForm &w);
    static void pickYear(TStoreForm &w, const QString &year);
    // A year database of another company (embedded engine only).
    bool createCompanyYear(StoreFixture &f, const QString &prefix, int year);
};

void TestStoreFormYears::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestStoreFormYears::cleanup()
{
    // Undoes any Clock::setNow of a test so that the next test sees the normal clock.
    Clock::reset();
}

QStringList TestStoreFormYears::shownYears(TStoreForm &w)
{
    // The items are read in list order, so comparisons also check the ascending order of years.
    QComboBox *years = w.topBar()->yearList();
    QStringList shown;
    for (int i = 0; i < years->count(); ++i)
        shown << years->itemText(i);
    return shown;
}

void TestStoreFormYears::pickYear(TStoreForm &w, const QString &year)
{
    QComboBox *years = w.topBar()->yearList();
    const int index = years->findText(year);
    QVERIFY2(index >= 0, qPrintable(year));
    // What a choice of the user does: select and report it.
    years->setCurrentIndex(index);
    emit years->activated(index);
}

bool TestStoreFormYears::createCompanyYear(StoreFixture &f, const QString &prefix, int year)
{
    // Copies the main company's connection for that year and replaces only the database name. For
    // example, DATABR and 2026 give QarvelDATABR2026.
    ConnectionParams p = f.yearParams(year);
    p.database = YearDatabases::databaseName(prefix, year);
    QString error;
    // On failure the name and error are logged and false is returned, so the caller's QVERIFY
    // fails.
    if (!YearDatabases::create(p, &error)) {
        qWarning("%s: %s", qPrintable(p.database), qPrintable(error));
        return false;
    }
    return true;
}

void TestStoreFormYears::yearListFillsTheGapsAndAMissingYearCannotBeOpened()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    // Fixing the clock at 1 March 2013 makes 2013 the year that start selects.
    Clock::setNow(QDateTime(QDate(2013, 3, 1), QTime(10, 0)));
    QVERIFY(f.createYear(2011));
    QVERIFY(f.createYear(2013));
    QVERIFY(f.start());
    TStoreForm &w = f.window();

    // 2012 is listed although no database for it was created.
    QCOMPARE(shownYears(w), (QStringList{"2011", "2012", "2013"}));
    QCOMPARE(w.topBar()->yearList()->currentText(), QStringLiteral("2013"));
    QCOMPARE(appState().CurYear, 2013);

    pickYear(w, QStringLiteral("2011"));
    QCOMPARE(appState().CurYear, 2011);
    QVERIFY(f.data().isOpen());
    QCOMPARE(f.data().params().database, f.yearParams(2011).database);
    // Opening another year returns the window to the About page.
    QCOMPARE(w.currentPage(), int(StorePages::About));

    MsgBox::clearShown();
    // The user panel is shown first, so the check below proves that the failed open switches back
    // to the first-time panel.
    w.loginForm()->showUserPanel();
    pickYear(w, QStringLiteral("2012"));
    // Exactly one message: the error text followed directly by the missing database's name.
    QCOMPARE(MsgBox::shownTexts(),
             QStringList{QStringLiteral("SQL Server Error OR Database is not exists:")
                         + f.yearParams(2012).database});
    QVERIFY(w.loginForm()->firstTimePanelShowing());
    QVERIFY(w.loginForm()->isVisible());
    // Nothing goes on in the year that was left.
    QVERIFY(!f.data().isOpen());

    // The next good choice opens that year again.
    pickYear(w, QStringLiteral("2013"));
    QVERIFY(f.data().isOpen());
    QCOMPARE(f.data().params().database, f.yearParams(2013).database);
}

void TestStoreFormYears::openingAPastYearMarksItReadOnly()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear(2025));
    QVERIFY(f.createYear(2026));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    QWidget *marker = w.findChild<QWidget *>("NoModifyLb");
    QVERIFY(marker->isHidden());

    pickYear(w, QStringLiteral("2025"));
    QCOMPARE(appState().CurYear, 2025);
    // The work date keeps its day and month and takes the chosen year, so 10 December 2026 becomes
    // 10 December 2025.
    QCOMPARE(appState().WorkDate, QDate(2025, 12, 10));
    QVERIFY(!marker->isHidden());
    QCOMPARE(f.data().params().database, f.yearParams(2025).database);
    // The settings file names the open database.
    QCOMPARE(w.dbOptionsForm()->databaseName(), f.yearParams(2025).database);

    pickYear(w, QStringLiteral("2026"));
    QVERIFY(marker->isHidden());
    QCOMPARE(appState().WorkDate, QDate(2026, 12, 10));
}

void TestStoreFormYears::anotherCompanysDatabasesAreNotListed()
{
    EMBEDDED_ONLY();
    StoreFixture f;
    QVERIFY(f.createYear(2025));
    QVERIFY(f.createYear(2026));
    // Years of the DATABR company exist both outside and inside the main company's range, and none
    // of them may appear in the main list.
    QVERIFY(createCompanyYear(f, "DATABR", 2023));
    QVERIFY(createCompanyYear(f, "DATABR", 2026));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    QCOMPARE(shownYears(w), (QStringList{"2025", "2026"}));

    // Switching to the branch company lists DATABR's years from 2023 to 2026, filling the gap
    // years, and opens its latest one.
    w.actions()["BranchAction"]->trigger();
    QCOMPARE(appState().DataPrefix, QStringLiteral("DATABR"));
    QCOMPARE(w.yearControl().currentCompany(), 2);
    QCOMPARE(w.windowTitle(), QStringLiteral(" Branch الفرع"));
    QCOMPARE(shownYears(w), (QStringList{"2023", "2024", "2025", "2026"}));
    QCOMPARE(f.data().params().database, QStringLiteral("QarvelDATABR2026"));

    // Back on the main company, only its own years are listed and its latest year is open again.
    w.actions()["MainAction"]->trigger();
    QCOMPARE(appState().DataPrefix, QStringLiteral("DATA"));
    QCOMPARE(w.windowTitle(), QStringLiteral(" Main الرئيسي"));
    QCOMPARE(shownYears(w), (QStringList{"2025", "2026"}));
    QCOMPARE(f.data().params().database, QStringLiteral("QarvelDATA2026"));
}

void TestStoreFormYears::choosingTheCurrentCompanyAgain()
{
    EMBEDDED_ONLY();
    StoreFixture f;
    QVERIFY(f.createYear(2026));
    QVERIFY(createCompanyYear(f, "DATABR", 2026));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    w.actions()["BranchAction"]->trigger();
    QCOMPARE(w.yearControl().currentCompany(), 2);

    // A year that appears now would be listed by a refresh.
    QVERIFY(createCompanyYear(f, "DATABR", 2027));
    // Leaving the About page lets the test see whether the choice reopens anything.
    w.GoTab(StorePages::ItemCode);
    MsgBox::clearShown();
    // Choosing the company that is already current changes nothing: the list keeps only 2026, the
    // same database stays open, the page is kept and no message appears.
    w.actions()["BranchAction"]->trigger();
    QCOMPARE(shownYears(w), QStringList{"2026"});
    QCOMPARE(f.data().params().database, QStringLiteral("QarvelDATABR2026"));
    QCOMPARE(w.currentPage(), int(StorePages::ItemCode));
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

void TestStoreFormYears::choosingTheMainCompanyAgainRefreshesIt()
{
    EMBEDDED_ONLY();
    StoreFixture f;
    QVERIFY(f.createYear(2026));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    QCOMPARE(w.yearControl().currentCompany(), 1);

    // Unlike the branch case, choosing the main company again lists the new year, opens it and
    // goes back to the About page.
    QVERIFY(f.createYear(2027));
    w.GoTab(StorePages::ItemCode);
    w.actions()["MainAction"]->trigger();
    QCOMPARE(shownYears(w), (QStringList{"2026", "2027"}));
    // The latest year is opened.
    QCOMPARE(w.topBar()->yearList()->currentText(), QStringLiteral("2027"));
    QCOMPARE(appState().CurYear, 2027);
    QCOMPARE(f.data().params().database, QStringLiteral("QarvelDATA2027"));
    QCOMPARE(w.currentPage(), int(StorePages::About));
    // The read-only marker also shows for 2027, a year other than the one opened at start.
    QVERIFY(!w.findChild<QWidget *>("NoModifyLb")->isHidden());
}

void TestStoreFormYears::companyWithoutThisYearIsOfferedIt_data()
{
    QTest::addColumn<QStringList>("present"); // years of the company chosen
    QTest::addColumn<bool>("create");         // the answer to the offer
    QTest::addColumn<QString>("prefix");      // the company afterwards
    QTest::addColumn<QStringList>("years");   // the year list afterwards
    QTest::addColumn<int>("opened");          // the year open afterwards
    QTest::addColumn<QString>("question");    // the offer
    // The offer when the company has no year at all.
    const QString create = QStringLiteral("The company \"Transport النقل\" has no database for "
                                          "the year 2026.\nDo you want to create it now?");
    // With earlier years the new year is built from the latest one.
    const QString build = QStringLiteral("The company \"Transport النقل\" has no database for "
                                         "the year 2026.\nDo you want to build it now from the "
                                         "year 2024?");
    // Declining with no year leaves the main company at 2026. Declining when past years exist
    // still switches to the company and opens its latest year, read-only.
    QTest::newRow("no year database, declined")
        << QStringList() << false << "DATA" << QStringList{"2026"} << 2026 << create;
    QTest::newRow("no year database, created")
        << QStringList() << true << "DATATR" << QStringList{"2026"} << 2026 << create;
    QTest::newRow("past years only, declined: its latest year, read-only")
        << QStringList{"2024"} << false << "DATATR" << QStringList{"2024"} << 2024 << build;
    // Building from 2024 creates 2026, so the list fills 2025 and the new year opens writable.
    QTest::newRow("past years only, built from the latest")
        << QStringList{"2024"} << true << "DATATR" << QStringList{"2024", "2025", "2026"} << 2026
        << build;
}

void TestStoreFormYears::companyWithoutThisYearIsOfferedIt()
{
    EMBEDDED_ONLY();
    QFETCH(QStringList, present);
    QFETCH(bool, create);
    QFETCH(QString, prefix);
    QFETCH(QStringList, years);
    QFETCH(int, opened);
    QFETCH(QString, question);
    StoreFixture f;
    QVERIFY(f.createYear(2026));
    // The chosen company's past years, if the row has any.
    for (const QString &year : present)
        QVERIFY(createCompanyYear(f, "DATATR", year.toInt()));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    MsgBox::clearShown();

    // One answer is queued, and the count check after the key press proves that exactly one
    // question consumed it.
    MsgBox::queueAnswer(create ? QMessageBox::Yes : QMessageBox::No);
    // The window must be active for the keyboard shortcut to reach it.
    QVERIFY(f.activate());
    // Ctrl+3 chooses the company whose prefix is DATATR, the one the expected question names.
    QTest::keyClick(&w, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    QCOMPARE(MsgBox::shownTexts(), QStringList{question});
    QCOMPARE(appState().DataPrefix, prefix);
    QCOMPARE(shownYears(w), years);
    QCOMPARE(appState().CurYear, opened);
    QVERIFY(f.data().isOpen());
    QCOMPARE(f.data().params().database, YearDatabases::databaseName(prefix, opened));
    // The read-only marker is hidden exactly when 2026 is the year opened.
    QCOMPARE(w.findChild<QWidget *>("NoModifyLb")->isHidden(), opened == 2026);
    // The database of this year exists exactly when it was asked for.
    QCOMPARE(
        YearDatabases::years(YearDatabases::listDatabases(f.yearParams()), "DATATR").contains(2026),
        create);

    // Back to the main company: everything as before.
    w.actions()["MainAction"]->trigger();
    QCOMPARE(appState().DataPrefix, QStringLiteral("DATA"));
    QCOMPARE(f.data().params().database, QStringLiteral("QarvelDATA2026"));
}

void TestStoreFormYears::companyButtons()
{
    EMBEDDED_ONLY();
    StoreFixture f;
    QVERIFY(f.createYear(2026));
    QVERIFY(createCompanyYear(f, "DATATR2", 2026));
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    const QStringList captions{QStringLiteral("رئيسي"), QStringLiteral("فرع"),
                               QStringLiteral("نقل"), QStringLiteral("---"),
                               QStringLiteral("كراج")};
    for (int n = 1; n <= 5; ++n) {
        QPushButton *button = w.topBar()->companyButton(n);
        QCOMPARE(button->text(), captions.at(n - 1));
        // The fourth button, captioned with dashes, is the only disabled one.
        QCOMPARE(button->isEnabled(), n != 4);
        QVERIFY(button->parentWidget()->objectName() == QStringLiteral("MultiPanel"));
    }
    const QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_5)};
    // Trans2Action carries Ctrl+5 as its only shortcut.
    QCOMPARE(w.actions()["Trans2Action"]->shortcuts(), keys);

    // Button 5 selects company 5, whose database name is QarvelDATATR22026: Qarvel, the DATATR2
    // prefix and the year joined with no separator.
    w.topBar()->companyButton(5)->click();
    QCOMPARE(w.yearControl().currentCompany(), 5);
    QCOMPARE(w.windowTitle(), QStringLiteral(" كراج"));
    QCOMPARE(f.data().params().database, QStringLiteral("QarvelDATATR22026"));
}

QTEST_MAIN(TestStoreFormYears)
#include "tst_storeform_years.moc"
