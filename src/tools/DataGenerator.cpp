/*
 * Fills an open database with a year of invented trading data: item kinds and items, accounts,
 * users, opening stock, documents of every kind with their lines, opening balances, payment and
 * receipt vouchers, opening cash, employees with salary schedules, and partners with quarterly
 * profit. DataGenerator::run tunes the engine for bulk writing and hands over to Impl::run, which
 * calls the make steps in a fixed order inside a transaction; each later step reads the item,
 * account, user and unpaid-document lists that earlier steps filled in Impl. Every row goes
 * through a BatchInserter, and rowWritten counts rows so that every batchRows rows commit flushes
 * all inserters, sets the totals of the headers written since the last commit and opens a new
 * transaction. Every choice draws on one SeededRandom built from options.seed, and new ids
 * continue from the largest id already in each table.
 */
#include "tools/DataGenerator.h"

#include "core/accounts/Money.h"
#include "core/data/OptionsStore.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/documents/DocumentKinds.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "core/shell/Password.h"
#include "core/shell/Users.h"
#include "tools/DataGeneratorText.h"
#include "tools/SeededRandom.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using DataGeneratorText::Category;

// Used by planDocuments to bound the lines each kind can hold and by makeDocuments as the
// per-document upper limit, so no document gets more lines than this.
constexpr int kMaxLines = 40;         // lines of one document, at most
// 14 hours × 60 gives 840 minutes a day; a minute index divided by this gives the day, and the
// remainder is added to 08:00.
constexpr int kOpenMinutes = 14 * 60; // documents are dated 08:00 .. 22:00
// Each multi-row INSERT carries this many rows, so it has columns × 64 placeholders; the 13-column
// item inserter, for example, binds 832 values per execution.
constexpr int kRowsPerStatement = 64;

// How much of each document kind is made, in the program's kind order; the
// kinds' tables come from DocumentKinds.
struct KindDef
{
    // Shares are apportioned over the asked line total; the six entries add up to 1.
    double lineShare; // part of all lines
    // Document weights are lineShare / meanLines: the second entry gives 0.62 / 6 ≈ 0.103 and the
    // first 0.20 / 14 ≈ 0.014, so documents of the second kind outnumber those of the first by
    // about seven to one.
    double meanLines; // lines per document on average
    // Only the last entry needs two lines per document; planDocuments never gives a kind fewer
    // than docs × minLines lines.
    int minLines;
};

// Entry k is read with k as a DocKind index, so this order must follow DocumentKinds' kind order.
const KindDef kKinds[DocumentKinds::kCount] = {
    {0.20, 14.0, 1}, {0.62, 6.0, 1}, {0.05, 8.0, 1}, {0.04, 2.5, 1}, {0.03, 4.0, 1}, {0.06, 8.0, 2},
};
// Integer copies of the DocKind values, so they can index kKinds and the plan arrays and serve as
// case labels in switch (k).
constexpr int Purchase = int(DocKind::Purchase);
constexpr int Sale = int(DocKind::Sale);
constexpr int PriceList = int(DocKind::PriceList);
constexpr int BackToUs = int(DocKind::BackToUs);
constexpr int BackFromUs = int(DocKind::BackFromUs);
constexpr int Manufacturing = int(DocKind::Manufacturing);

// The header table, the line table and the product line table (empty but
// for manufacturing) of kind k.
const QString &headerOf(int k)
{
    // These return references into DocumentKinds' table, which makeDocuments keeps as const
    // references for a whole kind's loop.
    return DocumentKinds::get(k).headerTable;
}
const QString &linesOf(int k)
{
    return DocumentKinds::get(k).lineTable;
}
const QString &productsOf(int k)
{
    // An empty string means the kind has no product line table; makeDocuments and reseedAll test
    // isEmpty before using it.
    return DocumentKinds::get(k).outLineTable;
}

// Every table and column name that goes into SQL text is passed through the dialect's quoting, so
// mixed-case names keep their case.
QString q(const QString &identifier)
{
    return SqlDialect::quote(identifier);
}

// Multi-row INSERT with bound values: rows are buffered and sent
// kRowsPerStatement at a time through one prepared statement; the rest goes
// through a prepared one-row statement.
class BatchInserter
{
public:
    // Only stores the names; prepare must succeed before add or flush, since both queries are
    // built there.
    BatchInserter(const QString &table, const QStringList &columns)
        : m_table(table)
        , m_columns(columns)
    { }

    // Builds "INSERT INTO t(c1,c2) VALUES (?,?),(?,?),…" with 64 row groups, and the same head
    // with a single group for the remainder; with two columns the row group is "(?,?)".
    bool prepare(const QSqlDatabase &db, QString *error)
    {
        // Both queries are tied to the given connection here, so an inserter only works on the
        // database it was prepared for.
        m_many = QSqlQuery(db);
        m_one = QSqlQuery(db);
        QStringList quoted;
        for (const QString &c : m_columns)
            quoted << q(c);
        const QString head =
            QStringLiteral("INSERT INTO %1(%2) VALUES ").arg(q(m_table), quoted.join(u','));
        QString row = u'(' + QStringList(m_columns.size(), QStringLiteral("?")).join(u',') + u')';
        QStringList rows(kRowsPerStatement, row);
        // If either prepare fails, the message joins both queries' last errors, one of which may
        // be empty.
        if (!m_many.prepare(head + rows.join(u',')) || !m_one.prepare(head + row)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(
                    m_table, m_many.lastError().text() + m_one.lastError().text());
            return false;
        }
        // Room for exactly one full multi-row statement, the most the buffer ever holds between
        // sends.
        m_values.reserve(m_columns.size() * kRowsPerStatement);
        return true;
    }

    // Values of one row, in column order.
    template<typename... Values>
    bool add(QString *error, Values &&...values)
    {
        (m_values.append(QVariant(std::forward<Values>(values))), ...);
        // Counts every added row, sent or still buffered; the steps add this to summary.rows and
        // commit adds it to committedRows.
        ++m_rows;
        // The size test runs after each complete row, so the buffer reaches exactly columns × 64
        // values before it is sent; with 9 columns that is at 576 values.
        if (m_values.size() >= m_columns.size() * kRowsPerStatement)
            return sendMany(error);
        return true;
    }

    // Sends the remaining fewer-than-64 rows one at a time through the one-row statement, stepping
    // through the flat buffer by the column count; an empty buffer runs nothing.
    bool flush(QString *error)
    {
        // The caller must pass exactly one value per column to add, in column order, since the
        // buffer is flat and is sliced here by this width.
        const int width = int(m_columns.size());
        for (int start = 0; start < m_values.size(); start += width) {
            for (int i = 0; i < width; ++i)
                m_one.bindValue(i, m_values[start + i]);
            if (!m_one.exec())
                return fail(m_one, error);
        }
        // Cleared only after every row went through, so a failure leaves the clearing to fail().
        m_values.clear();
        return true;
    }

    qint64 rows() const { return m_rows; }
    const QString &table() const { return m_table; }

private:
    // Binds positions 0..n-1 of the 64-row statement; add only calls it when the buffer holds
    // exactly that many values.
    bool sendMany(QString *error)
    {
        for (int i = 0; i < m_values.size(); ++i)
            m_many.bindValue(i, m_values[i]);
        if (!m_many.exec())
            return fail(m_many, error);
        m_values.clear();
        return true;
    }

    // Names the table in the error and drops the buffered rows, so a later flush does not send the
    // rows of a failed statement again.
    bool fail(QSqlQuery &query, QString *error)
    {
        if (error)
            *error = QStringLiteral("%1: %2").arg(m_table, query.lastError().text());
        m_values.clear();
        return false;
    }

    QString m_table;
    QStringList m_columns;
    // m_many is the 64-row statement and m_one the single-row one, both prepared in prepare.
    QSqlQuery m_many, m_one;
    QVariantList m_values;
    qint64 m_rows = 0;
};

// rateCents is the selling price and costCents the buying price, both in cents; byWeight and
// service steer quantities, codes and where an item may appear.
struct ItemInfo
{
    int id = 0;
    int rateCents = 0;
    int costCents = 0;
    bool byWeight = false;
    bool service = false;
};

struct AccountInfo
{
    int id = 0;
    int role = 0; // 0 customer, 1 supplier, 2 employee, 3 expenses
    bool cashOnly = false;
    // Chooses the language of the names and texts generated for the account.
    bool arabic = true;
};

struct UserInfo
{
    int uid = 0;
    int kind = Users::Normal;
};

// account holds the account's database id, not an index into accounts, and number is the
// document's InvID; makeVouchers negates the id to tell it apart from an index.
struct DocumentRef
{
    int account;
    int number;
};

// Splits total by the weights, the largest remainders taking the rest.
std::array<qint64, 6> apportion(qint64 total, const std::array<double, 6> &weights)
{
    // Floors each exact share and then hands the missing units one at a time to the largest
    // fractional parts; 7 split by six equal weights gives 1.167 each, floors of 1, and the one
    // unit left goes to index 0 because ties keep the lowest index.
    double sum = 0;
    for (double w : weights)
        sum += w;
    std::array<qint64, 6> out{};
    std::array<double, 6> rest{};
    qint64 given = 0;
    for (int k = 0; k < 6; ++k) {
        const double exact = double(total) * weights[k] / sum;
        out[k] = qint64(exact);
        rest[k] = exact - double(out[k]);
        given += out[k];
    }
    // Each floor loses less than one unit, so at most five units are handed out here.
    while (given < total) {
        int best = 0;
        for (int k = 1; k < 6; ++k)
            if (rest[k] > rest[best])
                best = k;
        ++out[best];
        // A kind can gain at most one extra unit, since its remainder drops below any real one.
        rest[best] = -1;
        ++given;
    }
    return out;
}

struct DocumentPlan
{
    // Document and line counts per kind, indexed like kKinds.
    std::array<qint64, 6> docs{}, lines{};
};

