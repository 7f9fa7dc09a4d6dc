// Invoices printed to PDF through qarvel-admin print, with the design
// stored in the year database, read back with pdftotext.

#include "TestDb.h"

#include "admin/AdminCommands.h"
#include "core/accounts/Currency.h"
#include "core/accounts/CurrencyOptions.h"
#include "core/data/DbSettings.h"
#include "core/data/OptionsStore.h"
#include "core/documents/Documents.h"
#include "core/shell/Options.h"
#include "print/PrintDesign.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Each private slot runs once per database engine, because initTestCase_data adds the engines as
// global data rows and each test reads the current one with QARVEL_FETCH_ENGINE.
class TestPrintInvoice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void initTestCase();
    void invoiceCarriesTitleLinesTotalAndWords_data();
    void invoiceCarriesTitleLinesTotalAndWords();
    void manufacturingPrintsBothHalves();
    void refusals();
    void everyPresetPrintsACompleteBill_data();
    void everyPresetPrintsACompleteBill();
    void billsGoOnThePaperOfTheDesign();
};

namespace {

struct Shop
{
    // Row ids written by fill; they stay 0 until fill has run.
    int user = 0, customer = 0, soap = 0, tea = 0;
};

// Takes the largest value of the column as the id of the row just inserted; an empty table yields
// NULL, which toInt turns into 0.
int lastId(TDataFormSQL &d, const char *table, const char *column)
{
    return d.scalar(QStringLiteral("SELECT max(\"%1\") FROM \"%2\"").arg(column, table)).toInt();
}

// Each lastId call directly follows its own insert, so the maximum is that row. The two items
// carry the rates 2.5 and 4 that the tests multiply against.
Shop fill(TDataFormSQL &d)
{
    Shop s;
    d.DoSqlNEW(R"(INSERT INTO "Users"("UName","UKind") VALUES('boss',0))");
    s.user = lastId(d, "Users", "UID");
    d.DoSqlNEW(R"(INSERT INTO "Address"("AName") VALUES(?))", {QStringLiteral("Hamad Stores")});
    s.customer = lastId(d, "Address", "ID");
    d.DoSqlNEW(R"(INSERT INTO "ItemKind"("ItemKind") VALUES('General'))");
    d.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES('SOAP7','Olive Soap',1,2.5))");
    s.soap = lastId(d, "CodeTb", "ItemID");
    d.DoSqlNEW(
        R"(INSERT INTO "CodeTb"("ItemCode","Description","Kind","Rate") VALUES('TEA9','Green Tea',1,4))");
    s.tea = lastId(d, "CodeTb", "ItemID");
    return s;
}

// The standard design (or another preset; "initial": none stored, as in a
// new year database) and the UAE currency, stored as the program saves them.
bool storeDesign(TDataFormSQL &d, const QString &preset = QStringLiteral("standard"))
{
    // options() is reset first so that values left behind by an earlier test row are not copied
    // into this year's database.
    options().resetToDefaults();
    PrintDesign design =
        PrintDesign::initial(QStringLiteral("Main Company"), QString::fromUtf8("الشركة الرئيسية"));
    // Any preset name other than "standard" or "ostrel", including "initial", keeps the design
    // returned by PrintDesign::initial.
    if (preset == u"standard")
        design.loadDefault();
    else if (preset == u"ostrel")
        design.loadDefaultOstrel(QStringLiteral("Tel 04 555 1234"));
    // The design and the currency go into options() first, and are then copied key by key from
    // there into the year's OptionsStore below.
    design.save(options());
    CurrencyOptions::save(Currency::presetUAE(), options());
    OptionsStore store(d);
    QStringList keys = CurrencyKeys::all();
    // For "initial" only the currency keys are stored, so printing has to work with no design
    // saved in the database.
    if (preset != u"initial")
        keys << design.optionKeys();
    for (const QString &key : keys)
        if (!store.save(key, options().text(key)))
            return false;
    return true;
}

