// The print design: its values before any option, the two presets, the
// options round trip, and how applying it places the invoice layout.

#include "core/shell/Options.h"
#include "print/PrintDesign.h"
#include "print/PrintLayouts.h"
#include "print/PrintSale.h"
#include "print/PrintUnits.h"
#include "print/ReportRenderer.h"

#include <QtTest>

using namespace Print;

class TestPrintDesign : public QObject
{
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void presetsLeaveDashesAlone();
    void optionsRoundTrip();
    void designNeverLaidOutLoadsThePlacedOne();
    void EdToLnThenlnToEdRoundTrips();
    void lnToEdDiscardsTextsNotApplied();
    void standardPlacesTheInvoice();
    void ostrelHidesWhatFallsOffThePage();
    void printHeaderAndLogo();
    void onlyRule_data();
    void onlyRule();
    void discountAndQuantityTexts();
    void kindCaptions_data();
    void kindCaptions();
    void englishHidesArabicCaptions();
    void totalBoxCoversNoCaption_data();
    void totalBoxCoversNoCaption();
    void rollPaperIsANarrowReceipt_data();
    void rollPaperIsANarrowReceipt();
    void continuousStationery();
    void invoicePages_data();
    void invoicePages();
};

namespace {

// Converts layout units to millimetres through PrintUnits, so expectations can be written in the
// units the layout uses and still compare against element positions, which are in millimetres.
double u(int units)
{
    return PrintUnits::unitsToMm(units);
}

// Looks an element up by name in a report and returns a reference; a missing name stops the whole
// test run through qFatal rather than failing one check, so callers can read fields without a null
// check.
const ReportElement &el(const Report &r, const char *name)
{
    const ReportElement *e = r.find(QString::fromLatin1(name));
    if (!e)
        qFatal("no element %s", name);
    return *e;
}

// Builds fresh layouts with PrintLayouts::make and pushes the design into them with EdToLn; each
// call starts from untouched layouts, so no earlier test's changes leak in.
PrintLayouts applied(const PrintDesign &d)
{
    PrintLayouts l = PrintLayouts::make();
    PrintDesignApply::EdToLn(d, l);
    return l;
}

// One sale with a single line whose amount is quantity times rate (2 × 617.25 = 1234.5), matching
// TotalAmount, so printed figures such as "1,234.50" and "2.000 x 617.25" can be predicted.
SaleDocument sale()
{
    SaleDocument doc;
    doc.kind = DocKind::Sale;
    doc.InvID = 7;
    doc.AName = QStringLiteral("Hamad Stores");
    doc.Date1 = QDateTime(QDate(2026, 5, 1), QTime(10, 0));
    doc.UName = QStringLiteral("boss");
    doc.TotalAmount = 1234.5;
    DocumentLine line;
    line.ItemCode = QStringLiteral("A1");
    line.Description = QStringLiteral("Soap");
    line.ISize = QStringLiteral("L");
    line.Quantity = 2;
    line.Rate1 = 617.25;
    line.Amount1 = 1234.5;
    doc.lines << line;
    return doc;
}

} // namespace

// Each table row holds an option name and its expected value after the initial design, the
// standard preset and the Ostrel preset, in that order.
void TestPrintDesign::presets_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Initial, Standard, Ostrel (empty: the preset leaves the value alone)
    const QList<QStringList> table{
        {"InvNoChk.Checked", "True", "True", "False"},
        {"InvNoLeftEd.text", "23", "23", "20"},
        {"InvNoTopEd.text", "49", "49", "27"},
        {"CNameChk.Checked", "True", "True", "False"},
        {"CNameLeftEd.text", "64", "64", "155"},
        {"CNameTopEd.text", "49", "49", "33"},
        {"CNameWEd.text", "100", "100", "33"},
        {"DateLeftEd.text", "154", "154", "155"},
        {"DateTopEd.text", "49", "49", "27"},
        {"TelChk.Checked", "False", "False", "False"},
        {"TelLeftEd.text", "23", "23", "-50"},
        {"Extra1LeftEd.text", "524", "524", "173"},
        {"Extra1TopEd.text", "167", "167", "207"},
        {"Extra2Chk.Checked", "False", "False", "True"},
        {"Extra2LeftEd.text", "0", "0", "95"},
        {"Extra2TopEd.text", "0", "0", "32"},
        {"Extra2TextEd.text", "", "", "Tel 04 555 1234"},
        {"Extra3Chk.Checked", "False", "False", "False"},
        {"AddressLeftEd.text", "0", "0", "-50"},
        {"PageNoLeftEd.text", "155", "155", "145"},
        {"PageNoTopEd.text", "40", "40", "17"},
        {"UserChk.Checked", "True", "", "True"},
        {"UserLeftEd.text", "23", "23", "23"},
        {"UserTopEd.text", "17", "17", "17"},
        {"NoLeftEd.text", "3", "3", "7"},
        {"NoLeftEd1.text", "7", "7", "10"},
        {"CodeLeftEd.text", "11", "11", "-50"},
        {"CodeLeftEd1.text", "32", "32", "0"},
        {"DesLeftEd1.text", "45", "45", "85"},
        {"SizeLeftEd.text", "90", "90", "-50"},
        {"QtyLeftEd.text", "117", "117", "115"},
        {"RateLeftEd1.text", "15", "15", "20"},
        {"AmountLeftEd.text", "155", "155", "173"},
        {"NoteLeftEd.text", "175", "175", "-50"},
        {"NoteLeftEd1.text", "40", "40", "0"},
        {"HPage.Value", "297", "297", "255"},
        {"FLaineTopEd.text", "60", "60", "63"},
        {"TMarginEd.text", "0", "0", "20"},
        {"LMarginEd.text", "0", "0", "1"},
        {"PrintHeaderChk.checked", "True", "True", "False"},
        {"ArabicCompNameLeft.Value", "0", "0", "15"},
        {"EngCompNameLeft.Value", "0", "0", "8"},
        {"EngCompNameTop.Value", "0", "0", "-5"},
        {"TitleChk.Checked", "True", "True", "False"},
        {"ShadowTAmount.Checked", "True", "True", "True"},
        {"TAmountTopEd.text", "0", "0", "10"},
        {"TAmAutoChk.Checked", "True", "True", "False"},
        {"TAmEnChk.Checked", "True", "True", "True"},
        {"TAmArChk.Checked", "True", "True", "False"},
        {"TAmLeftEd.text", "2", "", "38"},
        {"TAmTopEd.text", "0", "", "0"},
        {"TAmWidthEd.text", "120", "", "95"},
        {"TAmHEd.text", "4", "", "15"},
        {"TAmTopEd1.text", "4", "", ""},
        {"OnlyFirstChk.Checked", "False", "False", "False"},
        {"PrintInvKindChk.Checked", "True", "", ""},
        {"ConPrintingChk.checked", "False", "", ""},
        {"RRChk.checked", "True", "", ""},
        {"ed1.text", "Tel: ", "", ""},
        {"ed3.text", "P.O.Box", "", ""},
        {"ed7.text", "E-Mail:", "", ""},
        {"edA1.text", QString::fromUtf8("هاتف "), "", ""},
        {"edA7.text", QString::fromUtf8("موقع الانترنت"), "", ""},
        {"ed32.text", QString::fromUtf8("توقيع المستلم"), "", ""},
        {"ed33.text", "Name/Sign", "", ""},
        {"ed37.text", QString::fromUtf8("توقيع البائع"), "", ""},
        {"CloseCharEd.text", QString(66, u'='), "", ""},
    };
    // A row is added for the initial design always, and for a preset only when its column is
    // non-empty; for example "UserChk.Checked" gives rows for initial and ostrel but none for
    // standard.
    const char *presets[] = {"initial", "standard", "ostrel"};
    for (const QStringList &row : table)
        for (int p = 0; p < 3; ++p)
            if (p == 0 || !row[p + 1].isEmpty())
                QTest::addRow("%s %s", presets[p], qPrintable(row[0]))
                    << presets[p] << row[0] << row[p + 1];
}