// Documents and lines per kind. With a number of documents given, that many
// are made; the lines follow the asked total as far as 1..kMaxLines lines
// per document allow.
DocumentPlan planDocuments(qint64 lines, qint64 documents)
{
    // Lines follow the shares directly; documents follow the shares divided by the mean lines per
    // document.
    std::array<double, 6> lineWeights, docWeights;
    for (int k = 0; k < 6; ++k) {
        lineWeights[k] = kKinds[k].lineShare;
        docWeights[k] = kKinds[k].lineShare / kKinds[k].meanLines;
    }
    DocumentPlan p;
    p.lines = apportion(lines, lineWeights);
    if (documents > 0) {
        // With an asked number of documents the document count is fixed and the line counts are
        // clamped to fit it.
        p.docs = apportion(documents, docWeights);
        // every kind gets a document when there are enough of them
        for (int k = 0; k < 6 && documents >= 6; ++k) {
            if (p.docs[k] > 0)
                continue;
            int most = 0;
            for (int j = 1; j < 6; ++j)
                if (p.docs[j] > p.docs[most])
                    most = j;
            --p.docs[most];
            ++p.docs[k];
        }
    } else {
        // Without a document count, documents follow the lines: llround(lines / meanLines), at
        // least 1, but never more than lines / minLines so each document can reach its minimum; 7
        // lines at a mean of 2.5 give 3 documents, and 1 line for a kind needing 2 gives none.
        for (int k = 0; k < 6; ++k) {
            const KindDef &def = kKinds[k];
            qint64 d = p.lines[k] >= def.minLines
                ? std::max<qint64>(1, std::llround(double(p.lines[k]) / def.meanLines))
                : 0;
            p.docs[k] = std::min(d, p.lines[k] / def.minLines);
        }
    }
    qint64 sum = 0;
    for (int k = 0; k < 6; ++k) {
        // Clamps each kind's lines into what its documents can hold; a kind with no documents ends
        // with no lines.
        const qint64 lo = p.docs[k] * kKinds[k].minLines, hi = p.docs[k] * kMaxLines;
        p.lines[k] = std::clamp(p.lines[k], lo, hi);
        sum += p.lines[k];
    }
    // Move lines between kinds towards the asked total, sales first.
    qint64 diff = lines - sum;
    // A positive difference is added to kinds with room left and a negative one taken from kinds
    // above their minimum, in this order; whatever cannot be placed stays, and makeDocuments notes
    // the mismatch. Six documents and 1000 lines end at 240 lines, 40 per kind.
    const int order[] = {Sale, Purchase, PriceList, Manufacturing, BackToUs, BackFromUs};
    for (int k : order) {
        if (diff > 0) {
            const qint64 add = std::min(diff, p.docs[k] * kMaxLines - p.lines[k]);
            p.lines[k] += add;
            diff -= add;
        } else if (diff < 0) {
            const qint64 take = std::min(-diff, p.lines[k] - p.docs[k] * kKinds[k].minLines);
            p.lines[k] -= take;
            diff += take;
        }
    }
    return p;
}

// Sale price endings that shops use.
int priceCents(SeededRandom &rnd, const Category &c)
{
    // The price starts at minPrice and adds the span scaled by skewed() × 2 × unit(), so both
    // random factors shape where it falls.
    const double span = double(c.maxPrice - c.minPrice);
    const double skew = rnd.skewed();
    const double price = c.minPrice + span * skew * 2.0 * rnd.unit();
    const int whole = int(price);
    // Prices under 20 keep their whole units and get one of these cent endings, with 25 cents as
    // the floor; 3.6 can become 3.95.
    if (price < 20.0) {
        static const int endings[] = {0, 25, 50, 75, 95, 99};
        return std::max(25, whole * 100 + rnd.pick(endings));
    }
    // Larger prices are cut to a multiple of ten and end in 0, 5 or 9 whole units, at least 1.00;
    // 47.3 can become 49.00.
    static const int lastDigits[] = {0, 5, 9};
    return std::max(100, (whole / 10 * 10 + rnd.pick(lastDigits)) * 100);
}

QString digits(SeededRandom &rnd, int count)
{
    // count random decimal digits; leading zeros are kept, so the length is always count.
    QString s;
    s.reserve(count);
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + int(rnd.below(10)));
    return s;
}

} // namespace

// ------------------------------------------------------------------ Impl

struct DataGenerator::Impl
{
    // The options are copied, so run can raise batchRows without touching the caller's options;
    // summary and progress refer to the DataGenerator's own members.
    Impl(TDataFormSQL &dataModule, const DataGeneratorOptions &options,
         DataGenerator::Summary &summaryOut, const DataGenerator::Progress &progressOut)
        : data(dataModule)
        , o(options)
        , summary(summaryOut)
        , progress(progressOut)
        , rnd(options.seed)
    { }

    TDataFormSQL &data;
    DataGeneratorOptions o;
    DataGenerator::Summary &summary;
    const DataGenerator::Progress &progress;
    SeededRandom rnd;
    QString error;

    // run sets year, first and days before any step; the defaults only hold until then.
    int year = 0;
    QDate first;
    int days = 365;

    std::vector<ItemInfo> items;   // every item the documents may use
    std::vector<int> stockPopular; // indices into items: stock items, most popular first
    std::vector<int> services;     // indices into items
    std::vector<AccountInfo> accounts;
    std::vector<int> customers, suppliers, employees, expenses; // indices into accounts
    int walkIn = -1;                                            // index of the walk-in cash account
    std::vector<UserInfo> users;
    std::vector<int> officeUsers; // UIDs of users who make documents and vouchers
    // UID given to walk-in sales; makeUsers sets it to the first point-of-sale user or, lacking
    // one, to the first office user.
    int posUser = 0;
    // Documents not paid in cash, which the payment and receipt vouchers may settle by number.
    std::vector<DocumentRef> debitPurchases, debitSales;

    // Owns every inserter so commit can flush them all; the raw pointers that inserter() returns
    // stay valid until run clears this list after the last commit.
    std::vector<std::unique_ptr<BatchInserter>> inserters;
    // Rows counted since the last commit; steps read a value of 0 right after rowWritten as the
    // sign that a commit just happened and report progress then.
    qint64 pendingRows = 0;
    // headers written since the last commit whose totals are not set yet
    struct Range
    {
        // to < from marks an empty range, which is also the default 0..-1.
        int from = 0, to = -1;
    };
    Range pendingTotals[6];

    // -- helpers ------------------------------------------------------------
    bool fail(const QString &message)
    {
        // Keeps the first message only, so an error that a BatchInserter already wrote into error
        // is not overwritten by a later, vaguer one.
        if (error.isEmpty())
            error = message;
        return false;
    }

    // Day index of a date of the year.
    int dayOf(const QDate &d) const { return int(first.daysTo(d)); }

    // Adds the day offset to 1 January and the seconds to midnight, in UTC, and lets the data
    // module convert it; day 31 and second 30600 give 1 February at 08:30:00.
    QVariant date(int day, int second) const
    {
        const QDateTime at(first.addDays(day), QTime(0, 0).addSecs(second), Qt::UTC);
        return data.ToSqlDate(at);
    }

    QVariant flag(bool value) const { return data.boolValue(value); }

    static QVariant text(const QString &value)
    {
        // An empty string becomes a typed null, so empty optional fields are stored as NULL rather
        // than as empty text.
        return value.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value);
    }

    static QVariant nullInt() { return QVariant(QMetaType::fromType<int>()); }

    // On a failed prepare the error is already set and nullptr comes back; every caller checks it
    // and returns false.
    BatchInserter *inserter(const QString &table, const QStringList &columns)
    {
        auto ins = std::make_unique<BatchInserter>(table, columns);
        if (!ins->prepare(data.database(), &error))
            return nullptr;
        inserters.push_back(std::move(ins));
        return inserters.back().get();
    }

    void report(const QString &stage, qint64 done, qint64 total)
    {
        if (progress)
            progress(stage, done, total);
    }

    // An empty table gives 0, so ids start at 1; a failed query records the error but still
    // returns 0, which is why callers test error.isEmpty() after their maxOf calls.
    qint64 maxOf(const QString &table, const QString &column)
    {
        bool ok = false;
        const QVariant v =
            data.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(q(column), q(table)), {}, &ok);
        if (!ok)
            fail(data.lastErrorText());
        return v.isNull() ? 0 : v.toLongLong();
    }

    bool begin()
    {
        if (!data.beginTransaction())
            return fail(data.lastErrorText());
        return true;
    }

    // Sends what is buffered, sets the totals of the headers written since
    // the last commit and commits.
    bool commit()
    {
        for (auto &ins : inserters)
            if (!ins->flush(&error))
                return false;
        if (!updateTotals())
            return false;
        if (!data.commitTransaction())
            return fail(data.lastErrorText());
        // Recomputed from all inserters' row counts rather than added to, so it always equals the
        // rows added so far at the time of a successful commit.
        summary.committedRows = 0;
        for (auto &ins : inserters)
            summary.committedRows += ins->rows();
        pendingRows = 0;
        return begin();
    }

    // count is in batching units: documents pass their lines plus one for the header. run keeps
    // batchRows at 100 or more, and the call that reaches it commits and resets pendingRows to 0.
    bool rowWritten(int count = 1)
    {
        pendingRows += count;
        if (pendingRows >= o.batchRows)
            return commit();
        return true;
    }

    // Runs one UPDATE per kind that has pending headers, covering every InvID between from and to;
    // a header's total is the sum of its rounded line Amount1 values scaled by (100 + Discount) /
    // 100, so lines summing to 200.00 with a Discount of -5 give 190.00.
    bool updateTotals()
    {
        for (int k = 0; k < 6; ++k) {
            Range &r = pendingTotals[k];
            if (r.to < r.from)
                continue;
            const QString &header = headerOf(k);
            const QString &lines = linesOf(k);
            // Stored as printed: line amounts and total rounded to the money
            // decimals (a number of the program, not user text) as
            // Money::round rounds them: half away from zero on the decimal
            // value, so 1.005 held as 1.00499999999999989 still gives 1.01.
            const QString sql =
                QStringLiteral("UPDATE %1 SET \"TotalAmount\"=ROUND(CAST("
                               "(100+CAST(\"Discount\" AS DOUBLE PRECISION))*COALESCE("
                               "(SELECT sum(ROUND(CAST(L.\"Amount1\" AS NUMERIC)*%4,%3)) FROM %2 L "
                               "WHERE L.\"InvID\"=%1.\"InvID\"),0)/100 AS NUMERIC)*%4,%3) "
                               "WHERE \"InvID\" BETWEEN ? AND ?")
                    .arg(q(header), q(lines), QString::number(Money::decimals()),
                         QStringLiteral("1.00000000000001"));
            // The two ? placeholders take the range bounds, so headers of the kind inside the
            // range that this run did not write would also be recomputed.
            if (!data.DoSqlNEW(sql, {r.from, r.to}))
                return fail(QStringLiteral("%1: %2").arg(header, data.lastErrorText()));
            // Reset so the next commit only updates headers written after this one.
            r = Range{};
        }
        return true;
    }

    // The first header after a reset sets from and each later one moves to; makeDocuments calls it
    // with rising InvIDs per kind, so the range stays contiguous.
    void noteHeader(int kind, int invId)
    {
        Range &r = pendingTotals[kind];
        if (r.to < r.from)
            r.from = invId;
        r.to = invId;
    }

    // -- steps --------------------------------------------------------------
    bool run();
    bool makeKindsAndItems();
    bool makeAccounts();
    bool makeUsers();
    bool makeOpeningStock();
    bool makeDocuments();
    bool makeOpeningBalances();
    bool makeVouchers();
    bool makeOpeningCash();
    bool makeStaff();
    bool reseedAll();

    QString uniqueName(QSet<QString> &taken, const QString &name);
    int pickItem(bool allowService, double serviceShare);
    int pickCustomer();
    int pickSupplier();
    // 0 when there are no office users; otherwise a uniformly chosen office UID.
    int officeUid() { return officeUsers.empty() ? 0 : officeUsers[rnd.below(officeUsers.size())]; }
};

