/*
 * Builds a ready-to-use sale screen for the tests. PosFixture wraps a StoreFixture. start() fills
 * a new year with one item kind and seven items, adds the user "till" of the requested kind with
 * optional Qkb and Coupon flags, starts the window, logs in and makes sure the POS page is
 * current. After a successful start() the page's customer display writes into the RecordingSink
 * member instead of a device, and the message record is empty, so tests see only what their own
 * actions produce. The widget helpers look children up on page by object name, so they need
 * start() to have returned true.
 */
#pragma once

// The main window started on a year database with a few items and one
// logged-in user, on the sale screen. The customer display records what it
// is sent.

#include "../shell/UsersSupport.h"

#include "core/pos/PosSale.h"
#include "gui/pos/CustomerDisplay.h"
#include "gui/pos/PosPage.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StorePages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// Keeps every list of lines handed to the display, one entry per show() call, in call order.
class RecordingSink : public DisplaySink
{
public:
    void show(const QStringList &lines) override { shown << lines; }
    // Reduces each recorded call to its first line without padding, so fixed-width texts compare
    // with plain words such as Welcome; a call with no lines yields an empty string through
    // value(0).
    QStringList firstLines() const
    {
        QStringList out;
        for (const QStringList &l : shown)
            out << l.value(0).trimmed();
        return out;
    }
    QList<QStringList> shown;
};

struct PosFixture
{
    // Only builds the StoreFixture for the engine; nothing is created or started until start().
    explicit PosFixture(DbEngine engine)
        : f(engine)
    { }

    // Creates the year with items and the user, starts and logs in. A
    // user who is not a point-of-sale user goes to the sale screen himself.
    bool start(int kind = Users::Administrator, bool qkb = false, bool coupon = false)
    {
        if (!f.createYear())
            return false;
        // Each insert stops start() on failure. The item codes run from one to thirteen
        // characters, and 2000123 is the item that the weight-barcode scans read as their prefix.
        if (!f.exec(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('Food'))")
            || !f.exec(
                R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate","ISize") VALUES
                          ('6281000000014','Milk',1,3.25,'1l'),('2000123','Cheese per kg',1,40,''),
                          ('A','Apple',1,2,''),('B1','Bread',1,1.5,''),('C22','Coffee',1,12.75,''),
                          ('D333','Dates',1,8,''),('12345','Five',1,1,''))"))
            return false;
        uid = UsersSupport::addUser(f,
                                    {QStringLiteral("till"), QStringLiteral("1"), kind,
                                     QStringLiteral("1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;")});
        // A zero id means addUser failed; the Qkb and Coupon flags are then set one update each,
        // only when asked.
        if (!uid || (qkb && !f.exec(R"(UPDATE "Users" SET "Qkb"=TRUE WHERE "UID"=?)", {uid}))
            || (coupon && !f.exec(R"(UPDATE "Users" SET "Coupon"=TRUE WHERE "UID"=?)", {uid})))
            return false;
        // Coffee on F3, apples on the key "1".
        if (!f.exec(R"(UPDATE "CodeTb" SET "QkbNo"=3 WHERE "ItemCode"='C22')")
            || !f.exec(R"(UPDATE "CodeTb" SET "QkbNo"=13 WHERE "ItemCode"='A')"))
            return false;
        // On failure the texts of the message boxes shown so far are logged, to show what the
        // window reported.
        if (!f.start()) {
            qWarning() << "start-up failed:" << MsgBox::shownTexts();
            return false;
        }
        if (!f.window().sessionControl().logIn(QStringLiteral("till"), QStringLiteral("1"))) {
            qWarning() << "login failed:" << MsgBox::shownTexts();
            return false;
        }
        // A point-of-sale user is expected to reach the sale screen by logging in; any other kind
        // is sent there, and the check below covers both.
        if (kind != Users::PointOfSale)
            f.window().GoTab(StorePages::POS);
        page = f.window().findChild<PosPage *>(QStringLiteral("PosPage"));
        if (!page || f.window().currentPage() != StorePages::POS) {
            qWarning() << "not on the sale screen:" << f.window().currentPage()
                       << MsgBox::shownTexts();
            return false;
        }
        page->display().setSinkOverride(&sink);
        // Clears the message record so that tests assert only on messages of their own actions.
        MsgBox::clearShown();
        return true;
    }

    // Looks a descendant of the page up by object name; page must have been set by start().
    template<typename T>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *code() const { return child<QLineEdit>("BarCodeED"); }
    QTableView *grid() const { return child<QTableView>("POSBillGrd"); }
    QString total() const { return child<QLabel>("POSTAmountLB")->text(); }
    void click(const char *name) const
    {
        QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
    }

    // Types the whole text and then Return into the code box with no pause in between, as a
    // scanner does.
    void scan(const QString &text) const
    {
        QTest::keyClicks(code(), text);
        QTest::keyClick(code(), Qt::Key_Return);
    }

    // Runs a single-value query on the fixture's database; a null result reads as 0.
    int count(const QString &sql) { return f.scalar(sql).toInt(); }

    // Declared before f so it is destroyed after it, since members are destroyed in reverse order
    // of declaration.
    RecordingSink sink; // outlives the window
    StoreFixture f;
    // Set by start() to the created user's id; stays 0 if start() fails before that.
    int uid = 0;
    PosPage *page = nullptr;
};