// Every case starts from PrintDesign::initial and then applies at most one preset, so a preset
// column is checked against the values it sets on top of the initial design.
void TestPrintDesign::presets()
{
    QFETCH(QString, preset);
    QFETCH(QString, name);
    QFETCH(QString, value);
    PrintDesign d = PrintDesign::initial();
    // The Ostrel preset gets the same telephone text that the table expects in
    // "Extra2TextEd.text".
    if (preset == u"standard")
        d.loadDefault();
    else if (preset == u"ostrel")
        d.loadDefaultOstrel(QStringLiteral("Tel 04 555 1234"));
    QCOMPARE(d.text(name), value);
}

// Values the standard preset does not set (empty cells in its column) must survive loadDefault
// even after they were changed, here the user flag, the total's left edge and the close
// characters.
void TestPrintDesign::presetsLeaveDashesAlone()
{
    // The company name given to initial() is expected in "ed5.text" after the preset as well.
    PrintDesign d = PrintDesign::initial(QStringLiteral("Main Company"));
    d.setOn("UserChk.Checked", false);
    d.setText("TAmLeftEd.text", "12");
    d.setText("CloseCharEd.text", "--");
    d.loadDefault();
    QCOMPARE(d.text("UserChk.Checked"), QStringLiteral("False"));
    QCOMPARE(d.text("TAmLeftEd.text"), QStringLiteral("12"));
    QCOMPARE(d.text("CloseCharEd.text"), QStringLiteral("--"));
    QCOMPARE(d.text("ed5.text"), QStringLiteral("Main Company"));
    // The standard preset also sets the invoice-details font: Times New Roman, 8 point, bold.
    const QFont standard = d.font("InvDetailsLb").font;
    QCOMPARE(standard.families().value(0), QStringLiteral("Times New Roman"));
    QCOMPARE(standard.pointSize(), 8);
    QVERIFY(standard.bold());
    // The Ostrel preset leaves "TAmLeftEd1.text" at its initial value but changes the details font
    // to 12 point bold.
    d.loadDefaultOstrel({});
    QCOMPARE(d.text("TAmLeftEd1.text"), PrintDesign::initial().text("TAmLeftEd1.text"));
    QCOMPARE(d.font("InvDetailsLb").font.pointSize(), 12);
    QVERIFY(d.font("InvDetailsLb").font.bold());
}

