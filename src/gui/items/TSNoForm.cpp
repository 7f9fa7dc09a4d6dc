/*
 * Serial-number dialog for one owner. openOwner reads the owner's info and stored serials, pads or
 * cuts them to the quantity and fills the grid under a caption row 0. For owners that take goods
 * out of stock it lists the in-stock serials and makes the grid read-only. Cell edits rerun
 * checkDuplicates unless m_filling is set. store checks duplicates and the year, saves the whole
 * set and sets m_savedOnce. take and give-back change the rows, store them and reload through
 * openOwner.
 */
#include "gui/items/TSNoForm.h"

#include "core/data/TDataFormSQL.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/WindowPlace.h"
#include "gui/shell/YearGuard.h"
#include "ui_TSNoForm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {
// Longest serial a cell editor accepts.
constexpr int kSnoLength = 50;

// Cells take no more than the column holds.
class SnoDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only line-edit editors get the limit; other editors pass through unchanged.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(kSnoLength);
        return editor;
    }
};
} // namespace

TSNoForm::TSNoForm(TDataFormSQL &dataModule, QWidget *parent)
    : QDialog(parent)
    , m_data(dataModule)
    , m_ui(std::make_unique<Ui::TSNoForm>())
    , m_serials(dataModule)
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    m_ui->SNoGrd->setItemDelegate(new SnoDelegate(m_ui->SNoGrd));

    // m_filling mutes the check while cells are filled by code; setRows runs it once at the end.
    connect(m_ui->SNoGrd, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            checkDuplicates();
    });
    connect(m_ui->TakeBtn, &QPushButton::clicked, this, &TSNoForm::takeSelected);
    connect(m_ui->GiveBtn, &QPushButton::clicked, this, &TSNoForm::giveBackCurrent);
    connect(m_ui->StockLst, &QListWidget::itemDoubleClicked, this, &TSNoForm::takeSelected);
    connect(m_ui->SaveBtn, &QPushButton::clicked, this, &TSNoForm::save);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    WindowPlace::enterSaves(this, m_ui->SaveBtn);
}

TSNoForm::~TSNoForm() = default;

void TSNoForm::retranslate()
{
    m_ui->retranslateUi(this);
    // An error shown before the language change is set again with the new text.
    if (!m_ui->ErrorLB->text().isEmpty())
        m_ui->ErrorLB->setText(tr("Error"));
}

void TSNoForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool TSNoForm::openLine(DocKind kind, int lineId, bool products)
{
    return openOwner(SerialOwner::line(kind, lineId, products));
}

bool TSNoForm::openOpeningStock(int fgoodId)
{
    return openOwner(SerialOwner::openingStock(fgoodId));
}

