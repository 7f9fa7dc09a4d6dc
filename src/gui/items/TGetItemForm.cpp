/*
 * Item picker dialog. The catalogue model, limited to the code and description columns, feeds the
 * grid. Text typed in the search box becomes the model's filter, and selectFirstMatch then moves
 * the current row. showCurrent keeps the description box and the OK button in step with that row.
 * The event filter passes navigation keys from the search box to the grid. prepare reloads the
 * list and resets the search before each opening.
 */
#include "gui/items/TGetItemForm.h"

#include "gui/items/CatalogueModel.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/WindowPlace.h"
#include "ui_TGetItemForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

TGetItemForm::TGetItemForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TGetItemForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    m_model = new CatalogueModel(dataModule, this);
    m_model->setColumns({CatalogueModel::Code, CatalogueModel::Description});
    m_ui->FindED->installEventFilter(this);
    QTableView *grid = m_ui->ItemGrd;
    grid->setModel(m_model);
    // Row height follows the font: the font's line height plus 6 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setColumnWidth(0, 140);
    GridLayoutStore::attach(grid, QStringLiteral("LookItem.ItemGrd"));

    connect(m_ui->FindED, &QLineEdit::textChanged, this, &TGetItemForm::FindEDChange);
    // Rows read later (or a list emptied and read again) keep an item highlighted.
    connect(m_model, &CatalogueModel::countChanged, this, [this] {
        // Only an empty current index is refilled, so a row the user has already moved to stays
        // put.
        if (!m_ui->ItemGrd->currentIndex().isValid())
            selectFirstMatch();
    });
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TGetItemForm::showCurrent);
    // After a reset the current index can be invalid, so the description and OK are refreshed.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TGetItemForm::showCurrent);
    connect(m_ui->OkBtn, &QPushButton::clicked, this, [this] {
        // selectedItemId gives 0 when no row is current, so OK never accepts an empty choice. A
        // double-click always lands on a row and accepts directly.
        if (selectedItemId() > 0)
            accept();
    });
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid, &QTableView::doubleClicked, this, &QDialog::accept);
    // Enter takes the highlighted item, from the search box and from the list.
    WindowPlace::enterSaves(this, m_ui->OkBtn);
}

TGetItemForm::~TGetItemForm() = default;

void TGetItemForm::prepare()
{
    m_ui->FindED->clear();
    // Clearing the box can already filter the old list through textChanged. After the reload, the
    // match is chosen again on the fresh rows.
    m_model->reload();
    selectFirstMatch();
    m_ui->FindED->setFocus();
}

int TGetItemForm::selectedItemId() const
{
    const QModelIndex current = m_ui->ItemGrd->currentIndex();
    // 0 stands for "no item".
    return current.isValid() ? m_model->itemIdAt(current.row()) : 0;
}

void TGetItemForm::FindEDChange()
{
    // Spaces around the text are ignored, so "ab " filters like "ab".
    m_model->setFilterText(m_ui->FindED->text().trimmed());
    selectFirstMatch();
}

void TGetItemForm::selectFirstMatch()
{
    const int rows = m_model->rowCount();
    // With an empty list nothing is current, so the description clears and OK turns off.
    if (rows == 0) {
        m_ui->ItemGrd->setCurrentIndex(QModelIndex());
        showCurrent();
        return;
    }
    // The first item whose code starts with the text typed, else the first
    // item listed.
    const QString text = m_ui->FindED->text().trimmed();
    // The filter can keep rows whose code does not start with the text. Example: text "ab" with
    // codes "x1" and "AB2" picks row 1, because the check ignores case. With no code match, row 0
    // is used.
    int row = 0;
    if (!text.isEmpty())
        for (int r = 0; r < rows; ++r)
            if (const CatalogueRow *item = m_model->rowAt(r);
                item && item->code.trimmed().startsWith(text, Qt::CaseInsensitive)) {
                row = r;
                break;
            }
    m_ui->ItemGrd->selectRow(row);
    // The current index, not the selection alone, is what selectedItemId and showCurrent read.
    m_ui->ItemGrd->setCurrentIndex(m_model->index(row, 0));
    m_ui->ItemGrd->scrollTo(m_model->index(row, 0));
    showCurrent();
}

void TGetItemForm::showCurrent()
{
    const QModelIndex current = m_ui->ItemGrd->currentIndex();
    const CatalogueRow *item = current.isValid() ? m_model->rowAt(current.row()) : nullptr;
    m_ui->ItemDesED->setText(item ? item->description.trimmed() : QString());
    m_ui->OkBtn->setEnabled(item != nullptr);
}

bool TGetItemForm::eventFilter(QObject *watched, QEvent *event)
{
    // The arrow and page keys move from the search box into the list.
    if (watched == m_ui->FindED && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            m_ui->ItemGrd->setFocus();
            // With nothing current, the key only highlights the first match instead of moving.
            if (!m_ui->ItemGrd->currentIndex().isValid())
                selectFirstMatch();
            else {
                // A copy of the key lets the grid move by its own rules. Returning true keeps the
                // search box from also acting on it.
                QKeyEvent move(QEvent::KeyPress, key->key(), key->modifiers());
                QCoreApplication::sendEvent(m_ui->ItemGrd, &move);
            }
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TGetItemForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
