// The banks of the cheque windows: rows added, renamed, given a picture and
// a layout, removed; names longer than the column refused; on both engines.

#include "TestDb.h"

#include "core/accounts/Banks.h"
#include "core/accounts/ChequeLayout.h"

#include <QtTest>

class TstBanks : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs every slot below once for each engine row that TestDb::addEngines adds, and each
    // slot builds its own ScratchYear, so no test sees another test's banks.
    void initTestCase_data() { TestDb::addEngines(); }

    void rowsLiveAndDie();
    void pictureAndLayoutKeepEveryByte();
    void nameLength_data();
    void nameLength();
    void goneBankIsReported();
};

namespace {

// Turns a UTF-8 literal into a QString so the Arabic names written in this source keep their
// characters.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Keeps only the names, in list order, so a whole listing and its order can be checked with one
// QCOMPARE.
QStringList names(const QList<BankRow> &rows)
{
    QStringList out;
    for (const BankRow &r : rows)
        out << r.name;
    return out;
}

// Picture bytes: a PNG signature followed by every byte value.
QByteArray png()
{
    // The length is passed explicitly. Forty rounds of 256 byte values then give 8 + 10240 = 10248
    // bytes, with zero bytes among them.
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    for (int round = 0; round < 40; ++round)
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
    return bytes;
}

} // namespace

void TstBanks::rowsLiveAndDie()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Banks banks(year.data());

    bool ok = false;
    // An empty year lists no banks but still reports success through ok, so an empty list is not
    // treated as an error.
    QVERIFY(banks.list(&ok).isEmpty());
    QVERIFY(ok);

    const int first = banks.insert(QStringLiteral("Emirates NBD"));
    const int second = banks.insert(s("بنك أبوظبي الأول"));
    // An empty name is accepted as well. Ids must rise in insert order, which the checks below
    // rely on.
    const int third = banks.insert(QString());
    QVERIFY2(first > 0 && second > first && third > second, qPrintable(banks.lastError()));
    QCOMPARE(names(banks.list(&ok)),
             (QStringList{QStringLiteral("Emirates NBD"), s("بنك أبوظبي الأول"), QString()}));
    QVERIFY(ok);

    // Quotes, a semicolon and a comment marker in the name must come back exactly as written.
    QVERIFY2(banks.setName(third, QStringLiteral("O'Neil \"Bank\"; --")),
             qPrintable(banks.lastError()));
    BankRow row;
    QVERIFY(banks.bank(third, &row));
    QCOMPARE(row.id, third);
    QCOMPARE(row.name, QStringLiteral("O'Neil \"Bank\"; --"));
    QVERIFY(row.image.isEmpty());
    QVERIFY(row.options.isEmpty());

    QVERIFY2(banks.remove(second), qPrintable(banks.lastError()));
    QCOMPARE(names(banks.list()),
             (QStringList{QStringLiteral("Emirates NBD"), QStringLiteral("O'Neil \"Bank\"; --")}));
    QVERIFY(!banks.bank(second, &row));
    QCOMPARE(row.id, third); // untouched by the failed read

    // a bank added after a removal gets a new id
    const int fourth = banks.insert(QStringLiteral("HSBC"));
    // Ids are not handed out again after a removal, and the listing follows id order, so the
    // newest bank is last.
    QVERIFY(fourth > third);
    QCOMPARE(banks.list().last().id, fourth);
}

