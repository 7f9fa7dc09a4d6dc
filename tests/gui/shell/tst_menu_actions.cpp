// After an administrator logs in on a shop with data, every entry of the
// main menu and every action of the main window can be used; the few that
// cannot are listed below with their reason.

#include "SmallShop.h"
#include "StoreFixture.h"
#include "UsersSupport.h"

#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreMenus.h"
#include "gui/shell/StorePages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Entries that stay disabled for an administrator, with the reason.
// None today: every entry has its work.
const QHash<QString, QString> kDisabledWithReason = {};

bool generate(StoreFixture &f)
{
    TDataFormSQL data;
    if (!data.OpenDB(f.yearParams()))
        return false;
    return SmallShop::generate(data, 30, 10, 200, 20, 7);
}

// Every entry of a menu and of its sub-menus, with the path that leads to it.
void collect(QMenu *menu, const QString &path, QList<QPair<QString, QAction *>> &entries)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
        const QString at = path + QLatin1Char('/') + name;
        entries.append({at, action});
        if (action->menu())
            collect(action->menu(), at, entries);
    }
}

} // namespace

class TestMenuActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initTestCase_data() { TestDb::addEngines(); }
    void cleanup();

    void everyEntryWorksForAnAdministrator_data();
    void everyEntryWorksForAnAdministrator();

private:
    std::unique_ptr<StoreFixture> m_f;
};

void TestMenuActions::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestMenuActions::cleanup()
{
    m_f.reset();
}

void TestMenuActions::everyEntryWorksForAnAdministrator_data()
{
    // The page the check is made on: the actions are live on every page but
    // the till, and the menu looks the same on each.
    QTest::addColumn<int>("page");
    QTest::newRow("about") << int(StorePages::About);
    QTest::newRow("invoices") << int(StorePages::Purchase);
}

void TestMenuActions::everyEntryWorksForAnAdministrator()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, page);
    m_f = std::make_unique<StoreFixture>(engine);
    QVERIFY(m_f->createYear());
    QVERIFY(generate(*m_f));
    QVERIFY(m_f->start());
    TStoreForm &w = m_f->window();
    QVERIFY(!w.sessionControl().isLoggedIn());
    UsersSupport::loginThroughWindow(w, QStringLiteral("admin"), QStringLiteral("admin"));
    QVERIFY(w.sessionControl().isLoggedIn());
    QVERIFY(w.menuBar()->isVisible());
    w.GoTab(page);
    QCOMPARE(w.currentPage(), page);

    QList<QPair<QString, QAction *>> entries;
    for (QAction *top : w.menuBar()->actions()) {
        const QString name = top->objectName().isEmpty() ? top->text() : top->objectName();
        entries.append({name, top});
        if (top->menu())
            collect(top->menu(), name, entries);
    }
    for (QAction *action : w.actions().all())
        entries.append({QStringLiteral("actions/") + action->objectName(), action});

    QStringList wrong;
    QSet<QString> seenAllowed;
    for (const auto &[path, action] : std::as_const(entries)) {
        if (!action->isVisible())
            wrong << path + QStringLiteral(": hidden");
        const QString name = action->objectName();
        if (kDisabledWithReason.contains(name)) {
            seenAllowed.insert(name);
            if (action->isEnabled())
                wrong << path + QStringLiteral(": enabled now, take it off the list");
            continue;
        }
        if (!action->isEnabled())
            wrong << path + QStringLiteral(": disabled")
                    + (w.actions().isPending(action) ? QStringLiteral(" (pending)") : QString());
    }
    wrong.removeDuplicates();
    for (const QString &line : std::as_const(wrong))
        qWarning("%s", qPrintable(line));
    QVERIFY2(wrong.isEmpty(), "menu entries without work, or the list out of date (above)");
    // The allow-list names real entries of the menu.
    for (auto it = kDisabledWithReason.cbegin(); it != kDisabledWithReason.cend(); ++it)
        QVERIFY2(seenAllowed.contains(it.key()), qPrintable(it.key()));
}

QTEST_MAIN(TestMenuActions)
#include "tst_menu_actions.moc"
