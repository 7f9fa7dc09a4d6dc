/*
 * Drives the vehicle returns window as a user would and checks its grids, chart, guards and
 * printout against worked numbers. Desk holds a scratch year, a fake session and the form. Its
 * helpers queue answers in MsgBox before clicking a button that asks for input, and type into the
 * entry grid through its cell editor. twoWeeks sets up three trucks over two weeks, which most
 * tests start from. After that, the readings, computed and drivers grids, the chart and the PDF
 * text are read back. init fixes the clock and empties MsgBox's queues. cleanup removes the
 * printer hook and resets the clock.
 */
#include "../shell/StoreFixture.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/shell/Clock.h"
#include "core/side/VehicleSheet.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/StoreMenus.h"
#include "gui/side/DriversChart.h"
#include "gui/side/TExcelForm.h"
#include "gui/side/WeekCaseModel.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The vehicle returns window driven like a user: trucks and weeks through
// its buttons and input boxes, a week typed into the entry grid, OK, the
// figures, the drivers' chart, the last-week rules and the printout.
class TstExcelForm : public QObject
{
    Q_OBJECT
private slots:
    // Each test runs once per engine row, read by QARVEL_FETCH_ENGINE.
    void initTestCase_data() { TestDb::addEngines(); }
    void init();
    void cleanup();

    void weekEnteredThroughTheGrid();
    void enterInTheGridSaves();
    void inputMistakes_data();
    void inputMistakes();
    void onlyTheLastWeekIsOpen();
    void deleteWeekAsksAndGuards();
    void usedTruckIsKept();
    void printsTheWeekAndTheDrivers();
    void menuItemOpensTheWindow();

private:
    // Members are destroyed in reverse order of declaration. So the form, built on the year's data
    // and the session, goes before both.
    struct Desk
    {
        explicit Desk(DbEngine engine)
            : year(engine)
        { }
        ScratchYear year;
        FakeSession session;
        std::unique_ptr<TExcelForm> form;

