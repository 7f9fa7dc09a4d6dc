/*
 * Joins the cash book and the statements to the main window and shows the cash figures in two
 * places. installCashPages builds both pages inside their host pages, registers what the window
 * runs when each page is entered or printed, hooks "Today Cash" to a message box and refreshes the
 * caption on log-in, log-out and options change. Both the message and the caption read their
 * figures through FindCash, which reports a failed read only when given a parent; otherwise it
 * yields zeros and false.
 */
#include "gui/accounts/CashInstall.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/CashPage.h"
#include "gui/accounts/StatementsPage.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/StoreSessionDoors.h"
#include "gui/shell/TStoreForm.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>

namespace CashFigureTexts {

QString todayCashMessage(const CashFigures &figures, int decimals)
{
    return QCoreApplication::translate("CashPage", "Cash   ALL: ")
        + Money::display(figures.all, decimals) + QStringLiteral("\n\n")
        + QCoreApplication::translate("CashPage", "Cash Today: ")
        + Money::display(figures.today, decimals);
}

QString caption(const QString &title, bool show, const CashFigures &figures, int decimals)
{
    // Cutting at the first "." removes the figures an earlier call appended, so repeated calls
    // never stack them; a title that has a dot of its own also loses everything from that dot on.
    const qsizetype dot = title.indexOf(u'.');
    QString text = dot < 0 ? title : title.left(dot);
    if (show)
        text += QStringLiteral(".        ") + Money::display(figures.today, decimals)
            + QStringLiteral("   ") + Money::display(figures.all, decimals);
    return text;
}

} // namespace CashFigureTexts

bool FindCash(TDataFormSQL &data, int openYear, CashFigures *figures, QWidget *parent)
{
    *figures = {};
    if (!data.isOpen())
        return false;
    bool ok = false;
    CashBook book(data);
    *figures = book.findCash(CashDates::referenceDate(openYear, Clock::today()), &ok);
    if (!ok) {
        *figures = {};
        if (parent)
            MsgBox::error(parent,
                          QCoreApplication::translate("CashPage", "The cash could not be read:")
                              + u'\n' + book.lastError());
    }
    return ok;
}

void FindCashCaption(QWidget *window, TDataFormSQL &data, int openYear, bool manager)
{
    CashFigures figures;
    // Short-circuit evaluation: the cash is read only for a manager with the caption option on;
    // otherwise show is false and the caption is only cut. No parent is passed, so a failed read
    // just leaves the figures out of the caption.
    const bool show = manager && options().isOn(QString::fromLatin1(OptKey::CashInCaption))
        && FindCash(data, openYear, &figures);
    window->setWindowTitle(
        CashFigureTexts::caption(window->windowTitle(), show, figures, Money::decimals()));
}

namespace {

QBoxLayout *pageLayout(QWidget *page)
{
    // Reuses the host page's box layout when there is one; otherwise a margin-free vertical layout
    // is made, so the inserted page fills its host.
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    return layout;
}

} // namespace

CashPages installCashPages(TStoreForm &window)
{
    CashPages out;
    Session &session = window.session();
    TDataFormSQL &data = window.data();

    QWidget *cashPage = window.page(StorePages::Cash);
    out.cash = new CashPage(data, session, cashPage);
    pageLayout(cashPage)->addWidget(out.cash);
    CashPage *cash = out.cash;
    // Entering the page refills and relists; printing clicks the page's own print button only when
    // it is enabled.
    window.setPageWork(StorePages::Cash, [cash] { cash->enterPage(); });
    window.setPagePrint(StorePages::Cash, [cash] { cash->printList(); });

    QWidget *deptPage = window.page(StorePages::Dept);
    out.statements = new StatementsPage(data, session, deptPage);
    pageLayout(deptPage)->addWidget(out.statements);
    StatementsPage *statements = out.statements;
    window.setPageWork(StorePages::Dept, [statements] { statements->enterPage(); });
    window.setPagePrint(StorePages::Dept, [statements] { statements->printDetails(); });

    // "Today Cash": the figures in a message.
    if (QAction *today = window.actions().action(QStringLiteral("QCashAction"))) {
        // The open year is read from the session when the action fires, so a change of year is
        // honoured without reconnecting.
        QObject::connect(today, &QAction::triggered, &window, [&window, &session, &data] {
            CashFigures figures;
            if (FindCash(data, session.year(), &figures, &window))
                MsgBox::information(&window,
                                    CashFigureTexts::todayCashMessage(figures, Money::decimals()));
        });
        window.actions().markReady(today);
    }

    // The caption shows the cash to managers who asked for it.
    const auto refreshCaption = [&window, &session, &data] {
        FindCashCaption(&window, data, session.year(),
                        session.isLoggedIn() && appState().IsAdminSession);
    };
    window.sessionDoors().setCashCaption(refreshCaption);
    QObject::connect(&session, &Session::loggedIn, &window, refreshCaption);
    QObject::connect(&session, &Session::loggedOut, &window, refreshCaption);
    QObject::connect(&session, &Session::optionsApplied, &window, refreshCaption);
    return out;
}
