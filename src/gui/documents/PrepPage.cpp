/*
 * Follows sales through preparation in three lists (waiting, prepared, delivered) and shows the
 * items of the selected waiting sale. Each reload reads the three lists for the hours in the spin
 * box. It refills the grids, keeping each list's selected sale, shows read errors in a red label
 * and emits listsChanged. The buttons move the selected sale one stage forward or back, then
 * reload so the moved sale is selected in its new list. A watcher runs while a user is logged in
 * and refreshes the page when told of changes. installPrepPage puts the page on the main window's
 * Rep page and registers page work that first selects the sale kind on the documents page.
 */
#include "gui/documents/PrepPage.h"

#include "ui_PrepPage.h"

#include "core/data/TDataFormSQL.h"
#include "core/documents/DocumentKinds.h"
#include "core/documents/PrepNotify.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/DateText.h"
#include "gui/documents/DocumentsPage.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/Session.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

#include <functional>

namespace {

// An invalid time, e.g. a stage not reached, shows as an empty cell.
QString shown(const QDateTime &when)
{
    return when.isValid() ? DateText::show(when) : QString();
}

// A read-only cell: it can be selected but not edited.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// Puts rows into grid and selects the row of sale `keep`, else the first.
void fill(QTableWidget *grid, const QList<PrepSale> &sales, int keep,
          const std::function<QStringList(const PrepSale &)> &texts)
{
    // Signals are blocked, so clearing and selecting do not fire currentCellChanged (and with it
    // showItems) row by row. reload calls showItems once afterwards.
    const QSignalBlocker block(grid);
    grid->clearContents();
    grid->setRowCount(int(sales.size()));
    int select = sales.isEmpty() ? -1 : 0;
    for (int r = 0; r < sales.size(); ++r) {
        const QStringList row = texts(sales.at(r));
        // Texts beyond the column count are dropped; fewer texts leave cells empty.
        for (int c = 0; c < row.size() && c < grid->columnCount(); ++c) {
            QTableWidgetItem *item = cell(row.at(c));
            // The sale id is kept in column 0 under UserRole, where selectedIn reads it.
            if (c == 0)
                item->setData(Qt::UserRole, sales.at(r).invId);
            grid->setItem(r, c, item);
        }
        // The row holding `keep` wins, else row 0. For example, keep 57 among three sales without
        // 57 selects row 0, and an empty list clears the current cell.
        if (sales.at(r).invId == keep)
            select = r;
    }
    if (select >= 0)
        grid->selectRow(select);
    else
        grid->setCurrentCell(-1, -1);
}

} // namespace

PrepPage::PrepPage(TDataFormSQL &dataModule, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PrepPage>())
    , m_data(dataModule)
    , m_session(session)
    , m_prep(dataModule)
    , m_watcher(new PrepWatcher(dataModule, this))
{
    m_ui->setupUi(this);
    session.registerPagePanel(StorePages::Rep, this);
    session.registerPanelWidth(QStringLiteral("PrepPane.width"), m_ui->PrepPane);
    m_ui->PrepSplitter->setStretchFactor(0, 1);
    m_ui->PrepSplitter->setStretchFactor(1, 1);

    // The column counts match the texts supplied in reload and showItems. Each grid's layout is
    // stored under its object name.
    m_ui->PrepGrd->setColumnCount(4);
    m_ui->PrepOneGrd->setColumnCount(4);
    m_ui->PrepGrd1->setColumnCount(2);
    m_ui->PrepGrd2->setColumnCount(2);
    for (QTableWidget *grid : {m_ui->PrepGrd, m_ui->PrepOneGrd, m_ui->PrepGrd1, m_ui->PrepGrd2})
        GridLayoutStore::attach(grid, grid->objectName());

    // The error label is painted red and stays hidden until showFailure has text.
    QPalette red = m_ui->PrepErrorLb->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_ui->PrepErrorLb->setPalette(red);
    m_ui->PrepErrorLb->hide();

    connect(m_ui->PrepRefBtn, &QPushButton::clicked, this, &PrepPage::refresh);
    // Changing the hours reloads the lists at once.
    connect(m_ui->HPEdit, &QSpinBox::valueChanged, this, &PrepPage::refresh);
    connect(m_ui->PrepareBtn, &QPushButton::clicked, this, &PrepPage::PrepareBtnClick);
    connect(m_ui->UndoPrepareBtn, &QPushButton::clicked, this, &PrepPage::UndoPrepareBtnClick);
    connect(m_ui->DeleverBtn, &QPushButton::clicked, this, &PrepPage::DeleverBtnClick);
    connect(m_ui->UndoDeleverBtn, &QPushButton::clicked, this, &PrepPage::UndoDeleverBtnClick);
    // Moving in the waiting list shows that sale's items.
    connect(m_ui->PrepGrd, &QTableWidget::currentCellChanged, this, &PrepPage::showItems);

    // The news of other workstations while someone is logged in.
    connect(m_watcher, &PrepWatcher::changed, this, &PrepPage::refresh);
    connect(&session, &Session::loggedIn, this, &PrepPage::followSession);
    connect(&session, &Session::loggedOut, this, &PrepPage::followSession);
    // Called once here, so the watcher matches the session's state at construction.
    followSession();
    retranslate();
}