        // Returns false when the scratch year could not be made. Otherwise it waits until the form
        // is the active window, since type finds the cell editor through
        // QApplication::focusWidget.
        bool open()
        {
            if (!year.ok())
                return false;
            form = std::make_unique<TExcelForm>(year.data(), session);
            form->resize(1300, 720);
            form->show();
            form->activateWindow();
            return QTest::qWaitForWindowActive(form.get());
        }
        // Warns with the name and returns null when no child matches, so a failing lookup says
        // which widget was missing.
        template<class T>
        T *child(const char *name)
        {
            T *c = form->findChild<T *>(QString::fromLatin1(name));
            if (!c)
                qWarning("missing %s", name);
            return c;
        }
        // A missing, disabled or hidden button fails the test, but QVERIFY2 returns only from
        // click, so the caller goes on.
        void click(const char *name)
        {
            auto *b = child<QAbstractButton>(name);
            QVERIFY2(b && b->isEnabled() && b->isVisible(), name);
            QTest::mouseClick(b, Qt::LeftButton);
        }
        void addTruck(const QString &number)
        {
            // Queued before the click, so the box the button opens takes this answer and does not
            // wait for a user.
            MsgBox::queueInput(number);
            click("AddTruckBtn");
        }
        void addWeek(const QString &date, const QString &price)
        {
            // The date first, then the price: the order in which AddWeekBtn asks.
            MsgBox::queueInput(date);
            MsgBox::queueInput(price);
            click("AddWeekBtn");
        }
        // Types `text` into a cell of the entry grid and leaves it with Tab.
        void type(int row, int column, const QString &text, Qt::Key leave = Qt::Key_Tab)
        {
            QTableView *grid = form->entryGrid();
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(row, column));
            // F2 opens the cell's editor, which then holds focus. Ctrl+A selects the old text so
            // the typed text replaces it.
            QTest::keyClick(grid, Qt::Key_F2);
            QWidget *editor = QApplication::focusWidget();
            QVERIFY2(editor && editor != grid, "no editor opened");
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, leave);
        }
        // A row of the entry grid (by truck number): driver, km, gallons, dirhams.
        void enterRow(int truck, const QString &driver, int km, int galons, int dhs)
        {
            // Finds the grid row by truck number. The last match wins, and with none the row stays
            // -1 and the test fails.
            const QList<VehicleSheet::Case> &rows = form->entryModel()->rows();
            int row = -1;
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i].truckNo == truck)
                    row = i;
            QVERIFY2(row >= 0, qPrintable(QString::number(truck)));
            // Columns 2 to 5 take driver, km, gallons and dirhams.
            type(row, 2, driver);
            type(row, 3, QString::number(km));
            type(row, 4, QString::number(galons));
            type(row, 5, QString::number(dhs));
        }
        // A cell without an item gives an empty string, so the list always has columnCount
        // entries. onlyTheLastWeekIsOpen relies on this to compare with seven empty strings.
        QStringList rowTexts(QTableWidget *grid, int row)
        {
            QStringList out;
            for (int c = 0; c < grid->columnCount(); ++c)
                out << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
            return out;
        }
        // Three trucks, two weeks at 10 dirhams the gallon.
        void twoWeeks()
        {
            for (const char *t : {"10", "20", "30"})
                addTruck(QString::fromLatin1(t));
            addWeek(QStringLiteral("02/03/2026"), QStringLiteral("10"));
            // Week 1 holds only the starting readings. Week 2's figures are worked out against it.
            QCOMPARE(form->lastWeek(), 1);
            enterRow(10, QStringLiteral("Ali"), 1000, 20, 0);
            enterRow(20, QStringLiteral("Omar"), 5000, 10, 0);
            enterRow(30, QStringLiteral("Sami"), 200, 5, 0);
            click("OkBtn");
            addWeek(QStringLiteral("09/03/2026"), QStringLiteral("10"));
            QCOMPARE(form->lastWeek(), 2);
            enterRow(10, QStringLiteral("Ali"), 1400, 10, 300);
            enterRow(20, QStringLiteral("Omar"), 5300, 10, 200);
            enterRow(30, QStringLiteral("Sami"), 200, 5, 0);
            click("OkBtn");
        }
    };
};

namespace {

// Runs pdftotext with -layout, writing to stdout, and waits up to 60 s. NFKC folds compatibility
// characters such as ligatures, so plain substring searches match. If the tool cannot run, the
// text is empty and the checks on it fail.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

} // namespace

void TstExcelForm::init()
{
    // A fixed clock makes the dates the form derives the same on each run. Clearing the queues
    // stops one test's leftover answers from feeding the next.
    Clock::setNow(QDateTime(QDate(2026, 3, 20), QTime(10, 0)));
    MsgBox::clearQueues();
    MsgBox::clearShown();
}

void TstExcelForm::cleanup()
{
    // Drops the hook, whose lambda captures a path in the ended test's temporary directory.
    ReportPrinting::setPrinterHook({});
    MsgBox::clearQueues();
    Clock::reset();
}