// Saves a design into the shared options object and loads it back; resetToDefaults comes first
// because options() is shared by every test in the run.
void TestPrintDesign::optionsRoundTrip()
{
    Options &o = options();
    o.resetToDefaults();
    PrintDesign d = PrintDesign::initial();
    d.loadDefaultOstrel(QStringLiteral("Tel 1"));
    // A font that is both bold and underlined, with a colour, so the saved style and colour keys
    // are both exercised.
    QFont f = DesignFonts::printFont(QStringLiteral("DejaVu Serif"), 14, true);
    f.setUnderline(true);
    d.setFont("ed31", f, QColor(10, 20, 30));
    d.setText("ed1.text", QString::fromUtf8("هاتف: 1234"));
    d.save(o);
    // Saved keys carry a "DesForm." prefix; the upper-case lookup for HPage is expected to find
    // the same key, so the test relies on lookups ignoring case.
    QCOMPARE(o.text("DesForm.InvNoLeftEd.text"), QStringLiteral("20"));
    QCOMPARE(o.text("DESFORM.HPAGE.VALUE"), QStringLiteral("255"));
    // The test expects this style string for a bold, underlined font.
    QCOMPARE(o.text("DesForm.ed31.font.Style"), QStringLiteral("FS:BU"));
    // The colour is packed as red + green × 256 + blue × 65536; here 10 + 5120 + 1966080 =
    // 1971210.
    QCOMPARE(o.text("DesForm.ed31.font.Color"), QString::number(10 + 20 * 256 + 30 * 65536));
    // Every key the design reports through optionKeys must have been written, so that no part of
    // the design is dropped on save.
    for (const QString &key : d.optionKeys())
        QVERIFY2(o.contains(key), qPrintable(key));

    // Loading into a fresh initial design must give back every named text and the font family,
    // size, underline and colour.
    PrintDesign back = PrintDesign::initial();
    back.load(o);
    for (const QString &name : d.names())
        QCOMPARE(back.text(name), d.text(name));
    QCOMPARE(back.font("ed31").font.families().value(0), QStringLiteral("DejaVu Serif"));
    QCOMPARE(back.font("ed31").font.pointSize(), 14);
    QVERIFY(back.font("ed31").font.underline());
    QCOMPARE(back.font("ed31").color, QColor(10, 20, 30));

    // a missing option keeps the value before any option
    o.resetToDefaults();
    // After a reset no option is stored, so load must leave every value, and the whole design,
    // equal to the initial one.
    PrintDesign fresh = PrintDesign::initial();
    fresh.load(o);
    QCOMPARE(fresh.text("HPage.Value"), QStringLiteral("297"));
    QCOMPARE(fresh, PrintDesign::initial());
}

// When the stored positions equal this set exactly, load is expected to discard them and keep the
// initial placement, while stored texts still load.
void TestPrintDesign::designNeverLaidOutLoadsThePlacedOne()
{
    // What databases stored before new ones started with placed elements:
    // header elements and columns beyond the page.
    const QList<std::pair<const char *, const char *>> unplaced{
        {"InvNoLeftEd.text", "77"},   {"InvNoTopEd.text", "167"},    {"DateLeftEd.text", "524"},
        {"NoLeftEd.text", "9"},       {"NoLeftEd1.text", "9"},       {"CodeLeftEd.text", "37"},
        {"CodeLeftEd1.text", "37"},   {"DesLeftEd.text", "150"},     {"DesLeftEd1.text", "150"},
        {"SizeLeftEd.text", "373"},   {"SizeLeftEd1.text", "373"},   {"QtyLeftEd.text", "401"},
        {"QtyLeftEd1.text", "401"},   {"RateLeftEd.text", "450"},    {"RateLeftEd1.text", "450"},
        {"AmountLeftEd.text", "520"}, {"AmountLeftEd1.text", "520"}, {"NoteLeftEd.text", "598"},
        {"NoteLeftEd1.text", "598"},  {"HPage.Value", "290"},        {"FLaineTopEd.text", "190"}};
    Options &o = options();
    o.resetToDefaults();
    // Each name goes through PrintDesign::optionKey, which gives the same key that save writes.
    for (const auto &[name, value] : unplaced)
        o.setText(PrintDesign::optionKey(QString::fromLatin1(name)), QString::fromLatin1(value));
    o.setText(PrintDesign::optionKey("ed1.text"), QStringLiteral("Tel: 04 555 1234"));
    PrintDesign d = PrintDesign::initial();
    d.load(o);
    PrintDesign expected = PrintDesign::initial();
    expected.setText("ed1.text", QStringLiteral("Tel: 04 555 1234")); // texts still load
    QCOMPARE(d, expected);
    // 155 is the initial value of "AmountLeftEd.text", not the stored 520.
    QCOMPARE(d.text("AmountLeftEd.text"), QStringLiteral("155"));

    // one column laid out by hand: the stored design is the user's
    o.setText(PrintDesign::optionKey("AmountLeftEd.text"), QStringLiteral("160"));
    PrintDesign own = PrintDesign::initial();
    own.load(o);
    QCOMPARE(own.text("AmountLeftEd.text"), QStringLiteral("160"));
    QCOMPARE(own.text("DesLeftEd.text"), QStringLiteral("150"));
    QCOMPARE(own.text("HPage.Value"), QStringLiteral("290"));
}

// Texts, fonts, the RRChk flag and a logo go into the layouts with EdToLn and come back with
// lnToEd; the design read back must equal the one applied.
void TestPrintDesign::EdToLnThenlnToEdRoundTrips()
{
    PrintDesign d = PrintDesign::initial(QStringLiteral("Main"), QString::fromUtf8("الرئيسية"));
    d.loadDefault();
    // Distinct English and Arabic texts for the contact lines and the footer lines, so a text that
    // lands on the wrong element shows up in the comparison.
    for (int i = 1; i <= 4; ++i) {
        d.setText(QStringLiteral("ed%1.text").arg(i), QStringLiteral("English %1").arg(i));
        d.setText(QStringLiteral("edA%1.text").arg(i), QString::fromUtf8("عربي %1").arg(i));
    }
    for (int i = 31; i <= 37; ++i)
        d.setText(QStringLiteral("ed%1.text").arg(i), QStringLiteral("Footer %1").arg(i));
    d.setOn("RRChk.checked", false);
    d.setFont("ed1", DesignFonts::printFont("DejaVu Sans", 11, false), QColor(0, 0, 200));
    d.setFont("ed5", DesignFonts::printFont("DejaVu Serif", 20, true));
    d.logo = QImage(4, 4, QImage::Format_RGB32);
    d.logo.fill(Qt::red);
    const PrintLayouts l = applied(d);

    // The design being read back starts from the standard preset, like the applied one, so only
    // what lnToEd brings back decides whether they are equal.
    PrintDesign back = PrintDesign::initial();
    back.loadDefault();
    PrintDesignApply::lnToEd(l, back);
    QCOMPARE(back, d);
    // With RRChk off, the contact line lna1 runs left to right; with it on,
    // standardPlacesTheInvoice expects right to left.
    QCOMPARE(el(l.TPrintForm, "lna1").direction, Qt::LeftToRight);
    QCOMPARE(el(l.TPrintForm1, "lnA3").text, QString::fromUtf8("عربي 3"));
    QCOMPARE(el(l.TPrintForm1, "ln5").text, QStringLiteral("Main"));
    QCOMPARE(el(l.TPrintForm1, "ln37").text, QStringLiteral("Footer 37"));
    // The second form's page height comes from HPage, which is 297 in the standard preset.
    QCOMPARE(l.TPrintForm1.page.height, 297.0);
}

