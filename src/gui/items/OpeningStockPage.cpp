/*
 * Runs the opening-stock sub-page: the grid over OpeningStockModel with its search box, print and
 * copy, and the buttons that import, empty, delete, add and total rows through OpeningStock. Each
 * bulk operation first passes the year check and asks for confirmation. Emptying, deleting and
 * adding selected items also ask for a password. The operation then reloads the grid, puts the
 * cursor back near where it was, and emits openingStockChanged after a change. In-place edits are
 * gated only by the year check, through the model's change check. Where the full set of rows is
 * needed (printing, finding an item, hiding the page), finishLoading first reads the chunks still
 * pending.
 */
#include "gui/items/OpeningStockPage.h"

#include "core/accounts/Money.h"
#include "core/data/TDataFormSQL.h"
#include "core/items/OpeningStock.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Options.h"
#include "gui/items/OpeningStockModel.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/Guard.h"
#include "gui/shell/KeyboardLayout.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/YearGuard.h"
#include "ui_OpeningStockPage.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

OpeningStockPage::OpeningStockPage(TDataFormSQL &dataModule, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::OpeningStockPage>())
{
    m_ui->setupUi(this);
    m_model = new OpeningStockModel(dataModule, this);
    // Every in-place edit runs allowEdit before it is written.
    m_model->setChangeCheck([this] { return allowEdit(); });

    // The page watches the search box's focus to switch the keyboard layout (see eventFilter).
    m_ui->FGoodEd->installEventFilter(this);

    QTableView *grid = m_ui->GoodGRD;
    grid->setModel(m_model);
    // The grid's current-row change is passed on as the page's own signal, which the serials
    // follow.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &OpeningStockPage::currentRowChanged);
    m_delegate = new OpeningStockDelegate(grid);
    grid->setItemDelegate(m_delegate);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows get a fixed height of the font height plus 6 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // One width per model column, in Column order; the array must keep ColumnCount entries.
    const int widths[] = {60, 130, 260, 90, 90, 100, 160};
    for (int c = 0; c < OpeningStockModel::ColumnCount; ++c)
        grid->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(grid, QStringLiteral("GoodGRD"));

    // Rows still being read in chunks print and copy too.
    const GridPrinting::GridOf wholeGrid = [this] {
        // The lambda runs at each print or copy, so the rows are completed at that moment, not
        // when the page is built.
        m_model->finishLoading();
        return m_ui->GoodGRD;
    };
    GridPrinting::connectPrint(
        m_ui->PrintFGoodBtn, wholeGrid, true, false, GridPrinting::Texts::beginningInventory,
        [this] { return GridPrinting::Texts::totalAmount() + m_ui->OFGoodED->text(); });
    GridPrinting::connectCopy(m_ui->ToExcelFGoodBtn, wholeGrid);

    connect(m_ui->FGoodEd, &QLineEdit::textChanged, m_model, &OpeningStockModel::setFilterText);
    connect(m_ui->ImportFGoodBtn, &QPushButton::clicked, this,
            &OpeningStockPage::ImportFGoodBtnClick);
    connect(m_ui->EmptyFGoodBtn, &QPushButton::clicked, this,
            &OpeningStockPage::EmptyFGoodBtnClick);
    connect(m_ui->DelFGoodBtn, &QPushButton::clicked, this, &OpeningStockPage::DelFGoodBtnClick);
    connect(m_ui->SumFGoodBtn, &QPushButton::clicked, this, &OpeningStockPage::SumFGoodBtnClick);
    // The count label and the delete button follow every change in the number of rows.
    connect(m_model, &OpeningStockModel::countChanged, this, [this](int rows) {
        m_ui->FGoodCount->setText(QString::number(rows));
        updateButtons();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &OpeningStockPage::updateButtons);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &OpeningStockPage::updateButtons);
    connect(m_model, &OpeningStockModel::editFailed, this,
            [this](const QString &message) { MsgBox::error(this, message); });
    // The total box starts from the stored option, the value SumFGoodBtnClick last saved.
    m_ui->OFGoodED->setText(options().text(QString::fromLatin1(OptKey::OFGood)));
    updateButtons();
}

OpeningStockPage::~OpeningStockPage()
{
    // The grid and its model go while the form they answer to is still there.
    delete m_ui->GoodGRD;
    delete m_model;
}

void OpeningStockPage::placeSerials(QWidget *serials, QPushButton *itemSno)
{
    // The serials under the grid, "Item SNO" after the row buttons.
    m_ui->MainLayout->insertWidget(m_ui->MainLayout->indexOf(m_ui->GoodGRD) + 1, serials);
    m_ui->BottomLayout->insertWidget(m_ui->BottomLayout->indexOf(m_ui->DelFGoodBtn) + 1, itemSno);
}