PrepPage::~PrepPage() = default;

void PrepPage::followSession()
{
    // The watcher is started for the logged-in user's UID and stopped on logout.
    if (m_session.isLoggedIn())
        m_watcher->start(m_session.user().UID);
    else
        m_watcher->stop();
}

// Returns 0 when no row is current or the cell carries no id.
int PrepPage::selectedIn(const QTableWidget *grid)
{
    const int row = grid->currentRow();
    const QTableWidgetItem *item = row >= 0 ? grid->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int PrepPage::selectedWaiting() const
{
    return selectedIn(m_ui->PrepGrd);
}

int PrepPage::selectedPrepared() const
{
    return selectedIn(m_ui->PrepGrd1);
}

int PrepPage::selectedDelivered() const
{
    return selectedIn(m_ui->PrepGrd2);
}

void PrepPage::refresh()
{
    // Each list keeps its selection: a refresh brought by another
    // workstation must not move the sale the user is about to hand over.
    reload(selectedWaiting(), selectedPrepared(), selectedDelivered());
}

void PrepPage::reload(int waiting, int prepared, int delivered)
{
    // The hours are set before reading, so all three lists use the same window.
    m_prep.setHours(m_ui->HPEdit->value());
    QStringList failures;
    // The lists are emptied first, so a closed database shows empty grids and no failure.
    m_waiting.clear();
    m_prepared.clear();
    m_delivered.clear();
    if (m_data.isOpen()) {
        bool ok = false;
        m_waiting = m_prep.waiting(&ok);
        // Each failed read adds its error. Duplicates are removed and the errors joined one per
        // line, while whatever the read returned is still shown.
        if (!ok)
            failures << m_prep.lastError();
        m_prepared = m_prep.prepared(&ok);
        if (!ok)
            failures << m_prep.lastError();
        m_delivered = m_prep.delivered(&ok);
        if (!ok)
            failures << m_prep.lastError();
    }
    fill(m_ui->PrepGrd, m_waiting, waiting, [](const PrepSale &s) {
        return QStringList{QString::number(s.invId), shown(s.date), shown(s.startTime), s.note};
    });
    fill(m_ui->PrepGrd1, m_prepared, prepared, [](const PrepSale &s) {
        return QStringList{QString::number(s.invId), shown(s.prepTime)};
    });
    fill(m_ui->PrepGrd2, m_delivered, delivered, [](const PrepSale &s) {
        return QStringList{QString::number(s.invId), shown(s.deliverTime)};
    });
    failures.removeDuplicates();
    showFailure(failures.join(u'\n'));
    // showItems is called here because the fills ran with signals blocked.
    showItems();
    // Emitted after every reload, including one that failed.
    emit listsChanged();
}

void PrepPage::showItems()
{
    const int invId = selectedWaiting();
    QTableWidget *grid = m_ui->PrepOneGrd;
    grid->clearContents();
    grid->setRowCount(0);
    // With no waiting sale selected, or a closed database, the items grid stays empty.
    if (!invId || !m_data.isOpen())
        return;
    bool ok = false;
    const QList<PrepItem> items = m_prep.itemsOf(invId, &ok);
    // An items failure replaces the label's text, including any earlier list errors.
    if (!ok) {
        showFailure(m_prep.lastError());
        return;
    }
    grid->setRowCount(int(items.size()));
    for (int r = 0; r < items.size(); ++r) {
        const PrepItem &i = items.at(r);
        grid->setItem(r, 0, cell(i.itemCode));
        grid->setItem(r, 1, cell(i.description));
        // Format 'g' with precision 15 drops trailing zeros, e.g. 2.5 shows "2.5" and 3.0 shows
        // "3".
        grid->setItem(r, 2, cell(QString::number(i.quantity, 'g', 15)));
        grid->item(r, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(r, 3, cell(i.note));
    }
}

void PrepPage::showFailure(const QString &text)
{
    // Kept so retranslate can show the same failure in a new language.
    m_failure = text;
    m_ui->PrepErrorLb->setText(text.isEmpty() ? QString()
                                              : tr("The lists could not be read:") + u' ' + text);
    m_ui->PrepErrorLb->setVisible(!text.isEmpty());
}

// -- moves ------------------------------------------------------------------

void PrepPage::PrepareBtnClick()
{
    const int invId = selectedWaiting();
    if (!invId || !m_session.yearAllowsChange(this))
        return;
    // A failed move shows a warning but still reloads, so the lists show what was read.
    if (!m_prep.markPrepared(invId))
        MsgBox::warning(this, m_prep.lastError());
    reload(0, invId, selectedDelivered()); // the next waiting sale, the one just prepared
}

void PrepPage::DeleverBtnClick()
{
    const int invId = selectedPrepared();
    if (!invId || !m_session.yearAllowsChange(this))
        return;
    if (!m_prep.markDelivered(invId))
        MsgBox::warning(this, m_prep.lastError());
    // The delivered sale is selected in the delivered list.
    reload(selectedWaiting(), 0, invId);
}

void PrepPage::UndoPrepareBtnClick()
{
    const int invId = selectedPrepared();
    // Undoing asks for the password instead of the year check used by the forward moves.
    if (!invId || !m_session.confirmByPassword(this, ChangeGuard::editText()))
        return;
    if (!m_prep.undoPrepared(invId))
        MsgBox::warning(this, m_prep.lastError());
    // The sale returns to the waiting list and is selected there.
    reload(invId, 0, selectedDelivered());
}

void PrepPage::UndoDeleverBtnClick()
{
    const int invId = selectedDelivered();
    if (!invId || !m_session.confirmByPassword(this, ChangeGuard::editText()))
        return;
    if (!m_prep.undoDelivered(invId))
        MsgBox::warning(this, m_prep.lastError());
    // The sale returns to the prepared list and is selected there.
    reload(selectedWaiting(), invId, 0);
}

// -- language ---------------------------------------------------------------

void PrepPage::retranslate()
{
    m_ui->PrepGrd->setHorizontalHeaderLabels(
        {tr("No."), tr("Date"), tr("Start Prepare At"), tr("Note")});
    m_ui->PrepOneGrd->setHorizontalHeaderLabels(
        {tr("Code"), tr("Description"), tr("Quantity"), tr("Note")});
    m_ui->PrepGrd1->setHorizontalHeaderLabels({tr("No."), tr("Prepared at")});
    m_ui->PrepGrd2->setHorizontalHeaderLabels({tr("No."), tr("Delevered at")});
    // Re-shown so the label's prefix appears in the new language.
    showFailure(m_failure);
}

void PrepPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The designer's texts first, then the headers set in code, which retranslateUi does not
        // cover.
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

// -- the main window ----------------------------------------------------------

PrepPage *installPrepPage(TStoreForm &window, DocumentsPage &documents)
{
    // Uses the host's box layout if it has one, else adds a vertical layout without margins.
    QWidget *host = window.page(StorePages::Rep);
    auto *layout = qobject_cast<QBoxLayout *>(host->layout());
    if (!layout) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *page = new PrepPage(window.data(), window.session(), host);
    layout->addWidget(page);
    // The page work selects the sale kind on the documents page, then refreshes the lists.
    window.setPageWork(StorePages::Rep, [page, &documents] {
        documents.selectKind(int(DocKind::Sale));
        page->refresh();
    });
    // If the Rep page is already current, the lists are read now.
    if (window.currentPage() == StorePages::Rep)
        page->refresh();
    return page;
}