// lnToEd copies texts back from the layouts, so a text typed after the last apply is replaced by
// the applied one, while a position changed after it is kept.
void TestPrintDesign::lnToEdDiscardsTextsNotApplied()
{
    PrintDesign d = PrintDesign::initial();
    const PrintLayouts l = applied(d);
    d.setText("ed2.text", QStringLiteral("typed, not applied"));
    d.setText("InvNoLeftEd.text", QStringLiteral("99"));
    PrintDesignApply::lnToEd(l, d);
    // "Fax: " is the text the initial design applied to ed2.
    QCOMPARE(d.text("ed2.text"), QStringLiteral("Fax: "));
    QCOMPARE(d.text("InvNoLeftEd.text"), QStringLiteral("99")); // positions stay
}

// Applies the standard preset and checks where the invoice number, customer, columns, total and
// company names land in the main form.
void TestPrintDesign::standardPlacesTheInvoice()
{
    PrintDesign d = PrintDesign::initial();
    d.loadDefault();
    const Report r = applied(d).TPrintForm;
    // number and its caption 2 units to its left
    QCOMPARE(el(r, "InvQR").left, u(78));
    QCOMPARE(el(r, "InvQR").top, u(167));
    // The caption's right edge is a computed sum, so it is compared with a small tolerance instead
    // of exactly.
    QVERIFY(qAbs(el(r, "ln12").right() - (u(78) - u(2))) < 1e-9);
    QCOMPARE(el(r, "ln12").top, u(167));
    // customer and captions
    QCOMPARE(el(r, "compqr").left, u(218));
    QCOMPARE(el(r, "compqr").width, u(340));
    // The customer captions sit at fixed offsets from the customer field, 11 and 99 units to the
    // right and 18 units above.
    QCOMPARE(el(r, "QRLabel3").left, u(218 + 11));
    QCOMPARE(el(r, "QRLabel17").left, u(218 + 99));
    QCOMPARE(el(r, "QRLabel3").top, u(167 - 18));
    QCOMPARE(el(r, "PageNoQR").left, u(527 + 30));
    QCOMPARE(el(r, "UserQR").left, u(78));
    // the first line 60 mm below the header's top, after the title band
    QCOMPARE(r.pageHeader.height, u(204));
    QVERIFY(r.titleBand.visible);
    QCOMPARE(r.titleBand.height, 8.2);
    // columns
    QCOMPARE(el(r, "NoQr").left, u(10));
    QCOMPARE(el(r, "dqr").width, u(153));
    QCOMPARE(el(r, "amqr").left, u(527));
    QCOMPARE(el(r, "amqr").alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(el(r, "CloseInvLb").text, QString(66, u'='));
    // total figure, its box and captions
    QCOMPARE(el(r, "dAMQR").left, u(527));
    // The total's box starts 5 units left of the figure, 2 units from the top, and is drawn
    // hatched.
    QCOMPARE(el(r, "QRShape4").left, u(527 - 5));
    QCOMPARE(el(r, "QRShape4").top, u(2));
    QVERIFY(el(r, "QRShape4").hatched);
    // The English total caption ends exactly where the box begins.
    QVERIFY(qAbs(el(r, "TotalAmLbQr").right() - u(527 - 5)) < 1e-9);
    // the (wider) Arabic caption ends where the English one ends
    QVERIFY(qAbs(el(r, "ArTotalAmLbQr").left
                 + textWidthMm(el(r, "ArTotalAmLbQr").font, el(r, "ArTotalAmLbQr").text)
                 - el(r, "TotalAmLbQr").right())
            < 1e-6);
    // The amount in words sizes itself and ends 5 units left of the English caption; its Arabic
    // twin shares the Arabic caption's top.
    QVERIFY(el(r, "cAMQR").autoSize);
    QCOMPARE(el(r, "cAMQR").right(), el(r, "TotalAmLbQr").left - u(5));
    QCOMPARE(el(r, "cAMQR1").top, el(r, "ArTotalAmLbQr").top);
    // company names on their bases; English contact lines left, Arabic right
    QCOMPARE(el(r, "ArCompNamePrint").left, u(160));
    QCOMPARE(el(r, "EnCompNamePrint").top, u(104));
    // The English contact line starts near the left edge and the Arabic one reaches past 180 mm,
    // and both are visible in the standard preset.
    QVERIFY(el(r, "LN1").left < 10 && el(r, "lna1").right() > 180);
    QCOMPARE(el(r, "lna1").direction, Qt::RightToLeft);
    QVERIFY(el(r, "LN1").visible && el(r, "lna1").visible);
}

// The Ostrel preset puts several columns and header fields at -50, which is expected as u(-170)
// with zero width, so they fall off the page and print nothing.
void TestPrintDesign::ostrelHidesWhatFallsOffThePage()
{
    PrintDesign d = PrintDesign::initial();
    d.loadDefaultOstrel(QStringLiteral("Tel 1"));
    PrintLayouts l = applied(d);
    // PrintHeaderChange with an empty logo path applies the print-header setting to the layouts.
    PrintDesignApply::PrintHeaderChange(d, l, {});
    const Report &r = l.TPrintForm;
    for (const char *column : {"cqr", "sqr", "NtQr"}) {
        QCOMPARE(el(r, column).left, u(-170));
        QCOMPARE(el(r, column).width, 0.0);
    }
    QCOMPARE(el(r, "TelQr").left, u(-170));
    QCOMPARE(el(r, "AddressQr").left, u(-170));
    QCOMPARE(el(r, "Extra3QR").left, u(-170));
    // TitleChk is off in Ostrel, so the title band is hidden.
    QVERIFY(!r.titleBand.visible);
    QVERIFY(!el(r, "TotalAmLbQr").visible);
    // English words in a fixed 95 x 15 mm box at 38 mm from the left
    QVERIFY(!el(r, "cAMQR").autoSize);
    QCOMPARE(el(r, "cAMQR").left, u(129));
    QCOMPARE(el(r, "cAMQR").width, u(323));
    QCOMPARE(el(r, "cAMQR").height, u(51));
    QCOMPARE(el(r, "Extra2QR").text, QStringLiteral("Tel 1"));
    // The company names move by the Ostrel offsets: 15 and 8 to the right and -5 upward, expected
    // as 51, 27 and -17 units.
    QCOMPARE(el(r, "ArCompNamePrint").left, u(160 + 51));
    QCOMPARE(el(r, "EnCompNamePrint").left, u(178 + 27));
    QCOMPARE(el(r, "EnCompNamePrint").top, u(104 - 17));
    QCOMPARE(el(r, "dAMQR").top, u(34));
    QVERIFY(!el(r, "LN1").visible);

    // A copy of the design is passed to reports, so anything reports changes in it cannot reach d.
    PrintDesign design = d;
    const QList<Report> printed = PrintSale::reports(l, design, sale(), {});
    QCOMPARE(printed.size(), 1);
    QVERIFY(el(printed[0], "cAMQR").visible);
    // Only the English words print, since TAmArChk is off in Ostrel and the settings are not
    // Arabic.
    QVERIFY(!el(printed[0], "cAMQR1").visible);
    // The page size and margins come from HPage, TMarginEd and LMarginEd of the Ostrel preset:
    // 255, 20 and 1.
    QCOMPARE(printed[0].page.height, 255.0);
    QCOMPARE(printed[0].page.top, 20.0);
    QCOMPARE(printed[0].page.left, 1.0);
}

// Writes a small logo into a temporary directory, which is removed when the test ends, and checks
// that PrintHeaderChange places it in both forms.
void TestPrintDesign::printHeaderAndLogo()
{
    QTemporaryDir dir;
    const QString logoFile = dir.filePath("logo.png");
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QVERIFY(logo.save(logoFile));
    PrintDesign d = PrintDesign::initial();
    PrintLayouts l = applied(d);
    // With the print header on in the initial design, the logo file is read and its picture is 8 ×
    // 8 in both forms.
    QVERIFY(PrintDesignApply::PrintHeaderChange(d, l, logoFile).ok);
    QCOMPARE(el(l.TPrintForm, "PrintFormImage1").picture.size(), QSize(8, 8));
    QCOMPARE(el(l.TPrintForm1, "Image1").picture.size(), QSize(8, 8));
    QVERIFY(el(l.TPrintForm, "ln33").visible);

    // A missing file fails the call, and the error names the file so the user can see which one.
    const PrintDesignApply::Outcome bad =
        PrintDesignApply::PrintHeaderChange(d, l, dir.filePath("none.png"));
    QVERIFY(!bad.ok);
    QVERIFY2(bad.error.contains("none.png"), qPrintable(bad.error));

    // With the print header off the file is not read at all, so a missing path still succeeds.
    d.setOn("PrintHeaderChk.checked", false);
    QVERIFY(PrintDesignApply::PrintHeaderChange(d, l, dir.filePath("none.png"))
                .ok); // not read when off
    // Every header text is hidden and the logo is cleared, but the company names stay visible.
    for (const QString &n : PrintDesignApply::headerTextNames(false))
        QVERIFY2(!el(l.TPrintForm, qPrintable(n)).visible, qPrintable(n));
    QVERIFY(el(l.TPrintForm1, "Image1").picture.isNull());
    QVERIFY(el(l.TPrintForm, "EnCompNamePrint").visible); // company names always print
}

// The English and Arabic amounts in words, whether to keep the leading word, and the expected
// results.
void TestPrintDesign::onlyRule_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("arabic");
    QTest::addColumn<QString>("englishOut");
    QTest::addColumn<QString>("arabicOut");
    const QString faqat = QString::fromUtf8("فقط مائة درهم");
    // When the leading word is moved it goes to the end, followed by a trailing space, in both
    // languages.
    QTest::newRow("moved behind") << false << "Only One Hundred" << faqat << "One Hundred Only "
                                  << QString::fromUtf8("مائة درهم فقط ");
    QTest::newRow("kept in front")
        << true << "Only One Hundred" << faqat << "Only One Hundred" << faqat;
    QTest::newRow("nothing to move") << false << "nothing" << QString::fromUtf8("لا شيء")
                                     << "nothing" << QString::fromUtf8("لا شيء");
}

