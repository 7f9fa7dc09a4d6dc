#include "gui/items/TGetItemForm.h"

#include "gui/items/CatalogueModel.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/WindowPlace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TGetItemForm::TGetItemForm(TDataFormSQL &data, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GetItemForm"));
    WindowPlace::attach(this);
    m_model = new CatalogueModel(data, this);
    m_model->setColumns({CatalogueModel::Code, CatalogueModel::Description});
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("FindED"));
    m_find->setClearButtonEnabled(true);
    m_find->installEventFilter(this);
    // The description of the highlighted item, beside the code typed.
    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("ItemDesED"));
    m_description->setReadOnly(true);
    m_description->setFocusPolicy(Qt::NoFocus);
    top->addWidget(m_find, 1);
    top->addWidget(m_description, 2);
    layout->addLayout(top);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("ItemGrd"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, 140);
    GridLayoutStore::attach(m_grid, QStringLiteral("LookItem.ItemGrd"));
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("OkBtn"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(m_find, &QLineEdit::textChanged, this, &TGetItemForm::FindEDChange);
    // Rows read later (or a list emptied and read again) keep an item highlighted.
    connect(m_model, &CatalogueModel::countChanged, this, [this] {
        if (!m_grid->currentIndex().isValid())
            selectFirstMatch();
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TGetItemForm::showCurrent);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TGetItemForm::showCurrent);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (selectedItemId() > 0)
            accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableView::doubleClicked, this, &QDialog::accept);
    // Enter takes the highlighted item, from the search box and from the list.
    WindowPlace::enterSaves(this, m_ok);
    retranslate();
}

void TGetItemForm::prepare()
{
    m_find->clear();
    m_model->reload();
    selectFirstMatch();
    m_find->setFocus();
}

int TGetItemForm::selectedItemId() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? m_model->itemIdAt(current.row()) : 0;
}

void TGetItemForm::FindEDChange()
{
    m_model->setFilterText(m_find->text().trimmed());
    selectFirstMatch();
}

void TGetItemForm::selectFirstMatch()
{
    const int rows = m_model->rowCount();
    if (rows == 0) {
        m_grid->setCurrentIndex(QModelIndex());
        showCurrent();
        return;
    }
    // The first item whose code starts with the text typed, else the first
    // item listed.
    const QString text = m_find->text().trimmed();
    int row = 0;
    if (!text.isEmpty())
        for (int r = 0; r < rows; ++r)
            if (const CatalogueRow *item = m_model->rowAt(r);
                item && item->code.trimmed().startsWith(text, Qt::CaseInsensitive)) {
                row = r;
                break;
            }
    m_grid->selectRow(row);
    m_grid->setCurrentIndex(m_model->index(row, 0));
    m_grid->scrollTo(m_model->index(row, 0));
    showCurrent();
}

void TGetItemForm::showCurrent()
{
    const QModelIndex current = m_grid->currentIndex();
    const CatalogueRow *item = current.isValid() ? m_model->rowAt(current.row()) : nullptr;
    m_description->setText(item ? item->description.trimmed() : QString());
    m_ok->setEnabled(item != nullptr);
}

bool TGetItemForm::eventFilter(QObject *watched, QEvent *event)
{
    // The arrow and page keys move from the search box into the list.
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            m_grid->setFocus();
            if (!m_grid->currentIndex().isValid())
                selectFirstMatch();
            else {
                QKeyEvent move(QEvent::KeyPress, key->key(), key->modifiers());
                QCoreApplication::sendEvent(m_grid, &move);
            }
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TGetItemForm::retranslate()
{
    setWindowTitle(tr("Select Item"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void TGetItemForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