void TstExcelForm::weekEnteredThroughTheGrid()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    QVERIFY(d.open());
    d.twoWeeks();
    // Only the input boxes' prompts were shown, no refusal.
    const QStringList shown = MsgBox::shownTexts();
    // Three truck prompts plus two weeks of two prompts each (date and price) make 7.
    QCOMPARE(shown.size(), 3 + 2 * 2);
    QVERIFY2(!shown.join(u' ').contains(QLatin1String("Error")), qPrintable(shown.join(u'\n')));

    // The week on screen is the last one, with its readings against week 1.
    QCOMPARE(d.form->shownWeek(), 2);
    QTableWidget *sg = d.form->readingsGrid();
    QTableWidget *sg2 = d.form->computedGrid();
    QCOMPARE(sg->rowCount(), 3);
    // Truck and driver, km of week 1 and week 2 (1000, 1400), gallons of each (20, 10), then
    // dirhams 300.
    QCOMPARE(d.rowTexts(sg, 0), (QStringList{"10 : Ali", "1000", "1400", "20", "10", "300"}));
    QCOMPARE(d.rowTexts(sg, 2), (QStringList{"30 : Sami", "200", "200", "5", "5", "0"}));
    // Truck 10: 400 km on 30 bought + 10 from the tank; truck 20: 300 km on
    // 20; best yield 15, average 12.5.
    QCOMPARE(d.rowTexts(sg2, 0),
             (QStringList{"30.00", "400", "-10.00", "40.00", "10.00", "-133", "-80"}));
    // Truck 20: 200/10 = 20 gallons, tank unchanged, 300/20 = 15. Against the average 300/12.5 =
    // 24 gallons, it saves 4 × 10 = +40.
    QCOMPARE(d.rowTexts(sg2, 1),
             (QStringList{"20.00", "300", "0.00", "20.00", "15.00", "0", "40"}));
    // Truck 30 stood still: no yield, no part in the best and the average.
    QCOMPARE(d.rowTexts(sg2, 2), (QStringList{"0.00", "0", "0.00", "0.00", "0.00", "0", "0"}));

    // The drivers' totals, best first, and one bar per driver.
    QTableWidget *drivers = d.form->driversGrid();
    QCOMPARE(drivers->rowCount(), 3);
    // Each row is driver, gallons, km and yield, sorted by yield from high to low.
    QCOMPARE(d.rowTexts(drivers, 0), (QStringList{"Omar", "20", "300", "15.00"}));
    QCOMPARE(d.rowTexts(drivers, 1), (QStringList{"Ali", "40", "400", "10.00"}));
    QCOMPARE(d.rowTexts(drivers, 2), (QStringList{"Sami", "0", "0", "0.00"}));
    DriversChart *chart = d.form->chart();
    QCOMPARE(chart->names(), (QStringList{"Omar", "Ali", "Sami"}));
    QCOMPARE(chart->values(), (QList<double>{15, 10, 0}));
    QCOMPARE(chart->valueLabels(), (QStringList{"15.00", "10.00", "0.00"}));
    QVERIFY(chart->chart()->title().isEmpty());
}

void TstExcelForm::enterInTheGridSaves()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    QVERIFY(d.open());
    d.twoWeeks();
    // Enter in a cell keeps what was typed and the figures follow; Enter
    // once more works as OK, which counts the drivers again.
    const QList<VehicleSheet::Case> &rows = d.form->entryModel()->rows();
    QCOMPARE(rows[2].truckNo, 30);
    // Puts 500 in Sami's km cell and leaves with Return. The saved case reads 500, and the
    // computed km becomes 500 - 200 = 300.
    d.type(2, 3, QStringLiteral("500"), Qt::Key_Return);
    QTRY_COMPARE(VehicleSheet(d.year.data()).cases(2)[2].km, 500);
    QTRY_COMPARE(d.form->computedGrid()->item(2, 1)->text(), QStringLiteral("300"));
    // The drivers' totals are not redone by the cell edit alone.
    QCOMPARE(d.rowTexts(d.form->driversGrid(), 2), (QStringList{"Sami", "0", "0", "0.00"}));
    QTest::keyClick(d.form->entryGrid(), Qt::Key_Return);
    // The second Return counts the drivers again: 300 km on 0 gallons (no dirhams, tank unchanged)
    // shows a yield of 0.00.
    QTRY_COMPARE(d.rowTexts(d.form->driversGrid(), 2), (QStringList{"Sami", "0", "300", "0.00"}));
}

void TstExcelForm::inputMistakes_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    // 31/02 is not a date, so the refusal comes after the date prompt alone.
    QTest::newRow("week: no date") << QStringList{"31/02/2026"} << "AddWeekBtn"
                                   << "Error";
    // The date passes, so two prompts come before the price is refused.
    QTest::newRow("week: letters for the price") << QStringList{"02/03/2026", "ten"} << "AddWeekBtn"
                                                 << "Error";
    QTest::newRow("week: price 0") << QStringList{"02/03/2026", "0"} << "AddWeekBtn"
                                   << "Error";
    QTest::newRow("truck: letters") << QStringList{"x1"} << "AddTruckBtn"
                                    << "Error!";
    QTest::newRow("truck: zero") << QStringList{"0"} << "AddTruckBtn"
                                 << "Error!";
    // Truck 10 is already added by the test itself.
    QTest::newRow("truck: already there") << QStringList{"10"} << "AddTruckBtn"
                                          << "Already there";
}

