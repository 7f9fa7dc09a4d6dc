/*
 * Builds the codes page from three tabs: the items grid over a CatalogueModel with search and
 * navigation, a card showing the whole record of the current item, and the item kinds with add,
 * delete and import. The model reads its rows in chunks, so every action that needs all rows (last
 * row, print, copy, selecting a saved item) calls finishLoading first. Changes to items go through
 * the model (refreshItem, removeItem, reload), after which the count label and button states are
 * updated and itemsChanged is emitted. While no kind exists, the kinds tab is the only one that
 * can be shown.
 */
#include "gui/items/CataloguePage.h"

#include "core/data/TDataFormSQL.h"
#include "core/items/Catalogue.h"
#include "core/items/ItemImport.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/items/CatalogueModel.h"
#include "gui/items/TNewItemForm.h"
#include "gui/print/GridPrinting.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/Guard.h"
#include "gui/shell/KeyboardLayout.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/StorePages.h"
#include "gui/shell/TStoreForm.h"
#include "gui/shell/YearGuard.h"
#include "ui_CatalogueCardTab.h"
#include "ui_CatalogueCodesTab.h"
#include "ui_CatalogueKindsTab.h"
#include "ui_CataloguePage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

CataloguePage::CataloguePage(TDataFormSQL &dataModule, QWidget *parent)
    : QWidget(parent)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::CataloguePage>())
{
    m_ui->setupUi(this);
    // Each tab widget owns its own generated form; the page keeps only pointers to those forms,
    // which live as long as the tabs that setupUi created.
    m_codes = &m_ui->CodesTab->ui();
    m_card = &m_ui->CardTab->ui();
    m_kinds = &m_ui->KindsTab->ui();
    // Both objects are children of the page. The Qt::Window flag makes the editor open as its own
    // top-level window while the page still owns and destroys it.
    m_model = new CatalogueModel(dataModule, this);
    m_editor = new TNewItemForm(dataModule, this);
    m_editor->setWindowFlag(Qt::Window);
    // Must run after the model exists, because it calls setModel and then connects to the grid's
    // selection model, which the grid creates only when it gets a model.
    connectCodes();

    connect(m_kinds->NewKindBtn, &QPushButton::clicked, this, &CataloguePage::NewKindBtnClick);
    connect(m_kinds->DeleteKindBtn, &QPushButton::clicked, this,
            &CataloguePage::DeleteKindBtnClick);
    connect(m_kinds->ImportBTN, &QPushButton::clicked, this, &CataloguePage::ImportBTNClick);
    connect(m_ui->ItemsPC, &QTabWidget::currentChanged, this, &CataloguePage::subPageChanged);
    // countChanged comes after every appended chunk and every filter change, so the count and the
    // buttons keep up while reading goes on.
    connect(m_model, &CatalogueModel::countChanged, this, [this] {
        updateCount();
        updateButtons();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &CataloguePage::updateButtons);
    // refreshItem may start a reload when reading is unfinished. finishLoading then reads every
    // remaining chunk, so that rowOfItem in selectItem can find the saved item even when it lies
    // beyond the rows read so far.
    connect(m_editor, &TNewItemForm::saved, this, [this](int itemId) {
        m_model->refreshItem(itemId);
        if (m_model->isLoading())
            m_model->finishLoading();
        selectItem(itemId);
        updateCount();
        emit itemsChanged();
    });
    // Sets the starting state with no current item: the card labels are empty and Edit and Delete
    // are disabled.
    showCard();
    updateButtons();
}

CataloguePage::~CataloguePage() = default;

void CataloguePage::connectCodes()
{
    QTableView *grid = m_codes->CodeGRD1;
    grid->setModel(m_model);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the font height plus 6 pixels makes all rows the same height.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Holds one width per Column value before ColumnCount, which is nine. The loop indexes this
    // array up to ColumnCount, so a new column needs a width added here.
    const int widths[] = {130, 260, 100, 80, 50, 80, 75, 60, 60};
    for (int c = 0; c < CatalogueModel::ColumnCount; ++c)
        grid->setColumnWidth(c, widths[c]);
    GridLayoutStore::attach(grid, QStringLiteral("CodeGRD1"));
    // The filter switches the keyboard layout when the search box gets focus (see eventFilter).
    m_codes->CodeFind0->installEventFilter(this);

    connect(m_codes->CodeNavFirst, &QToolButton::clicked, this, [this] { moveTo(0); });
    // Prior and Next step from the current row and rely on moveTo to ignore rows out of range. At
    // row 0, Prior gives -1 and nothing happens. With no current row (-1), Next gives 0, the first
    // row.
    connect(m_codes->CodeNavPrior, &QToolButton::clicked, this,
            [this] { moveTo(m_codes->CodeGRD1->currentIndex().row() - 1); });
    connect(m_codes->CodeNavNext, &QToolButton::clicked, this,
            [this] { moveTo(m_codes->CodeGRD1->currentIndex().row() + 1); });
    connect(m_codes->CodeNavLast, &QToolButton::clicked, this, [this] {
        // Without finishLoading, rowCount would count only the chunks read so far, and Last would
        // stop at the end of those rows.
        m_model->finishLoading();
        moveTo(m_model->rowCount() - 1);
    });
    // Rows still being read in chunks print and copy too.
    const GridPrinting::GridOf wholeGrid = [this] {
        m_model->finishLoading();
        return m_codes->CodeGRD1;
    };
    // The footer joins the count caption with the count label, so a printout of a filtered list
    // shows the filtered count.
    GridPrinting::connectPrint(
        m_codes->PrintItemBtn, wholeGrid, true, false, GridPrinting::Texts::itemCodes,
        [this] { return GridPrinting::Texts::count() + m_codes->CodesCount->text(); });
    GridPrinting::connectCopy(m_codes->ToExcelItemBtn, wholeGrid);

    // Each keystroke goes straight to the model's in-memory filter; clearing the box lists every
    // item again.
    connect(m_codes->CodeFind0, &QLineEdit::textChanged, m_model, &CatalogueModel::setFilterText);
    connect(m_codes->R1Chk, &QCheckBox::clicked, this, &CataloguePage::R1ChkClick);
    connect(m_codes->AddNewItemBtn, &QPushButton::clicked, this,
            &CataloguePage::AddNewItemBtnClick);
    connect(m_codes->EditItemBtn, &QPushButton::clicked, this, &CataloguePage::EditItemBtnClick);
    connect(m_codes->DelItemBtn, &QPushButton::clicked, this, &CataloguePage::DelItemBtnClick);
    // A double-click does the same as Edit; EditItemBtnClick does nothing when there is no current
    // item id.
    connect(grid, &QTableView::doubleClicked, this, &CataloguePage::EditItemBtnClick);
    // Moving the current row re-enables the buttons and also refreshes the card when the card tab
    // is showing.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CataloguePage::updateButtons);
}

QTableView *CataloguePage::itemsGrid() const
{
    return m_codes->CodeGRD1;
}

QPushButton *CataloguePage::spreadsheetButton() const
{
    return m_codes->ToExcelItemBtn;
}

void CataloguePage::addAfterSpreadsheetButton(const QList<QWidget *> &widgets)
{
    // Widgets go into consecutive positions after the spreadsheet button. With the button at index
    // 4 and widgets a and b, a goes to 5 and b to 6, keeping the order given.
    QBoxLayout *row = m_codes->BottomLayout;
    int at = row->indexOf(m_codes->ToExcelItemBtn);
    for (QWidget *w : widgets)
        row->insertWidget(++at, w);
}

void CataloguePage::retranslate()
{
    // retranslateUi resets only the texts of the generated forms. showCard writes the card values
    // again, including the translated Yes/No and "of".
    m_ui->retranslateUi(this);
    showCard();
}

void CataloguePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool CataloguePage::eventFilter(QObject *watched, QEvent *event)
{
    // Item codes are typed in the layout the options ask for.
    if (watched == m_codes->CodeFind0 && event->type() == QEvent::FocusIn)
        KeyboardLayout::activate(options().isOn(QString::fromLatin1(OptKey::EngCode)) ? 0 : 1);
    return QWidget::eventFilter(watched, event);
}

void CataloguePage::enterPage()
{
    // Clearing the box emits textChanged, which clears the model's filter before the reload, so
    // the reload starts unfiltered.
    m_codes->CodeFind0->clear();
    // reload reads only the first chunk now. rowCount after it covers the rows read so far, and
    // the count label grows through countChanged as later chunks arrive.
    m_model->reload();
    reloadKinds();
    if (m_model->rowCount() > 0)
        moveTo(0);
    // With no kinds, the kinds tab is forced, and subPageChanged keeps it there.
    if (m_kinds->ItemKindsGrd->rowCount() == 0)
        m_ui->ItemsPC->setCurrentWidget(m_ui->KindsTab);
    else
        m_ui->ItemsPC->setCurrentWidget(m_ui->CodesTab);
    updateCount();
    updateButtons();
}

void CataloguePage::subPageChanged(int index)
{
    // Leaving the kinds tab while no kind exists is undone. setCurrentWidget emits currentChanged
    // again, this time for the kinds tab, which passes this check.
    if (m_kinds->ItemKindsGrd->rowCount() == 0 && m_ui->ItemsPC->widget(index) != m_ui->KindsTab) {
        m_ui->ItemsPC->setCurrentWidget(m_ui->KindsTab);
        return;
    }
    // The card is filled only when its tab becomes current; while the tab stays visible,
    // updateButtons keeps it current.
    if (m_ui->ItemsPC->widget(index) == m_ui->CardTab)
        showCard();
}

void CataloguePage::updateCount()
{
    // Shows rowCount, which counts rows that pass the filter and have been read so far, not
    // totalCount.
    m_codes->CodesCount->setText(QString::number(m_model->rowCount()));
}

bool CataloguePage::pricesShown() const
{
    // When there is no checkbox, prices count as shown.
    return !m_codes->R1Chk || m_codes->R1Chk->isChecked();
}

int CataloguePage::currentItemId() const
{
    const QModelIndex current = m_codes->CodeGRD1->currentIndex();
    // Returns 0 when there is no current row; callers treat an id of 0 or less as no item.
    return current.isValid() ? m_model->itemIdAt(current.row()) : 0;
}

void CataloguePage::selectItem(int itemId)
{
    const int row = m_model->rowOfItem(itemId);
    if (row >= 0)
        moveTo(row);
}

void CataloguePage::moveTo(int row)
{
    // Rows out of range are ignored, such as -1 from an empty list, which leaves the selection as
    // it was.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    // Setting the current index alone does not highlight the whole row or bring a row far down
    // into view; selectRow and scrollTo do those.
    m_codes->CodeGRD1->setCurrentIndex(index);
    m_codes->CodeGRD1->selectRow(row);
    m_codes->CodeGRD1->scrollTo(index);
}

void CataloguePage::updateButtons()
{
    // hasItem needs both a row at the current position and a non-empty code.
    const CatalogueRow *row = m_model->rowAt(m_codes->CodeGRD1->currentIndex().row());
    const bool hasItem = row && !row->code.isEmpty();
    // The search panel is disabled only when nothing was read and no filter is set. This keeps it
    // usable when a filter matches nothing, so the filter can still be cleared.
    m_codes->SearchPanel->setEnabled(m_model->totalCount() > 0 || !m_model->filterText().isEmpty());
    m_codes->EditItemBtn->setEnabled(hasItem);
    m_codes->DelItemBtn->setEnabled(hasItem);
    for (QToolButton *b :
         {m_codes->CodeNavFirst, m_codes->CodeNavPrior, m_codes->CodeNavNext, m_codes->CodeNavLast})
        b->setEnabled(m_model->rowCount() > 0);
    if (m_ui->ItemsPC->currentWidget() == m_ui->CardTab)
        showCard();
}

void CataloguePage::showCard()
{
    CatalogueItem item;
    const int id = currentItemId();
    // An id of 0 skips the lookup; a failed lookup empties every card label.
    const bool found = id > 0 && Catalogue(m_data).item(id, &item);
    if (!found) {
        for (QLabel *v : cardValues())
            v->clear();
        return;
    }
    // The English locale fixes the decimal point whatever the system locale is: a rate of 12.5
    // shows as 12.50, and notLes 3 shows as 3.000.
    static const QLocale numbers(QLocale::English);
    QString partOf;
    if (!item.ofItemId.isNull()) {
        QString code, description;
        Catalogue(m_data).codeAndDescription(item.ofItemId.toInt(), &code, &description);
        // Describes the containing item, for example "= 12 of B100 Pens box", built from ofCount,
        // the translated "of", and that item's code and description.
        partOf = QStringLiteral("= %1 %2 %3 %4")
                     .arg(item.ofCount.toString(), tr("of"), code, description);
    }
    // The entries must match cardValues one for one: twelve entries for twelve labels. The loop
    // below indexes this array by label position, so changing one list means changing the other. A
    // notLes of 0 shows as empty, and the price is empty while the price checkbox is off.
    const QString values[] = {item.code,
                              item.description,
                              item.kindName,
                              m_codes->R1Chk->isChecked() ? numbers.toString(item.rate, 'f', 2)
                                                          : QString(),
                              item.notLes == 0 ? QString() : numbers.toString(item.notLes, 'f', 3),
                              item.location,
                              item.size,
                              item.note,
                              item.isService ? tr("Yes") : tr("No"),
                              item.qkbNo.toString(),
                              partOf,
                              QString::number(item.itemId)};
    const QList<QLabel *> labels = cardValues();
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(values[i]);
}

QList<QLabel *> CataloguePage::cardValues() const
{
    return {m_card->CardCode,    m_card->CardDescription, m_card->CardKind,   m_card->CardPrice,
            m_card->CardMin,     m_card->CardLocation,    m_card->CardSize,   m_card->CardNote,
            m_card->CardService, m_card->CardQuickKey,    m_card->CardPartOf, m_card->CardId};
}

void CataloguePage::R1ChkClick()
{
    // columnOf maps the Column value to its position among the columns shown, as set by
    // setColumns.
    const int column = m_model->columnOf(CatalogueModel::Rate);
    if (m_codes->R1Chk->isChecked()) {
        m_codes->CodeGRD1->setColumnHidden(column, false);
        // When shown again, the column gets back the same 75-pixel width it has in the default
        // widths.
        m_codes->CodeGRD1->setColumnWidth(column, 75);
    } else {
        m_codes->CodeGRD1->setColumnHidden(column, true);
    }
    // The card's price caption and value are hidden along with the grid column, and showCard then
    // fills or empties the price.
    m_card->CardPriceLB->setVisible(m_codes->R1Chk->isChecked());
    m_card->CardPrice->setVisible(m_codes->R1Chk->isChecked());
    showCard();
}

// -- items ----------------------------------------------------------------

void CataloguePage::AddNewItemBtnClick()
{
    // The result arrives through the editor's saved signal, which is handled in the constructor.
    m_editor->openInsert();
}

void CataloguePage::EditItemBtnClick()
{
    const int id = currentItemId();
    if (id > 0)
        m_editor->openEdit(id);
}

void CataloguePage::DelItemBtnClick()
{
    const CatalogueRow *row = m_model->rowAt(m_codes->CodeGRD1->currentIndex().row());
    // Stops when there is no current row, or when ShowCurYearErrorIfPast returns true.
    if (!row || ShowCurYearErrorIfPast(this))
        return;
    const int id = row->itemId;
    // The position is captured before removal so the selection can return to the same place.
    const int position = m_codes->CodeGRD1->currentIndex().row();
    const QString question = Catalogue::deleteItemQuestion(row->code, row->description);
    // Both confirmations are needed: the message box, then the password. Refusing either one
    // cancels the delete.
    if (!MsgBox::confirm(this, question) || !ConfirmByPassword(this, question))
        return;
    const Catalogue::DeleteOutcome out = Catalogue(m_data).deleteItem(id);
    // When Catalogue refuses the delete, its message is shown and the list is left untouched.
    if (!out.deleted) {
        MsgBox::error(this, out.message);
        return;
    }
    m_model->removeItem(id);
    // Keeps the same position, or the new last row. Deleting the 10th of 10 rows (position 9)
    // leaves 9 rows, and min(9, 8) selects row 8. An emptied list gives -1, which moveTo ignores.
    moveTo(std::min(position, m_model->rowCount() - 1));
    updateCount();
    emit itemsChanged();
}

// -- kinds ----------------------------------------------------------------

void CataloguePage::reloadKinds(int selectId)
{
    // 0 means keep the kind that is selected now, so a plain reload does not lose the selection.
    if (selectId == 0)
        selectId = currentKindId();
    const QList<ItemKindRow> kinds = Catalogue(m_data).kinds();
    m_kinds->ItemKindsGrd->setRowCount(int(kinds.size()));
    // Defaults to the first row when kinds exist, and to no selection (-1) when the list is empty.
    int selectRow = kinds.isEmpty() ? -1 : 0;
    for (int i = 0; i < kinds.size(); ++i) {
        auto *id = new QTableWidgetItem(QString::number(kinds[i].id));
        // The id is kept in UserRole so currentKindId reads it back as an int, apart from the
        // displayed text.
        id->setData(Qt::UserRole, kinds[i].id);
        m_kinds->ItemKindsGrd->setItem(i, 0, id);
        m_kinds->ItemKindsGrd->setItem(i, 1, new QTableWidgetItem(kinds[i].name));
        if (kinds[i].id == selectId)
            selectRow = i;
    }
    if (selectRow >= 0)
        m_kinds->ItemKindsGrd->selectRow(selectRow);
    m_kinds->DeleteKindBtn->setEnabled(!kinds.isEmpty());
}

int CataloguePage::currentKindId() const
{
    const int row = m_kinds->ItemKindsGrd->currentRow();
    // Returns 0 when there is no current row or the id cell is empty.
    if (row < 0 || !m_kinds->ItemKindsGrd->item(row, 0))
        return 0;
    return m_kinds->ItemKindsGrd->item(row, 0)->data(Qt::UserRole).toInt();
}

void CataloguePage::NewKindBtnClick()
{
    if (ShowCurYearErrorIfPast(this))
        return;
    bool ok = false;
    const QString name =
        MsgBox::inputText(this, Catalogue::text(" Insert New Item KIND", " إضافة نوع عنصر جديد"),
                          Catalogue::text("The Kind Name", "اسم نوع العنصر الجديد"),
                          QLineEdit::Normal, QString(), &ok);
    // Cancelling the input box ends here.
    if (!ok)
        return;
    const Catalogue::KindOutcome out = Catalogue(m_data).addKind(name);
    // An Empty result adds nothing and shows nothing. Any other outcome shows its message if it
    // has one, then reloads: an Added outcome selects the new kind, and any other keeps the
    // current one.
    if (out.result == Catalogue::KindResult::Empty)
        return;
    if (!out.message.isEmpty())
        MsgBox::error(this, out.message);
    reloadKinds(out.result == Catalogue::KindResult::Added ? out.kindId : 0);
}

void CataloguePage::DeleteKindBtnClick()
{
    const int id = currentKindId();
    // An id of 0 or less means no kind is selected.
    if (id <= 0 || ShowCurYearErrorIfPast(this))
        return;
    const QString name =
        m_kinds->ItemKindsGrd->item(m_kinds->ItemKindsGrd->currentRow(), 1)->text();
    const QString question = Catalogue::deleteKindQuestion(name);
    if (!MsgBox::confirm(this, question) || !ConfirmByPassword(this, question))
        return;
    const Catalogue::KindOutcome out = Catalogue(m_data).deleteKind(id);
    // The error is shown only when the outcome is not Deleted. The kinds are reloaded in every
    // case once the user has confirmed.
    if (out.result != Catalogue::KindResult::Deleted)
        MsgBox::error(this, out.message);
    reloadKinds();
}

void CataloguePage::ImportBTNClick()
{
    const ItemImport::Result r =
        ItemImport(m_data).importFile(ItemImport::pathIn(appState().AppDir));
    // The report names the encoding the file was read in, so that a file
    // saved in another one is noticed.
    const QString note = r.encodingNote();
    const QString text = note.isEmpty() ? r.message : r.message + QStringLiteral("\n") + note;
    // The report appears as information when the import completed, and as an error otherwise.
    if (r.completed)
        MsgBox::information(this, text);
    else
        MsgBox::error(this, text);
    // The list is reloaded and itemsChanged emitted only when rows were actually added. The reload
    // starts again from the first chunk.
    if (r.reallyAdded > 0) {
        m_model->reload();
        updateCount();
        emit itemsChanged();
    }
}

// -- installation -----------------------------------------------------------

CataloguePage *installCataloguePage(TStoreForm &window)
{
    QWidget *page = window.page(StorePages::ItemCode);
    // Uses the page's box layout if it has one; otherwise the page gets a zero-margin vertical
    // layout.
    auto *layout = qobject_cast<QBoxLayout *>(page->layout());
    if (!layout) {
        layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *codes = new CataloguePage(window.data(), page);
    layout->addWidget(codes);
    // enterPage is registered as the ItemCode page's work with the main window.
    window.setPageWork(StorePages::ItemCode, [codes] { codes->enterPage(); });
    return codes;
}