// pdftotext output with Arabic presentation forms folded to their letters,
// direction marks and all blanks removed (the extraction spaces glyphs).
QString squeeze(QString text)
{
    // NFKC compatibility folding maps Arabic presentation forms back to their base letters, so the
    // text matches strings written in plain letters.
    text = text.normalized(QString::NormalizationForm_KC);
    QString out;
    for (QChar c : std::as_const(text)) {
        const ushort u = c.unicode();
        // Skips the LRM/RLM marks, the embedding and override controls LRE to RLO, and the
        // isolates LRI to PDI. For example "13.50 Dhs" becomes "13.50Dhs", which is why the
        // expected strings have no spaces.
        if (c.isSpace() || (u >= 0x200E && u <= 0x200F) || (u >= 0x202A && u <= 0x202E)
            || (u >= 0x2066 && u <= 0x2069))
            continue;
        out += c;
    }
    return out;
}

// A word pdftotext found on a page and where, in points from the top left.
struct Word
{
    QString text;
    // Bounding box in PDF points, with y growing downwards.
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfWords
{
    // Left at 0 when no page element is found, for instance when pdftotext produced no output.
    double width = 0, height = 0; // of the first page
    QList<Word> words;

    // Needs an exact match of the whole word and returns the first such word; the pointer is valid
    // only while this PdfWords and its list are alive and unchanged.
    const Word *find(const QString &text) const
    {
        for (const Word &w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }
};

PdfWords pdfWords(const QString &pdf)
{
    QProcess p;
    // With -bbox, pdftotext writes an HTML document with one page element per page and one word
    // element per word to standard output, which "-" selects.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Waits at most 30 seconds, then reads whatever output exists; a failed run leaves no words
    // and a width and height of 0.
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    PdfWords out;
    static const QRegularExpression page(
        QStringLiteral(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re"));
    // match returns only the first page element, so width and height describe page one.
    const QRegularExpressionMatch m = page.match(html);
    if (m.hasMatch()) {
        out.width = m.captured(1).toDouble();
        out.height = m.captured(2).toDouble();
    }
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch w = it.next();
        // Only &amp; is turned back into &; the captured text is otherwise kept as pdftotext wrote
        // it.
        out.words << Word{w.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                          w.captured(1).toDouble(), w.captured(2).toDouble(),
                          w.captured(3).toDouble(), w.captured(4).toDouble()};
    }
    return out;
}

} // namespace

// Runs AdminCommands in the test's own process against an application folder passed with --data,
// capturing what the command writes.
class AdminInFolder
{
public:
    AdminInFolder(DbEngine engine, ScratchYear &year)
    {
        // SQLite uses the year's data folder as it is. PostgreSQL gets an empty temporary folder
        // that holds only a settings file with host:port, user and password, so the command can
        // connect to the scratch server.
        m_appDir = engine == DbEngine::SQLite ? year.dataDir() : m_dir.path() + u'/';
        if (engine == DbEngine::PostgreSQL) {
            const ConnectionParams p = year.params();
            DbSettings s;
            s.server = p.host + u':' + QString::number(p.port);
            s.user = p.user;
            s.password = p.password;
            s.save(m_appDir + DbSettings::kFileName);
        }
    }
    // Prepends "--data <folder>" to args. The returned status is the command's exit code; out,
    // when given, receives standard output followed by standard error.
    int run(const QStringList &args, QString *out = nullptr)
    {
        QString o, e;
        QTextStream os(&o), es(&e);
        const int status = AdminCommands(os, es).run(QStringList{"--data", m_appDir} + args);
        // QTextStream buffers its writes, so both streams are flushed before their strings are
        // read.
        os.flush();
        es.flush();
        if (out)
            *out = o + e;
        return status;
    }
    // Plain-text extraction; pdftotext separates pages with form feeds, which the tests split and
    // count.
    QString pdfText(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    // Removed together with its contents when the object is destroyed; the SQLite case never uses
    // it.
    QTemporaryDir m_dir;
    QString m_appDir;
};

void TestPrintInvoice::initTestCase()
{
    // Every test reads its PDFs through pdftotext, so the whole case is skipped when the tool is
    // missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

void TestPrintInvoice::invoiceCarriesTitleLinesTotalAndWords_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("cash");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Expected in every language, in squeezed form. Quantities print with three decimals and money
    // with two: 3 x 2.50 = 7.50 and 1.5 x 4 = 6.00, which total 13.50.
    const QStringList common{"SOAP7",       "OliveSoap", "TEA9",           "GreenTea",
                             "3.000",       "2.50",      "7.50",           "13.50",
                             "HamadStores", "User:boss", "Date:01/05/2026"};
    // The English cash bill writes the amount in words ending in "Only" and contains none of the
    // listed Arabic text.
    QTest::newRow("english cash") << "en" << true
                                  << common
            + QStringList{"CashInvoice", "ThirteenDhsAndFiftyFilsOnly"}
                                  << QStringList{squeeze(QString::fromUtf8("فقط")), "OnlyThirteen"};
    // The Arabic credit bill carries the English amount in words as well as the Arabic one, with
    // an Arabic title in place of "CashInvoice".
    QTest::newRow("arabic credit") << "ar" << false
                                   << common
            + QStringList{"ThirteenDhsAndFiftyFilsOnly",
                          squeeze(QString::fromUtf8("فاتورة على الحساب")),
                          squeeze(QString::fromUtf8("ثلاثة عشر درهماً")),
                          squeeze(QString::fromUtf8("المبلغ الإجمالي"))}
                                   << QStringList{"CashInvoice"};
}

void TestPrintInvoice::invoiceCarriesTitleLinesTotalAndWords()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, lang);
    QFETCH(bool, cash);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    QVERIFY(storeDesign(year.data()));
    Documents sales(year.data(), DocKind::Sale);
    DocumentHeader h;
    h.CompanyID = s.customer;
    h.UID = s.user;
    h.Cash = cash;
    // The fixed date gives the expected "Date:01/05/2026", printed day first.
    h.Date1 = QDateTime(QDate(2026, 5, 1), QTime(10, 0));
    const int inv = sales.create(h);
    QVERIFY(inv > 0);
    QVERIFY(sales.addLine(inv, s.soap, 3, 2.5) > 0);
    QVERIFY(sales.addLine(inv, s.tea, 1.5, 4) > 0);

    AdminInFolder admin(engine, year);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("inv.pdf"));
    QString text;
    // Arguments are the database, the document kind ("1" is used for sales in these tests), the
    // document id, the output file and the language. An exit status of 0 means the PDF was
    // written.
    QCOMPARE(admin.run({"print", year.params().database, "1", QString::number(inv), "--pdf", pdf,
                        "--lang", lang},
                       &text),
             0);
    // Squeezing both the text and the expected strings removes the spaces and direction marks that
    // pdftotext puts in.
    const QString printed = squeeze(admin.pdfText(pdf));
    for (const QString &p : present)
        QVERIFY2(printed.contains(p), qPrintable(p + QStringLiteral(" missing in ") + printed));
    for (const QString &a : absent)
        QVERIFY2(!printed.contains(a), qPrintable(a + QStringLiteral(" printed in ") + printed));
}