QString DataGenerator::Impl::uniqueName(QSet<QString> &taken, const QString &name)
{
    // Names are cut to 100 characters; a taken name gets " 2", " 3", … with the base cut to 94
    // characters so the suffix still fits, so "Store" taken twice yields "Store 3".
    QString candidate = name.left(100);
    for (int n = 2; taken.contains(candidate); ++n)
        candidate = QStringLiteral("%1 %2").arg(name.left(94)).arg(n);
    taken.insert(candidate);
    return candidate;
}

int DataGenerator::Impl::pickItem(bool allowService, double serviceShare)
{
    // Services come only when the caller allows them, with probability serviceShare; with no stock
    // items at all the pick falls back to services, and with neither it returns -1.
    if (allowService && !services.empty() && rnd.chance(serviceShare))
        return services[rnd.below(services.size())];
    if (stockPopular.empty())
        return services.empty() ? -1 : services[rnd.below(services.size())];
    const quint64 n = stockPopular.size();
    // Most lines name a few popular items; the rest is spread over all.
    const quint64 i = rnd.chance(0.7) ? std::min<quint64>(n - 1, quint64(double(n) * rnd.skewed()))
                                      : rnd.below(n);
    return stockPopular[i];
}

int DataGenerator::Impl::pickCustomer()
{
    // customers must not be empty; makeAccounts ensures it by falling back to the walk-in account.
    const quint64 n = customers.size();
    const double skew = rnd.skewed();
    // The position is n × skewed() × 2 × unit(), clamped to the last customer.
    return customers[std::min<quint64>(n - 1, quint64(double(n) * skew * 2.0 * rnd.unit()))];
}

int DataGenerator::Impl::pickSupplier()
{
    const quint64 n = suppliers.size();
    // suppliers must not be empty; makeAccounts copies the customers into it when no supplier
    // exists.
    return suppliers[std::min<quint64>(n - 1, quint64(double(n) * rnd.skewed()))];
}

// ------------------------------------------------------------ items

bool DataGenerator::Impl::makeKindsAndItems()
{
    // Category weights, names and prices come from DataGeneratorText; each new item picks a
    // category and draws its price, code and text from it.
    const auto &cats = DataGeneratorText::categories();
    report(QStringLiteral("items"), 0, o.items);

    // Kinds: reuse a kind of the same name, else add it.
    QHash<QString, int> kindIds;
    {
        // Existing kinds are keyed by their trimmed names so the new categories can reuse them
        // instead of adding duplicates.
        bool ok = false;
        QSqlQuery k = data.exec(
            QStringLiteral("SELECT \"ItemKindID\",\"ItemKind\" FROM \"ItemKind\""), {}, &ok);
        if (!ok)
            return fail(data.lastErrorText());
        while (k.next())
            kindIds.insert(k.value(1).toString().trimmed(), k.value(0).toInt());
    }
    // New kind ids continue above the largest present one.
    int nextKind = int(maxOf(QStringLiteral("ItemKind"), QStringLiteral("ItemKindID"))) + 1;
    BatchInserter *kinds = inserter(QStringLiteral("ItemKind"), {"ItemKindID", "ItemKind"});
    if (!kinds)
        return false;
    std::vector<int> categoryKind(cats.size());
    for (int c = 0; c < cats.size(); ++c) {
        // The new kind's name is in Arabic 60% of the time and in English otherwise.
        const QString name = rnd.chance(0.6) ? cats[c].ar : cats[c].en;
        // An existing kind is matched first by the category's Arabic name, then by its English
        // one; an id of 0 counts as not found.
        const int existing = kindIds.value(cats[c].ar, kindIds.value(cats[c].en, 0));
        if (existing) {
            categoryKind[c] = existing;
            continue;
        }
        categoryKind[c] = nextKind++;
        if (!kinds->add(&error, categoryKind[c], name))
            return false;
    }
    summary.rows[QStringLiteral("ItemKind")] += kinds->rows();

    // Codes already present, and quick keys already given out.
    QSet<QString> codes;
    // Any existing item that already has a quick key number stops the new items from getting any.
    bool quickKeysFree = true;
    {
        bool ok = false;
        QSqlQuery c = data.exec(
            QStringLiteral(
                "SELECT \"ItemID\",\"ItemCode\",\"Rate\",\"IsService\",\"QkbNo\" FROM \"CodeTb\""),
            {}, &ok);
        if (!ok)
            return fail(data.lastErrorText());
        while (c.next()) {
            const QString code = c.value(1).toString().trimmed();
            codes.insert(code);
            ItemInfo info;
            info.id = c.value(0).toInt();
            // Existing rates are turned into cents; with no cost on record here the cost is taken
            // as three quarters of the rate, at least 1 cent, so 2.40 gives 240 and 180 cents.
            info.rateCents = int(std::llround(c.value(2).toDouble() * 100.0));
            info.costCents = std::max(1, info.rateCents * 3 / 4);
            info.service = c.value(3).toBool();
            // A 7-character code starting with 2 is the same shape this step gives weighed items.
            info.byWeight = code.size() == 7 && code.startsWith(u'2');
            if (!c.value(4).isNull())
                quickKeysFree = false;
            items.push_back(info);
        }
    }
    // Items before this index are old ones; made[idx - existingItems] relies on the new items
    // being appended after them in made's order.
    const size_t existingItems = items.size();

    // Running totals of the category weights, the form rnd.weighted takes.
    std::vector<int> cumulative;
    int total = 0;
    for (const Category &c : cats)
        cumulative.push_back(total += c.weight);
    // The last service category and the first weighed one; both stay 0 when no such category
    // exists.
    int serviceCat = 0, fruitCat = 0;
    for (int c = 0; c < cats.size(); ++c) {
        if (cats[c].service)
            serviceCat = c;
        if (cats[c].byWeight && !fruitCat)
            fruitCat = c;
    }

    // Manufacturers' number prefixes (country + company), 7 digits.
    static const int countries[] = {628, 628, 628, 629, 622, 625, 690, 691, 693, 400, 401, 409,
                                    300, 301, 800, 803, 869, 869, 890, 540, 871, 880, 760, 500};
    // One prefix per 25 items, between 5 and 20000; 1000 items give 40 prefixes, each 3 + 4 = 7
    // digits.
    const int prefixCount = std::clamp(o.items / 25, 5, 20000);
    QStringList prefixes;
    for (int i = 0; i < prefixCount; ++i)
        prefixes << QString::number(rnd.pick(countries)) + digits(rnd, 4);

    struct NewItem
    {
        ItemInfo info;
        int category;
        QString code;
        DataGeneratorText::ItemText text;
        int ofItem = 0, ofCount = 0;
        int quickKey = 0;
    };
    std::vector<NewItem> made;
    made.reserve(size_t(o.items));
    // Only plain packed goods are collected here, so multipack items only refer to items of the
    // same category.
    std::vector<std::vector<int>> perCategory(cats.size()); // ItemIDs of plain packed goods
    int nextId = int(maxOf(QStringLiteral("CodeTb"), QStringLiteral("ItemID"))) + 1;
    if (!error.isEmpty())
        return false;
    // Each new item takes the next ItemID, a price, a cost, text and a unique code.
    for (int i = 0; i < o.items; ++i) {
        int c = rnd.weighted(cumulative);
        // With ten or more items the first is forced into the service category and the second into
        // the weighed one, so both appear in every such run.
        if (i == 0 && o.items >= 10)
            c = serviceCat;
        else if (i == 1 && o.items >= 10)
            c = fruitCat;
        const Category &cat = cats[c];
        NewItem it;
        it.category = c;
        it.info.id = nextId++;
        it.info.service = cat.service;
        it.info.byWeight = cat.byWeight;
        it.info.rateCents = priceCents(rnd, cat);
        // Cost is 55% to 85% of the selling price, at least 1 cent.
        it.info.costCents = std::max(1, int(it.info.rateCents * (0.55 + 0.3 * rnd.unit())));
        it.text = DataGeneratorText::item(rnd, cat);
        // Weighed items get a 7-digit code starting with 2; services get "29" plus 10 digits and
        // packed goods a 7-digit prefix plus 5 digits, both closed with an EAN-13 check digit to
        // 13 digits. A code already present is drawn again, and the step fails after more than a
        // thousand tries.
        for (int attempt = 0;; ++attempt) {
            QString code;
            if (cat.byWeight) {
                code = u'2' + digits(rnd, 6);
            } else {
                QString body;
                if (cat.service) {
                    body = QStringLiteral("29") + digits(rnd, 10);
                } else {
                    body = prefixes[qsizetype(rnd.below(prefixes.size()))];
                    body += digits(rnd, 5);
                }
                code = body + QChar(u'0' + DataGenerator::ean13CheckDigit(body));
            }
            if (!codes.contains(code)) {
                codes.insert(code);
                it.code = code;
                break;
            }
            if (attempt > 1000)
                return fail(QStringLiteral("no free item code left for %1 items").arg(o.items));
        }
        // 2% of packed goods become a pack of 6, 12 or 24 of an earlier item of the same category;
        // the item's own id is added afterwards, so it never refers to itself.
        if (!cat.service && !cat.byWeight) {
            auto &same = perCategory[c];
            if (!same.empty() && rnd.chance(0.02)) {
                static const int counts[] = {6, 12, 24};
                it.ofItem = same[rnd.below(same.size())];
                it.ofCount = rnd.pick(counts);
            }
            same.push_back(it.info.id);
        }
        made.push_back(it);
    }

    // Old and new items are then split by kind into the services and stockPopular index lists.
    for (const NewItem &it : made)
        items.push_back(it.info);
    for (size_t i = 0; i < items.size(); ++i)
        (items[i].service ? services : stockPopular).push_back(int(i));
    // Popularity: a shuffled order of the stock items, first = best seller.
    for (size_t i = stockPopular.size(); i > 1; --i)
        std::swap(stockPopular[i - 1], stockPopular[rnd.below(i)]);
    // The most popular new, non-weighed stock items get quick keys 1 to 24 in popularity order;
    // old items are skipped because made holds only new ones.
    if (quickKeysFree) {
        int key = 1;
        for (int idx : stockPopular) {
            if (key > 24)
                break;
            if (size_t(idx) >= existingItems && !items[idx].byWeight)
                made[idx - existingItems].quickKey = key++;
        }
    }

    // Column order here must match the argument order of the add call below.
    BatchInserter *ins =
        inserter(QStringLiteral("CodeTb"),
                 {"ItemID", "ItemCode", "Description", "Kind", "Location", "ISize", "Rate",
                  "NotLes", "Note", "IsService", "QkbNo", "OfCount", "OfItemId"});
    if (!ins)
        return false;
    qint64 done = 0;
    for (const NewItem &it : made) {
        // Weighed items get 2 to 20, 80% of packed goods get 1 plus a truncated 48 × skewed(), and
        // services and the other packed goods get 0.
        double notLes = 0;
        if (it.info.byWeight)
            notLes = double(rnd.range(2, 20));
        else if (!it.info.service && rnd.chance(0.8))
            notLes = double(1 + qint64(48.0 * rnd.skewed()));
        // 70% of items get a location; the rest store NULL through text().
        const QString location = rnd.chance(0.7) ? DataGeneratorText::location(rnd) : QString();
        // The rate is stored in currency units, cents / 100.
        if (!ins->add(&error, it.info.id, it.code, it.text.description, categoryKind[it.category],
                      text(location), text(it.text.size), it.info.rateCents / 100.0, notLes,
                      text(DataGeneratorText::itemNote(rnd)), flag(it.info.service),
                      it.quickKey ? QVariant(it.quickKey) : nullInt(),
                      it.ofCount ? QVariant(it.ofCount) : nullInt(),
                      it.ofItem ? QVariant(it.ofItem) : nullInt()))
            return false;
        ++done;
        if (!rowWritten())
            return false;
        // pendingRows is 0 only right after a commit, so progress is reported once per commit.
        if (pendingRows == 0)
            report(QStringLiteral("items"), done, o.items);
    }
    // rows() includes everything added; the rows still buffered are sent by the next commit.
    summary.rows[QStringLiteral("CodeTb")] += ins->rows();
    report(QStringLiteral("items"), done, o.items);
    return true;
}

