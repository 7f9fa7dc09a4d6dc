// Filling a cheque: the monthly dates of a series, "+1M", what each field
// kind receives, the Right rule of payee names, Account Only and the
// amount in words on the cheque.

#include "core/accounts/AmountInWords.h"
#include "core/accounts/Cheques.h"
#include "core/accounts/Currency.h"

#include <QtTest>

// Each data-driven slot is paired with the _data function of the same name. QtTest runs that
// function first to build named rows, then runs the slot once per row, and the slot reads each
// column with QFETCH.
class TstCheques : public QObject
{
    Q_OBJECT
private slots:
    void monthlyDates_data();
    void monthlyDates();
    void monthlyDatesOfNoSeries_data();
    void monthlyDatesOfNoSeries();
    void plusOneMonth_data();
    void plusOneMonth();
    void payeeDirection_data();
    void payeeDirection();
    void fieldsByKind();
    void accountOnly_data();
    void accountOnly();
    void wordsOnTheCheque();
    void diaryNote();
};

namespace {

// Builds the QString from UTF-8 bytes, so the Arabic and accented literals below keep their
// characters.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Reads day/month/year text, so d("31/01/2027") is 31 January 2027. Text that does not match the
// format, or names no real day, gives an invalid QDate.
QDate d(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

// Keeps the order of the texts, so the list can be compared element by element with a computed
// series.
QList<QDate> dates(std::initializer_list<const char *> texts)
{
    QList<QDate> out;
    for (const char *t : texts)
        out << d(t);
    return out;
}

// Every kind once, and a second Name field.
ChequeLayout allKinds()
{
    // Starts from the defaults so that only the kinds and the wrapper differ from them, which
    // fieldsByKind relies on when it compares whole layouts.
    ChequeLayout l = ChequeLayout::defaults();
    // A visible wrapper lets fieldsByKind show that it surrounds the Amount text only, so
    // "1,234.50" becomes "##1,234.50##".
    l.wrapper = QStringLiteral("##");
    const ChequeFieldKind kinds[] = {ChequeFieldKind::Date, ChequeFieldKind::Name,
                                     ChequeFieldKind::Amount, ChequeFieldKind::EnglishWords,
                                     ChequeFieldKind::Name};
    // kinds has five entries and is indexed up to kFields, so the field count must not exceed
    // five. This order places Name at indexes 1 and 4.
    for (int i = 0; i < ChequeLayout::kFields; ++i)
        l.fields[i].kind = kinds[i];
    return l;
}

} // namespace

// The rows show that the n-th date is the start day in the n-th following month, cut to that
// month's last day. From 31/01/2027 the series goes to 28/02 and then back to 31/03, not 28/03, so
// each date is counted from the start rather than from the previous date.
void TstCheques::monthlyDates_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QDate>>("expected");
    QTest::newRow("31 January, not a leap year")
        << d("31/01/2027") << 3 << dates({"31/01/2027", "28/02/2027", "31/03/2027"});
    QTest::newRow("31 January, a leap year")
        << d("31/01/2028") << 3 << dates({"31/01/2028", "29/02/2028", "31/03/2028"});
    QTest::newRow("each from the start, not from the last")
        << d("31/01/2027") << 5
        << dates({"31/01/2027", "28/02/2027", "31/03/2027", "30/04/2027", "31/05/2027"});
    // Day 30 holds through December and January, and then February 2027 cuts it to 28.
    QTest::newRow("across the year end")
        << d("30/11/2026") << 4 << dates({"30/11/2026", "30/12/2026", "30/01/2027", "28/02/2027"});
    QTest::newRow("29 February of a leap year")
        << d("29/02/2028") << 3 << dates({"29/02/2028", "29/03/2028", "29/04/2028"});
    // The series crosses into the leap year 2028, so its February date is 29.
    QTest::newRow("29 February to the next year")
        << d("31/12/2027") << 3 << dates({"31/12/2027", "31/01/2028", "29/02/2028"});
    // A count of one gives back only the start date.
    QTest::newRow("one") << d("15/06/2026") << 1 << dates({"15/06/2026"});
}

void TstCheques::monthlyDates()
{
    QFETCH(QDate, start);
    QFETCH(int, count);
    QFETCH(QList<QDate>, expected);
    // Whole lists are compared, so both the length and every date in order must match.
    QCOMPARE(Cheques::monthlyDates(start, count), expected);
}

