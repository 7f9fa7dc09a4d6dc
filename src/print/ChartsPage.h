#pragma once

#include "print/Report.h"

#include <QImage>
#include <QList>
#include <QString>

// A page of charts: a heading, then the charts one under the other on one
// A4 page upright, each under its own printed title.
namespace ChartsPage {

struct Chart
{
    QString title;
    QImage picture; // drawn by the window, scaled into its place keeping its shape
};

// The page's picture slots: the width and height (mm) a chart is printed
// at when `count` charts share the page. Pictures drawn in this shape fill
// their place.
QSizeF pictureSize(int count);

// The page with `heading` centred at the top, the print date at the
// outer edge and the charts in the order given. Right to left puts the
// date and the titles on the right.
Print::Report report(const QString &heading, const QString &dateText, const QList<Chart> &charts,
                     bool rightToLeft);

} // namespace ChartsPage
