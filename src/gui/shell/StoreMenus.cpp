/*
 * Builds the main window's menu bar out of the named actions of StoreActions plus a few items that
 * exist only in the menus, and keeps name tables so other code can fetch a menu or item by object
 * name. Every menu and item is created with empty text while its untranslated caption is
 * remembered. retranslate then sets all texts from the "TStoreForm" translation context, once at
 * the end of the constructor and again on each later call. Shared actions are only added here, so
 * their shortcuts and enabled state stay with StoreActions.
 */
#include "gui/shell/StoreMenus.h"

#include "gui/shell/StoreActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

StoreMenus::StoreMenus(QMenuBar *bar, StoreActions &actions)
    : QObject(bar)
    , m_bar(bar)
    , m_actions(actions)
{
    m_bar->setObjectName(QStringLiteral("MainMenu"));

    // Submenus are built under their parent and top-level menus directly on the bar; the order of
    // these calls is the order on screen.
    QMenu *view = addMenu(nullptr, "ViewMenu", QT_TRANSLATE_NOOP("TStoreForm", "&View"));
    QMenu *invoices = addMenu(view, "InvoicesMenu", QT_TRANSLATE_NOOP("TStoreForm", "Invoices"));
    addActions(invoices,
               {"SaleAction", "PListAction", "BToUAction", "BFromUsAction", "PurAction",
                "IndAction", "PrepAction"});
    QMenu *vouchers = addMenu(view, "VouchersMenu", QT_TRANSLATE_NOOP("TStoreForm", "Vouchers"));
    addActions(vouchers, {"PayAction", "CrdAction"});
    addActions(view,
               {"SumAction", "CodeAction", "StoreAction", "OldAction", "EmpAction", "NamesAction",
                "CashAction", "DebitAction"});
    view->addSeparator();
    addItem(view, "ExitShutdownItem",
            QT_TRANSLATE_NOOP("TStoreForm", "Exit and Shut Down the Computer"));
    QAction *exit = addItem(view, "ExitItem", QT_TRANSLATE_NOOP("TStoreForm", "Exit"));
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));

    QMenu *edit = addMenu(nullptr, "EditMenu", QT_TRANSLATE_NOOP("TStoreForm", "Edit"));
    addActions(edit, {"CopyAction", "PastAction", "CopyToFileAction", "PastFromFileAction"});

    QMenu *options = addMenu(nullptr, "OptionsMenu", QT_TRANSLATE_NOOP("TStoreForm", "Options"));
    addActions(options,
               {"OptAction", "UsersAction", "ChangeColorAction", "ChangeFontAction",
                "ChangeMFontAction", "ChangePassAction"});

    QMenu *services = addMenu(nullptr, "ServicesMenu", QT_TRANSLATE_NOOP("TStoreForm", "Services"));
    QMenu *language =
        addMenu(services, "LanguageMenu", QT_TRANSLATE_NOOP("TStoreForm", "Language"));
    // These language items are menu-only, so their shortcuts live on these actions and not in
    // StoreActions.
    addItem(language, "ArabicItem", QT_TRANSLATE_NOOP("TStoreForm", "Arabic"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    addItem(language, "EnglishItem", QT_TRANSLATE_NOOP("TStoreForm", "English"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addActions(services, {"CalcAction", "BackupAction", "RestoreAction", "DiaryAction"});
    // Enabled by the vehicle sheet's install.
    addItem(services, "TrucksItem", QT_TRANSLATE_NOOP("TStoreForm", "Vehicle Returns"))
        ->setEnabled(false);
    addActions(services, {"QCashAction"});
    addItem(services, "LockItem", QT_TRANSLATE_NOOP("TStoreForm", "Lock"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Escape));

    QMenu *other = addMenu(nullptr, "OtherMenu", QT_TRANSLATE_NOOP("TStoreForm", "Other"));
    addActions(other, {"MonthsAction", "ZakahAction", "DivideToPartnersAction"});
    addItem(other, "SqlReportsItem", QT_TRANSLATE_NOOP("TStoreForm", "SQL (Free Reports)"))
        ->setEnabled(false);

    // The print action sits on the bar itself, between Other and Help, so it triggers without
    // opening a menu.
    m_bar->addAction(m_actions[QStringLiteral("PrintBillAction")]);

    QMenu *help = addMenu(nullptr, "HelpMenu", QT_TRANSLATE_NOOP("TStoreForm", "Help"));
    addActions(help, {"HelpAction", "AboutAction"});

    // Needed because every menu and item above was created with an empty title.
    retranslate();
}

QMenu *StoreMenus::addMenu(QMenu *parent, const char *objectName, const char *caption)
{
    // The caption is applied later by retranslate. The menu action gets the object name plus
    // "Item", so "LanguageMenu" gives "LanguageMenuItem" and can be told apart from the menu.
    QMenu *menu = parent ? parent->addMenu(QString()) : m_bar->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(objectName));
    menu->menuAction()->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Item"));
    m_menus.insert(menu->objectName(), menu);
    m_captions.insert(menu, caption);
    return menu;
}

QAction *StoreMenus::addItem(QMenu *menu, const char *objectName, const char *caption)
{
    QAction *item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(objectName));
    // item() finds only the items made here; shared actions are found through StoreActions.
    m_items.insert(item->objectName(), item);
    m_captions.insert(item, caption);
    return item;
}

void StoreMenus::addActions(QMenu *menu, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        // A name unknown to StoreActions yields no action and is skipped, leaving no gap in the
        // menu.
        if (QAction *action = m_actions[QString::fromLatin1(name)])
            menu->addAction(action);
    }
}

QMenu *StoreMenus::menu(const QString &objectName) const
{
    // Unknown names give null, so callers check the result.
    return m_menus.value(objectName, nullptr);
}

QAction *StoreMenus::item(const QString &objectName) const
{
    return m_items.value(objectName, nullptr);
}

void StoreMenus::retranslate()
{
    for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it) {
        const QString text = QCoreApplication::translate("TStoreForm", it.value());
        // The menu test comes first: a QMenu key gets its title set, and any other key that casts
        // to QAction gets its text.
        if (auto *menu = qobject_cast<QMenu *>(it.key()))
            menu->setTitle(text);
        else if (auto *item = qobject_cast<QAction *>(it.key()))
            item->setText(text);
    }
}