void TstExcelForm::inputMistakes()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QStringList, inputs);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    Desk d(engine);
    QVERIFY(d.open());
    d.addTruck(QStringLiteral("10"));
    QCOMPARE(d.form->trucksList()->count(), 1);
    // Cleared after the truck was added, so only this row's prompts and refusal are counted.
    MsgBox::clearShown();
    for (const QString &text : inputs)
        MsgBox::queueInput(text);
    d.click(button.toLatin1().constData());
    // The prompts, then the refusal.
    QCOMPARE(MsgBox::shownTexts().size(), inputs.size() + 1);
    QCOMPARE(MsgBox::shownTexts().last(), shown);
    VehicleSheet sheet(d.year.data());
    QCOMPARE(sheet.weeks().size(), 0);
    // The sheet holds no week and no truck beyond 10 after any refusal.
    QCOMPARE(sheet.trucks(), QList<int>{10});
    // A cancelled box changes nothing and says nothing.
    MsgBox::clearShown();
    // An answer given with false counts as a cancelled box: only the "Date" prompt shows, with no
    // refusal.
    MsgBox::queueInput(QString(), false);
    d.click("AddWeekBtn");
    QCOMPARE(MsgBox::shownTexts(), QStringList{"Date"});
    QCOMPARE(sheet.weeks().size(), 0);
}

void TstExcelForm::onlyTheLastWeekIsOpen()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    QVERIFY(d.open());
    d.twoWeeks();
    auto *panel = d.child<QFrame>("CasePanel");
    QVERIFY(panel->isVisible());
    QVERIFY(d.child<QToolButton>("DelWeekBtn")->isEnabled());
    d.click("WeekNavPrior");
    QCOMPARE(d.form->shownWeek(), 1);
    // On an earlier week the entry panel hides, delete is disabled and the entry model turns
    // read-only.
    QVERIFY(!panel->isVisible());
    QVERIFY(!d.child<QToolButton>("DelWeekBtn")->isEnabled());
    QVERIFY(!d.form->entryModel()->isEditable());
    // The first week has no week before: readings only.
    QCOMPARE(d.rowTexts(d.form->readingsGrid(), 0),
             (QStringList{"10 : Ali", "", "1000", "", "20", "0"}));
    QCOMPARE(d.rowTexts(d.form->computedGrid(), 0), QStringList(7, QString()));
    d.click("WeekNavLast");
    QCOMPARE(d.form->shownWeek(), 2);
    QVERIFY(panel->isVisible());
    QVERIFY(d.form->entryModel()->isEditable());
}

void TstExcelForm::deleteWeekAsksAndGuards()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    QVERIFY(d.open());
    d.twoWeeks();
    VehicleSheet sheet(d.year.data());
    // No: nothing asked further.
    MsgBox::queueAnswer(QMessageBox::No);
    d.click("DelWeekBtn");
    QVERIFY(d.session.passwordPrompts.isEmpty());
    QCOMPARE(sheet.lastWeekId(), 2);
    // Yes, but the password is refused.
    d.session.passwordOk = false;
    MsgBox::queueAnswer(QMessageBox::Yes);
    d.click("DelWeekBtn");
    QCOMPARE(d.session.passwordPrompts,
             QStringList{QStringLiteral("Are you sure to delete the week: 2")});
    QCOMPARE(sheet.lastWeekId(), 2);
    // Yes and the password: week 1 is the last again, and open.
    d.session.passwordOk = true;
    MsgBox::queueAnswer(QMessageBox::Yes);
    d.click("DelWeekBtn");
    QCOMPARE(sheet.lastWeekId(), 1);
    QCOMPARE(d.form->shownWeek(), 1);
    QVERIFY(d.child<QFrame>("CasePanel")->isVisible());
    // The next week takes the number again and the drivers of week 1.
    d.addWeek(QStringLiteral("10/03/2026"), QStringLiteral("11"));
    QCOMPARE(d.form->shownWeek(), 2);
    QCOMPARE(d.form->galonPrice(), 11.0);
    QCOMPARE(d.form->readingsGrid()->item(1, 0)->text(), QStringLiteral("20 : Omar"));
}