bool TSNoForm::openOwner(const SerialOwner &owner)
{
    if (!owner.isValid())
        return false;
    // savedOnce is reset only for a different owner, so the reloads after take and give-back keep
    // it true.
    if (owner.serialTable != m_owner.serialTable || owner.ownerId != m_owner.ownerId)
        m_savedOnce = false;
    m_owner = owner;
    const SerialOwnerInfo info = m_serials.info(owner);
    if (!info.found) {
        MsgBox::error(this, tr("Error"));
        return false;
    }
    // A zero or negative quantity gives nothing to edit, and no message is shown.
    if (info.rows <= 0)
        return false;
    bool ok = false;
    QStringList rows = m_serials.serials(owner, &ok);
    if (!ok) {
        MsgBox::error(this, m_serials.lastError());
        return false;
    }
    // One row per unit: extra serials of a lowered quantity are dropped on
    // the next save.
    while (rows.size() > info.rows)
        rows.removeLast();
    while (rows.size() < info.rows)
        rows << QString();

    const bool fromStock = owner.takesOutOfStock();
    m_ui->StockPanel->setVisible(fromStock);
    m_ui->StockLst->clear();
    if (fromStock) {
        const QList<InStockSerial> stock = m_serials.inStock(info.itemId, &ok);
        if (!ok) {
            MsgBox::error(this, m_serials.lastError());
            return false;
        }
        for (const InStockSerial &s : stock)
            m_ui->StockLst->addItem(s.sno);
    }
    // Out-of-stock rows change only through "<" and ">".
    m_ui->SNoGrd->setEditTriggers(fromStock ? QAbstractItemView::NoEditTriggers
                                            : QAbstractItemView::DoubleClicked
                                          | QAbstractItemView::EditKeyPressed
                                          | QAbstractItemView::AnyKeyPressed);
    m_ui->SNoGrd->setSelectionBehavior(fromStock ? QAbstractItemView::SelectRows
                                                 : QAbstractItemView::SelectItems);
    QPalette palette = m_ui->SNoGrd->palette();
    palette.setColor(QPalette::Base, fromStock ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
    m_ui->SNoGrd->setPalette(palette);

    m_filling = true;
    m_ui->SNoGrd->clearContents();
    // One extra row for the caption at row 0; units start at row 1.
    m_ui->SNoGrd->setRowCount(info.rows + 1);
    auto *caption = new QTableWidgetItem(info.caption);
    // Enabled only, so the caption can be neither selected nor edited.
    caption->setFlags(Qt::ItemIsEnabled);
    caption->setBackground(palette.color(QPalette::Button));
    m_ui->SNoGrd->setItem(0, 0, caption);
    // Cleared here because setRows sets and clears the flag itself.
    m_filling = false;
    setRows(rows);
    m_ui->SNoGrd->setCurrentCell(1, 0);
    return true;
}

void TSNoForm::setRows(const QStringList &rows)
{
    m_filling = true;
    for (int i = 0; i < rows.size(); ++i)
        m_ui->SNoGrd->setItem(i + 1, 0, new QTableWidgetItem(rows.at(i)));
    m_filling = false;
    checkDuplicates();
}

QStringList TSNoForm::rows() const
{
    QStringList out;
    // Row 0, the caption, is skipped. An empty cell reads as "", so the list length always equals
    // the quantity.
    for (int r = 1; r < m_ui->SNoGrd->rowCount(); ++r) {
        const QTableWidgetItem *item = m_ui->SNoGrd->item(r, 0);
        out << (item ? item->text() : QString());
    }
    return out;
}

void TSNoForm::checkDuplicates()
{
    // The whole set is compared, so that a later edit never hides a
    // duplicate made before it.
    m_ui->ErrorLB->setText(SerialNumbers::duplicates(rows()).isEmpty() ? QString() : tr("Error"));
}

bool TSNoForm::store(const QStringList &rows)
{
    // The label covers the grid as edited, while the fresh check covers rows changed by take or
    // give-back.
    if (!m_ui->ErrorLB->text().isEmpty() || !SerialNumbers::duplicates(rows).isEmpty()) {
        MsgBox::error(this, tr("Error "));
        return false;
    }
    // Serial numbers follow their line: the year check, no password.
    if (ShowCurYearErrorIfPast(this))
        return false;
    QString error;
    // The whole set replaces the owner's stored serials.
    if (!m_serials.save(m_owner, rows, &error)) {
        MsgBox::error(this, error);
        return false;
    }
    // Stays true even if the dialog is later cancelled, so callers know the data changed.
    m_savedOnce = true;
    emit saved();
    return true;
}

bool TSNoForm::save()
{
    if (!store(rows()))
        return false;
    accept();
    return true;
}

bool TSNoForm::takeSelected()
{
    const QListWidgetItem *chosen = m_ui->StockLst->currentItem();
    // isVisibleTo works before the dialog is shown. The panel is hidden for owners that do not
    // take from stock.
    if (!m_ui->StockPanel->isVisibleTo(this) || !chosen)
        return false;
    QStringList r = rows();
    if (!SerialNumbers::take(r, chosen->text()))
        return false;
    if (!store(r))
        return false;
    // Reloading shows the saved rows and the stock list as it now stands.
    return openOwner(m_owner);
}

bool TSNoForm::giveBackCurrent()
{
    const int row = m_ui->SNoGrd->currentRow();
    if (!m_ui->StockPanel->isVisibleTo(this) || row < 1)
        return false;
    QStringList r = rows();
    // The grid row minus 1 is the index in the unit list, because of the caption row.
    if (!SerialNumbers::giveBack(r, row - 1) || !store(r))
        return false;
    const bool reopened = openOwner(m_owner);
    // The cursor returns to the same row, limited to the last row.
    m_ui->SNoGrd->setCurrentCell(qMin(row, m_ui->SNoGrd->rowCount() - 1), 0);
    return reopened;
}

bool TSNoForm::editLine(QWidget *parent, TDataFormSQL &data, DocKind kind, int lineId,
                        bool products)
{
    TSNoForm form(data, parent);
    if (!form.openLine(kind, lineId, products))
        return false;
    form.exec();
    // True when any save happened, even if the dialog was then cancelled.
    return form.savedOnce();
}

bool TSNoForm::editOpeningStock(QWidget *parent, TDataFormSQL &data, int fgoodId)
{
    TSNoForm form(data, parent);
    if (!form.openOpeningStock(fgoodId))
        return false;
    form.exec();
    return form.savedOnce();
}