// ------------------------------------------------------------ accounts

bool DataGenerator::Impl::makeAccounts()
{
    // Reads the existing accounts, creates new ones by role and files every account into the role
    // lists the later steps pick from.
    report(QStringLiteral("accounts"), 0, o.accounts);
    QSet<QString> names;
    {
        bool ok = false;
        // Accounts with ID 3 or less are neither read nor created; new ids are later kept at 4 or
        // above.
        QSqlQuery a = data.exec(QStringLiteral("SELECT \"ID\",\"AName\",\"CashOnly\" FROM "
                                               "\"Address\" WHERE \"ID\">3 ORDER BY \"ID\""),
                                {}, &ok);
        if (!ok)
            return fail(data.lastErrorText());
        while (a.next()) {
            const QString name = a.value(1).toString();
            names.insert(name);
            AccountInfo acc;
            acc.id = a.value(0).toInt();
            acc.cashOnly = a.value(2).toBool();
            accounts.push_back(acc);
            // The first cash-only account named "Cash" becomes the walk-in account; every other
            // existing account is treated as a customer.
            if (acc.cashOnly && name == u"Cash" && walkIn < 0)
                walkIn = int(accounts.size() - 1);
            else
                customers.push_back(int(accounts.size() - 1));
        }
    }

    // Roles of the new accounts.
    const int n = o.accounts;
    std::vector<int> roles;
    const bool needCash = walkIn < 0;
    // With 100 accounts and at least three expense names: 2 employees, 3 expense accounts, 20
    // suppliers, 1 new walk-in account when none exists, and 74 customers. With the minimum of 4
    // accounts: 1 employee, no expense account, 1 supplier, the walk-in account and 1 customer.
    const int employeeCount = std::clamp(n / 40, 1, 40);
    const int expenseCount = std::min(DataGeneratorText::expenseAccountCount(), n / 30);
    const int supplierCount = std::max(1, int(n * 0.2));
    const int customerCount = n - (needCash ? 1 : 0) - employeeCount - expenseCount - supplierCount;
    for (int i = 0; i < supplierCount; ++i)
        roles.push_back(1);
    for (int i = 0; i < expenseCount; ++i)
        roles.push_back(3);
    for (int i = 0; i < customerCount; ++i)
        roles.push_back(0);
    // Suppliers, expense accounts and customers are shuffled together before the employees and the
    // walk-in account are put in front.
    for (size_t i = roles.size(); i > 1; --i)
        std::swap(roles[i - 1], roles[rnd.below(i)]);
    // The walk-in account and the staff come first: they exist before trading starts.
    roles.insert(roles.begin(), size_t(employeeCount), 2);
    if (needCash)
        roles.insert(roles.begin(), -1);

    BatchInserter *ins =
        inserter(QStringLiteral("Address"),
                 {"ID", "AName", "Telno1", "Telno2", "Fax", "Adress", "Kind", "Note", "CashOnly"});
    if (!ins)
        return false;
    // maxOf may leave an error, which is checked before any id is used.
    int nextId = int(maxOf(QStringLiteral("Address"), QStringLiteral("ID"))) + 1;
    if (!error.isEmpty())
        return false;
    nextId = std::max(nextId, 4);
    int expenseIndex = 0;
    qint64 done = 0;
    for (int role : roles) {
        AccountInfo acc;
        acc.id = nextId++;
        // 65% of the new accounts get Arabic names and texts.
        acc.arabic = rnd.chance(0.65);
        QString name, tel1, tel2, fax, address, kind, note;
        if (role == -1) {
            name = QStringLiteral("Cash");
            names.insert(name);
            acc.cashOnly = true;
            acc.role = 0;
        } else {
            acc.role = role;
            // Suppliers are companies 90% of the time and customers 30%; employees and expense
            // accounts never are.
            const bool company = role == 1 ? rnd.chance(0.9) : role == 0 && rnd.chance(0.3);
            // Expense accounts take their names in DataGeneratorText's fixed order by index.
            if (role == 3)
                name = DataGeneratorText::expenseAccountName(expenseIndex++, acc.arabic);
            else if (company)
                name = DataGeneratorText::companyName(rnd, acc.arabic, role == 1);
            else
                name = DataGeneratorText::personName(rnd, acc.arabic);
            name = uniqueName(names, name);
            tel1 = DataGeneratorText::phone(rnd, !company);
            if (rnd.chance(0.3))
                tel2 = DataGeneratorText::phone(rnd, true);
            if (company && rnd.chance(0.3))
                fax = DataGeneratorText::phone(rnd, false);
            if (rnd.chance(0.7))
                address = DataGeneratorText::address(rnd, acc.arabic);
            if (rnd.chance(0.8))
                kind = DataGeneratorText::accountKind(role, acc.arabic);
            if (role <= 1)
                note = DataGeneratorText::accountNote(rnd);
            // 10% of new customers are cash-only; every other new role is not.
            acc.cashOnly = role == 0 && rnd.chance(0.1);
        }
        if (!ins->add(&error, acc.id, name, text(tel1), text(tel2), text(fax), text(address),
                      text(kind), text(note), flag(acc.cashOnly)))
            return false;
        accounts.push_back(acc);
        const int index = int(accounts.size() - 1);
        // Each new account is filed under its role by its index in accounts, the form all the pick
        // helpers and later steps use.
        if (role == -1)
            walkIn = index;
        else if (role == 0)
            customers.push_back(index);
        else if (role == 1)
            suppliers.push_back(index);
        else if (role == 2)
            employees.push_back(index);
        else
            expenses.push_back(index);
        ++done;
        if (!rowWritten())
            return false;
    }
    // An address book without a customer or supplier of its own still trades.
    if (customers.empty())
        customers.push_back(walkIn);
    if (suppliers.empty())
        suppliers = customers;
    summary.rows[QStringLiteral("Address")] += ins->rows();
    report(QStringLiteral("accounts"), done, o.accounts);
    return true;
}

// ------------------------------------------------------------ users

bool DataGenerator::Impl::makeUsers()
{
    // Users already present keep their names taken and are kept in users with their kinds.
    QSet<QString> taken;
    {
        bool ok = false;
        QSqlQuery u = data.exec(
            QStringLiteral("SELECT \"UID\",\"UName\",\"UKind\" FROM \"Users\" ORDER BY \"UID\""),
            {}, &ok);
        if (!ok)
            return fail(data.lastErrorText());
        while (u.next()) {
            taken.insert(u.value(1).toString());
            users.push_back({u.value(0).toInt(), u.value(2).toInt()});
        }
    }
    // Four fixed logins; any name already present is skipped, so existing users are never
    // replaced.
    struct Seed
    {
        const char *name;
        int kind;
    };
    // Each password is the login name.
    const Seed seeds[] = {{"admin", Users::Administrator},
                          {"sales", Users::Normal},
                          {"pos", Users::PointOfSale},
                          {"super", Users::EditPermission}};
    BatchInserter *ins = inserter(QStringLiteral("Users"),
                                  {"UID", "EID", "UName", "Pass", "UKind", "options", "Lang",
                                   "KbBarcode", "TabShow", "IsConnected", "Qkb", "Coupon"});
    if (!ins)
        return false;
    int nextUid = int(maxOf(QStringLiteral("Users"), QStringLiteral("UID"))) + 1;
    if (!error.isEmpty())
        return false;
    int person = 0;
    // Password::Encode draws its random bits from this source, which takes them from rnd like
    // every other choice.
    const Password::BitSource bits = [this]() { return int(rnd.below(2)); };
    for (const Seed &s : seeds) {
        const QString name = QString::fromLatin1(s.name);
        if (taken.contains(name))
            continue;
        // Users are linked to employee accounts in turn: with two employees, admin and pos get the
        // first and sales and super the second; with none they take the walk-in account.
        const int eid = accounts[employees.empty() ? size_t(walkIn)
                                                   : size_t(employees[person++ % employees.size()])]
                            .id;
        const bool pos = s.kind == Users::PointOfSale;
        // All pages are switched on and buildRights applies the user kind to them.
        const QString rights = Users::buildRights(QVector<bool>(Users::kPageCount, true), s.kind);
        // Point-of-sale users get KbBarcode 1 and TabShow 5, the others 0; Lang is 0 for all.
        if (!ins->add(&error, nextUid, eid, name, Password::Encode(name, bits), s.kind, rights, 0,
                      pos ? 1 : 0, pos ? 5 : 0, flag(false), flag(false), flag(false)))
            return false;
        users.push_back({nextUid, s.kind});
        summary.notes << QStringLiteral("user %1 (kind %2), password %1").arg(name).arg(s.kind);
        ++nextUid;
    }
    // Users are not counted through rowWritten, so their rows are sent here directly.
    if (!ins->flush(&error))
        return false;
    // The first point-of-sale user becomes posUser and any later one is left out of both roles;
    // every other user makes documents and vouchers.
    for (const UserInfo &u : users) {
        if (u.kind == Users::PointOfSale && !posUser)
            posUser = u.uid;
        else if (u.kind != Users::PointOfSale)
            officeUsers.push_back(u.uid);
    }
    // Without a non-POS user the first user makes office documents, and without a POS user the
    // first office user rings up walk-in sales.
    if (officeUsers.empty() && !users.empty())
        officeUsers.push_back(users.front().uid);
    if (!posUser && !officeUsers.empty())
        posUser = officeUsers.front();
    summary.rows[QStringLiteral("Users")] += ins->rows();
    return true;
}