void TstExcelForm::usedTruckIsKept()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    QVERIFY(d.open());
    d.twoWeeks();
    QListWidget *list = d.form->trucksList();
    // Row 1 is truck 20, which week 1 uses, so the delete is refused with the first week that uses
    // it.
    list->setCurrentRow(1);
    MsgBox::clearShown();
    d.click("DelTruckBtn");
    QCOMPARE(MsgBox::shownTexts(), QStringList{"Error!, Truck:20 exists in week: 1"});
    MsgBox::clearShown();
    QCOMPARE(list->count(), 3);
    d.addTruck(QStringLiteral("40"));
    // A new truck becomes the current item, so DelTruckBtn acts on it, and being unused it goes:
    // the list is back to 3.
    QCOMPARE(list->currentItem()->text(), QStringLiteral("40"));
    d.click("DelTruckBtn");
    QCOMPARE(list->count(), 3);
    QCOMPARE(VehicleSheet(d.year.data()).trucks(), (QList<int>{10, 20, 30}));
}

void TstExcelForm::printsTheWeekAndTheDrivers()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    QVERIFY(d.open());
    d.twoWeeks();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("trucks.pdf"));
    // Sends the print to a PDF in the temporary directory rather than to a device.
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    // Accepts the print dialog ahead of the click.
    FileDialogs::queuePrintAnswer(true);
    d.click("PrintBtn");
    QCOMPARE(ReportPrinting::lastReports().size(), 3);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Vehicle Returns - week 2 of 09/03/2026, gallon price "
                                          "10.00")),
             qPrintable(text));
    for (const char *expected : {"KM/GLN yield", "10 : Ali", "1400", "-133", "20 : Omar",
                                 "Drivers Summary", "Rate (km per gallon) of each driver"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // The drivers' page: best first.
    const int omar = text.indexOf(QStringLiteral("Omar"), text.indexOf(QStringLiteral("Drivers")));
    const int ali = text.indexOf(QStringLiteral("Ali"), omar);
    QVERIFY(omar > 0 && ali > omar);
    // \s+ lets the layout put any spacing between the columns.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Omar\\s+20\\s+300\\s+15\\.00"))));
}

void TstExcelForm::menuItemOpensTheWindow()
{
    QARVEL_FETCH_ENGINE(engine);
    StoreFixture f(engine);
    QVERIFY(f.createYear());
    QVERIFY(f.start());
    // Opens through the main window's menu, without a Desk.
    QAction *item = f.window().menus().item(QStringLiteral("TrucksItem"));
    QVERIFY(item && item->isEnabled());
    item->trigger();
    auto *form = f.window().findChild<TExcelForm *>();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(!form->isModal());
    QCOMPARE(form->windowTitle(), QStringLiteral("ExcelForm"));
    // No week yet: the first one is offered at the usual price, the trucks
    // can be entered.
    QCOMPARE(form->galonPrice(), VehicleSheet::kDefaultGalonPrice);
    // With no week yet, week 0 is shown at the default price. The entry panel is open so trucks
    // can be entered, and delete is disabled.
    QCOMPARE(form->shownWeek(), 0);
    QVERIFY(form->findChild<QWidget *>(QStringLiteral("CasePanel"))->isVisible());
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("DelWeekBtn"))->isEnabled());
}

QTEST_MAIN(TstExcelForm)
#include "tst_excelform.moc"
