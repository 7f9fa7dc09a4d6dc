/*
 * Builds a payment or receipt voucher as a one-page report on a copy of a designed layout. The
 * copy keeps the layout's page, header and footer, drops the rows and hides the detail band. The
 * title band then carries the whole body: a title, English captions in a left column, Arabic
 * captions in a right column and the values between them. It also holds the amount in words in
 * both languages and, for payments, a signature block. Positions are mm from the band's top-left,
 * and y advances by fixed steps so each line sits below the one before it.
 */
#include "print/VoucherLayout.h"

namespace VoucherLayout {

namespace {

using Print::ReportElement;

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

ReportElement text(const QString &name, double left, double top, const QString &value, double width,
                   Qt::Alignment align = Qt::AlignLeft, double points = 11, bool bold = false)
{
    ReportElement e = Print::textElement(name, left, top, value, width, align);
    e.font = Print::defaultFont(points, bold);
    return e;
}

ReportElement arabic(ReportElement e, bool shown)
{
    e.direction = Qt::RightToLeft;
    // The renderer skips white text that has no background, so in the English interface the Arabic
    // caption keeps its place but prints nothing.
    if (!shown)
        e.color = Qt::white;
    return e;
}

ReportElement frame(const QString &name, double left, double top, double width, double height,
                    double pen)
{
    ReportElement e;
    e.name = name;
    e.kind = Print::ElementKind::Box;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.penWidth = pen;
    // A pen of 0 turns the frame off, and with no fill such a box draws nothing.
    e.frame = pen > 0;
    return e;
}

ReportElement rule(const QString &name, double left, double top, double width)
{
    ReportElement e;
    e.name = name;
    e.kind = Print::ElementKind::Line;
    e.left = left;
    e.top = top;
    e.width = width;
    // A height of 0 makes a horizontal line of the given width.
    e.height = 0;
    e.penWidth = 0.2;
    return e;
}

} // namespace

bool startsArabic(const QString &value)
{
    // Only letters are tested, so leading digits or punctuation are passed over; an Arabic letter
    // first met at the fourth character or later is not seen.
    for (int i = 0; i < value.size() && i < 3; ++i) {
        const QChar c = value.at(i);
        if (c.isLetter() && c.script() == QChar::Script_Arabic)
            return true;
    }
    return false;
}

Print::Report report(const Print::Report &layout, const VoucherPrintData &v)
{
    Print::Report r = layout;
    r.title = (v.payment ? s("Pay صرف ") : s("Credit قبض ")) + QString::number(v.number);
    r.rows.clear();
    // One page: the body is printed once after the header.
    r.detail.height = 0;
    r.detail.visible = false;

    const double width = r.page.printableWidth();
    // The page-header frame: none for payments, a thin border for receipts
    // (one screen pixel).
    r.pageHeader.add(frame(QStringLiteral("VoucherHeaderFrame"), 0, 0, width, r.pageHeader.height,
                           v.payment ? 0 : 0.2646));

    Print::Band &b = r.titleBand;
    b.visible = true;
    b.elements.clear();
    const double half = width / 2;
    // Captions take 32 mm at each side and values use the middle. Example: a printable width of
    // 190 mm gives values 126 mm wide starting at 32 mm, and half is 95 mm.
    const double valueLeft = 32, valueWidth = width - 2 * valueLeft;

    const QString title = v.payment
        ? (v.arabic ? s("Payment Voucher سند صرف") : QStringLiteral("Payment Voucher"))
        : (v.arabic ? s("Credit Voucher سند قبض") : QStringLiteral("Credit Voucher "));
    b.add(text(QStringLiteral("VoucherTitle"), 0, 2, title, width, Qt::AlignHCenter, 16, true));

    double y = 14;
    const double step = 9;
    auto captions = [&](const QString &key, const QString &en, const QString &ar) {
        b.add(text(key + QStringLiteral("Cap"), 0, y, en, valueLeft - 2, Qt::AlignLeft, 10, true));
        b.add(arabic(text(key + QStringLiteral("ArCap"), width - valueLeft + 2, y, ar,
                          valueLeft - 2, Qt::AlignRight, 10, true),
                     v.arabic));
    };
    auto value = [&](const QString &key, const QString &shown, bool rightAligned) {
        ReportElement e = text(key, valueLeft, y, shown, valueWidth,
                               rightAligned ? Qt::AlignRight : Qt::AlignLeft);
        e.wordWrap = true;
        if (rightAligned)
            e.direction = Qt::RightToLeft;
        b.add(e);
    };

    // number and date on one line
    b.add(text(QStringLiteral("VoucherNoCap"), 0, y, QStringLiteral("No."), 14, Qt::AlignLeft, 10,
               true));
    // A width of half − 30 makes the number end at half − 16, where its Arabic caption begins; in
    // the same way the date ends at width − 32.
    b.add(text(QStringLiteral("VoucherNo"), 14, y, QString::number(v.number), half - 30,
               Qt::AlignLeft, 12, true));
    b.add(arabic(text(QStringLiteral("VoucherNoArCap"), half - 16, y, s("رقم"), 14, Qt::AlignRight,
                      10, true),
                 v.arabic));
    b.add(text(QStringLiteral("VoucherDateCap"), half + 2, y, QStringLiteral("Date"), 14,
               Qt::AlignLeft, 10, true));
    b.add(text(QStringLiteral("VoucherDate"), half + 16, y, v.dateText, half - 48));
    b.add(arabic(text(QStringLiteral("VoucherDateArCap"), width - 16, y, s("التاريخ"), 16,
                      Qt::AlignRight, 10, true),
                 v.arabic));
    y += step + 2;

    captions(QStringLiteral("VoucherName"),
             v.payment ? QStringLiteral("Paid to") : QStringLiteral("Received from"),
             v.payment ? s("اصرفوا إلى") : s("استلمنا من"));
    // A name that starts with an Arabic letter is right-aligned and set right to left.
    value(QStringLiteral("VoucherName"), v.name, startsArabic(v.name));
    y += step;

    captions(QStringLiteral("VoucherAmount"), QStringLiteral("Amount"), s("المبلغ"));
    // The box starts 1 mm left of and 1 mm above the amount, and its 50 mm width frames the 48 mm
    // text.
    b.add(frame(QStringLiteral("VoucherAmountBox"), valueLeft - 1, y - 1, 50, 7.5, 0.3));
    b.add(text(QStringLiteral("VoucherAmount"), valueLeft, y, v.amountText, 48, Qt::AlignLeft, 12,
               true));
    y += step;

    captions(QStringLiteral("VoucherWords"), QStringLiteral("The sum of"), s("مبلغ وقدره"));
    ReportElement en = text(QStringLiteral("VoucherWordsEn"), valueLeft, y, v.words.English,
                            valueWidth, Qt::AlignLeft, 10);
    en.wordWrap = true;
    b.add(en);
    y += step;
    ReportElement ar = text(QStringLiteral("VoucherWordsAr"), valueLeft, y, v.words.Arabic,
                            valueWidth, Qt::AlignRight, 10);
    ar.wordWrap = true;
    ar.direction = Qt::RightToLeft;
    b.add(ar);
    y += step;

    captions(QStringLiteral("VoucherAbout"), QStringLiteral("About"), s("وذلك عن"));
    value(QStringLiteral("VoucherAbout"), v.about, startsArabic(v.about));
    y += 2 * step;
    b.add(rule(QStringLiteral("VoucherBodyEnd"), 0, y, width));
    y += 4;

    if (v.payment) {
        // The signature block: "for" the business, the signatory under it.
        const Print::ReportElement *company = layout.find(QStringLiteral("ln5"));
        const QString business = company ? company->text.trimmed() : QString();
        b.add(text(QStringLiteral("VoucherFor"), width - 80, y, QStringLiteral("For ") + business,
                   80, Qt::AlignRight, 10, true));
        y += 16;
        b.add(rule(QStringLiteral("VoucherSignLine"), width - 60, y, 60));
        b.add(text(QStringLiteral("VoucherSignatory"), width - 60, y + 1,
                   QStringLiteral("Authorised Signatory"), 60, Qt::AlignHCenter, 10));
        y += 8;
    }
    // The band ends 2 mm below its last element, which sets where the following bands start.
    b.height = y + 2;
    return r;
}

} // namespace VoucherLayout
