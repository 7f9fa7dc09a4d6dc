/*
 * Serves claim rows to the claims grid as a flat table of ten columns. setRows replaces the list
 * inside a model reset, and row gives bounds-checked access. data maps each Column to a field: the
 * received date goes through DateText::show, the three later step dates through dayText, and the
 * number column is right-aligned.
 */
#include "gui/side/ClaimListModel.h"

#include "core/shell/DateText.h"

void ClaimListModel::setRows(const QList<ClaimRow> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

const ClaimRow *ClaimListModel::row(int index) const
{
    // Gives nullptr for any index outside the list, including the -1 row of an invalid
    // QModelIndex, so data and ClaimPage::showClaim can test for "no claim".
    return index >= 0 && index < m_rows.size() ? &m_rows[index] : nullptr;
}

int ClaimListModel::rowOf(int id) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return i;
    return -1;
}

int ClaimListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ClaimListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ClaimListModel::dayText(const QDateTime &when)
{
    // A step not yet taken holds an invalid QDateTime and shows as an empty cell; for a valid one
    // only the date part is kept and the time of day is dropped.
    return when.isValid() ? when.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QVariant ClaimListModel::data(const QModelIndex &index, int role) const
{
    const ClaimRow *r = row(index.row());
    // The row lookup comes first; an invalid index has row -1, which row() already turns into
    // nullptr.
    if (!r || !index.isValid())
        return {};
    // Alignment is answered before the role filter below, which would otherwise return nothing for
    // it.
    if (role == Qt::TextAlignmentRole && index.column() == No)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case No:
        return r->id;
    case ItemCode:
        return r->itemCode;
    case Description:
        return r->description;
    case Serial:
        return r->serial;
    case Received:
        return DateText::show(r->received);
    case From:
        return r->customerName;
    case To:
        return r->supplierName;
    case Sent:
        return dayText(r->sent);
    case CameBack:
        return dayText(r->cameBack);
    case HandedBack:
        return dayText(r->handedBack);
    default:
        return {};
    }
}

QVariant ClaimListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case No:
        return tr("No.");
    case ItemCode:
        return tr("Item");
    case Description:
        return tr("Description");
    case Serial:
        return tr("Serial No.");
    case Received:
        return tr("Date");
    case From:
        return tr("Returned from");
    case To:
        return tr("Returned to");
    case Sent:
        return tr("Sent");
    case CameBack:
        return tr("Came back");
    case HandedBack:
        return tr("Handed back");
    default:
        return {};
    }
}

void ClaimListModel::retranslate()
{
    // Every title is produced by tr() when asked, so signalling all columns makes views read them
    // again.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}