// ------------------------------------------------------------ opening stock

bool DataGenerator::Impl::makeOpeningStock()
{
    // Opening stock rows quantity and cost per stock item.
    BatchInserter *ins =
        inserter(QStringLiteral("FGood"), {"ID", "ItemId", "Quantity", "Rate", "Note"});
    if (!ins)
        return false;
    int nextId = int(maxOf(QStringLiteral("FGood"), QStringLiteral("ID"))) + 1;
    if (!error.isEmpty())
        return false;
    // Items that already have an opening stock row are skipped, so the step adds no second row for
    // them.
    QSet<int> present;
    {
        bool ok = false;
        QSqlQuery f =
            data.exec(QStringLiteral("SELECT DISTINCT \"ItemId\" FROM \"FGood\""), {}, &ok);
        if (!ok)
            return fail(data.lastErrorText());
        while (f.next())
            present.insert(f.value(0).toInt());
    }
    const qint64 total = qint64(items.size());
    report(QStringLiteral("opening stock"), 0, total);
    qint64 done = 0;
    for (const ItemInfo &it : items) {
        // done counts every item, skipped or not, so progress ends at the item count.
        ++done;
        // Services have no stock; 60% of the remaining new items get a row.
        if (it.service || present.contains(it.id) || !rnd.chance(0.6))
            continue;
        // Weighed items get 0.5 to 50 in thousandths; packed goods get a truncated 400 × skewed(),
        // which can be 0.
        const double quantity = it.byWeight ? double(rnd.range(500, 50000)) / 1000.0
                                            : double(qint64(400.0 * rnd.skewed()));
        const QString note = rnd.chance(0.02) ? QStringLiteral("Stocktaking") : QString();
        // Opening stock is valued at the item's cost price.
        if (!ins->add(&error, nextId++, it.id, quantity, it.costCents / 100.0, text(note)))
            return false;
        if (!rowWritten())
            return false;
        if (pendingRows == 0)
            report(QStringLiteral("opening stock"), done, total);
    }
    summary.rows[QStringLiteral("FGood")] += ins->rows();
    report(QStringLiteral("opening stock"), total, total);
    return true;
}

// ------------------------------------------------------------ documents

bool DataGenerator::Impl::makeDocuments()
{
    // Writes each kind's headers and lines in InvID order, spreading the documents evenly over the
    // opening hours of the year and choosing account, payment, discount, items, quantities and
    // prices for each.
    const DocumentPlan plan = planDocuments(o.lines, o.documents);
    const qint64 *kindDocs = plan.docs.data();
    const qint64 *kindLines = plan.lines.data();
    qint64 allDocs = 0, allLines = 0;
    for (int k = 0; k < 6; ++k) {
        allDocs += kindDocs[k];
        allLines += kindLines[k];
    }
    // The plan can fall short of the asked counts when 1 to 40 lines per document cannot hold
    // them; the run goes on and the summary says so.
    if (allLines != o.lines)
        summary.notes << QStringLiteral(
                             "lines: %1 instead of %2 (%3 documents hold 1 to %4 lines each)")
                             .arg(allLines)
                             .arg(o.lines)
                             .arg(allDocs)
                             .arg(kMaxLines);
    if (o.documents > 0 && allDocs != o.documents)
        summary.notes
            << QStringLiteral("documents: %1 instead of %2").arg(allDocs).arg(o.documents);

    // A missing entry reads as 0, meaning the supplier has no invoice number yet.
    QHash<int, int> invoiceNo; // supplier account -> next number of its invoices
    qint64 done = 0;
    report(QStringLiteral("documents"), 0, allLines);
    // Every day of the year has 840 open minutes; 365 days give 306,600.
    const qint64 openMinutes = qint64(days) * kOpenMinutes;
    for (int k = 0; k < 6; ++k) {
        if (kindDocs[k] == 0)
            continue;
        const KindDef &def = kKinds[k];
        const QString &headerTable = headerOf(k);
        const QString &lineTable = linesOf(k);
        const QString &productTable = productsOf(k);
        // The header columns differ by kind, and the add calls below pass their values in exactly
        // this order.
        QStringList headerCols{"InvID", "CompanyID", "Date1",     "Cash", "TotalAmount",
                               "Note",  "Discount",  "StartTime", "UID"};
        if (k == Purchase)
            headerCols << "InvoiceNo";
        if (k == Sale)
            headerCols << "Prepared"
                       << "Delevered"
                       << "PrepTime"
                       << "DeleverTime";
        BatchInserter *headers = inserter(headerTable, headerCols);
        const QStringList lineCols{"ID", "InvID", "ItemID", "Quantity", "Rate1", "Note"};
        // Each inserter is only made if the one before it was, so the first failing prepare leaves
        // its message in error.
        BatchInserter *lines = headers ? inserter(lineTable, lineCols) : nullptr;
        BatchInserter *products = nullptr;
        if (lines && !productTable.isEmpty())
            products = inserter(productTable, lineCols);
        if (!headers || !lines || (!productTable.isEmpty() && !products))
            return false;
        // Ids continue from the largest present in each table.
        int invId = int(maxOf(headerTable, QStringLiteral("InvID"))) + 1;
        int lineId = int(maxOf(lineTable, QStringLiteral("ID"))) + 1;
        int productId =
            productTable.isEmpty() ? 0 : int(maxOf(productTable, QStringLiteral("ID"))) + 1;
        if (!error.isEmpty())
            return false;

        qint64 remaining = kindLines[k];
        qint64 lastMinute = -1;
        int lastSecond = 0;
        for (qint64 i = 0; i < kindDocs[k]; ++i) {
            // -- how many lines
            const qint64 left = kindDocs[k] - i;
            // lo and hi keep the remaining documents able to hold the remaining lines: with 100
            // lines left over 3 documents and a minimum of 1, this one needs 20 to 40 lines.
            const qint64 lo = std::max<qint64>(def.minLines, remaining - kMaxLines * (left - 1));
            const qint64 hi = std::min<qint64>(kMaxLines, remaining - def.minLines * (left - 1));
            const double mean = double(remaining) / double(left);
            // 1 + 4 × (mean − 1) × skewed(), rounded, then clamped; a mean of 6 gives 1 + 20 ×
            // skewed() + 0.5 before truncation.
            qint64 count = 1 + qint64(4.0 * (mean - 1.0) * rnd.skewed() + 0.5);
            count = std::clamp(count, lo, hi);
            remaining -= count;

            // -- when: spread evenly over the opening hours of the year
            qint64 minute =
                qint64((double(i) + rnd.unit()) * double(openMinutes) / double(kindDocs[k]));
            // Keeps the last slice inside the year's last open minute.
            minute = std::min(minute, openMinutes - 1);
            int second = int(rnd.below(60));
            // Within a shared minute the second never goes below the previous document's, so times
            // never run backwards.
            if (minute == lastMinute)
                second = std::max(second, lastSecond);
            lastMinute = minute;
            lastSecond = second;
            // Minute 900 gives day 1 and minute 60 of that day, i.e. 09:00 plus the drawn second.
            const int day = int(minute / kOpenMinutes);
            const int daySecond = 8 * 3600 + int(minute % kOpenMinutes) * 60 + second;
            const QVariant date1 = date(day, daySecond);

            // -- who
            int account = -1; // index into accounts; -1 = account 1 (manufacturing)
            int uid = officeUid();
            bool walkInSale = false;
            switch (k) {
            case Purchase:
            case BackFromUs:
                account = pickSupplier();
                break;
            case Sale:
                // 55% of sales go to the walk-in account and are made by posUser.
                walkInSale = walkIn >= 0 && rnd.chance(0.55);
                account = walkInSale ? walkIn : pickCustomer();
                if (walkInSale)
                    uid = posUser;
                break;
            case PriceList:
                account = pickCustomer();
                break;
            case BackToUs:
                // 40% of customer returns come from the walk-in account.
                account = walkIn >= 0 && rnd.chance(0.4) ? walkIn : pickCustomer();
                break;
            default:
                break;
            }
            // Cash-only accounts always pay cash; otherwise each kind has its own chance, and
            // kinds not listed are never cash.
            const bool cashOnly = account >= 0 && accounts[account].cashOnly;
            bool cash = false;
            if (cashOnly)
                cash = true;
            else if (k == Purchase)
                cash = rnd.chance(0.35);
            else if (k == Sale)
                cash = rnd.chance(0.55);
            else if (k == BackToUs)
                cash = rnd.chance(0.7);
            else if (k == BackFromUs)
                cash = rnd.chance(0.3);
            const int companyId = account >= 0 ? accounts[account].id : 1;

            // -- discount (negative) or commission (positive), in percent
            double discount = 0;
            static const double discounts[] = {-1, -2, -2.5, -3, -5, -7.5, -10, -15};
            static const double commissions[] = {2, 5, 10};
            // One draw decides: a sale below 0.08 gets a discount and from 0.08 to 0.1 a
            // commission; purchases below 0.2 and price lists below 0.3 get a discount.
            const double u = rnd.unit();
            if ((k == Sale && u < 0.08) || (k == Purchase && u < 0.2)
                || (k == PriceList && u < 0.3))
                discount = rnd.pick(discounts);
            else if (k == Sale && u < 0.1)
                discount = rnd.pick(commissions);

            QString note;
            if (k == Manufacturing)
                note = DataGeneratorText::manufacturingNote(rnd);
            // Kinds whose DocKind value lies from Sale to BackFromUs get the document time as
            // StartTime; the others store NULL.
            const QVariant startTime =
                (k >= Sale && k <= BackFromUs) ? date1 : QVariant(QMetaType::fromType<QString>());
            const QVariant uidValue = uid;
            bool ok;
            if (k == Purchase) {
                // Each supplier's invoice numbers start at a random 1000 to 90000 and rise by 1 to
                // 40 per purchase.
                int &next = invoiceNo[companyId];
                if (next == 0)
                    next = int(rnd.range(1000, 90000));
                next += int(rnd.range(1, 40));
                // TotalAmount is written as 0 and set by updateTotals at the next commit.
                ok = headers->add(&error, invId, companyId, date1, flag(cash), 0.0, text(note),
                                  discount, startTime, uidValue, next);
                // Unpaid purchases are remembered so payment vouchers can settle them.
                if (!cash)
                    debitPurchases.push_back({companyId, invId});
            } else if (k == Sale) {
                // Older sales went through preparation and delivery; the last few wait.
                const bool waiting = left <= 3;
                // Preparation is 1 to 15 minutes after the document and delivery 1 to 30 minutes
                // after preparation.
                const int prep = daySecond + int(rnd.range(60, 900));
                const int deliver = prep + int(rnd.range(60, 1800));
                const QVariant none(QMetaType::fromType<QString>());
                ok = headers->add(&error, invId, companyId, date1, flag(cash), 0.0, text(note),
                                  discount, startTime, uidValue, flag(!waiting), flag(!waiting),
                                  waiting ? none : date(day, prep),
                                  waiting ? none : date(day, deliver));
                // Cash sales and walk-in sales are not offered to receipt vouchers.
                if (!cash && !walkInSale)
                    debitSales.push_back({companyId, invId});
            } else {
                ok = headers->add(&error, invId, companyId, date1, flag(cash), 0.0, text(note),
                                  discount, startTime, uidValue);
            }
            if (!ok)
                return false;

            // -- lines
            const qint64 outputs = (k == Manufacturing) ? std::max<qint64>(1, count / 6) : 0;
            for (qint64 l = 0; l < count; ++l) {
                const bool product = l >= count - outputs;
                // Sales take services on 1% of lines and price lists on 5%; other kinds only take
                // stock items.
                const bool withServices = k == Sale || k == PriceList;
                const int idx = pickItem(withServices, k == PriceList ? 0.05 : 0.01);
                if (idx < 0)
                    return fail(QStringLiteral("there are no items for the documents"));
                const ItemInfo &it = items[size_t(idx)];
                double quantity;
                // Services always have quantity 1; weighed goods are bought in bulk, used in 1 to
                // 20 units in manufacturing and sold in small fractional amounts.
                if (it.service) {
                    quantity = 1;
                } else if (it.byWeight) {
                    static const int bulk[] = {5, 10, 20, 25, 50};
                    if (k == Purchase || k == BackFromUs)
                        quantity = double(rnd.pick(bulk));
                    else if (k == Manufacturing)
                        quantity = double(rnd.range(1000, 20000)) / 1000.0;
                    else
                        quantity = double(100 + qint64(2900.0 * rnd.skewed())) / 1000.0;
                } else {
                    static const int packs[] = {6,  10, 12, 12, 20,  24, 24,
                                                36, 48, 50, 60, 100, 120};
                    switch (k) {
                    case Purchase:
                        quantity = rnd.pick(packs);
                        break;
                    case Sale:
                        quantity = double(1 + qint64(6.0 * rnd.skewed()));
                        break;
                    case PriceList:
                        quantity = double(rnd.range(1, 20));
                        break;
                    case BackToUs:
                        quantity = double(rnd.range(1, 3));
                        break;
                    case BackFromUs:
                        quantity = double(rnd.range(1, 24));
                        break;
                    default:
                        quantity = double(rnd.range(1, product ? 10 : 20));
                        break;
                    }
                }
                int cents;
                // Cost grows by 0.4% per twelfth of the year: cost 1000 cents on day 182 of 365
                // gives 1000 × 1.0239 → 1024 cents.
                if (k == Purchase || k == BackFromUs || k == Manufacturing) {
                    // cost prices rise a little over the year
                    cents = int(std::llround(it.costCents * (1.0 + 0.004 * (12.0 * day / days))));
                } else {
                    cents = it.rateCents;
                    // 5% of sale lines are sold at 85% to 95% of the rate.
                    if (k == Sale && rnd.chance(0.05))
                        cents = int(std::llround(cents * (0.85 + 0.1 * rnd.unit())));
                }
                cents = std::max(cents, 1);
                const QString lineNote =
                    DataGeneratorText::lineNote(rnd, k == BackToUs || k == BackFromUs);
                // Output lines get ids of their own from the product table's counter; the other
                // lines use the line table's.
                if (product)
                    ok = products->add(&error, productId++, invId, it.id, quantity, cents / 100.0,
                                       text(lineNote));
                else
                    ok = lines->add(&error, lineId++, invId, it.id, quantity, cents / 100.0,
                                    text(lineNote));
                if (!ok)
                    return false;
            }
            // The header is noted after its lines, so the total range only holds headers whose
            // lines are all buffered.
            noteHeader(k, invId);
            ++invId;
            done += count;
            // A commit may fall in the middle of a kind; updateTotals then covers the headers so
            // far and the range starts again with the next header.
            if (!rowWritten(int(count) + 1))
                return false;
            if (pendingRows == 0)
                report(QStringLiteral("documents"), done, allLines);
        }
        // Row counts per table, summed into totalRows at the end of run.
        summary.rows[headerTable] += headers->rows();
        summary.rows[lineTable] += lines->rows();
        if (products)
            summary.rows[productTable] += products->rows();
    }
    report(QStringLiteral("documents"), done, allLines);
    return true;
}