// PrintSale::onlyRule takes the two amounts in words and the keep flag and returns both rewritten,
// or unchanged when keep is set or there is nothing to move.
void TestPrintDesign::onlyRule()
{
    QFETCH(bool, keep);
    QFETCH(QString, english);
    QFETCH(QString, arabic);
    QFETCH(QString, englishOut);
    QFETCH(QString, arabicOut);
    const AmountWords w = PrintSale::onlyRule({english, arabic}, keep);
    QCOMPARE(w.English, englishOut);
    QCOMPARE(w.Arabic, arabicOut);
}

// The discount caption always carries its sign and the given number of decimals; a zero discount
// gives an empty caption.
void TestPrintDesign::discountAndQuantityTexts()
{
    QCOMPARE(PrintSale::discountCaption(-5, 2), QStringLiteral("-5.00 %"));
    QCOMPARE(PrintSale::discountCaption(5, 2), QStringLiteral("+5.00 %"));
    QCOMPARE(PrintSale::discountCaption(2.5, 3), QStringLiteral("+2.500 %"));
    QCOMPARE(PrintSale::discountCaption(0, 2), QString());
    // Quantities get three decimals and group separators, a leading zero before the point is
    // dropped, and zero prints as a bare "0".
    QCOMPARE(PrintSale::quantityText(1234.5), QStringLiteral("1,234.500"));
    QCOMPARE(PrintSale::quantityText(0.5), QStringLiteral(".500"));
    QCOMPARE(PrintSale::quantityText(-0.25), QStringLiteral("-.250"));
    QCOMPARE(PrintSale::quantityText(0), QStringLiteral("0"));
    // Two copies of the same line give two rows numbered from 1; with these arguments the size
    // column stays empty.
    const QList<Row> rows = PrintSale::lineRows(sale().lines + sale().lines, 2, false);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].value("No1"), QStringLiteral("2"));
    QCOMPARE(rows[0].value("Rate1"), QStringLiteral("617.25"));
    QCOMPARE(rows[0].value("Amount1"), QStringLiteral("1,234.50"));
    QCOMPARE(rows[0].value("ISize"), QString());
}

