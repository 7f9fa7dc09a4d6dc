/*
 * Drives the main window through one order cycle. Two sales with a pizza line each are inserted,
 * and the customer order form, which the window creates but keeps hidden on a single screen, is
 * opened through a checkable Services menu item. The test then prepares and hands over the first
 * sale with the preparation page's buttons. After each click it checks that the form's orders
 * model has moved the sale and finally dropped it, with no refresh called by the test. The form's
 * window colour comes from the PrepPanel.color option, which must be set before the window starts.
 */
#include "../shell/UsersSupport.h"

#include "core/shell/Options.h"
#include "gui/documents/PrepPage.h"
#include "gui/pos/TCusomerLCDForm.h"
#include "gui/shell/PageAppearance.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreMenus.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>

// The customer's order screen in the main window: opened as a window on a
// single screen from the Services menu, its orders following the
// preparation page as a sale is prepared and handed over, in the page's
// colour.
class TstCustomerOrders : public QObject
{
    Q_OBJECT
private slots:
    // Set once for the test case, before any fixture starts the window.
    void initTestCase() { qputenv("QARVEL_MSGBOX_AUTOANSWER", "1"); }
    // Options are reset for each test so the colour set below does not carry over.
    void init() { options().resetToDefaults(); }

    void followsThePreparationPage();
};

namespace {

// Texts of one column, top to bottom; every row must have an item in that column.
QStringList column(const QStandardItemModel *model, int c)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->item(r, c)->text();
    return out;
}

// A cell counts as checked only when its check-state data equals Qt::Checked.
bool checked(const QStandardItemModel *model, int r, int c)
{
    return model->item(r, c)->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

} // namespace

void TstCustomerOrders::followsThePreparationPage()
{
    StoreFixture f; // now: 10/12/2026 09:30
    QVERIFY(f.createYear());
    const int uid = UsersSupport::addUser(f, {"boss", "1", Users::Administrator});
    QVERIFY(uid);
    QVERIFY(f.exec(QStringLiteral(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES
           ('P1','Pizza',1,30),('T2','Tea',1,2.5))")));
    // Both sales start ten minutes apart before the fixture's clock time, so in start order the
    // first comes before the second.
    for (const char *start : {"2026-12-10 09:10:00", "2026-12-10 09:20:00"})
        QVERIFY(f.exec(QStringLiteral(R"(INSERT INTO "Sales"("CompanyID","Date1","StartTime","UID")
                              VALUES(1, ?, ?, ?))"),
                       {QString::fromLatin1(start), QString::fromLatin1(start), uid}));
    // One insert gives every sale a line of two pizzas at 30.
    QVERIFY(f.exec(QStringLiteral(R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1")
                                     SELECT "InvID", (SELECT "ItemID" FROM "CodeTb"
                                                      WHERE "ItemCode" = 'P1'), 2, 30
                                     FROM "Sales")")));
    const QString first =
        f.scalar(QStringLiteral(R"(SELECT min("InvID") FROM "Sales")")).toString();
    const QString second =
        f.scalar(QStringLiteral(R"(SELECT max("InvID") FROM "Sales")")).toString();
    // the preparation page's colour
    options().setNumber(QStringLiteral("PrepPanel.color"), 0x30C060);

    QVERIFY(f.start());
    TStoreForm &w = f.window();
    auto *form = w.findChild<TCusomerLCDForm *>();
    QVERIFY(form);
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QVERIFY(!form->isVisible()); // one screen: not shown by itself

    UsersSupport::loginThroughWindow(w, "boss", "1");
    QVERIFY(w.sessionControl().isLoggedIn());
    QMenu *services = w.menus().menu(QStringLiteral("ServicesMenu"));
    QVERIFY(services);
    QAction *item = nullptr;
    for (QAction *a : services->actions())
        if (a->objectName() == QLatin1String("CustScreenItem"))
            item = a;
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Customer Screen"));
    QVERIFY(item->isCheckable() && !item->isChecked());

    // Triggering the checkable item toggles it; the form opens as an ordinary window within the
    // screen's available area.
    item->trigger();
    QVERIFY(form->isVisible());
    QVERIFY(item->isChecked());
    QVERIFY(!form->isFullScreen() && !form->isMaximized());
    const QRect area = form->screen()->availableGeometry();
    QVERIFY(area.contains(form->frameGeometry()));
    // The stored number 0x30C060 comes back as red 0x60, green 0xC0, blue 0x30, so the form reads
    // it with its lowest byte as red.
    QCOMPARE(form->palette().color(QPalette::Window), QColor(0x60, 0xC0, 0x30));

    const QStandardItemModel *orders = form->ordersModel();
    const QStandardItemModel *lines = form->orderLinesModel();
    // Before any preparation both sales are waiting, in start order, and the lines model holds the
    // current order's lines.
    QCOMPARE(column(orders, 0), QStringList({first, second}));
    QCOMPARE(column(lines, 1), QStringList({"Pizza"}));

    // On the preparation page the first sale is prepared ...
    w.GoTab(StorePages::Rep);
    auto *page = w.findChild<PrepPage *>();
    QVERIFY(page);
    // The page's selected waiting sale is the first one, so PrepareBtn acts on it.
    QCOMPARE(QString::number(page->selectedWaiting()), first);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("PrepareBtn")), Qt::LeftButton);
    // A prepared sale moves after the waiting ones. Column 4 is checked for it, and column 5 holds
    // its preparation time, the fixture's 09:30.
    QCOMPARE(column(orders, 0), QStringList({second, first}));
    QVERIFY(!checked(orders, 0, 4));
    QVERIFY(checked(orders, 1, 4));
    QCOMPARE(column(orders, 5), QStringList({"", "09:30"}));

    // ... and handed over: it leaves the customer's screen.
    QCOMPARE(QString::number(page->selectedPrepared()), first);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("DeleverBtn")), Qt::LeftButton);
    QCOMPARE(column(orders, 0), QStringList({second}));
    // With the first sale gone, the form's current order moves to the one left.
    QCOMPARE(form->currentOrder(), second.toInt());

    // The menu item closes it again.
    item->trigger();
    QVERIFY(!form->isVisible());
    QVERIFY(!item->isChecked());
}

QTEST_MAIN(TstCustomerOrders)
#include "tst_customerorders.moc"
