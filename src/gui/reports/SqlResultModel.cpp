/*
 * Holds a query result, a list of column names and rows of variants, as a read-only table.
 * setResult replaces everything inside one model reset. Display text comes from shown(), which
 * formats each value by its variant type, while EditRole hands back the raw value. A row shorter
 * than the column list shows empty cells.
 */
#include "gui/reports/SqlResultModel.h"

#include "core/accounts/CurrencyOptions.h"
#include "gui/shell/GridLayoutStore.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

void SqlResultModel::setResult(const QStringList &columns, const QList<QVariantList> &rows)
{
    // The reset brackets the swap, so views drop all old rows and indexes before the new ones
    // appear.
    beginResetModel();
    m_columns = columns;
    m_rows = rows;
    endResetModel();
}

void SqlResultModel::clear()
{
    setResult({}, {});
}

int SqlResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SqlResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString SqlResultModel::shown(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // With the money decimals when the value has no more than those
        // (amounts and totals), else every digit it holds.
        const double v = value.toDouble();
        // The money decimals are loaded again on each call, so a changed setting shows on the next
        // repaint.
        const int decimals = CurrencyOptions::load().decimals();
        const double scale = std::pow(10.0, decimals);
        const double rounded = std::round(v * scale) / scale;
        // Takes money form only below 1e12 and only when rounding moves the value by at most 1e-9
        // times max(1, |v|). With 2 decimals, 12.5 gives "12.50". 0.125 rounds to 0.13, which is
        // 0.005 off, so it shows as "0.125" through 'g' with 15 digits.
        if (std::abs(v) < 1e12 && std::abs(v - rounded) <= 1e-9 * std::max(1.0, std::abs(v)))
            return QString::number(rounded, 'f', decimals);
        return QString::number(v, 'g', 15);
    }
    case QMetaType::Bool:
        return GridLayoutStore::shownBool(value.toBool());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A date-time exactly at midnight shows as a date alone.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return value.toString();
    }
}

QVariant SqlResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QVariantList &row = m_rows[index.row()];
    // A row shorter than the column list yields a null value, which shown() turns into empty text.
    const QVariant value = index.column() < row.size() ? row[index.column()] : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return shown(value);
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole: {
        const int t = value.typeId();
        // Alignment follows the cell's own type, so a null cell in a numeric column aligns left.
        const bool number = t == QMetaType::Double || t == QMetaType::Float || t == QMetaType::Int
            || t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::ULongLong;
        const Qt::Alignment align = Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
        return align.toInt();
    }
    default:
        return {};
    }
}

QVariant SqlResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_columns.size() ? QVariant(m_columns[section]) : QVariant();
    // The vertical header numbers rows from 1.
    return section + 1;
}