// Each row gives a document kind as an int, cash or credit, Arabic or not, which half of a
// manufacturing document, and the expected title and corner marks.
void TestPrintDesign::kindCaptions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("cash");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<bool>("outHalf");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("marks");
    auto s = [](const char *t) { return QString::fromUtf8(t); };
    QTest::newRow("cash ar") << 1 << true << true << false << s("Cash Invoiceفاتورة نقداً") << "";
    QTest::newRow("cash en") << 1 << true << false << false << s("Cash Invoice") << "";
    // A credit sale carries "*" as its corner mark; cash sales carry none.
    QTest::newRow("credit ar") << 1 << false << true << false
                               << s("Credit Invoice فاتورة على الحساب") << "*";
    QTest::newRow("credit en") << 1 << false << false << false << s("Credit Invoice") << "*";
    QTest::newRow("price list en") << 2 << true << false << false << s("Price List ") << "";
    QTest::newRow("price list ar") << 2 << true << true << false << s("Price List عرض أسعار") << "";
    QTest::newRow("to us ar") << 3 << true << true << false << s("Back Pay Memo سند صرف للمرتجعات")
                              << "P";
    QTest::newRow("from us en") << 4 << true << false << false << s("Back Credit Memo ") << "C";
    // Kind 5 selects its title and its "II" or "IO" mark from the outHalf flag alone.
    QTest::newRow("ind in ar") << 5 << true << true << false << s("Ind-Ind In تصنيع-دخل العملية")
                               << "II";
    QTest::newRow("ind out ar") << 5 << true << true << true << s("Ind-Ind Out تصنيع-خرج العملية")
                                << "IO";
    QTest::newRow("ind out en") << 5 << true << false << true << s("Ind-Ind Out ") << "IO";
}

// Every listed kind must give captions, and the title is printed inverted only for a credit sale
// (kind 1, not cash).
void TestPrintDesign::kindCaptions()
{
    QFETCH(int, kind);
    QFETCH(bool, cash);
    QFETCH(bool, arabic);
    QFETCH(bool, outHalf);
    QFETCH(QString, title);
    QFETCH(QString, marks);
    const std::optional<KindCaptions> c = PrintSale::captions(DocKind(kind), cash, arabic, outHalf);
    QVERIFY(c);
    QCOMPARE(c->title, title);
    QCOMPARE(c->cornerMarks, marks);
    QCOMPARE(c->titleInverse, kind == 1 && !cash);
    // A purchase has no captions at all; the call uses the default for the fourth argument.
    QVERIFY(!PrintSale::captions(DocKind::Purchase, true, true));
}

