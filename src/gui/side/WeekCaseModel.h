#pragma once

#include "core/side/VehicleSheet.h"

#include <QAbstractTableModel>

#include <functional>

// The rows of one week of the vehicle sheet for the entry grid: week and
// truck read-only, the driver and the three figures typed by the user. A
// changed cell is handed to the save function at once (when the editor
// closes); a refused change puts the row back as it was.
class WeekCaseModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { WeekColumn, TruckColumn, DriverColumn, KmColumn, GalonsColumn, DhsColumn };
    static constexpr int kColumns = 6;
    using Save = std::function<bool(const VehicleSheet::Case &row)>;

    explicit WeekCaseModel(QObject *parent = nullptr);

    void setRows(const QList<VehicleSheet::Case> &rows);
    const QList<VehicleSheet::Case> &rows() const { return m_rows; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    void setSave(Save save) { m_save = std::move(save); }
    void retranslate();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<VehicleSheet::Case> m_rows;
    bool m_editable = false;
    Save m_save;
};
