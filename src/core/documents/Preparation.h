#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

class TDataFormSQL;

// A sale as the preparation lists show it (table Sales).
struct PrepSale
{
    int invId = 0;
    QDateTime date;      // Date1
    QDateTime startTime; // "Start Prepare At"
    QString note;
    bool prepared = false;
    QDateTime prepTime;
    bool delivered = false;
    QDateTime deliverTime;
};

// One line of a sale to prepare (SaleOne with its item).
struct PrepItem
{
    QString itemCode;
    QString description;
    double quantity = 0;
    QString note;
};

// A sale with its lines, for the customer's order screen.
struct PrepOrder
{
    PrepSale sale;
    QList<PrepItem> items;
};

// Sales followed through preparation and hand-over: waiting (neither
// mark), prepared (waiting for the customer) and delivered. The lists can
// be narrowed to an hour window around now; the moves change one sale's
// marks and never create a sale.
//
// A move checks the sale's state in the same statement that changes it, so
// a sale another workstation has moved meanwhile is left alone and the move
// reports false with the reason in lastError(). Every move is refused in a
// past year, and every move that is made is announced to the other
// workstations (PrepNotify) in the same transaction.
class Preparation
{
    Q_DECLARE_TR_FUNCTIONS(Preparation)
public:
    static constexpr int kMaxHours = 5;

    explicit Preparation(TDataFormSQL &data);

    // The hour window: 0 (no window) to kMaxHours; other values are clamped.
    void setHours(int hours);
    int hours() const { return m_hours; }
    // The bounds of the window around Clock::now(); invalid when there is
    // no window.
    QDateTime windowStart() const;
    QDateTime windowEnd() const;

    // Sales waiting to be prepared: within the window by date or start
    // time; in the order they are to be prepared (start time, then number).
    QList<PrepSale> waiting(bool *ok = nullptr) const;
    // The lines of one sale.
    QList<PrepItem> itemsOf(int invId, bool *ok = nullptr) const;
    // Prepared, not yet delivered: within the window by preparation or
    // delivery time; the latest preparation first.
    QList<PrepSale> prepared(bool *ok = nullptr) const;
    // Delivered: within the window by delivery time; latest preparation first.
    QList<PrepSale> delivered(bool *ok = nullptr) const;
    // Every sale with lines within the window by any of its times, waiting
    // ones first, then prepared, then delivered; each with its lines.
    QList<PrepOrder> customerOrders(bool *ok = nullptr) const;

    // Waiting -> prepared, stamped now.
    bool markPrepared(int invId);
    // Prepared -> waiting; the preparation time is emptied.
    bool undoPrepared(int invId);
    // Prepared -> delivered, stamped now.
    bool markDelivered(int invId);
    // Delivered -> prepared; the delivery time is emptied.
    bool undoDelivered(int invId);

    QString lastError() const { return m_error; }

private:
    // " AND (...)" keeping rows where one of columns lies in the window,
    // with its bound values appended to values; empty without a window.
    QString windowFilter(const QStringList &columns, QVariantList &values) const;
    QList<PrepSale> readSales(const QString &sql, const QVariantList &values, bool *ok) const;
    bool move(int invId, const QString &assignments, const QVariantList &assignValues,
              bool wasPrepared, bool wasDelivered, const QString &notThere);

    TDataFormSQL &m_data;
    int m_hours = 0;
    mutable QString m_error;
};