void OpeningStockPage::retranslate()
{
    m_ui->retranslateUi(this);
    // retranslateUi does not reach the model's headers, so the views are told to fetch them again
    // from headerData's tr calls.
    emit m_model->headerDataChanged(Qt::Horizontal, 0, OpeningStockModel::ColumnCount - 1);
    // The tab of the opening entries page that holds this sub-page.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            const int at = tabs->indexOf(this);
            if (at >= 0)
                tabs->setTabText(at, tr("Beginning Inventory"));
            // Only the nearest tab widget above the page is considered.
            break;
        }
    }
}

void OpeningStockPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void OpeningStockPage::hideEvent(QHideEvent *event)
{
    // No reading left open while other pages may change the opening stock.
    m_model->finishLoading();
    QWidget::hideEvent(event);
}

bool OpeningStockPage::eventFilter(QObject *watched, QEvent *event)
{
    // Item codes are typed in the layout the options ask for.
    if (watched == m_ui->FGoodEd && event->type() == QEvent::FocusIn)
        KeyboardLayout::activate(options().isOn(QString::fromLatin1(OptKey::EngCode)) ? 0 : 1);
    return QWidget::eventFilter(watched, event);
}

void OpeningStockPage::enterPage()
{
    // Clearing the search resets the model's filter through textChanged before the reload.
    m_ui->FGoodEd->clear();
    m_ui->OFGoodED->setText(options().text(QString::fromLatin1(OptKey::OFGood)));
    reloadGrid();
}

void OpeningStockPage::reloadGrid()
{
    // The current item and column are noted before the reload, so the cursor can return to them.
    const OpeningStockRow *current = currentRow();
    const int itemId = current ? current->itemId : 0;
    // With no current cell the column is -1, hence the floor at 0.
    const int column = std::max(0, m_ui->GoodGRD->currentIndex().column());
    m_model->reload();
    if (m_model->loadFailed())
        MsgBox::error(this,
                      tr("The opening stock could not be read:") + u'\n' + m_model->loadError());
    if (m_model->rowCount() > 0) {
        int row = 0;
        // Finding the previous item needs every chunk read. With no previous item, or one that is
        // no longer listed (a negative row), the cursor goes to row 0.
        if (itemId > 0) {
            m_model->finishLoading();
            row = std::max(0, m_model->rowOfItem(itemId));
        }
        m_ui->GoodGRD->setCurrentIndex(m_model->index(row, column));
    }
    updateImport();
    updateButtons();
}

void OpeningStockPage::updateImport()
{
    bool ok = false;
    const bool empty = OpeningStock(m_data).isEmpty(&ok);
    // The import button shows only when the table was read and found empty; a read failure hides
    // it.
    m_ui->ImportFGoodBtn->setVisible(ok && empty);
}

void OpeningStockPage::updateButtons()
{
    m_ui->DelFGoodBtn->setEnabled(currentRow() != nullptr);
}

const OpeningStockRow *OpeningStockPage::currentRow() const
{
    return m_model->rowAt(m_ui->GoodGRD->currentIndex().row());
}

void OpeningStockPage::selectItem(int itemId)
{
    m_model->finishLoading();
    const int row = m_model->rowOfItem(itemId);
    if (row >= 0)
        m_ui->GoodGRD->setCurrentIndex(m_model->index(row, OpeningStockModel::Quantity));
}

bool OpeningStockPage::allowEdit()
{
    // Quantity, rate and note are edited in place like a sheet: the year
    // check only. The password guards the deletions and the bulk changes.
    return !ShowCurYearErrorIfPast(this);
}

// -- adding from the codes page ---------------------------------------------

void OpeningStockPage::AddToFGoodBtnClick(const QList<int> &selectedItemIds, QWidget *itemsTable)
{
    if (ShowCurYearErrorIfPast(this))
        return;
    const QString eol = QStringLiteral("\n\r");
    const QString question =
        tr("Are you sure that you want to add the selected items to the Beginning Inventory?") + eol
        + tr("Yes       : selected items") + eol + tr("Yes To All: All Items") + eol
        + tr("Cancel    : Add Nothing");
    // Yes is offered only when items are selected; Cancel and Yes To All are always offered.
    QMessageBox::StandardButtons buttons = QMessageBox::Cancel | QMessageBox::YesToAll;
    if (!selectedItemIds.isEmpty())
        buttons |= QMessageBox::Yes;
    const QMessageBox::StandardButton answer =
        MsgBox::ask(this, question, buttons, QMessageBox::Cancel);

    // Only the Yes path asks for a password; the Yes To All branch below adds every item without
    // one.
    if (answer == QMessageBox::Yes && buttons.testFlag(QMessageBox::Yes)) {
        // A refused password still reloads the grid before returning.
        if (!ConfirmByPassword(this, question)) {
            reloadGrid();
            return;
        }
        // The table's visibility is noted, so a table that was already hidden stays hidden
        // afterwards.
        const bool tableShown = itemsTable && itemsTable->isVisible();
        if (itemsTable)
            itemsTable->hide();
        // One step of the wait panel per item, at most a few hundred repaints.
        const int every = std::max(1, int(selectedItemIds.size()) / 200);
        int done = 0;
        const QString wait = QCoreApplication::translate("StoreChk", "Wait");
        const OpeningStock::AddResult r = OpeningStock(m_data).addItems(selectedItemIds, [&] {
            // For 1000 items, every is 5, so the gauge steps on the 1st, 6th, 11th item and so on,
            // 200 times in all. Below 400 items every is 1, and each item steps.
            if (done++ % every == 0)
                m_data.IncGauge(wait);
        });
        m_data.hideGauge();
        if (r.ok)
            MsgBox::information(this, r.message);
        else
            MsgBox::error(this,
                          tr("Nothing was added to the Beginning Inventory:") + u'\n' + r.error);
        if (itemsTable && tableShown)
            itemsTable->show();
        // The signal depends on the number of rows added, not on ok.
        if (r.rows > 0)
            emit openingStockChanged();
    } else if (answer == QMessageBox::YesToAll) {
        const OpeningStock::Outcome r = OpeningStock(m_data).addAllItems();
        if (!r.ok)
            MsgBox::error(this,
                          tr("Nothing was added to the Beginning Inventory:") + u'\n' + r.error);
        if (r.rows > 0)
            emit openingStockChanged();
    }
    // Every answer, Cancel included, ends with a reload.
    reloadGrid();
}