// In an English print the Arabic captions are kept but coloured white, so they take no ink; in an
// Arabic print they use the print colour.
void TestPrintDesign::englishHidesArabicCaptions()
{
    PrintDesign d = PrintDesign::initial();
    d.loadDefault();
    const PrintLayouts l = applied(d);
    SaleDocument doc = sale();
    // A price list with a -5 discount, so the price-list footer and the discount caption appear in
    // the report.
    doc.kind = DocKind::PriceList;
    doc.Discount = -5;
    SalePrintSettings english;
    english.currency = Currency::presetUAE();
    const Report en = PrintSale::reports(l, d, doc, english).value(0);
    for (const char *n : {"NoTitleAr", "CodeTitleAr", "SizeTitleAr", "NoteTitleAr", "ArTotalAmLbQr",
                          "QRLabel17", "cAMQR1"})
        QCOMPARE(el(en, n).color, QColor(Qt::white));
    QCOMPARE(el(en, "NoTitleEn").color, printColor());
    // Element texts are filled per print: the number caption becomes "Ref." and the footer gets
    // the price-list notice.
    QCOMPARE(el(en, "ln12").text, QStringLiteral("Ref."));
    QCOMPARE(el(en, "ln31").text, QStringLiteral("Price to be changed without notice/5 days"));
    QCOMPARE(el(en, "ln32").text, QString());
    QCOMPARE(el(en, "DiscountQRLB").text, QStringLiteral("-5.00 %"));
    QCOMPARE(el(en, "dAMQR").text, QStringLiteral("1,234.50"));
    QVERIFY2(el(en, "cAMQR").text.endsWith(" Only "), qPrintable(el(en, "cAMQR").text));
    // The date prints day first with a caption, and the title joins the kind's title and the
    // invoice number.
    QCOMPARE(el(en, "DatQR").text, QStringLiteral("Date: 01/05/2026"));
    QCOMPARE(el(en, "UserQR").text, QStringLiteral("User: boss"));
    QCOMPARE(en.title, QStringLiteral("Price List  7"));
    QCOMPARE(en.rows.size(), 1);
    QCOMPARE(en.rows[0].value("ISize"), QStringLiteral("L"));

    // Copies the English settings and changes only the language, so any difference comes from
    // isArabic.
    SalePrintSettings arabic = english;
    arabic.isArabic = true;
    const Report ar = PrintSale::reports(l, d, doc, arabic).value(0);
    QCOMPARE(el(ar, "NoTitleAr").color, printColor());
    QCOMPARE(el(ar, "cAMQR1").color, printColor());
    QCOMPARE(el(ar, "ln32").text, QString::fromUtf8("السعر قابل للتعديل خلال 5 أيام دون علم مسبق"));

    // a print leaves the applied layout as it was
    QCOMPARE(el(l.TPrintForm, "ln12").text, QString::fromUtf8("No.مسلسل"));
}

// Every preset, in both languages, with a short and a long total, so a long figure is also checked
// against the box.
void TestPrintDesign::totalBoxCoversNoCaption_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<double>("total");
    for (const char *preset : {"initial", "standard", "ostrel"})
        for (bool arabic : {false, true})
            for (double total : {13.5, 1234567.89})
                QTest::addRow("%s %s %.2f", preset, arabic ? "ar" : "en", total)
                    << preset << arabic << total;
}

// The total box with its figure, the captions and the amount in words, the
// footer texts (with "Print Header" on) and the discount lines: nothing
// that prints lies under the box, the figure stays inside it, and the
// words stay on the paper.
void TestPrintDesign::totalBoxCoversNoCaption()
{
    // Turns the print header, title and Arabic words on in every preset and fills all footer
    // texts, so as many elements as possible could meet the box.
    QFETCH(QString, preset);
    QFETCH(bool, arabic);
    QFETCH(double, total);
    PrintDesign d = PrintDesign::initial();
    if (preset == u"standard")
        d.loadDefault();
    else if (preset == u"ostrel")
        d.loadDefaultOstrel(QStringLiteral("Tel 1"));
    d.setOn("PrintHeaderChk.checked", true);
    d.setOn("TitleChk.Checked", true);
    d.setOn("TAmArChk.Checked", true);
    for (int i = 31; i <= 37; ++i)
        d.setText(QStringLiteral("ed%1.text").arg(i), QStringLiteral("Footer text %1").arg(i));
    PrintLayouts l = applied(d);
    PrintDesignApply::PrintHeaderChange(d, l, {});
    SaleDocument doc = sale();
    doc.TotalAmount = total;
    doc.Discount = -5;
    SalePrintSettings settings;
    settings.isArabic = arabic;
    settings.currency = Currency::presetUAE();
    const Report r = PrintSale::reports(l, d, doc, settings).value(0);
    const ReportElement &box = el(r, "QRShape4");
    const QRectF boxRect(box.left, box.top, box.width, box.height);
    // Works out where the text actually lands inside an element: wrapped text fills the whole box;
    // otherwise it is w wide, placed by alignment, e.g. centred text 10 mm wide in a 40 mm element
    // starts 15 mm in.
    auto ink = [](const ReportElement &e) {
        // When no height is set the line height of the font is used.
        const double h = e.height > 0 ? e.height : lineHeightMm(e.font);
        const double w = textWidthMm(e.font, e.text);
        if (e.wordWrap)
            return QRectF(e.left, e.top, e.width, h);
        double left = e.left;
        if (e.autoSize)
            left = (e.alignment & Qt::AlignRight) ? e.left + e.width - w : e.left;
        else if (e.alignment & Qt::AlignRight)
            left = e.right() - w;
        else if (e.alignment & Qt::AlignHCenter)
            left = e.left + (e.width - w) / 2;
        return QRectF(left, e.top, w, h);
    };
    // Texts that are hidden, empty or white print nothing and are skipped.
    int checked = 0;
    for (const ReportElement &e : r.pageFooter.elements) {
        if (e.kind != ElementKind::Text || !e.visible || e.text.isEmpty()
            || e.color == QColor(Qt::white))
            continue;
        const QRectF rect = ink(e);
        // Positions are measured from the left margin, so -page.left is the paper's edge.
        QVERIFY2(rect.left() >= -r.page.left - 1e-6, qPrintable(e.name + " off the paper"));
        // The total figure is the one text meant to be inside the box; it must fit in its width
        // and is left out of the count.
        if (e.name == u"dAMQR") {
            QVERIFY2(rect.left() >= boxRect.left() && rect.right() <= boxRect.right(),
                     qPrintable(QStringLiteral("the figure %1 leaves its box").arg(e.text)));
            continue;
        }
        QVERIFY2(!rect.intersects(boxRect), qPrintable(e.name + " under the total box"));
        ++checked;
    }
    QVERIFY(checked >= 8); // footer texts, discount lines, words
}

// Each roll paper in both languages with its expected page width in millimetres.
void TestPrintDesign::rollPaperIsANarrowReceipt_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<double>("width");
    QTest::newRow("80 en") << int(InvoicePaper::Roll80) << false << 80.0;
    QTest::newRow("80 ar") << int(InvoicePaper::Roll80) << true << 80.0;
    QTest::newRow("58 en") << int(InvoicePaper::Roll58) << false << 58.0;
    QTest::newRow("58 ar") << int(InvoicePaper::Roll58) << true << 58.0;
}

