/*
 * Rebuilds a filled page invoice as a narrow receipt for roll paper. build sets up a page of the
 * roll's width and lets one Builder fill the header, title, detail and footer bands in turn. The
 * Builder reads only the invoice's elements and rows. The header, title and footer methods reset
 * the running top m_y, stack lines down it, and set the band height from where they end. Each
 * invoice line becomes a description row plus a quantity-times-rate row. For Arabic, mirror flips
 * every element at the end.
 */
#include "print/ReceiptLayout.h"

using namespace Print;

namespace ReceiptLayout {

namespace {

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Sets each element's text direction: any Arabic letter in a mixed caption makes it right to left.
bool hasArabic(const QString &text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic)
            return true;
    return false;
}

class Builder
{
public:
    // The width here is the printable width: 80 mm paper gives 72, so 8 pt, and 58 mm gives 48, so
    // 7 pt.
    Builder(const Report &invoice, double width, bool isArabic)
        : m_invoice(invoice)
        , m_width(width)
        , m_arabic(isArabic)
        , m_base(defaultFont(width >= 70 ? 8 : 7))
    { }

    const ReportElement *source(const char *name) const
    {
        return m_invoice.find(QString::fromLatin1(name));
    }
    // An element of the invoice that prints: shown, with text, not white.
    QString printed(const char *name) const
    {
        const ReportElement *e = source(name);
        if (!e || !e->visible || e->color == QColor(Qt::white))
            return {};
        // Trimmed, so a caption of only spaces counts as not printing too.
        return e->text.trimmed();
    }
    // Unlike printed, this ignores text and colour, for captions whose visibility flag alone
    // matters.
    bool shown(const char *name) const
    {
        const ReportElement *e = source(name);
        return e && e->visible;
    }
    QFont base(double more = 0, bool bold = false) const
    {
        QFont f = m_base;
        f.setPointSizeF(m_base.pointSizeF() + more);
        f.setBold(bold);
        return f;
    }

    // A text across the whole width, wrapped; returns it for styling.
    ReportElement &line(Band &band, const QString &name, const QString &text, const QFont &font,
                        Qt::Alignment align = Qt::AlignLeft)
    {
        ReportElement e;
        e.name = name;
        e.text = text;
        e.font = font;
        e.left = 0;
        e.top = m_y;
        e.width = m_width;
        // Height is measured wrapped at the full width; 0.4 mm separates each line from the next.
        e.height = wrappedHeightMm(font, text, m_width);
        e.wordWrap = true;
        e.alignment = align | Qt::AlignTop;
        e.direction = hasArabic(text) ? Qt::RightToLeft : Qt::LeftToRight;
        m_y += e.height + 0.4;
        return band.add(e);
    }

    // A caption at the start of the line and a value at its end; a caption
    // too long for the room left wraps.
    void pair(Band &band, const QString &name, const QString &caption, const QString &value,
              const QFont &font)
    {
        // E.g. a width of 72 and a value measuring 20 mm give the value 20.5 mm at the right and
        // the caption 50.5 mm. The caption is never narrower than 10 mm.
        const double valueWidth = value.isEmpty() ? 0 : textWidthMm(font, value) + 0.5;
        const double captionWidth = std::max(10.0, m_width - valueWidth - 1);
        ReportElement c;
        c.name = name + QStringLiteral("Cap");
        c.text = caption;
        c.font = font;
        c.top = m_y;
        c.width = captionWidth;
        c.height = wrappedHeightMm(font, caption, captionWidth);
        c.wordWrap = true;
        c.direction = hasArabic(caption) ? Qt::RightToLeft : Qt::LeftToRight;
        band.add(c);
        ReportElement v;
        v.name = name;
        v.text = value;
        v.font = font;
        v.top = m_y;
        v.left = m_width - valueWidth;
        v.width = valueWidth;
        v.height = lineHeightMm(font);
        v.alignment = Qt::AlignRight | Qt::AlignTop;
        band.add(v);
        // The next line starts under the taller of the two, which is the caption when it wraps.
        m_y += std::max(c.height, v.height) + 0.4;
    }

    void rule(Band &band, const QString &name)
    {
        ReportElement e;
        e.name = name;
        e.kind = ElementKind::Line;
        e.top = m_y + 0.6;
        e.width = m_width;
        e.penWidth = 0.2;
        band.add(e);
        // Each rule takes 1.4 mm, with the line drawn 0.6 mm down.
        m_y += 1.4;
    }

