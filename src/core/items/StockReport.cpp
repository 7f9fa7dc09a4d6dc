/*
 * Turns the computed stock into tab-separated text: make forces StoreChk to rebuild its list,
 * reads the rows and hands them with the total value to lines, which writes a header, one line per
 * row and a closing total. parseDay reads a typed day, day first.
 */
#include "core/items/StockReport.h"

#include "core/data/TDataFormSQL.h"
#include "core/shell/TypedNumber.h"

namespace StockReport {

namespace {

// Three decimals, then trailing zeros and a bare point are cut: 2.500 gives "2.5", 4.000 gives
// "4", and -0.0001 gives "-0.000", then "-0", shown as "0".
QString quantityText(double q)
{
    QString t = QString::number(q, 'f', 3);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    return t == u"-0" ? QStringLiteral("0") : t;
}

// Tabs and line breaks in a field become spaces, so a value can never split a column or a line.
QString plain(QString text)
{
    text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

} // namespace

QStringList lines(const QList<StockRow> &rows, double totalValue, int moneyDecimals)
{
    QStringList out;
    out << QStringLiteral("ItemCode\tDescription\tQuantity\tCost Rate\tDown!");
    for (const StockRow &r : rows)
        out << QStringList{plain(r.itemCode), plain(r.description), quantityText(r.quantity),
                           QString::number(r.costRate, 'f', moneyDecimals),
                           r.down ? QStringLiteral("Yes") : QStringLiteral("No")}
                   .join(u'\t');
    out << QStringLiteral("Total Amount\t") + QString::number(totalValue, 'f', moneyDecimals);
    return out;
}

bool make(TDataFormSQL &data, const QDate &upTo, int moneyDecimals, QStringList *out,
          QString *error)
{
    StoreChk chk(data);
    chk.setUpToDate(upTo);
    // recalc posts a change first, so the list is always rebuilt; the rows are read only when that
    // succeeded.
    bool ok = chk.recalc();
    QList<StockRow> rows;
    if (ok)
        rows = chk.rows(&ok);
    if (!ok) {
        if (error)
            *error = chk.lastError().isEmpty() ? data.lastErrorText() : chk.lastError();
        return false;
    }
    if (out)
        *out = lines(rows, chk.totalValue(), moneyDecimals);
    return true;
}

QDate parseDay(const QString &text)
{
    // The two-digit form is tried first; a day or month typed with one digit fails it and matches
    // the second.
    for (const char *format : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(TypedNumber::latinDigits(text.trimmed()),
                                          QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace StockReport
