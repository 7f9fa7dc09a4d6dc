/*
 * Serves a list of appointments to Qt views as a flat two-column table. setRows swaps the whole
 * list inside a model reset. data answers the display and tooltip roles alike: the date column
 * goes through Diary::dateTimeText, and any other column gives the note.
 */
#include "gui/side/AppointmentModel.h"

void AppointmentModel::setRows(const QList<Appointment> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

// Linear scan: with duplicate ids the first match wins.
int AppointmentModel::rowOf(int id) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return i;
    return -1;
}

int AppointmentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AppointmentModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AppointmentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Appointment &a = m_rows[index.row()];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        if (index.column() == DateColumn)
            return Diary::dateTimeText(a.when);
        return a.note;
    }
    return {};
}

QVariant AppointmentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == DateColumn ? tr("Date Time") : tr("Note");
}

void AppointmentModel::retranslate()
{
    // The titles come from tr() on every headerData call, so announcing a change to every column
    // is enough for views to fetch the new language.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}