void TestPrintInvoice::manufacturingPrintsBothHalves()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    QVERIFY(storeDesign(year.data()));
    Documents ind(year.data(), DocKind::Manufacturing);
    DocumentHeader h;
    // The company id is a fixed 1 rather than the customer made by fill.
    h.CompanyID = 1;
    h.UID = s.user;
    h.Date1 = QDateTime(QDate(2026, 5, 2), QTime(9, 0));
    const int inv = ind.create(h);
    QVERIFY(inv > 0);
    QVERIFY(ind.addLine(inv, s.soap, 2, 2.5) > 0);
    // The line added with the extra arguments, the last one true, is expected on the second page;
    // the plain line is expected on the first.
    QVERIFY(ind.addLine(inv, s.tea, 1, 40, {}, true) > 0);
    AdminInFolder admin(engine, year);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("ind.pdf"));
    // Kind "5" prints the manufacturing document, with no --lang.
    QCOMPARE(admin.run({"print", year.params().database, "5", QString::number(inv), "--pdf", pdf}),
             0);
    const QString raw = admin.pdfText(pdf);
    // One page per form feed. A manufacturing document prints as exactly two pages.
    const QStringList pages = raw.split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    // Page one holds the first line, 2 x 2.5 = 5.00. Page two holds the second line, 1 x 40 =
    // 40.00, and must not repeat SOAP7.
    QVERIFY2(squeeze(pages[0]).contains("Ind-IndIn") && squeeze(pages[0]).contains("SOAP7")
                 && squeeze(pages[0]).contains("5.00"),
             qPrintable(pages[0]));
    QVERIFY2(squeeze(pages[1]).contains("Ind-IndOut") && squeeze(pages[1]).contains("TEA9")
                 && squeeze(pages[1]).contains("40.00") && !squeeze(pages[1]).contains("SOAP7"),
             qPrintable(pages[1]));
}

