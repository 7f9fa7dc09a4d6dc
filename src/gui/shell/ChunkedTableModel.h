#pragma once

#include <QAbstractTableModel>
#include <QString>

// A table model whose rows are read in steps: the first step at once, the
// next ones from the event loop, so that the window keeps painting while a
// long list comes in. The model grows as the steps append their rows; a new
// reading or stop() makes the steps still queued do nothing.
//
// A subclass keeps the rows and says how to start and continue reading.
class ChunkedTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Reads the rows again: the first step now, the rest in later steps.
    void reload();
    // Reads what is still missing now.
    void finishLoading();
    bool isLoading() const { return m_loading; }
    bool loadFailed() const { return m_failed; }
    QString loadError() const { return m_error; }

signals:
    // The number of rows shown changed (load steps, filter, edits).
    void countChanged(int rows);
    void loadingFinished();

protected:
    // Stops reading; a reading in progress ends with loadingFinished().
    void stopLoading();

    // Empties the rows (called inside a model reset).
    virtual void clearRows() = 0;
    // Starts a reading; false (error set) when it cannot start.
    virtual bool startReading(QString *error) = 0;
    // Reads and appends one step; false when the reading is complete (or
    // failed: call setFailed()).
    virtual bool readStep() = 0;
    // Gives up the reading's resources (a new reading or stop).
    virtual void endReading() { }
    // Whether a new reading first ends the one in progress with
    // loadingFinished().
    virtual bool finishesInterruptedReading() const { return true; }

    void setFailed(const QString &error = QString());

private:
    void loadStep();

    bool m_loading = false;
    bool m_failed = false;
    QString m_error;
    quint64 m_generation = 0;
};
