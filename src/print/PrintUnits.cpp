/*
 * Converts design measurements: whole millimetres typed as text into integer layout units and back
 * to millimetres, millimetres into device pixels, and decimal millimetre text after a strict
 * format check.
 */
#include "print/PrintUnits.h"

#include <QRegularExpression>

double PrintUnits::mmToDevice(double mm, int dpi)
{
    return mm * dpi / 25.4;
}

int PrintUnits::wholeMmToUnits(int mm)
{
    const qint64 tenths = qint64(mm) * 34; // units x 10
    // Rounds half away from zero: 3 mm gives 102 tenths, so 10 units, and -3 gives -10.
    const qint64 units = tenths >= 0 ? (tenths + 5) / 10 : -((-tenths + 5) / 10);
    return int(units);
}

int PrintUnits::designTextToUnits(const QString &text)
{
    bool ok = false;
    const int mm = text.trimmed().toInt(&ok);
    // Text that is not an integer gives 0.
    return ok ? wholeMmToUnits(mm) : 0;
}

double PrintUnits::designTextToMm(const QString &text)
{
    return unitsToMm(designTextToUnits(text));
}

double PrintUnits::decimalMm(const QString &text, bool *ok)
{
    // Accepts "12", "12.", ".5" or "-3.25". Anything else, such as "1e3" or "1,5", gives 0 with ok
    // false.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    const bool good = decimal.match(t).hasMatch();
    if (ok)
        *ok = good;
    return good ? t.toDouble() : 0.0;
}
