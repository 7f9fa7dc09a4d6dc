/*
 * Drives stepwise reading. reload resets the model and starts a reading, and loadStep reads one
 * step and queues the next through a zero-delay timer. m_generation, raised by every stop and
 * every new reading, makes the queued steps of an older reading return without reading.
 */
#include "gui/shell/ChunkedTableModel.h"

#include <QTimer>

void ChunkedTableModel::stopLoading()
{
    ++m_generation;
    endReading();
    if (m_loading) {
        m_loading = false;
        emit loadingFinished();
    }
}

void ChunkedTableModel::reload()
{
    if (finishesInterruptedReading()) {
        stopLoading();
    } else {
        ++m_generation;
        endReading();
    }
    beginResetModel();
    clearRows();
    m_failed = false;
    m_error.clear();
    m_loading = true;
    endResetModel();
    QString error;
    if (!startReading(&error)) {
        m_loading = false;
        setFailed(error);
        emit countChanged(0);
        emit loadingFinished();
        return;
    }
    loadStep();
}

void ChunkedTableModel::finishLoading()
{
    while (m_loading)
        loadStep();
}

void ChunkedTableModel::setFailed(const QString &error)
{
    m_failed = true;
    m_error = error;
}

void ChunkedTableModel::loadStep()
{
    if (!m_loading)
        return;
    if (!readStep()) {
        m_loading = false;
        emit countChanged(rowCount());
        emit loadingFinished();
        return;
    }
    const quint64 generation = m_generation;
    // For example, a step queued at generation 3 does nothing once reload has raised the
    // generation to 4.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation)
            loadStep();
    });
}