// An invalid start, or a count below one, gives an empty series. A count above kMaxCount is cut to
// kMaxCount.
void TstCheques::monthlyDatesOfNoSeries_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::newRow("no date") << QDate() << 3 << 0;
    QTest::newRow("count 0") << d("01/01/2026") << 0 << 0;
    QTest::newRow("negative count") << d("01/01/2026") << -4 << 0;
    QTest::newRow("the largest series")
        << d("01/01/2026") << Cheques::kMaxCount << Cheques::kMaxCount;
    QTest::newRow("beyond the largest series")
        << d("01/01/2026") << Cheques::kMaxCount + 1 << Cheques::kMaxCount;
}

void TstCheques::monthlyDatesOfNoSeries()
{
    QFETCH(QDate, start);
    QFETCH(int, count);
    QFETCH(int, size);
    const QList<QDate> series = Cheques::monthlyDates(start, count);
    QCOMPARE(series.size(), size);
    // 01/10/2046 is 249 months after 01/01/2026, so this check holds only while kMaxCount is 250.
    if (size == Cheques::kMaxCount)
        QCOMPARE(series.last(), d("01/10/2046"));
}

// Unlike monthlyDates, "+1M" does not clamp to the month end. All three rows fit adding 30 days:
// 31/01/2027 plus 28 February days plus 2 gives 02/03/2027, and in 2028 February's 29 days leave
// 01/03/2028.
void TstCheques::plusOneMonth_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("31 January, not a leap year") << d("31/01/2027") << d("02/03/2027");
    QTest::newRow("31 January, a leap year") << d("31/01/2028") << d("01/03/2028");
    QTest::newRow("across the year end") << d("15/12/2026") << d("14/01/2027");
}

void TstCheques::plusOneMonth()
{
    QFETCH(QDate, today);
    QFETCH(QDate, expected);
    QCOMPARE(Cheques::plusOneMonth(today), expected);
}

// rightBefore is set on every field first and is the opposite of right in each row, so a Name
// field that kept its old flag fails. Going by the rows, leading blanks are skipped, and only a
// plain Latin letter as the first character keeps the field left. An Arabic letter, a digit or an
// accented letter turns it right, and empty or blank text counts as left.
void TstCheques::payeeDirection_data()
{
    QTest::addColumn<QString>("payee");
    QTest::addColumn<bool>("rightBefore");
    QTest::addColumn<bool>("right");
    QTest::newRow("Arabic") << s("محمد أحمد") << false << true;
    QTest::newRow("Arabic after blanks") << s("   نقداً") << false << true;
    QTest::newRow("Cash") << "Cash" << true << false;
    QTest::newRow("Latin after blanks") << "  ahmad" << true << false;
    QTest::newRow("Latin capital Z") << "Zaid" << true << false;
    QTest::newRow("digits first") << "3M Gulf" << false << true;
    QTest::newRow("accented Latin") << s("Émile") << false << true;
    QTest::newRow("empty") << "" << true << false;
    QTest::newRow("blanks only") << "   " << true << false;
}

void TstCheques::payeeDirection()
{
    QFETCH(QString, payee);
    QFETCH(bool, rightBefore);
    QFETCH(bool, right);
    // allKinds puts Name fields at indexes 1 and 4, which are the fields checked below.
    ChequeLayout layout = allKinds();
    for (ChequeField &f : layout.fields)
        f.right = rightBefore;
    ChequeData cheque;
    cheque.payee = payee;
    const ChequeLayout out = Cheques::filled(layout, cheque);
    // every Name field follows the payee, the other fields keep their flag
    QCOMPARE(out.fields[1].right, right);
    QCOMPARE(out.fields[4].right, right);
    QCOMPARE(out.fields[1].text, payee);
    QCOMPARE(out.fields[4].text, payee);
    // The Date, Amount and English-words fields must keep rightBefore, which shows that the
    // payee's direction reaches Name fields only.
    QCOMPARE(out.fields[0].right, rightBefore);
    QCOMPARE(out.fields[2].right, rightBefore);
    QCOMPARE(out.fields[3].right, rightBefore);
}

