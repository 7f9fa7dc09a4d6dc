#pragma once

#include "core/items/OpeningStock.h"
#include "gui/items/ChunkedRowsModel.h"

#include <QStyledItemDelegate>

#include <functional>

class TDataFormSQL;

// The grid of the opening stock. The rows are read in steps and kept in
// memory; the search is a list of row positions over them. Quantity, rate
// and note are edited in place: every edit asks the page first (year rule,
// change guard) and is written at once.
class OpeningStockModel : public CursorRowsModel<OpeningStockRow>
{
    Q_OBJECT
public:
    enum Column { ItemId, Code, Description, Quantity, Rate, Amount, Note, ColumnCount };

    explicit OpeningStockModel(TDataFormSQL &data, QObject *parent = nullptr);

    // Asked before every edit is written; false leaves the row as it is.
    void setChangeCheck(std::function<bool()> check) { m_check = std::move(check); }

    // Code or description containing text (any case); empty lists all.
    void setFilterText(const QString &text);
    QString filterText() const { return m_filter; }

    int rowOfItem(int itemId) const;

    // A number as typed: "." is the decimal point whatever the language,
    // Arabic-Indic digits count as digits. False when it is no number.
    static bool parseNumber(const QString &text, double *out);
    // The number as the editor shows it ("1234.5").
    static QString editText(double value);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // An edit could not be written (the text tells why).
    void editFailed(const QString &message);

private:
    bool matches(const OpeningStockRow &row) const override;
    bool filtered() const override { return !m_filter.isEmpty(); }

    OpeningStock m_stock;
    std::function<bool()> m_check;
    QString m_filter;
};

// The in-place editors of the grid: plain line edits, numbers left to
// right with "." as the decimal point in either language.
class OpeningStockDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};
