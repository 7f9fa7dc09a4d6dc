#pragma once

#include "core/items/RowCursor.h"
#include "gui/items/FilteredRows.h"
#include "gui/shell/ChunkedTableModel.h"

#include <utility>
#include <vector>

class TDataFormSQL;

// A list of rows read in steps and kept in memory; the search filter is a
// list of row positions over them, so typing never goes back to the
// database and never copies the rows.
template<class Row>
class ChunkedRowsModel : public ChunkedTableModel
{
public:
    using ChunkedTableModel::ChunkedTableModel;

    // Every row read, before the filter.
    int totalCount() const { return m_list.total(); }
    const Row *rowAt(int row) const { return m_list.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_list.count();
    }

protected:
    // Whether a row passes the current filter.
    virtual bool matches(const Row &row) const = 0;
    // Whether a filter is set.
    virtual bool filtered() const = 0;

    void clearRows() override { m_list.clear(filtered()); }

    // Appends rows read, as inserted rows of the model.
    void appendRows(std::vector<Row> &&chunk)
    {
        if (chunk.empty())
            return;
        m_list.append(
            std::move(chunk), [this](const Row &row) { return matches(row); },
            [this](int first, int last) { beginInsertRows({}, first, last); },
            [this] { endInsertRows(); });
        emit countChanged(rowCount());
    }

    // Applies a changed filter; narrowing when it can only drop rows shown.
    void applyFilter(bool narrowing)
    {
        beginResetModel();
        m_list.setFilter(filtered(), narrowing, [this](const Row &row) { return matches(row); });
        endResetModel();
        emit countChanged(rowCount());
    }

    FilteredRows<Row> m_list;
};

// Rows read through one query kept open (RowCursor), a fixed number per step.
template<class Row>
class CursorRowsModel : public ChunkedRowsModel<Row>
{
public:
    using Reader = typename RowCursor<Row>::Reader;

    CursorRowsModel(TDataFormSQL &data, QString statement, Reader reader, QObject *parent)
        : ChunkedRowsModel<Row>(parent)
        , m_data(data)
        , m_statement(std::move(statement))
        , m_reader(reader)
    { }

    // Stops reading (before the rows are rebuilt, or the connection closes).
    void stop() { this->stopLoading(); }
    void setChunkSize(int rows) { m_chunk = rows > 0 ? rows : kChunk; }

protected:
    bool startReading(QString *error) override
    {
        if (m_cursor.open(m_data, m_statement, {}, m_reader))
            return true;
        *error = m_cursor.error();
        return false;
    }

    bool readStep() override
    {
        std::vector<Row> chunk;
        chunk.reserve(size_t(m_chunk));
        if (m_cursor.fetch(chunk, m_chunk) > 0)
            this->appendRows(std::move(chunk));
        return m_cursor.isOpen();
    }

    void endReading() override { m_cursor.close(); }

    TDataFormSQL &m_data;

private:
    QString m_statement;
    Reader m_reader;
    RowCursor<Row> m_cursor;
    static constexpr int kChunk = 2000;
    int m_chunk = kChunk;
};