void TstBanks::pictureAndLayoutKeepEveryByte()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Banks banks(year.data());
    const int id = banks.insert(QStringLiteral("ADCB"));
    const int other = banks.insert(QStringLiteral("Mashreq"));
    QVERIFY(id > 0 && other > 0);

    const QByteArray picture = png();
    // Checks the data itself: only a picture holding a zero byte shows that binary data comes back
    // whole.
    QVERIFY(picture.contains('\0'));
    QVERIFY2(banks.setImage(id, picture), qPrintable(banks.lastError()));

    // a layout text longer than the column once was, with Arabic and quotes
    ChequeLayout layout = ChequeLayout::defaults();
    for (ChequeField &f : layout.fields) {
        f.font.name = s("Noto Naskh Arabic 'خط'");
        // Every field gets the same odd values, so any field read back can show whether they
        // survived the text form.
        f.font.color = -16777208;
        f.top = 123456;
    }
    const QString text = layout.toText();
    // Over 255 characters, so a column of that length could not hold it.
    QVERIFY(text.size() > 255);
    QVERIFY2(banks.setOptions(id, text), qPrintable(banks.lastError()));

    BankRow row;
    QVERIFY(banks.bank(id, &row));
    QCOMPARE(row.image, picture);
    QCOMPARE(row.options, text);
    ChequeLayout read;
    QVERIFY(ChequeLayout::read(row.options, read));
    QCOMPARE(read.fields[2].font.name, s("Noto Naskh Arabic 'خط'"));

    // the other bank is untouched
    QVERIFY(banks.bank(other, &row));
    QVERIFY(row.image.isEmpty());
    QVERIFY(row.options.isEmpty());

    // the picture taken away again
    QVERIFY2(banks.setImage(id, QByteArray()), qPrintable(banks.lastError()));
    QVERIFY(banks.bank(id, &row));
    QVERIFY(row.image.isEmpty());
    QCOMPARE(row.options, text);

    // everything survives a new start of the program
    QVERIFY(banks.setImage(id, picture));
    // A fresh Banks after reopening reads from storage, not from anything the first object held.
    QVERIFY(year.reopen());
    Banks again(year.data());
    QVERIFY(again.bank(id, &row));
    QCOMPARE(row.image, picture);
    QCOMPARE(row.options, text);
}

void TstBanks::nameLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    // 100 characters is the longest name accepted and 101 the first refused.
    QTest::newRow("100") << 100 << true;
    QTest::newRow("101") << 101 << false;
    QTest::newRow("250") << 250 << false;
}

void TstBanks::nameLength()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, length);
    QFETCH(bool, accepted);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Banks banks(year.data());
    // U+0628 is one UTF-16 unit but two bytes in UTF-8, so 100 of them are 200 bytes. A limit that
    // counted bytes would wrongly refuse the "100" row.
    const QString name(length, QChar(0x0628)); // Arabic letters: characters, not bytes

    const int id = banks.insert(name);
    QCOMPARE(id > 0, accepted);
    QCOMPARE(banks.lastError().isEmpty(), accepted);
    if (!accepted) {
        // The refusal message must name the limit, and a refused insert leaves no row behind.
        QVERIFY(banks.lastError().contains(QStringLiteral("100")));
        QVERIFY(banks.list().isEmpty());
    }

    const int kept = banks.insert(QStringLiteral("Kept"));
    QVERIFY(kept > 0);
    // setName keeps the same limit, and on refusal the old name stays.
    QCOMPARE(banks.setName(kept, name), accepted);
    BankRow row;
    QVERIFY(banks.bank(kept, &row));
    QCOMPARE(row.name, accepted ? name : QStringLiteral("Kept"));
}

void TstBanks::goneBankIsReported()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    Banks banks(year.data());
    const int id = banks.insert(QStringLiteral("Gone"));
    QVERIFY(banks.remove(id));

    // Every call on a removed id must fail and leave an error text, rather than succeed on zero
    // rows.
    QVERIFY(!banks.remove(id));
    QVERIFY(!banks.lastError().isEmpty());
    QVERIFY(!banks.setName(id, QStringLiteral("x")));
    QVERIFY(!banks.lastError().isEmpty());
    QVERIFY(!banks.setImage(id, png()));
    QVERIFY(!banks.setOptions(id, ChequeLayout::defaults().toText()));
    QVERIFY(!banks.lastError().isEmpty());
    QVERIFY(banks.list().isEmpty());
}

QTEST_GUILESS_MAIN(TstBanks)
#include "tst_banks.moc"