// ------------------------------------------------------------ opening balances

bool DataGenerator::Impl::makeOpeningBalances()
{
    // Accounts that already have an opening balance row are skipped.
    QSet<int> present;
    {
        bool ok = false;
        QSqlQuery b =
            data.exec(QStringLiteral("SELECT DISTINCT \"PersonID\" FROM \"OldDept\""), {}, &ok);
        if (!ok)
            return fail(data.lastErrorText());
        while (b.next())
            present.insert(b.value(0).toInt());
    }
    BatchInserter *ins =
        inserter(QStringLiteral("OldDept"), {"ID", "No1", "PersonID", "About", "Amount", "Date1"});
    if (!ins)
        return false;
    int nextId = int(maxOf(QStringLiteral("OldDept"), QStringLiteral("ID"))) + 1;
    // Numbers in No1 start no lower than 21 and continue above the largest present.
    int no1 = std::max<int>(20, int(maxOf(QStringLiteral("OldDept"), QStringLiteral("No1")))) + 1;
    if (!error.isEmpty())
        return false;
    // Non-cash customers and suppliers, sorted by index and de-duplicated, since suppliers may be
    // a copy of customers.
    std::vector<int> candidates;
    for (int c : customers)
        if (!accounts[c].cashOnly)
            candidates.push_back(c);
    for (int s : suppliers)
        if (!accounts[s].cashOnly)
            candidates.push_back(s);
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    const QVariant yearStart = date(0, 0);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const AccountInfo &acc = accounts[candidates[i]];
        // about a third of the accounts carry a balance; at least two do
        const qint64 stillNeeded = std::max<qint64>(0, 2 - ins->rows());
        const bool lastChance = qint64(candidates.size() - i) <= stillNeeded;
        if (present.contains(acc.id) || !(rnd.chance(0.3) || lastChance))
            continue;
        // Customers mostly owe the business (debit, negative); suppliers are mostly owed
        // (credit). The first balance is a debit and the second a credit, so both signs occur.
        bool debit = acc.role == 1 ? rnd.chance(0.15) : rnd.chance(0.85);
        if (ins->rows() < 2)
            debit = ins->rows() == 0;
        // 50 plus a truncated 50000 × skewed() whole units plus 0 to 99 cents; debit balances are
        // stored as negative amounts.
        qint64 cents = (50 + qint64(50000.0 * rnd.skewed())) * 100;
        cents += rnd.range(0, 99);
        const double amount = (debit ? -1.0 : 1.0) * double(cents) / 100.0;
        if (!ins->add(&error, nextId++, no1++, acc.id,
                      DataGeneratorText::openingBalanceText(rnd, acc.arabic), amount, yearStart))
            return false;
        if (!rowWritten())
            return false;
    }
    summary.rows[QStringLiteral("OldDept")] += ins->rows();
    return true;
}

// ------------------------------------------------------------ vouchers

