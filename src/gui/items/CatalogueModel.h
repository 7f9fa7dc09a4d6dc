#pragma once

#include "core/items/Catalogue.h"
#include "gui/items/ChunkedRowsModel.h"

#include <QList>

class TDataFormSQL;

// The items list of the catalogue page and the item picker. The rows are
// read once, in chunks between which the window keeps painting, and kept
// in memory; the search filter is a list of row positions over them, so
// typing never goes back to the database and never copies the rows.
class CatalogueModel : public ChunkedRowsModel<CatalogueRow>
{
    Q_OBJECT
public:
    enum Column {
        Code,
        Description,
        Location,
        Kind,
        Size,
        NotLes,
        Rate,
        IsService,
        OfCount,
        ColumnCount
    };

    explicit CatalogueModel(TDataFormSQL &data, QObject *parent = nullptr);

    // The columns shown, in order (all of Column by default).
    void setColumns(const QList<int> &columns);
    int columnOf(int column) const { return m_columns.indexOf(column); }

    // reload() reads the list again: the first chunk now, the rest in
    // later steps.

    // Rows per chunk (the last chunk may be shorter); by default the
    // chunk follows the reading speed so that one step takes about 30 ms.
    void setChunkSize(int rows)
    {
        m_chunk = rows;
        m_fixedChunk = rows > 0;
    }

    // Substring match on code, description, kind name or location; an
    // empty text lists every item.
    void setFilterText(const QString &text);
    QString filterText() const { return m_filter; }

    // totalCount(): every listed item, before the filter.
    int itemIdAt(int row) const;
    int rowOfItem(int itemId) const;

    // Takes a saved item into the list (or reloads while still reading).
    void refreshItem(int itemId);
    void removeItem(int itemId);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    bool matches(const CatalogueRow &row) const override;
    bool filtered() const override { return !m_filter.isEmpty(); }
    void clearRows() override;
    bool startReading(QString *) override { return true; }
    bool readStep() override;
    // A new reading simply starts over, without announcing the end of the
    // one it replaces.
    bool finishesInterruptedReading() const override { return false; }
    void rebuildVisible();

    Catalogue m_catalogue;
    QList<int> m_columns;
    QString m_filter;
    static constexpr int kFirstChunk = 2000;
    static constexpr double kStepNanoseconds = 30e6;
    int m_chunk = kFirstChunk;
    bool m_fixedChunk = false;
    bool m_reserved = false;
};