// Prints the sample sale on roll paper and checks it becomes one narrow, continuous receipt that
// fits its content.
void TestPrintDesign::rollPaperIsANarrowReceipt()
{
    QFETCH(int, paper);
    QFETCH(bool, arabic);
    QFETCH(double, width);
    PrintDesign d = PrintDesign::initial();
    d.loadDefault();
    PrintLayouts l = applied(d);
    PrintDesignApply::PrintHeaderChange(d, l, {});
    SalePrintSettings roll;
    roll.paper = InvoicePaper(paper);
    roll.isArabic = arabic;
    roll.currency = Currency::presetUAE();
    const Report r = PrintSale::reports(l, d, sale(), roll).value(0);
    QCOMPARE(r.page.width, width);
    // A continuous page sized to fit its content paginates to a single page whatever the number of
    // lines.
    QVERIFY(r.page.fitToContent && r.continuous);
    QCOMPARE(ReportRenderer::paginate(r).size(), 1);
    // every element inside the printable width
    for (const Band *b : r.bands())
        for (const ReportElement &e : b->elements) {
            // No element may reach outside the printable width, and single-line text may overflow
            // its element by at most 0.6 mm.
            QVERIFY2(e.left >= -1e-6 && e.right() <= r.page.printableWidth() + 1e-6,
                     qPrintable(e.name));
            if (e.kind == ElementKind::Text && !e.wordWrap && !e.text.isEmpty())
                QVERIFY2(textWidthMm(e.font, e.text) <= e.width + 0.6, qPrintable(e.name));
        }
    QVERIFY(r.pageElements.isEmpty());
    // a line: its description, then quantity x rate and the amount
    QCOMPARE(r.rows.size(), 2);
    QCOMPARE(r.rows[0].value("RcText"), QStringLiteral("Soap"));
    QCOMPARE(r.rows[1].value("RcQtyRate"), QStringLiteral("2.000 x 617.25"));
    QCOMPARE(r.rows[1].value("RcAmount"), QStringLiteral("1,234.50"));
    QCOMPARE(el(r, "RcTotal").text, QStringLiteral("1,234.50"));
    QVERIFY(el(r, "RccAMQR").text.startsWith("One Thousand"));
    // The Arabic words exist only in an Arabic receipt, and then the captions sit right of the
    // figures.
    QCOMPARE(r.find("RccAMQR1") != nullptr, arabic);
    // an Arabic receipt puts the captions on the right
    const ReportElement &caption = el(r, "RcTotalCap");
    QCOMPARE(caption.right() > el(r, "RcTotal").right(), arabic);
}

// The flag is set after the layouts were applied, so the report must read continuous printing from
// the design at print time.
void TestPrintDesign::continuousStationery()
{
    PrintDesign d = PrintDesign::initial();
    d.loadDefault();
    const PrintLayouts l = applied(d);
    SalePrintSettings normal;
    d.setOn("ConPrintingChk.checked", true);
    const Report c = PrintSale::reports(l, d, sale(), normal).value(0);
    // Continuous stationery hides the closing band and gives the logo image no width.
    QVERIFY(c.continuous && !c.closeBand.visible);
    QCOMPARE(el(c, "PrintFormImage1").width, 0.0);
}

// Lines in the invoice, the pages expected and, per page, whether the header and footer appear, as
// a string of 1s and 0s.
void TestPrintDesign::invoicePages_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("headers");
    QTest::addColumn<QString>("footers");
    // standard page: 297 - 25 bottom margin, 60 header, 26.2 footer: 40 lines on the first page
    QTest::newRow("normal") << false << 100 << 3 << "111"
                            << "111";
    // On continuous paper the header prints on the first page only and the footer on the last
    // only.
    QTest::newRow("continuous") << true << 130 << 3 << "100"
                                << "001";
}

// Pads the sample sale to the wanted number of lines by repeating its first line, then counts
// pages and which bands each page carries.
void TestPrintDesign::invoicePages()
{
    QFETCH(bool, continuous);
    QFETCH(int, lines);
    QFETCH(int, pages);
    QFETCH(QString, headers);
    QFETCH(QString, footers);
    PrintDesign d = PrintDesign::initial();
    d.loadDefault();
    d.setOn("ConPrintingChk.checked", continuous);
    const PrintLayouts l = applied(d);
    SaleDocument doc = sale();
    while (doc.lines.size() < lines)
        doc.lines << doc.lines.first();
    const Report r = PrintSale::reports(l, d, doc, {}).value(0);
    const QList<ReportRenderer::Page> placed = ReportRenderer::paginate(r);
    QCOMPARE(placed.size(), pages);
    QString h, f;
    // A page carries a band when any placed item on it points at that band, and each page adds one
    // character to the string.
    for (const ReportRenderer::Page &p : placed) {
        h += std::any_of(p.begin(), p.end(), [&](const auto &x) { return x.band == &r.pageHeader; })
            ? u'1'
            : u'0';
        f += std::any_of(p.begin(), p.end(), [&](const auto &x) { return x.band == &r.pageFooter; })
            ? u'1'
            : u'0';
    }
    QCOMPARE(h, headers);
    QCOMPARE(f, footers);
    // the first line 60 mm below the header's top, after the 8.2 mm title band
    const auto first =
        std::find_if(placed[0].begin(), placed[0].end(), [](const auto &x) { return x.row == 0; });
    QVERIFY(first != placed[0].end());
    QCOMPARE(first->y, u(204) + 8.2);
}

QTEST_MAIN(TestPrintDesign)
#include "tst_printdesign.moc"