bool DataGenerator::Impl::makeVouchers()
{
    // Pay rows are payments out and Credit rows receipts; the Credit inserter is only made if the
    // Pay one was.
    BatchInserter *pay = inserter(
        QStringLiteral("Pay"),
        {"PID", "PNameID", "Bayan", "Amount", "Date1", "Debit", "Printed", "BayanSpecial", "UID"});
    BatchInserter *credit = pay
        ? inserter(QStringLiteral("Credit"),
                   {"CID", "CNameID", "Bayan", "Amount", "Date1", "Debit", "Printed", "UID"})
        : nullptr;
    if (!pay || !credit)
        return false;
    int nextPid = int(maxOf(QStringLiteral("Pay"), QStringLiteral("PID"))) + 1;
    int nextCid = int(maxOf(QStringLiteral("Credit"), QStringLiteral("CID"))) + 1;
    if (!error.isEmpty())
        return false;

    const qint64 total = o.vouchers;
    // Payments take half, rounded down, and receipts the rest; 7 vouchers give 3 and 4.
    const qint64 payments = total / 2;
    const qint64 receipts = total - payments;
    const qint64 openMinutes = qint64(days) * kOpenMinutes;
    report(QStringLiteral("vouchers"), 0, total);
    qint64 done = 0;
    for (int kind = 0; kind < 2; ++kind) {
        const bool isPay = kind == 0;
        const qint64 count = isPay ? payments : receipts;
        // Counted per voucher kind, so each kind gets both a debit and a non-debit voucher.
        int balanceAccounts = 0; // vouchers of this kind so far whose account is not cash-only
        for (qint64 i = 0; i < count; ++i) {
            // Spread over the year's open minutes like documents, slice by slice.
            const qint64 minute =
                std::min(openMinutes - 1,
                         qint64((double(i) + rnd.unit()) * double(openMinutes) / double(count)));
            const int day = int(minute / kOpenMinutes);
            const QVariant when =
                date(day, 8 * 3600 + int(minute % kOpenMinutes) * 60 + int(rnd.below(60)));
            // The month of the voucher goes into salary texts.
            const int month = first.addDays(day).month();
            int account;
            QString about;
            qint64 cents;
            const double u = rnd.unit();
            bool arabic = rnd.chance(0.6);
            if (isPay) {
                // Payments below 0.55, or all of them when there are no employees, go to
                // suppliers; from 0.55 to 0.8, or above when there are no expense accounts, they
                // are salaries; the rest are expenses.
                if (u < 0.55 || employees.empty()) {
                    // 80% of supplier payments settle a named unpaid purchase; the account id is
                    // negated to mark it as an id rather than an index.
                    if (!debitPurchases.empty() && rnd.chance(0.8)) {
                        const DocumentRef &d = debitPurchases[rnd.below(debitPurchases.size())];
                        account = -d.account;
                        about = DataGeneratorText::invoicePayment(arabic, d.number);
                    } else {
                        account = pickSupplier();
                        about = QStringLiteral("From Name");
                    }
                    // 100 plus a truncated 20000 × skewed() whole units, with cents added 30% of
                    // the time.
                    cents = (100 + qint64(20000.0 * rnd.skewed())) * 100;
                    if (rnd.chance(0.3))
                        cents += rnd.range(1, 99);
                } else if (u < 0.8 || expenses.empty()) {
                    account = employees[rnd.below(employees.size())];
                    about = rnd.chance(0.5) ? QStringLiteral("Salary")
                                            : DataGeneratorText::salaryText(arabic, month);
                    // Salaries are whole amounts from 25 to 120 times 100.00.
                    cents = rnd.range(25, 120) * 10000;
                } else {
                    account = expenses[rnd.below(expenses.size())];
                    about = DataGeneratorText::expenseText(rnd, arabic);
                    cents = (50 + qint64(3000.0 * rnd.skewed())) * 100;
                    cents += rnd.range(0, 99);
                }
            } else {
                // 60% of receipts settle a named unpaid sale when one exists.
                if (!debitSales.empty() && u < 0.6) {
                    const DocumentRef &d = debitSales[rnd.below(debitSales.size())];
                    account = -d.account;
                    about = DataGeneratorText::invoicePayment(arabic, d.number);
                } else {
                    account = pickCustomer();
                    about = DataGeneratorText::receiptText(rnd, arabic);
                }
                cents = (20 + qint64(5000.0 * rnd.skewed())) * 100;
                if (rnd.chance(0.3))
                    cents += rnd.range(0, 99);
            }
            // negative: an account id taken from a document; else an index into accounts
            int accountId;
            bool cashOnly;
            // A negative value is an account id from a document and counts as not cash-only; a
            // non-negative one indexes accounts.
            if (account < 0) {
                accountId = -account;
                cashOnly = false;
            } else {
                accountId = accounts[size_t(account)].id;
                cashOnly = accounts[size_t(account)].cashOnly;
            }
            // Most vouchers affect the balance. Of the first two whose account may carry a
            // balance, one does and one does not, so both occur in every set.
            bool debit = !cashOnly && rnd.chance(0.9);
            if (!cashOnly && balanceAccounts < 2)
                debit = balanceAccounts == 0;
            if (!cashOnly)
                ++balanceAccounts;
            // 85% of vouchers are marked printed.
            const bool printed = rnd.chance(0.85);
            const int uid = officeUid();
            bool ok;
            // Pay has a BayanSpecial column, stored as NULL; Credit has none, so its add takes one
            // value fewer.
            if (isPay)
                ok = pay->add(&error, nextPid++, accountId, about, cents / 100.0, when, flag(debit),
                              flag(printed), nullInt(), uid);
            else
                ok = credit->add(&error, nextCid++, accountId, about, cents / 100.0, when,
                                 flag(debit), flag(printed), uid);
            if (!ok)
                return false;
            ++done;
            if (!rowWritten())
                return false;
            if (pendingRows == 0)
                report(QStringLiteral("vouchers"), done, total);
        }
    }
    summary.rows[QStringLiteral("Pay")] += pay->rows();
    summary.rows[QStringLiteral("Credit")] += credit->rows();
    report(QStringLiteral("vouchers"), done, total);
    return true;
}

// ------------------------------------------------------------ opening cash

// The cash in hand at the start of the year, kept with the year's options.
// A value already stored (other than 0) stays.
bool DataGenerator::Impl::makeOpeningCash()
{
    // The value is kept under OptKey::FirstCash through the data module's options store.
    OptionsStore store(data);
    bool ok = false;
    const QString key = QString::fromLatin1(OptKey::FirstCash);
    const QString stored = store.load(key, QString(), &ok);
    if (!ok)
        return fail(store.lastErrorText());
    // Drawn before the stored value is checked, so rnd advances by the same draws whether or not
    // the value is kept.
    const qint64 cents = rnd.range(500, 25000) * 100 + rnd.range(0, 99);
    bool isNumber = false;
    const double old = stored.trimmed().toDouble(&isNumber);
    // A stored value that does not parse as a number, or parses as 0, is replaced.
    if (isNumber && old != 0) {
        summary.notes << QStringLiteral("opening cash %1 (kept)").arg(stored.trimmed());
        return true;
    }
    // Formatted with the program's money decimals, so the stored text matches printed amounts.
    const QString value = QString::number(double(cents) / 100.0, 'f', Money::decimals());
    if (!store.save(key, value))
        return fail(store.lastErrorText());
    summary.rows[QStringLiteral("options")] += 1;
    summary.notes << QStringLiteral("opening cash %1").arg(value);
    // The option row counts toward the batch, so this may commit.
    return rowWritten();
}

// ------------------------------------------------------------ employees and partners

// The employee accounts become employees with a monthly salary schedule and
// a few extra salaries (one of them entered twice, as happens: both are
// owed). The first employees are also the business's partners, with a
// share of the profit of each quarter.
bool DataGenerator::Impl::makeStaff()
{
    // Accounts already in Emps are skipped; any existing partner row stops new partners being
    // made.
    QSet<int> present;
    bool partnersExist = false;
    {
        bool ok = false;
        QSqlQuery e = data.exec(QStringLiteral("SELECT \"AccID\" FROM \"Emps\""), {}, &ok);
        if (!ok)
            return fail(data.lastErrorText());
        while (e.next())
            present.insert(e.value(0).toInt());
        partnersExist =
            data.scalar(QStringLiteral("SELECT count(*) FROM \"Partners\""), {}, &ok).toInt() > 0;
        if (!ok)
            return fail(data.lastErrorText());
    }
    // Each inserter is made only if the previous one was, so checking the last one covers all
    // five.
    BatchInserter *emps =
        inserter(QStringLiteral("Emps"), {"EmpID", "AccID", "Resigned", "ResignDate", "Position"});
    QStringList autoColumns{"ID", "EmpID"};
    for (int m = 1; m <= 12; ++m)
        autoColumns << QString::number(m);
    BatchInserter *schedule = emps ? inserter(QStringLiteral("SalaryAuto"), autoColumns) : nullptr;
    BatchInserter *extra = schedule
        ? inserter(QStringLiteral("SalaryExtra"),
                   {"ID", "EmpID", "Month1", "Amount", "Date1", "About"})
        : nullptr;
    BatchInserter *partners =
        extra ? inserter(QStringLiteral("Partners"), {"ID", "AccID", "Share", "Note"}) : nullptr;
    BatchInserter *profit = partners
        ? inserter(QStringLiteral("Profit"), {"ProfitID", "PartnerID", "Amount", "About", "Date1"})
        : nullptr;
    if (!profit)
        return false;
    int empId = int(maxOf(QStringLiteral("Emps"), QStringLiteral("EmpID"))) + 1;
    int autoId = int(maxOf(QStringLiteral("SalaryAuto"), QStringLiteral("ID"))) + 1;
    int extraId = int(maxOf(QStringLiteral("SalaryExtra"), QStringLiteral("ID"))) + 1;
    int partnerId = int(maxOf(QStringLiteral("Partners"), QStringLiteral("ID"))) + 1;
    int profitId = int(maxOf(QStringLiteral("Profit"), QStringLiteral("ProfitID"))) + 1;
    if (!error.isEmpty())
        return false;

    // A typed null for the resign date of employees who stay.
    const QVariant noDate(QMetaType::fromType<QString>());
    struct Partner
    {
        int id;
        double share;
        bool arabic;
    };
    std::vector<Partner> owners;
    // The first three new employees, when no partners exist, hold 50, 30 and 20 percent.
    static const double shares[] = {50, 30, 20};
    bool twiceDone = false;
    // The last new employee (when there are two or more) resigns in the
    // middle of the year: no basic salary and no extra after June. The
    // random draws stay those of a year without it, so every other figure
    // is the same.
    std::vector<size_t> fresh;
    // Positions in employees of the accounts not yet in Emps.
    for (size_t n = 0; n < employees.size(); ++n)
        if (!present.contains(accounts[size_t(employees[n])].id))
            fresh.push_back(n);
    // employees.size() is a position no employee has, so it means nobody resigns.
    const size_t leaver = fresh.size() >= 2 ? fresh.back() : employees.size();
    const QDate resignDay(year, 6, 15);
    for (size_t n = 0; n < employees.size(); ++n) {
        const AccountInfo &acc = accounts[size_t(employees[n])];
        if (present.contains(acc.id))
            continue;
        // Owners are the first new employees in order, up to three.
        const bool owner = !partnersExist && owners.size() < 3;
        const bool resigns = n == leaver;
        const QString position = owner
            ? (acc.arabic ? QStringLiteral("مدير") : QStringLiteral("Manager"))
            : DataGeneratorText::position(rnd, acc.arabic);
        if (!emps->add(&error, empId, acc.id, flag(resigns),
                       resigns ? date(dayOf(resignDay), 0) : noDate, position))
            return false;
        // the basic salary, raised by 5 % from some month for some
        const qint64 basic = rnd.range(1500, 6000) * 100 + (rnd.chance(0.25) ? 50 : 0);
        // 30% of employees get a raise from a month between 4 and 10; 13 means no raise.
        const int raiseFrom = rnd.chance(0.3) ? int(rnd.range(4, 10)) : 13;
        const int lastMonth = resigns ? resignDay.month() : 12;
        QVariantList months;
        // Months after lastMonth are 0 and months from raiseFrom on are 5% higher: a basic of
        // 2000.00 raised from July gives 2000.00 to June and 2100.00 from July; the leaver is paid
        // to June and 0 after.
        for (int m = 1; m <= 12; ++m)
            months << (m > lastMonth
                           ? 0.0
                           : double(m >= raiseFrom ? std::llround(basic * 1.05) : basic) / 100.0);
        if (!schedule->add(&error, autoId++, empId, months[0], months[1], months[2], months[3],
                           months[4], months[5], months[6], months[7], months[8], months[9],
                           months[10], months[11]))
            return false;
        // 0 to 2 extras, plus one until the doubled entry has been written.
        const int extras = int(rnd.below(3)) + (twiceDone ? 0 : 1);
        for (int x = 0; x < extras; ++x) {
            // Every value of an extra is drawn before the month test, so skipping one for the
            // leaver leaves the later draws unchanged.
            const int month = int(rnd.range(1, 12));
            const QDate start(year, month, 1);
            const int day = dayOf(start) + int(rnd.below(start.daysInMonth()));
            const QVariant when = date(day, 12 * 3600);
            const double amount = double(rnd.range(100, 1500) * 100 + rnd.range(0, 99)) / 100.0;
            const QString about = DataGeneratorText::extraSalaryText(rnd, acc.arabic);
            if (month > lastMonth)
                continue;
            // The first extra kept is written twice with equal values; every later one once.
            const int copies = twiceDone ? 1 : 2;
            twiceDone = true;
            for (int c = 0; c < copies; ++c)
                if (!extra->add(&error, extraId++, empId, month, amount, when, about))
                    return false;
        }
        // The partner row takes the share by the order the owner was found in.
        if (owner) {
            const double share = shares[owners.size()];
            if (!partners->add(&error, partnerId, acc.id, share, text(QString())))
                return false;
            owners.push_back({partnerId++, share, acc.arabic});
        }
        ++empId;
        // Counts one row per employee, though each writes several.
        if (!rowWritten())
            return false;
    }
    // The profit of each quarter divided among the partners by their shares.
    double sharesSum = 0;
    for (const Partner &p : owners)
        sharesSum += p.share;
    for (int quarter = 1; quarter <= 4 && !owners.empty(); ++quarter) {
        const QDate end = QDate(year, quarter * 3, 1).addMonths(1).addDays(-1);
        const QVariant when = date(dayOf(end), 18 * 3600);
        const qint64 cents = rnd.range(5000, 60000) * 100;
        for (const Partner &p : owners) {
            // The quarter's profit is split by share: 10,000.00 over 50/30/20 gives 5000.00,
            // 3000.00 and 2000.00; two owners of 50 and 30 take 62.5% and 37.5%.
            const double amount = double(std::llround(double(cents) * p.share / sharesSum)) / 100.0;
            if (!profit->add(&error, profitId++, p.id, amount,
                             DataGeneratorText::profitText(p.arabic, quarter), when))
                return false;
            if (!rowWritten())
                return false;
        }
    }
    summary.rows[QStringLiteral("Emps")] += emps->rows();
    summary.rows[QStringLiteral("SalaryAuto")] += schedule->rows();
    summary.rows[QStringLiteral("SalaryExtra")] += extra->rows();
    summary.rows[QStringLiteral("Partners")] += partners->rows();
    summary.rows[QStringLiteral("Profit")] += profit->rows();
    return true;
}