void TestPrintInvoice::refusals()
{
    QARVEL_FETCH_ENGINE(engine);
    // No rows are filled in, so document 999 cannot exist.
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    AdminInFolder admin(engine, year);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("x.pdf"));
    QString text;
    // purchases are not printed; a missing document; a kind out of range
    QCOMPARE(admin.run({"print", year.params().database, "0", "1", "--pdf", pdf}, &text), 1);
    QVERIFY2(text.contains("purchases are not printed"), qPrintable(text));
    QCOMPARE(admin.run({"print", year.params().database, "1", "999", "--pdf", pdf}, &text), 1);
    QVERIFY2(text.contains("no document 999"), qPrintable(text));
    QCOMPARE(admin.run({"print", year.params().database, "6", "1", "--pdf", pdf}, &text), 2);
    QCOMPARE(admin.run({"print", year.params().database, "1", "1"}, &text), 2);
    // None of the four refused calls may leave a file behind.
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintInvoice::everyPresetPrintsACompleteBill_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("paper");
    // 3 presets x 2 languages x 3 papers gives 18 rows, and each runs on every engine. "page" is
    // A4 (210 mm wide); "80" and "58" are roll widths in mm, as checked at the end of the test.
    for (const char *preset : {"initial", "standard", "ostrel"})
        for (const char *lang : {"en", "ar"})
            for (const char *paper : {"page", "80", "58"})
                QTest::addRow("%s %s %s", preset, lang, paper) << preset << lang << paper;
}

// A sale with a 10 % discount and a description that wraps, printed with a
// preset (none stored: a new year database), in either language, on A4
// and on both receipt rolls: every figure, the particulars, the discount
// and the amount in words are on the paper, the lines add up to the total,
// the wrapped description pushes the next line down, and nothing is cut
// off at the paper's edge.
void TestPrintInvoice::everyPresetPrintsACompleteBill()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, preset);
    QFETCH(QString, lang);
    QFETCH(QString, paper);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    const Shop s = fill(d);
    // A description this long wraps on every paper, which the position check at the end depends
    // on.
    QVERIFY(d.DoSqlNEW(R"(UPDATE "CodeTb" SET "Description"=? WHERE "ItemID"=?)",
                       {QStringLiteral("Olive soap with lavender and honey from the hills, "
                                       "family pack of twelve bars"),
                        s.soap}));
    QVERIFY(storeDesign(d, preset));
    Documents sales(d, DocKind::Sale);
    DocumentHeader h;
    h.CompanyID = s.customer;
    h.UID = s.user;
    // The -10 appears on the bill as 10.00% and -1.35 off the 13.50 total.
    h.Discount = -10;
    h.Date1 = QDateTime(QDate(2026, 5, 1), QTime(10, 0));
    const int inv = sales.create(h);
    QVERIFY(inv > 0);
    QVERIFY(sales.addLine(inv, s.soap, 3, 2.5) > 0);
    QVERIFY(sales.addLine(inv, s.tea, 1.5, 4) > 0);

    AdminInFolder admin(engine, year);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("bill.pdf"));
    QString said;
    QCOMPARE(admin.run({"print", year.params().database, "1", QString::number(inv), "--pdf", pdf,
                        "--lang", lang, "--paper", paper},
                       &said),
             0);
    const QString raw = admin.pdfText(pdf);
    // pdftotext ends each page with a form feed, so a count of one means the bill fits on a single
    // page, including on the rolls, which stretch to their content.
    QCOMPARE(raw.count(u'\f'), 1); // one page, also the rolls
    const QString printed = squeeze(raw);
    const bool arabic = lang == u"ar";
    const bool roll = paper != u"page";
    // 7.50 + 6.00 = 13.50, less 10 % = 12.15
    QStringList present{"lavender",
                        "twelve",
                        "bars",
                        "1.500",
                        "3.000",
                        "2.50",
                        "4.00",
                        "7.50",
                        "6.00",
                        "13.50",
                        "-1.35",
                        "12.15",
                        "Discount",
                        "01/05/2026",
                        "HamadStores",
                        "boss",
                        "TwelveDhsAndFifteenFilsOnly"};
    QStringList absent;
    // the code where the design prints it, the description everywhere
    present << "GreenTea";
    if (!roll && preset != u"ostrel")
        present << "TEA9";
    // The ostrel design has neither the header texts nor the kind title; the other two show the
    // Arabic website label only in Arabic.
    if (preset != u"ostrel") {
        // the header texts of "Print Header" and the kind title
        present << "E-Mail:"
                << "CashInvoice";
        if (arabic)
            present << squeeze(QString::fromUtf8("موقع الانترنت"));
    }
    if (arabic && preset != u"ostrel")
        present << squeeze(QString::fromUtf8("إثنا عشر درهماً"));
    // An English bill must not contain the Arabic currency word.
    if (!arabic)
        absent << squeeze(QString::fromUtf8("درهماً"));
    // The "User:" label is looked for on every bill except an Arabic roll.
    if (!arabic || !roll)
        present << "User:boss";
    for (const QString &p : std::as_const(present))
        QVERIFY2(printed.contains(p), qPrintable(p + QStringLiteral(" missing in ") + raw));
    for (const QString &a : std::as_const(absent))
        QVERIFY2(!printed.contains(a), qPrintable(a + QStringLiteral(" printed in ") + raw));
    // the percentage; right to left the sign stands before the number
    QVERIFY2(printed.contains("10.00%") || (arabic && printed.contains("%10.00")), qPrintable(raw));

    const PdfWords words = pdfWords(pdf);
    // Points per millimetre, about 2.835. An A4 width of 595.3 pt / 2.835 rounds to 210.
    const double mm = 72 / 25.4;
    QCOMPARE(qRound(words.width / mm), roll ? paper.toInt() : 210);
    for (const Word &w : words.words)
        QVERIFY2(w.xMin >= -0.5 && w.xMax <= words.width + 0.5 && w.yMax <= words.height + 0.5,
                 qPrintable(w.text + QStringLiteral(" beyond the paper's edge")));
    // the wrapped description ends above the next line's amount
    const Word *bars = words.find(QStringLiteral("bars"));
    const Word *tea = words.find(QStringLiteral("6.00"));
    QVERIFY(bars && tea);
    QVERIFY2(tea->yMin >= bars->yMax - 0.5,
             qPrintable(QStringLiteral("6.00 at %1, the description down to %2")
                            .arg(tea->yMin)
                            .arg(bars->yMax)));
}