    void header(Band &band)
    {
        m_y = 0;
        const ReportElement *logo = source("PrintFormImage1");
        // The logo is taken only if it prints and has a width. It is scaled into the printable
        // width and 14 mm of height, keeping its proportions, and centred.
        if (logo && logo->visible && !logo->picture.isNull() && logo->width > 0) {
            const double h = 14;
            const QSizeF size =
                QSizeF(logo->picture.size()).scaled(m_width, h, Qt::KeepAspectRatio);
            ReportElement e = *logo;
            e.name = QStringLiteral("RcLogo");
            e.left = (m_width - size.width()) / 2;
            e.top = m_y;
            e.width = size.width();
            e.height = size.height();
            band.add(e);
            m_y += size.height() + 1;
        }
        // Both company names always print.
        for (const char *name : {"ArCompNamePrint", "EnCompNamePrint"}) {
            const QString text = printed(name);
            if (!text.isEmpty())
                line(band, QStringLiteral("Rc") + QString::fromLatin1(name), text, base(3, true),
                     Qt::AlignHCenter);
        }
        // The header texts as "Print Header" shows them: the Arabic ones too
        // in the Arabic interface.
        QStringList texts;
        // Arabic header lines come before the English ones. Blank lines are skipped, and the
        // RcHead numbers count only the lines that print.
        if (m_arabic)
            for (const char *name : {"lna1", "lna2", "lna3", "lna4", "lna7"})
                texts << printed(name);
        for (const char *name : {"LN1", "LN2", "LN3", "LN4", "Ln7"})
            texts << printed(name);
        int k = 0;
        for (const QString &text : std::as_const(texts))
            if (!text.isEmpty())
                line(band, QStringLiteral("RcHead%1").arg(++k), text, base(), Qt::AlignHCenter);
        const ReportElement *kind = source("CrdLb");
        if (kind && kind->visible && !kind->text.trimmed().isEmpty()) {
            m_y += 0.6;
            ReportElement &title = line(band, QStringLiteral("RcKind"), kind->text.trimmed(),
                                        base(1, true), Qt::AlignHCenter);
            // Colour and background come from the invoice title, so a credit sale keeps its
            // white-on-colour title.
            title.color = kind->color;
            title.background = kind->background;
        }
        rule(band, QStringLiteral("RcHeadRule"));
        // number and date, the customer, the user
        // the number's caption follows its show flag, the number always prints
        const bool reference = printed("ln12") == u"Ref.";
        // A hidden ln12 drops the caption. "Ref.", as the price list sets, picks the reference
        // caption; anything else picks the number caption.
        const QString number = !shown("ln12") ? QString()
            : m_arabic                        ? (reference ? s("مرجع: ") : s("رقم: "))
                       : (reference ? QStringLiteral("Ref.: ") : QStringLiteral("No.: "));
        QString date = printed("DatQR");
        // Replaces the "Date: " prefix onePrint may add; 6 is its length.
        if (m_arabic && date.startsWith(QStringLiteral("Date: ")))
            date = s("التاريخ: ") + date.mid(6);
        pair(band, QStringLiteral("RcDate"), number + printed("InvQR"), date, base());
        const QString customer = printed("compqr");
        if (!customer.isEmpty()) {
            // The customer caption follows the layout's QRLabel3 flag, while the name itself
            // always prints.
            const QString caption = !shown("QRLabel3") ? QString()
                : m_arabic                             ? s("السيد /السادة: ")
                                                       : QStringLiteral("Mr./M/s. ");
            line(band, QStringLiteral("RcCustomer"), caption + customer, base());
        }
        const QString user = printed("UserQR");
        if (!user.isEmpty()) {
            QString name = user;
            if (m_arabic && name.startsWith(QStringLiteral("User: ")))
                name = s("المستخدم: ") + name.mid(6);
            line(band, QStringLiteral("RcUser"), name, base());
        }
        band.height = m_y + 0.6;
    }

    void title(Band &band)
    {
        m_y = 0;
        rule(band, QStringLiteral("RcTitleTop"));
        pair(band, QStringLiteral("RcAmountTitle"), m_arabic ? s("الصنف") : QStringLiteral("Item"),
             m_arabic ? s("المبلغ") : QStringLiteral("Amount"), base(0, true));
        rule(band, QStringLiteral("RcTitleBottom"));
        band.height = m_y;
    }

    // Defines three fields that each row fills only in part: a text row fills RcText and a figures
    // row fills RcQtyRate and RcAmount. Quantity and rate take the left 62% from 2 mm in, and the
    // amount takes the right 38%.
    void detail(Band &band)
    {
        const QFont font = base();
        const double row = lineHeightMm(font) + 0.6;
        band.height = row;
        ReportElement text;
        text.name = QStringLiteral("RcText");
        text.field = QStringLiteral("RcText");
        text.font = font;
        text.width = m_width;
        text.height = row;
        text.wordWrap = true;
        text.direction = m_arabic ? Qt::RightToLeft : Qt::LeftToRight;
        band.add(text);
        ReportElement quantity = text;
        quantity.name = quantity.field = QStringLiteral("RcQtyRate");
        quantity.left = 2;
        quantity.width = m_width * 0.62 - 2;
        quantity.wordWrap = false;
        quantity.direction = Qt::LeftToRight;
        band.add(quantity);
        ReportElement amount = quantity;
        amount.name = amount.field = QStringLiteral("RcAmount");
        amount.left = m_width * 0.62;
        amount.width = m_width * 0.38;
        amount.alignment = Qt::AlignRight | Qt::AlignTop;
        band.add(amount);
    }