// ------------------------------------------------------------ run

bool DataGenerator::Impl::reseedAll()
{
    // Each pair names an id column this generator filled with explicit values and its table; the
    // data module resets the column's identity seed for each.
    QList<QPair<QString, QString>> identities = {{"ItemKindID", "ItemKind"},
                                                 {"ItemID", "CodeTb"},
                                                 {"ID", "Address"},
                                                 {"UID", "Users"},
                                                 {"ID", "FGood"}};
    // Header tables of all kinds come first, then each kind's line table and its product table
    // when it has one.
    for (int k = 0; k < DocumentKinds::kCount; ++k)
        identities << qMakePair(QStringLiteral("InvID"), headerOf(k));
    for (int k = 0; k < DocumentKinds::kCount; ++k) {
        identities << qMakePair(QStringLiteral("ID"), linesOf(k));
        if (!productsOf(k).isEmpty())
            identities << qMakePair(QStringLiteral("ID"), productsOf(k));
    }
    identities << qMakePair(QStringLiteral("ID"), QStringLiteral("OldDept"))
               << qMakePair(QStringLiteral("PID"), QStringLiteral("Pay"))
               << qMakePair(QStringLiteral("CID"), QStringLiteral("Credit"))
               << qMakePair(QStringLiteral("EmpID"), QStringLiteral("Emps"))
               << qMakePair(QStringLiteral("ID"), QStringLiteral("SalaryAuto"))
               << qMakePair(QStringLiteral("ID"), QStringLiteral("SalaryExtra"))
               << qMakePair(QStringLiteral("ID"), QStringLiteral("Partners"))
               << qMakePair(QStringLiteral("ProfitID"), QStringLiteral("Profit"));
    for (const auto &[column, table] : identities)
        if (!data.ResetSeed(column, table))
            return fail(QStringLiteral("%1: %2").arg(table, data.lastErrorText()));
    return true;
}

bool DataGenerator::Impl::run()
{
    // At least one item and four accounts are required, and no count may be negative.
    if (o.items < 1 || o.accounts < 4 || o.lines < 0 || o.vouchers < 0 || o.documents < 0)
        return fail(
            QStringLiteral("at least 1 item and 4 accounts are needed; counts cannot be negative"));
    // Batches smaller than 100 rows are raised to 100.
    o.batchRows = std::max(o.batchRows, 100);
    year = o.year;
    // Without a year in the options, the year is taken from the database name when
    // YearDatabases::parseName reads one of 1900 or later, else from today's date.
    if (year == 0) {
        QString prefix;
        if (!YearDatabases::parseName(data.params().database, &prefix, &year) || year < 1900)
            year = Clock::today().year();
    }
    first = QDate(year, 1, 1);
    days = first.daysInYear();
    summary.year = year;

    if (!begin())
        return false;
    QElapsedTimer clock;
    // Runs one step and records its duration in summary.stageMs, whatever its result.
    auto step = [&](const char *name, bool (Impl::*make)()) {
        clock.start();
        const bool done = (this->*make)();
        summary.stageMs.append({QString::fromLatin1(name), clock.elapsed()});
        return done;
    };
    // The && chain stops at the first failing step. The order is needed: users link to employee
    // accounts, documents use items and accounts, vouchers settle the unpaid documents, and the
    // last commit sends what is buffered and sets the pending totals.
    const bool ok = step("items", &Impl::makeKindsAndItems) && step("accounts", &Impl::makeAccounts)
        && step("users", &Impl::makeUsers) && step("opening stock", &Impl::makeOpeningStock)
        && step("documents", &Impl::makeDocuments)
        && step("opening balances", &Impl::makeOpeningBalances)
        && step("vouchers", &Impl::makeVouchers) && step("opening cash", &Impl::makeOpeningCash)
        && step("employees and partners", &Impl::makeStaff) && step("last commit", &Impl::commit);
    // Only rows since the last commit are rolled back; batches already committed stay in the
    // database.
    if (!ok) {
        data.rollbackTransaction();
        return false;
    }
    if (!data.commitTransaction()) // the empty transaction commit() opened last
        return fail(data.lastErrorText());
    // The inserters are dropped before the identity seeds are reset outside the transaction.
    inserters.clear();
    return step("identities", &Impl::reseedAll);
}

// ------------------------------------------------------------ DataGenerator

DataGenerator::DataGenerator(TDataFormSQL &data, const DataGeneratorOptions &options)
    : m_data(data)
    , m_options(options)
{ }

DataGenerator::~DataGenerator() = default;

bool DataGenerator::run(QString *error)
{
    // Every run starts with an empty summary and a fresh Impl, so nothing carries over from an
    // earlier run.
    m_summary = Summary{};
    d = std::make_unique<Impl>(m_data, m_options, m_summary, m_progress);
    TDataFormSQL &data = m_data;
    if (!data.isOpen()) {
        if (error)
            *error = QStringLiteral("no database is open");
        return false;
    }
    QElapsedTimer clock;
    clock.start();

    // Bulk writing: the embedded engine may skip its disk flushes and use a
    // larger page cache for the time being, the server may confirm commits
    // before they are flushed. Both are set back afterwards.
    const bool sqlite = data.engine() == DbEngine::SQLite;
    QVariant oldSync, oldCache;
    if (sqlite) {
        oldSync = data.scalar(QStringLiteral("PRAGMA synchronous"));
        oldCache = data.scalar(QStringLiteral("PRAGMA cache_size"));
        data.DoSqlNEW(QStringLiteral("PRAGMA synchronous=OFF"));
        data.DoSqlNEW(QStringLiteral("PRAGMA cache_size=-65536"));
    } else {
        data.DoSqlNEW(QStringLiteral("SET synchronous_commit TO OFF"));
    }

    const bool ok = d->run();

    // Settings are restored whether the run succeeded or not; ANALYZE, which refreshes planner
    // statistics, only follows a successful run.
    if (sqlite) {
        if (oldSync.isValid())
            data.DoSqlNEW(QStringLiteral("PRAGMA synchronous=%1").arg(oldSync.toInt()));
        if (oldCache.isValid())
            data.DoSqlNEW(QStringLiteral("PRAGMA cache_size=%1").arg(oldCache.toInt()));
    } else {
        data.DoSqlNEW(QStringLiteral("RESET synchronous_commit"));
        if (ok)
            data.DoSqlNEW(QStringLiteral("ANALYZE"));
    }

    // totalRows sums the per-table counts, so it includes rows of a run that failed after its last
    // commit.
    m_summary.elapsedMs = clock.elapsed();
    m_summary.totalRows = 0;
    for (qint64 n : std::as_const(m_summary.rows))
        m_summary.totalRows += n;
    if (!ok && error)
        *error = d->error;
    return ok;
}

qint64 DataGenerator::documentCount(TDataFormSQL &data, bool *ok)
{
    // Adds up the header rows of every document kind; *ok is false if any count query failed, the
    // total still holding the counts that worked.
    qint64 total = 0;
    bool allOk = true;
    for (int k = 0; k < DocumentKinds::kCount; ++k) {
        bool one = false;
        total +=
            data.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(q(headerOf(k))), {}, &one)
                .toLongLong();
        allOk = allOk && one;
    }
    if (ok)
        *ok = allOk;
    return total;
}

int DataGenerator::ean13CheckDigit(const QString &first12)
{
    // Digits at even positions weigh 1 and at odd positions 3; "000000000001" sums to 3 and gives
    // (10 − 3) % 10 = 7, while a sum that is a multiple of 10 gives 0 through the outer % 10.
    int sum = 0;
    for (int i = 0; i < 12 && i < first12.size(); ++i) {
        const int digit = first12[i].digitValue();
        sum += (i % 2 == 0) ? digit : 3 * digit;
    }
    return (10 - sum % 10) % 10;
}

bool DataGenerator::isValidEan13(const QString &code)
{
    // Only a 13-character string can pass.
    if (code.size() != 13)
        return false;
    // isDigit also accepts digits of other scripts; the unicode test limits the code to ASCII 0–9.
    for (const QChar c : code)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    // The last digit must equal the check digit of the first twelve, so "0000000000017" is valid.
    return code[12].digitValue() == ean13CheckDigit(code.left(12));
}