// -- the sub-page's operations --------------------------------------------------

void OpeningStockPage::ImportFGoodBtnClick()
{
    if (ShowCurYearErrorIfPast(this))
        return;
    const OpeningStock::Outcome r = OpeningStock(m_data).importStockItems();
    if (!r.ok)
        MsgBox::error(this, tr("The items could not be imported:") + u'\n' + r.error);
    reloadGrid();
    if (r.rows > 0)
        emit openingStockChanged();
}

void OpeningStockPage::EmptyFGoodBtnClick()
{
    if (ShowCurYearErrorIfPast(this))
        return;
    const QString question = tr("Delete All Record in Beginning Inventory?????");
    // Two steps: a confirmation that defaults to No, then the password for the same question.
    if (!MsgBox::confirm(this, question, QMessageBox::No) || !ConfirmByPassword(this, question))
        return;
    const OpeningStock::Outcome r = OpeningStock(m_data).emptyAll();
    if (!r.ok)
        MsgBox::error(this, tr("The Beginning Inventory could not be emptied:") + u'\n' + r.error);
    reloadGrid();
    // Here the signal follows ok, not a row count.
    if (r.ok)
        emit openingStockChanged();
}

void OpeningStockPage::DelFGoodBtnClick()
{
    const OpeningStockRow *row = currentRow();
    if (!row || ShowCurYearErrorIfPast(this))
        return;
    // The item and its position are kept for use after the reload below.
    const int itemId = row->itemId;
    const int position = m_ui->GoodGRD->currentIndex().row();
    const QString question = tr("Are You Sure that You want to delete the Item: ")
        + QStringLiteral("\n\r") + row->itemCode;
    if (!MsgBox::confirm(this, question, QMessageBox::No) || !ConfirmByPassword(this, question))
        return;
    const OpeningStock::Outcome r = OpeningStock(m_data).deleteItem(itemId);
    if (!r.ok)
        MsgBox::error(this, tr("The item could not be deleted:") + u'\n' + r.error);
    // After the delete, the cursor stays at the same position, clamped to the last row. Deleting
    // the last of 5 rows (position 4) leaves 4 rows, and the cursor goes to position 3, in the
    // Code column.
    m_model->reload();
    if (m_model->rowCount() > 0) {
        m_model->finishLoading();
        const int at = std::min(position, m_model->rowCount() - 1);
        m_ui->GoodGRD->setCurrentIndex(m_model->index(at, OpeningStockModel::Code));
    }
    updateImport();
    updateButtons();
    if (r.ok && r.rows > 0)
        emit openingStockChanged();
}

void OpeningStockPage::SumFGoodBtnClick()
{
    // A pending edit is written first.
    // (an open editor is the one of the current cell)
    QWidget *editor = m_ui->GoodGRD->indexWidget(m_ui->GoodGRD->currentIndex());
    if (editor && editor->isVisible()) {
        // commitData makes the view call setModelData, which writes the edit through the model
        // before the total is read. closeEditor then removes the editor.
        emit m_delegate->commitData(editor);
        emit m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    const OpeningStock::Total t = OpeningStock(m_data).total();
    if (!t.ok)
        MsgBox::error(this, tr("The total could not be computed:") + u'\n' + t.error);
    // A failed total puts 0 in the box and also stores 0 in the option.
    const QString text = Money::format(t.ok ? t.value : 0, Money::decimals());
    m_ui->OFGoodED->setText(text);
    options().setText(QString::fromLatin1(OptKey::OFGood), text);
}
