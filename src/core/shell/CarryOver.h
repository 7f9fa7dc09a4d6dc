#pragma once

#include "core/data/DbEngine.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class TDataFormSQL;

// "Carry the balances over again": the new-year build takes the closing
// figures of the old year once, but the old year may still change after it
// (a purchase invoice or a voucher of 31 December entered later). The
// carry-over recomputes the old year's closing balances, cash and stock and
// replaces, in one transaction of the new year, what the build (or an
// earlier carry-over) put there: the carried opening balances (numbered
// from 21), the opening cash and the carried opening stock with its serial
// numbers. Opening balances and stock rows the users entered in the new
// year themselves stay.
class CarryOver
{
public:
    // data: the new year N, open. The old year is N - 1 of the same company
    // on the same server.
    explicit CarryOver(TDataFormSQL &data);

    struct Result
    {
        bool ok = false;
        int fromYear = 0;
        int year = 0;
        QString fromDatabase;
        QString error;

        int accountsCarried = 0;
        int itemsCarried = 0;
        int serialsCarried = 0;
        double openingCash = 0;
        double stockTotal = 0;
        QStringList negativeStock;
        int decimals = 2;
    };
    Result run();

    // Whether the old year changed after the last carry into the open year:
    // its change mark now differs from the one recorded by that carry. A
    // year without a record (never carried into by this program) or without
    // a previous year is never due.
    struct Due
    {
        bool ok = false; // could be decided
        bool due = false;
        int fromYear = 0;
        QDateTime carriedAt; // the last carry (UTC)
        QString error;
    };
    Due isDue();

    // The old year's connection: N - 1 of the open year's company. False
    // when the open database is no year database.
    static bool previousYear(const ConnectionParams &next, ConnectionParams *previous,
                             int *year = nullptr);

    // What a carry-over did (or why it failed), one line each.
    static QStringList summary(const Result &result);
    // The start-up question when the old year changed.
    static QString dueQuestion(const Due &due, int year);

private:
    TDataFormSQL &m_data;
};