    // Static; it uses only the invoice rows. The description falls back to the item code when
    // blank. E.g. Quantity "2.000" and Rate1 "5.00" give "2.000 x 5.00". A non-empty note adds a
    // third row.
    static QList<Row> rows(const QList<Row> &lines)
    {
        QList<Row> out;
        for (const Row &l : lines) {
            const QString description = l.value(QStringLiteral("Description")).trimmed();
            out << Row{{QStringLiteral("RcText"),
                        description.isEmpty() ? l.value(QStringLiteral("ItemCode")) : description}};
            out << Row{{QStringLiteral("RcQtyRate"),
                        l.value(QStringLiteral("Quantity")) + QStringLiteral(" x ")
                            + l.value(QStringLiteral("Rate1"))},
                       {QStringLiteral("RcAmount"), l.value(QStringLiteral("Amount1"))}};
            const QString note = l.value(QStringLiteral("Note")).trimmed();
            if (!note.isEmpty())
                out << Row{{QStringLiteral("RcText"), note}};
        }
        return out;
    }

    void footer(Band &band, const PrintSale::DiscountLines &discount)
    {
        m_y = 0;
        rule(band, QStringLiteral("RcCloseRule"));
        // The discount pairs sit between the closing rule and the total, as the page puts its
        // block above the total strip.
        if (discount.shown) {
            pair(band, QStringLiteral("RcDiscTotal"), discount.totalCaption, discount.total,
                 base());
            pair(band, QStringLiteral("RcDiscount"), discount.caption + u' ' + discount.percent,
                 discount.amount, base());
        }
        pair(band, QStringLiteral("RcTotal"),
             m_arabic ? s("المبلغ الإجمالي") : QStringLiteral("T. Amount"), printed("dAMQR"),
             base(3, true));
        // The words print in each language that is visible and not white, so the English interface
        // skips the Arabic words.
        for (const char *name : {"cAMQR", "cAMQR1"}) {
            const QString words = printed(name);
            if (!words.isEmpty())
                line(band, QStringLiteral("Rc") + QString::fromLatin1(name), words, base(0, true));
        }
        band.height = m_y + 3;
    }

    // An Arabic receipt is the mirror image: each element's place and
    // alignment swap sides.
    void mirror(Report &r) const
    {
        if (!m_arabic)
            return;
        for (Band *b : r.bands())
            for (ReportElement &e : b->elements) {
                // E.g. at a width of 72, an element at 0 with width 43 moves to 29. Right
                // alignment becomes left, left or unset becomes right, and centred stays.
                e.left = m_width - e.left - e.width;
                const Qt::Alignment h = e.alignment & Qt::AlignHorizontal_Mask;
                const Qt::Alignment v = e.alignment & Qt::AlignVertical_Mask;
                if (h & Qt::AlignRight)
                    e.alignment = Qt::AlignLeft | v;
                else if (!(h & Qt::AlignHCenter))
                    e.alignment = Qt::AlignRight | v;
            }
    }

private:
    const Report &m_invoice;
    double m_width;
    bool m_arabic;
    QFont m_base;
    double m_y = 0;
};

} // namespace

double printableWidth(double paperWidth)
{
    // Margins total 8 mm on paper of 70 mm and wider and 10 mm otherwise; 80 gives 72 and 58 gives
    // 48.
    return paperWidth >= 70 ? paperWidth - 8 : paperWidth - 10;
}

Report build(const Report &invoice, double paperWidth, bool isArabic,
             const PrintSale::DiscountLines &discount)
{
    const double width = printableWidth(paperWidth);
    Builder b(invoice, width, isArabic);
    Report r;
    r.title = invoice.title;
    r.page.width = paperWidth;
    // Equal side margins centre the printable width on the paper.
    r.page.left = r.page.right = (paperWidth - width) / 2;
    r.page.top = 2;
    r.page.bottom = 2;
    r.page.fitToContent = true;
    r.continuous = true;
    r.closeBand.visible = false;
    b.header(r.pageHeader);
    b.title(r.titleBand);
    b.detail(r.detail);
    r.rows = Builder::rows(invoice.rows);
    b.footer(r.pageFooter, discount);
    // Mirroring runs once, after every band exists, so each element is flipped exactly once.
    b.mirror(r);
    // The page is as tall as the bands' content, measured after every band is filled.
    r.page.height = r.contentHeight();
    return r;
}

} // namespace ReceiptLayout