// The design's paper of bills is the paper a print goes on unless one is
// asked for.
void TestPrintInvoice::billsGoOnThePaperOfTheDesign()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const Shop s = fill(year.data());
    QVERIFY(storeDesign(year.data()));
    // Paper index 2 of the stored design is the one expected to give 58 mm when no paper is asked
    // for.
    QVERIFY(OptionsStore(year.data())
                .save(QStringLiteral("DesForm.PaperCB.ItemIndex"), QStringLiteral("2")));
    Documents sales(year.data(), DocKind::Sale);
    DocumentHeader h;
    h.CompanyID = s.customer;
    h.UID = s.user;
    h.Date1 = QDateTime(QDate(2026, 5, 1), QTime(10, 0));
    const int inv = sales.create(h);
    QVERIFY(inv > 0 && sales.addLine(inv, s.soap, 1, 2.5) > 0);
    AdminInFolder admin(engine, year);
    QTemporaryDir out;
    const double mm = 72 / 25.4;
    // An empty paper falls back to the design and gives 58 mm; "page" gives 210 and "80" gives 80.
    // Each print is written to a file named after its expected width.
    for (const auto &[paper, width] :
         {std::pair{QString(), 58}, std::pair{QStringLiteral("page"), 210},
          std::pair{QStringLiteral("80"), 80}}) {
        const QString pdf = out.filePath(QStringLiteral("bill%1.pdf").arg(width));
        QStringList args{"print", year.params().database, "1", QString::number(inv), "--pdf", pdf};
        if (!paper.isEmpty())
            args << "--paper" << paper;
        QCOMPARE(admin.run(args), 0);
        // The width of page one in points, converted to mm and rounded, must equal the expected
        // paper width.
        QCOMPARE(qRound(pdfWords(pdf).width / mm), width);
    }
}

QTEST_MAIN(TestPrintInvoice)
#include "tst_printinvoice.moc"
