#pragma once

#include "core/side/Diary.h"

#include <QAbstractTableModel>

// Appointments for a read-only grid: the date and time, and the note.
class AppointmentModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { DateColumn, NoteColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<Appointment> &rows);
    const QList<Appointment> &rows() const { return m_rows; }
    // The row of the appointment id, -1 when it is not listed.
    int rowOf(int id) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The column titles follow the interface language.
    void retranslate();

private:
    QList<Appointment> m_rows;
};
