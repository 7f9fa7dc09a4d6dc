/*
 * The entry-grid model for one week's cases. setRows resets the whole grid. data serves the same
 * value for display and edit, with numbers right-aligned. flags opens the driver and figure
 * columns to editing only while the model is editable. setData parses the typed value into a copy
 * of the row and skips it when nothing changed. It stores the copy only after the save function
 * accepts it, emitting the change for that one cell.
 */
#include "gui/side/WeekCaseModel.h"

WeekCaseModel::WeekCaseModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void WeekCaseModel::setRows(const QList<VehicleSheet::Case> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void WeekCaseModel::retranslate()
{
    // Headers come from tr in headerData, so signalling all six columns makes views fetch them
    // again in the new language.
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

int WeekCaseModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no child rows or columns.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int WeekCaseModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant WeekCaseModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const VehicleSheet::Case &c = m_rows[index.row()];
    if (role == Qt::TextAlignmentRole)
        return index.column() == DriverColumn ? QVariant()
                                              : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case WeekColumn:
        return c.weekId;
    case TruckColumn:
        return c.truckNo;
    case DriverColumn:
        return c.driver;
    case KmColumn:
        return c.km;
    case GalonsColumn:
        return c.galons;
    case DhsColumn:
        return c.dhs;
    }
    return {};
}

bool WeekCaseModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The flags check is repeated here, so a direct call cannot write the week or truck columns or
    // a locked model.
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_rows.size()
        || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Working on a copy leaves the stored row untouched if parsing or the save fails.
    VehicleSheet::Case row = m_rows[index.row()];
    bool ok = true;
    switch (index.column()) {
    case DriverColumn:
        // Surrounding spaces are dropped, so a change of spaces only compares as unchanged below.
        row.driver = value.toString().trimmed();
        break;
    case KmColumn:
        // Text that is not a whole number, e.g. "12a", sets ok false and the edit is refused;
        // "1500" gives 1500.
        row.km = value.toInt(&ok);
        break;
    case GalonsColumn:
        row.galons = value.toInt(&ok);
        break;
    case DhsColumn:
        row.dhs = value.toInt(&ok);
        break;
    default:
        return false;
    }
    if (!ok)
        return false;
    const VehicleSheet::Case &was = m_rows[index.row()];
    // An unchanged row returns true without calling the save function, so opening and closing an
    // editor writes nothing.
    if (row.driver == was.driver && row.km == was.km && row.galons == was.galons
        && row.dhs == was.dhs)
        return true;
    // With no save function set, the change is kept in memory only; a refused save returns false
    // and the row stays as it was.
    if (m_save && !m_save(row))
        return false;
    m_rows[index.row()] = row;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags WeekCaseModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // DriverColumn and every column after it are editable: driver, km, gallons and dhs.
    if (m_editable && index.column() >= DriverColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant WeekCaseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case WeekColumn:
        return tr("Week");
    case TruckColumn:
        return tr("Truck No");
    case DriverColumn:
        return tr("Driver");
    case KmColumn:
        return tr("Kilometres");
    case GalonsColumn:
        return tr("Gallons");
    case DhsColumn:
        return tr("Spent in Dhs");
    }
    return {};
}
