/*
 * Turns a stored trading document into one or two filled invoice reports. load reads the header,
 * the company and user names and the lines. reports picks the kind's captions and calls onePrint
 * once, or twice for a manufacturing document: first the raw materials with their discount, then
 * the products without one. onePrint fills a copy of the page layout from the design's switches
 * and the document, then either hands it to ReceiptLayout for a roll or fits the total strip,
 * discount block and closing characters on the page. route decides where each print goes.
 */
#include "print/PrintSale.h"

#include "core/accounts/Money.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/documents/PrepNotify.h"
#include "print/PrintUnits.h"
#include "print/ReceiptLayout.h"

#include <QRectF>
#include <QSqlQuery>

#include <cmath>

using namespace Print;

namespace PrintSale {

namespace {
// Converts a UTF-8 literal; every caption that contains Arabic text goes through here, while pure
// ASCII captions use QStringLiteral.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// These setters do nothing when the layout has no element of that name, so a layout without one of
// them still prints.
void setText(Report &r, const QString &name, const QString &text)
{
    if (ReportElement *e = r.find(name))
        e->text = text;
}

void setColor(Report &r, const QString &name, const QColor &color)
{
    if (ReportElement *e = r.find(name))
        e->color = color;
}

void setVisible(Report &r, const QString &name, bool visible)
{
    if (ReportElement *e = r.find(name))
        e->visible = visible;
}
} // namespace

// Fields left empty mean the layout keeps its own text (see onePrint). The inverse title and the
// "*" corner marks are set only for credit sales, and the buyers' signature caption only for
// sales. A purchase returns nullopt, so reports prints nothing for it.
std::optional<KindCaptions> captions(DocKind kind, bool cash, bool isArabic, bool outHalf)
{
    KindCaptions c;
    // In the Arabic interface each caption carries both the English and the Arabic wording in one
    // string; the English interface gets English alone.
    const QString buyers =
        isArabic ? s("Buyers Signatureتوقيع المستلم") : QStringLiteral("Buyers Signature");
    switch (kind) {
    case DocKind::Purchase:
        return std::nullopt;
    case DocKind::Sale:
        if (cash) {
            c.title = isArabic ? s("Cash Invoiceفاتورة نقداً") : QStringLiteral("Cash Invoice");
        } else {
            c.title =
                isArabic ? s("Credit Invoice فاتورة على الحساب") : QStringLiteral("Credit Invoice");
            c.cornerMarks = QStringLiteral("*");
            c.titleInverse = true;
        }
        c.ln33 = buyers;
        break;
    // The price list always sets ln32, to an empty text in English, which clears the layout's
    // footer line instead of leaving it.
    case DocKind::PriceList:
        c.title = isArabic ? s("Price List عرض أسعار") : QStringLiteral("Price List ");
        c.ln12 = QStringLiteral("Ref.");
        c.ln31 = QStringLiteral("Price to be changed without notice/5 days");
        c.ln32 = isArabic ? s("السعر قابل للتعديل خلال 5 أيام دون علم مسبق") : QString();
        c.setLn32 = true;
        break;
    case DocKind::BackToUs:
        c.title =
            isArabic ? s("Back Pay Memo سند صرف للمرتجعات") : QStringLiteral("Back Pay Memo ");
        c.cornerMarks = QStringLiteral("P");
        break;
    case DocKind::BackFromUs:
        c.title =
            isArabic ? s("Back Credit Memo سند قبض مرتجعات") : QStringLiteral("Back Credit Memo ");
        c.cornerMarks = QStringLiteral("C");
        break;
    // outHalf picks the products half; reports asks for it second.
    case DocKind::Manufacturing:
        if (outHalf) {
            c.title =
                isArabic ? s("Ind-Ind Out تصنيع-خرج العملية") : QStringLiteral("Ind-Ind Out ");
            c.cornerMarks = QStringLiteral("IO");
        } else {
            c.title = isArabic ? s("Ind-Ind In تصنيع-دخل العملية") : QStringLiteral("Ind-Ind In ");
            c.cornerMarks = QStringLiteral("II");
        }
        break;
    }
    return c;
}

// Moves a leading "Only " to the end, for each language separately; text without that prefix is
// left alone. E.g. "Only Ten Dollars" becomes "Ten Dollars Only ", with the trailing space.
AmountWords onlyRule(const AmountWords &words, bool keepOnlyFirst)
{
    if (keepOnlyFirst)
        return words;
    AmountWords w = words;
    const QString only = QStringLiteral("Only ");
    if (w.English.startsWith(only))
        w.English = w.English.mid(only.size()) + QStringLiteral(" Only ");
    const QString faqat = s("فقط ");
    if (w.Arabic.startsWith(faqat))
        w.Arabic = w.Arabic.mid(faqat.size()) + s(" فقط ");
    return w;
}

// Only an exact zero gives an empty text. Positive values get "+" and negatives keep their own
// "-". E.g. 2.5 with 3 decimals gives "+2.500 %".
QString discountCaption(double discount, int decimals)
{
    if (discount == 0)
        return {};
    QString text = QString::number(discount, 'f', decimals);
    if (discount > 0)
        text.prepend(u'+');
    return text + QStringLiteral(" %");
}

// Quantities always use three places, whatever the currency decimals. If display gives "0.500", it
// becomes ".500", and "-0.250" becomes "-.250".
QString quantityText(double quantity)
{
    QString text = Money::display(quantity, 3);
    if (text == u"0")
        return text;
    // "#" before the point: no zero in front of it
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}

// Builds one Row per line, keyed by the layout's field names. Rate and amount use the currency
// decimals. withSize false blanks ISize, as for the products half of a manufacturing print.
QList<Row> lineRows(const QList<DocumentLine> &lines, int decimals, bool withSize)
{
    QList<Row> rows;
    int no = 0;
    for (const DocumentLine &l : lines) {
        Row r;
        r.insert(QStringLiteral("No1"), QString::number(++no));
        r.insert(QStringLiteral("ItemCode"), l.ItemCode);
        r.insert(QStringLiteral("Description"), l.Description);
        r.insert(QStringLiteral("ISize"), withSize ? l.ISize : QString());
        r.insert(QStringLiteral("Quantity"), quantityText(l.Quantity));
        r.insert(QStringLiteral("Rate1"), Money::display(l.Rate1, decimals));
        r.insert(QStringLiteral("Amount1"), Money::display(l.Amount1, decimals));
        r.insert(QStringLiteral("Note"), l.Note);
        rows << r;
    }
    return rows;
}

DiscountLines discountLines(double discount, const QList<DocumentLine> &lines, double total,
                            int decimals, bool isArabic)
{
    DiscountLines d;
    if (discount == 0)
        return d;
    d.shown = true;
    // The lines' amounts as they print, added up; the discount is what the
    // printed total differs from them by.
    double sum = 0;
    for (const DocumentLine &l : lines)
        sum += Money::round(l.Amount1, decimals);
    sum = Money::round(sum, decimals);
    // Both sides and the result are rounded, so floating-point residue cannot leave a stray last
    // digit in the printed difference.
    const double difference = Money::round(Money::round(total, decimals) - sum, decimals);
    d.totalCaption = isArabic ? s("Total: المجموع") : QStringLiteral("Total:");
    if (discount < 0)
        d.caption = isArabic ? s("Discount خصم") : QStringLiteral("Discount");
    else
        d.caption = isArabic ? s("Commission عمولة") : QStringLiteral("Commission");
    d.total = Money::display(sum, decimals);
    d.percent = QString::number(std::abs(discount), 'f', decimals) + QStringLiteral(" %");
    d.amount = Money::display(difference, decimals);
    // A negative difference already carries its sign, and zero stays unsigned.
    if (difference > 0)
        d.amount.prepend(u'+');
    return d;
}

namespace {

// Where a text element leaves ink, in mm from its band's top-left.
QRectF inkRect(const ReportElement &e)
{
    // Without a height of its own, the element counts as one line of its font.
    const double h = e.height > 0 ? e.height : lineHeightMm(e.font);
    // A wrapped element may fill its whole box, so the box is its ink. Otherwise the ink is the
    // text's measured width, placed by the alignment.
    if (e.wordWrap)
        return QRectF(e.left, e.top, e.width, h);
    const double w = textWidthMm(e.font, e.text);
    // An autoSize element that is right-aligned grows leftwards, so its ink ends at left + width.
    if (e.autoSize)
        return QRectF((e.alignment & Qt::AlignRight) ? e.left + e.width - w : e.left, e.top, w, h);
    if (e.alignment & Qt::AlignRight)
        return QRectF(e.right() - w, e.top, w, h);
    if (e.alignment & Qt::AlignHCenter)
        return QRectF(e.left + (e.width - w) / 2, e.top, w, h);
    return QRectF(e.left, e.top, w, h);
}

// A single line that would run out of its room gets a smaller font.
void fitWidth(ReportElement &e, double room, double minPoints)
{
    // Steps down half a point at a time until the text fits or the floor is reached. The step is
    // clamped, so the size never drops below minPoints, and text may still be too wide at the
    // floor. E.g. 10 pt with a floor of 8 tries 9.5, 9, 8.5 and 8 at most.
    while (e.font.pointSizeF() > minPoints && textWidthMm(e.font, e.text) > room)
        e.font.setPointSizeF(std::max(minPoints, e.font.pointSizeF() - 0.5));
}

bool shows(const ReportElement *e)
{
    // White text counts as not showing, since it leaves no ink on paper.
    return e && e->visible && !e->text.isEmpty() && e->color != QColor(Qt::white);
}

// The total strip as filled: the figure stays inside its box, the amount
// in words inside the page and out of the box, and no footer text is
// hidden under the box.
void fitTotal(Report &r)
{
    // Returns unchanged when the layout lacks the figure or its box.
    ReportElement *figure = r.find(QStringLiteral("dAMQR"));
    ReportElement *box = r.find(QStringLiteral("QRShape4"));
    if (!figure || !box)
        return;
    // The padding is the figure's current inset in the box, at least 0.5 mm, kept on both sides.
    // E.g. a box at 150 mm, 40 wide, with the figure at 152 leaves 36 mm, and the figure may
    // shrink to 8 pt.
    const double pad = std::max(0.5, figure->left - box->left);
    fitWidth(*figure, box->width - 2 * pad, 8);
    const QRectF boxRect(box->left, box->top, box->width, box->height);
    for (const char *n : {"cAMQR", "cAMQR1"}) {
        ReportElement *words = r.find(QString::fromLatin1(n));
        if (!words || !words->visible || words->text.isEmpty())
            continue;
        if (words->autoSize) {
            // grows leftwards from its right edge: the band's left is the limit
            fitWidth(*words, words->left + words->width, 5);
        } else if (inkRect(*words).intersects(boxRect) && words->left < box->left) {
            // A fixed-width words text that starts left of the box and reaches into it is cut to
            // end 1 mm before the box.
            words->width = box->left - 1 - words->left;
        }
    }
    Band &footer = r.pageFooter;
    // Only visible footer texts named ln3… are checked. Each one the box covers is pushed just
    // below it, and the footer grows so the moved text stays on the band.
    for (ReportElement &e : footer.elements) {
        if (e.kind != ElementKind::Text || &e == figure || !shows(&e))
            continue;
        if (!e.name.startsWith(QStringLiteral("ln3")))
            continue;
        if (!inkRect(e).intersects(boxRect))
            continue;
        e.top = boxRect.bottom() + 0.5;
        footer.height = std::max(footer.height, inkRect(e).bottom() + 0.5);
    }
}

// The discount or commission above the total strip, its amounts under the
// line amounts; the rest of the footer moves down to make room.
void addDiscount(Report &r, const DiscountLines &d)
{
    if (!d.shown)
        return;
    // The discount figures line up under the detail band's amount column.
    const ReportElement *amountColumn = r.detail.find(QStringLiteral("amqr"));
    double left = amountColumn ? amountColumn->left : 0;
    double width = amountColumn ? amountColumn->width : 0;
    if (width <= 0 || left < 0) {
        // no amount column on the paper: under the total figure
        const ReportElement *figure = r.find(QStringLiteral("dAMQR"));
        left = figure ? figure->left : 150;
        width = 25;
    }
    QFont font = amountColumn ? amountColumn->font : defaultFont(8);
    font.setBold(true);
    // Each row is at least 4.4 mm. E.g. a 3.5 mm line height gives 4.1, so the row is 4.4 and the
    // block 9.4.
    const double row = std::max(4.4, lineHeightMm(font) + 0.6);
    const double block = 2 * row + 0.6;
    Band &footer = r.pageFooter;
    // Every existing footer element moves down before the new ones are added, which leaves the
    // block's room at the top of the band, above the total strip.
    for (ReportElement &e : footer.elements)
        e.top += block;
    footer.height += block;

    auto text = [&](const char *name, const QString &value, double x, double w, double top,
                    Qt::Alignment align) {
        ReportElement e = textElement(QString::fromLatin1(name), x, top, value, w, align);
        e.font = font;
        footer.add(e);
    };
    const double gap = 2;
    // The captions are given left minus the gap as their x and no width. The second row's caption
    // moves further left by the percent's measured width and another gap, so it does not meet the
    // percent.
    text("DiscTotalCapQr", d.totalCaption, left - gap, 0, 0.3, Qt::AlignRight);
    text("DiscTotalQr", d.total, left, width, 0.3, Qt::AlignRight);
    const double percentWidth = textWidthMm(font, d.percent);
    text("DiscPercentQr", d.percent, left - gap, 0, 0.3 + row, Qt::AlignRight);
    text("DiscCapQr", d.caption, left - 2 * gap - percentWidth, 0, 0.3 + row, Qt::AlignRight);
    text("DiscAmountQr", d.amount, left, width, 0.3 + row, Qt::AlignRight);
    ReportElement rule;
    rule.name = QStringLiteral("DiscRule");
    rule.kind = ElementKind::Line;
    rule.left = left;
    rule.width = width;
    // The rule runs under the amount column only, at the bottom of the block, beneath the amount
    // taken or added.
    rule.top = block - 0.3;
    footer.add(rule);
}

// Works on a copy of TPrintForm, so the layouts stay untouched between the two halves of a
// manufacturing print.
Report onePrint(const PrintLayouts &layouts, PrintDesign &design, const SaleDocument &doc,
                const SalePrintSettings &settings, const KindCaptions &kind, double total,
                const QList<DocumentLine> &lines, bool withSize)
{
    Report r = layouts.TPrintForm;
    const int decimals = settings.currency.decimals();
    // 2. page length, continuous stationery
    r.page.height = design.pageHeight();
    r.continuous = design.on(QStringLiteral("ConPrintingChk.checked"));
    // Continuous stationery drops the closing band and collapses the logo to zero size;
    // ReceiptLayout reads a zero-width logo as none.
    if (r.continuous) {
        r.closeBand.visible = false;
        if (ReportElement *logo = r.find(QStringLiteral("PrintFormImage1")))
            logo->width = logo->height = 0;
    }
    // 3. amount in words in either language
    setVisible(r, QStringLiteral("cAMQR"), design.on(QStringLiteral("TAmEnChk.Checked")));
    setVisible(r, QStringLiteral("cAMQR1"), design.on(QStringLiteral("TAmArChk.Checked")));
    // 4. margins
    r.page.top = design.topMargin();
    r.page.left = design.leftMargin();
    // 5. the kind's title, corner marks and captions
    ReportElement *title = r.find(QStringLiteral("CrdLb"));
    // The title element is dereferenced directly, so the layout must contain CrdLb.
    title->visible = design.on(QStringLiteral("PrintInvKindChk.Checked"));
    title->text = kind.title;
    if (kind.titleInverse) {
        title->color = Qt::white;
        title->background = printColor();
    }
    setText(r, QStringLiteral("LnSt1"), kind.cornerMarks);
    setText(r, QStringLiteral("LnSt2"), kind.cornerMarks);
    // Empty captions leave the layout's text. ln32 follows setLn32 instead, so that the price list
    // can clear it.
    if (!kind.ln12.isEmpty())
        setText(r, QStringLiteral("ln12"), kind.ln12);
    if (!kind.ln31.isEmpty())
        setText(r, QStringLiteral("ln31"), kind.ln31);
    if (kind.setLn32)
        setText(r, QStringLiteral("ln32"), kind.ln32);
    if (!kind.ln33.isEmpty())
        setText(r, QStringLiteral("ln33"), kind.ln33);
    // 6. headings in the print colour; the English interface hides every
    // Arabic caption
    const QColor arabic = settings.isArabic ? printColor() : QColor(Qt::white);
    for (ReportElement &e : r.titleBand.elements) {
        e.color = printColor();
        if (e.name.endsWith(QStringLiteral("TitleAr")))
            e.color = arabic;
    }
    for (const char *n : {"ArTotalAmLbQr", "QRLabel17", "cAMQR1"})
        setColor(r, QString::fromLatin1(n), arabic);
    // 8. - 10. the particulars
    setText(r, QStringLiteral("compqr"), doc.AName);
    setText(r, QStringLiteral("DiscountQRLB"), discountCaption(doc.Discount, decimals));
    setText(r, QStringLiteral("InvQR"), QString::number(doc.InvID));
    setText(r, QStringLiteral("UserQR"), QStringLiteral("User: ") + doc.UName);
    // E.g. "Cash Invoice 1024"; the receipt copies this title.
    r.title = kind.title + u' ' + QString::number(doc.InvID);
    const QString date = doc.Date1.date().toString(QStringLiteral("dd/MM/yyyy"));
    setText(r, QStringLiteral("DatQR"),
            design.on(QStringLiteral("DateChk.Checked")) ? QStringLiteral("Date: ") + date : date);
    // 11. the total in figures and in words
    const QString figure = Money::display(total, decimals);
    setText(r, QStringLiteral("dAMQR"), figure);
    const AmountWords words = onlyRule(AmountInWords(figure, settings.currency),
                                       design.on(QStringLiteral("OnlyFirstChk.Checked")));
    setText(r, QStringLiteral("cAMQR"), words.English);
    setText(r, QStringLiteral("cAMQR1"), words.Arabic);
    // 12. the lines
    r.rows = lineRows(lines, decimals, withSize);
    // the products' half of a manufacturing document has no discount
    const DiscountLines discount =
        discountLines(withSize ? doc.Discount : 0, lines, total, decimals, settings.isArabic);

    // A receipt roll has its own narrow layout, filled from this one.
    if (settings.paper != InvoicePaper::Page)
        return ReceiptLayout::build(r, settings.paper == InvoicePaper::Roll58 ? 58 : 80,
                                    settings.isArabic, discount);
    // The total is fitted before the discount is added: addDiscount shifts the whole footer
    // together, so the box and the texts already checked against it keep their places relative to
    // each other.
    fitTotal(r);
    addDiscount(r, discount);
    // The closing characters stop at the paper's edge.
    if (ReportElement *close = r.find(QStringLiteral("CloseInvLb"))) {
        // The room runs from the element's left to the paper's right edge, less the left margin.
        // Characters come off the end until the text fits, but one always stays.
        const double room = r.page.width - r.page.left - close->left;
        while (close->text.size() > 1 && textWidthMm(close->font, close->text) > room)
            close->text.chop(1);
    }
    return r;
}

} // namespace

QList<Report> reports(const PrintLayouts &layouts, PrintDesign &design, const SaleDocument &doc,
                      const SalePrintSettings &settings)
{
    QList<Report> out;
    // A purchase has no captions and yields an empty list.
    const std::optional<KindCaptions> first = captions(doc.kind, doc.Cash, settings.isArabic);
    if (!first)
        return out;
    // The raw materials print first, with TotalAmount and the discount, then the products, with
    // outTotal and without item sizes.
    out << onePrint(layouts, design, doc, settings, *first, doc.TotalAmount, doc.lines, true);
    if (doc.kind == DocKind::Manufacturing) {
        const std::optional<KindCaptions> second =
            captions(doc.kind, doc.Cash, settings.isArabic, true);
        out << onePrint(layouts, design, doc, settings, *second, doc.outTotal, doc.outLines, false);
    }
    return out;
}

// A missing header returns nullopt and, when asked, copies the data layer's last error text.
std::optional<SaleDocument> load(TDataFormSQL &data, DocKind kind, int invId, QString *error)
{
    Documents documents(data, kind);
    const std::optional<DocumentHeader> header = documents.header(invId);
    if (!header) {
        if (error)
            *error = data.lastErrorText();
        return std::nullopt;
    }
    SaleDocument doc;
    doc.kind = kind;
    doc.Cash = header->Cash;
    doc.InvID = header->InvID;
    doc.Date1 = header->Date1;
    doc.Discount = header->Discount;
    doc.TotalAmount = header->TotalAmount;
    bool ok = false;
    // The names come from a second query on the kind's header table; the table name is quoted by
    // the dialect and the number is bound as a parameter.
    QSqlQuery names = data.exec(
        QStringLiteral(R"(SELECT A."AName", U."UName" FROM %1 I LEFT JOIN "Address" A ON )"
                       R"(A."ID" = I."CompanyID" LEFT JOIN "Users" U ON U."UID" = I."UID" )"
                       R"(WHERE I."InvID" = ?)")
            .arg(SqlDialect::quote(documents.kind().headerTable)),
        {invId}, &ok);
    // If that query fails or finds no row, the names stay empty but the document still loads.
    if (ok && names.next()) {
        doc.AName = names.value(0).toString().trimmed();
        doc.UName = names.value(1).toString().trimmed();
    }
    doc.lines = documents.lines(invId);
    // Only manufacturing reads the products' lines and their total.
    if (kind == DocKind::Manufacturing) {
        doc.outLines = documents.lines(invId, true);
        doc.outTotal = documents.productsTotal(invId);
    }
    return doc;
}

bool notifyWorkstations(TDataFormSQL &data)
{
    return PrepNotify::post(data);
}

Route route(bool previewOption, bool pointOfSalePage, bool secondHalf)
{
    // E.g. with preview off, the point-of-sale page prints the first half directly and the second
    // half through the dialog.
    if (previewOption)
        return Route::Preview;
    if (pointOfSalePage && !secondHalf)
        return Route::DocumentPrinter;
    return Route::PrintDialog;
}

} // namespace PrintSale