void TstCheques::fieldsByKind()
{
    ChequeLayout layout = allKinds();
    layout.count = 2; // fields beyond the count are filled all the same
    ChequeData cheque;
    cheque.dateText = QStringLiteral("3l/02/2026"); // printed as typed
    cheque.payee = QStringLiteral("Cash");
    cheque.amountText = QStringLiteral("1,234.50");
    cheque.englishWords = QStringLiteral("Only words");
    cheque.arabicWords = s("فقط كلمات");
    const ChequeLayout out = Cheques::filled(layout, cheque);
    QCOMPARE(out.fields[0].text, QStringLiteral("3l/02/2026"));
    QCOMPARE(out.fields[1].text, QStringLiteral("Cash"));
    // Only the Amount field gets the wrapper around its text.
    QCOMPARE(out.fields[2].text, QStringLiteral("##1,234.50##"));
    QCOMPARE(out.fields[3].text, QStringLiteral("Only words"));
    // count comes back unchanged even though the fields beyond it were filled.
    QCOMPARE(out.count, 2);
    // nothing but the texts, the Name flags and visibility changes
    ChequeLayout same = out;
    // Restoring the input's texts and flags must give the input layout again. This proves that
    // filled changed no other member, the kinds and the wrapper included.
    for (int i = 0; i < ChequeLayout::kFields; ++i) {
        same.fields[i].text = layout.fields[i].text;
        same.fields[i].right = layout.fields[i].right;
    }
    QCOMPARE(same, layout);

    // Switching field 3 to Arabic words shows that a words field follows its kind. The cleared
    // wrapper shows that an empty wrapper leaves the amount bare.
    layout.fields[3].kind = ChequeFieldKind::ArabicWords;
    layout.wrapper.clear();
    const ChequeLayout arabic = Cheques::filled(layout, cheque);
    QCOMPARE(arabic.fields[3].text, s("فقط كلمات"));
    QCOMPARE(arabic.fields[2].text, QStringLiteral("1,234.50"));
}

void TstCheques::accountOnly_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("unticked") << false;
    QTest::newRow("ticked") << true;
}

void TstCheques::accountOnly()
{
    QFETCH(bool, ticked);
    ChequeLayout layout = ChequeLayout::defaults();
    layout.fields[4].text.clear();
    // The layout starts with the opposite visibility and no text. The checks therefore prove that
    // filled writes the fixed text and takes visibility from cheque.accountOnly, not from the
    // layout.
    layout.fields[4].visible = !ticked;
    ChequeData cheque;
    cheque.accountOnly = ticked;
    const ChequeLayout out = Cheques::filled(layout, cheque);
    // Field 4 of the default layout is the Account Only field.
    QCOMPARE(out.fields[4].kind, ChequeFieldKind::AccountOnly);
    QCOMPARE(out.fields[4].text, QStringLiteral("Account Only"));
    QCOMPARE(out.fields[4].visible, ticked);
    // The first four default fields are visible whether or not the box is ticked.
    for (int i = 0; i < 4; ++i)
        QVERIFY(out.fields[i].visible);
    // and back again on the next cheque of the window
    cheque.accountOnly = !ticked;
    // Refilling the already filled layout flips visibility back, so the previous cheque's flag
    // does not stick.
    QCOMPARE(Cheques::filled(out, cheque).fields[4].visible, !ticked);
}

void TstCheques::wordsOnTheCheque()
{
    // The currency a new database is set up with.
    const AmountWords words = AmountInWords(QStringLiteral("1,234.50"), Currency::presetUAE());
    ChequeData cheque;
    cheque.amountText = QStringLiteral("1,234.50");
    cheque.englishWords = words.English;
    cheque.arabicWords = words.Arabic;
    ChequeLayout layout = ChequeLayout::defaults();
    // Field 2 is switched to English words, and field 3 keeps its default kind, which receives the
    // Arabic words.
    layout.fields[2].kind = ChequeFieldKind::EnglishWords;
    const ChequeLayout out = Cheques::filled(layout, cheque);
    QCOMPARE(out.fields[2].text,
             QStringLiteral("Only One Thousand, Two Hundred and Thirty Four Dhs And Fifty Fils"));
    QCOMPARE(out.fields[3].text, s("فقط ألف و مائتان و أربعة وثلاثون درهماً و خمسون فلساً"));
    // After filling, the Arabic words field is flagged right-to-left.
    QVERIFY(out.fields[3].right);
}

void TstCheques::diaryNote()
{
    // The note is "Cheque: ", the amount, "/ ", the payee, " Bank:" and the bank, joined in that
    // order.
    QCOMPARE(Cheques::diaryNote(QStringLiteral("1,234.50"), s("محمد"), QStringLiteral("ADCB")),
             s("Cheque: 1,234.50/ محمد Bank:ADCB"));
    // A note longer than the diary keeps is cut, not refused.
    const QString note =
        Cheques::diaryNote(QStringLiteral("1.00"), QString(120, u'x'), QStringLiteral("ADCB"));
    // A 120-character payee pushes the note past kDiaryNoteLength, and the note is cut to exactly
    // that length with its start kept.
    QCOMPARE(note.size(), Cheques::kDiaryNoteLength);
    QVERIFY(note.startsWith(QStringLiteral("Cheque: 1.00/ xxx")));
}

// Runs the slots under a core application with no GUI, since no slot draws anything.
QTEST_GUILESS_MAIN(TstCheques)
#include "tst_cheques.moc"
