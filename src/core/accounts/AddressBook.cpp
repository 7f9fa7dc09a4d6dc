/*
 * Keeps the "Address" table of accounts: it reads rows into AccountRow, checks texts against their
 * column bounds, and inserts, updates, renames and deletes, with user messages chosen by
 * appState().IsArabic at call time. Every query goes through the shared TDataFormSQL. Database
 * error texts are kept in m_error for lastError(), while Outcome.message holds what the user is
 * told. Accounts 1 to kLastSystemAccount are left out of list and refused by save, rename and
 * remove. save and remove run their writes in a TTransaction, and remove decides success by
 * reading the row again after the transaction.
 */
#include "core/accounts/AddressBook.h"

#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/documents/DocumentKinds.h"
#include "core/shell/AppState.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Placed between the lines of the question and refusal texts built below.
const QString kLf = QStringLiteral("\n\r");

// The column order here fixes the indexes readRow reads, so both must change together; "Adress" is
// the column's own spelling.
const char kSelect[] =
    R"(SELECT "ID", "AName", "Telno1", "Telno2", "Fax", "Adress", "Kind", "Note", "CashOnly")"
    R"( FROM "Address")";

// Every text column goes through SqlDialect::trimmedRight; CashOnly is read as a bool.
AccountRow readRow(const QSqlQuery &q)
{
    AccountRow r;
    r.id = q.value(0).toInt();
    r.name = SqlDialect::trimmedRight(q.value(1));
    r.tel1 = SqlDialect::trimmedRight(q.value(2));
    r.tel2 = SqlDialect::trimmedRight(q.value(3));
    r.fax = SqlDialect::trimmedRight(q.value(4));
    r.address = SqlDialect::trimmedRight(q.value(5));
    r.kind = SqlDialect::trimmedRight(q.value(6));
    r.note = SqlDialect::trimmedRight(q.value(7));
    r.cashOnly = q.value(8).toBool();
    return r;
}

} // namespace

AddressBook::AddressBook(TDataFormSQL &data)
    : m_data(data)
{ }

QString AddressBook::text(const char *english, const char *arabic)
{
    return QString::fromUtf8(appState().IsArabic ? arabic : english);
}

// "ID" > 3 hides the system accounts. The fragment is lowercased and made into one LIKE pattern
// escaped with '!', which is bound three times, once per column. Ordering by "ID" after the name
// keeps accounts with the same name in a fixed order. On failure the list is empty, *ok is false
// and m_error holds the reason.
std::vector<AccountRow> AddressBook::list(const QString &fragment, bool *ok) const
{
    std::vector<AccountRow> rows;
    QString sql = QString::fromLatin1(kSelect) + QStringLiteral(R"( WHERE "ID" > ?)");
    QVariantList values{kLastSystemAccount};
    if (!fragment.isEmpty()) {
        sql += QStringLiteral(
            R"( AND (lower("AName") LIKE ? ESCAPE '!' OR lower("Telno1") LIKE ? ESCAPE '!')"
            R"( OR lower("Kind") LIKE ? ESCAPE '!'))");
        const QString pattern = SqlDialect::likePattern(fragment.toLower());
        values << pattern << pattern << pattern;
    }
    sql += QStringLiteral(R"( ORDER BY "AName", "ID")");
    bool done = false;
    QSqlQuery q = m_data.exec(sql, values, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next())
        rows.push_back(readRow(q));
    return rows;
}

// Returns false both when the query fails and when no row has that id; m_error is not set, and out
// may be null to test only existence.
bool AddressBook::account(int id, AccountRow *out) const
{
    bool done = false;
    QSqlQuery q = m_data.exec(QString::fromLatin1(kSelect) + QStringLiteral(R"( WHERE "ID" = ?)"),
                              {id}, &done);
    if (!done || !q.next())
        return false;
    if (out)
        *out = readRow(q);
    return true;
}

// The account exceptId itself is ignored, so saving an account under its own unchanged name does
// not clash with itself.
bool AddressBook::nameExists(const QString &name, int exceptId) const
{
    bool ok = false;
    const QVariant hit = m_data.scalar(
        QStringLiteral(R"(SELECT "ID" FROM "Address" WHERE "AName" = ? AND "ID" <> ?)"),
        {name, exceptId}, &ok);
    // When the question cannot be answered the name counts as taken.
    return !ok || (hit.isValid() && !hit.isNull());
}

// The checks run in order: blank name, system account, column bounds, then duplicate name. Only
// then does the write start, so a refused row leaves the table untouched.
AddressBook::Outcome AddressBook::save(const AccountRow &row)
{
    Outcome out;
    const QString failed = text("Error ", "خطأ، لم تتم العملية");
    if (row.name.trimmed().isEmpty()) {
        out.message = text("Error, Chose Name", "Error, Chose Name");
        return out;
    }
    if (row.id != 0 && isSystemAccount(row.id)) {
        out.message = text("This Acc. can not be changed", "لا يمكن تغيير هذا الحساب");
        return out;
    }
    out.message = checkTexts(row);
    if (!out.message.isEmpty())
        return out;
    if (nameExists(row.name, row.id)) {
        out.message = text("Error! the new name is already exists", "خطأ! الاسم موجود سابقاً");
        return out;
    }
    // This order matches both column lists below, Kind before Adress; for the update the id is
    // appended last for the WHERE.
    const QVariantList values{row.name, row.tel1,    row.tel2, row.fax,
                              row.kind, row.address, row.note, m_data.boolValue(row.cashOnly)};
    TTransaction tx(m_data);
    if (row.id == 0) {
        if (!m_data.DoSqlNEW(
                QStringLiteral(
                    R"(INSERT INTO "Address"("AName","Telno1","Telno2","Fax","Kind","Adress",)"
                    R"("Note","CashOnly") VALUES (?,?,?,?,?,?,?,?))"),
                values)) {
            m_error = m_data.lastErrorText();
            out.message = failed;
            return out;
        }
        // Since the duplicate check passed, the newest row of that name is the one just inserted.
        out.id = newestNamed(row.name);
    } else {
        QVariantList v = values;
        v << row.id;
        if (!m_data.DoSqlNEW(
                QStringLiteral(
                    R"(UPDATE "Address" SET "AName"=?,"Telno1"=?,"Telno2"=?,"Fax"=?,"Kind"=?,)"
                    R"("Adress"=?,"Note"=?,"CashOnly"=? WHERE "ID"=?)"),
                v)) {
            m_error = m_data.lastErrorText();
            out.message = failed;
            return out;
        }
        out.id = row.id;
    }
    // An id of 0 means the inserted row was not found. Returning here, as on the failed statements
    // above, leaves the transaction uncommitted.
    if (out.id <= 0 || !tx.commit()) {
        m_error = m_data.lastErrorText();
        out.id = 0;
        out.message = failed;
        return out;
    }
    out.ok = true;
    return out;
}

QString AddressBook::renameQuestion(const QString &oldName, const QString &newName)
{
    return text("Are you sure to change the Account name From:",
                "هل أنت متأكد أنك تريد تغيير اسم الحساب:")
        + kLf + oldName + kLf + text("To the new Name:", "إلى الاسم الجديد:") + kLf + newName;
}

// max() over no rows is null, which toInt turns into 0; callers treat that as a failure.
int AddressBook::newestNamed(const QString &name) const
{
    return m_data
        .scalar(QStringLiteral(R"(SELECT max("ID") FROM "Address" WHERE "AName" = ?)"), {name})
        .toInt();
}

QString AddressBook::nameReason(const QString &name)
{
    return Validate::text(name, QStringLiteral("Address"), QStringLiteral("AName"),
                          QCoreApplication::translate("AddressBook", "The name"));
}

// QT_TRANSLATE_NOOP only marks each label for extraction; the lambda translates it at run time.
// Validate::texts returns the first reason found, or an empty text.
QString AddressBook::checkTexts(const AccountRow &row)
{
    const auto what = [](const char *text) {
        return QCoreApplication::translate("AddressBook", text);
    };
    return Validate::texts(
        QStringLiteral("Address"),
        {{"AName", row.name, what(QT_TRANSLATE_NOOP("AddressBook", "The name"))},
         {"Telno1", row.tel1, what(QT_TRANSLATE_NOOP("AddressBook", "Tel. 1"))},
         {"Telno2", row.tel2, what(QT_TRANSLATE_NOOP("AddressBook", "Tel. 2"))},
         {"Fax", row.fax, what(QT_TRANSLATE_NOOP("AddressBook", "The fax"))},
         {"Kind", row.kind, what(QT_TRANSLATE_NOOP("AddressBook", "The kind"))},
         {"Adress", row.address, what(QT_TRANSLATE_NOOP("AddressBook", "The address"))},
         {"Note", row.note, what(QT_TRANSLATE_NOOP("AddressBook", "The note"))}});
}

// Only the name's column bounds are checked, with no duplicate test and no transaction. On a bad
// name the reason goes to both message and m_error.
AddressBook::Outcome AddressBook::addName(const QString &name)
{
    Outcome out;
    out.message = nameReason(name);
    if (!out.message.isEmpty()) {
        m_error = out.message;
        return out;
    }
    if (!m_data.DoSqlNEW(QStringLiteral(R"(INSERT INTO "Address" ("AName") VALUES (?))"), {name})) {
        m_error = m_data.lastErrorText();
        return out;
    }
    out.ok = true;
    out.id = newestNamed(name);
    return out;
}

// A blank new name returns not-ok with an empty message. nameExists is called without exceptId, so
// renaming an account to the name it already has is refused as a duplicate.
AddressBook::Outcome AddressBook::rename(int id, const QString &newName)
{
    Outcome out;
    AccountRow row;
    if (isSystemAccount(id) || !account(id, &row)) {
        out.message = QStringLiteral("Error!");
        return out;
    }
    if (newName.trimmed().isEmpty())
        return out;
    out.message = nameReason(newName);
    if (!out.message.isEmpty())
        return out;
    if (nameExists(newName)) {
        out.message =
            text("Error! the new name is already exists, Changing the name is not possible",
                 "خطأ! الاسم الجديد موجود سابقاً. لا يمكن تغيير الاسم");
        return out;
    }
    if (!m_data.DoSqlNEW(QStringLiteral(R"(UPDATE "Address" SET "AName" = ? WHERE "ID" = ?)"),
                         {newName, id})) {
        m_error = m_data.lastErrorText();
        out.message = text("Error ", "خطأ، لم تتم العملية");
        return out;
    }
    out.ok = true;
    out.id = id;
    out.message = text("Changing the name process is completed", "تمت عملية تغيير الاسم");
    return out;
}

QString AddressBook::deleteQuestion(const QString &name)
{
    return text("Are you sure to delete the NAME:", "هل أنت متأكد أنك تريد حذف نوع الاسم: ") + kLf
        + u' ' + name + QStringLiteral(" ?");
}

// Builds one "SELECT 1" per referring table, joins them with UNION ALL inside EXISTS, and binds
// the id once per '?' in each part. The Claim part, with two '?', gets two bindings. The document
// header tables come from DocumentKinds and are quoted by SqlDialect.
bool AddressBook::isUsed(int id) const
{
    QStringList parts;
    for (int k = 0; k < DocumentKinds::kCount; ++k)
        parts << QStringLiteral(R"(SELECT 1 FROM %1 WHERE "CompanyID" = ?)")
                     .arg(SqlDialect::quote(DocumentKinds::get(k).headerTable));
    parts << QStringLiteral(R"(SELECT 1 FROM "Pay" WHERE "PNameID" = ?)")
          << QStringLiteral(R"(SELECT 1 FROM "Credit" WHERE "CNameID" = ?)")
          << QStringLiteral(R"(SELECT 1 FROM "OldDept" WHERE "PersonID" = ?)")
          << QStringLiteral(R"(SELECT 1 FROM "Users" WHERE "EID" = ?)")
          << QStringLiteral(R"(SELECT 1 FROM "Emps" WHERE "AccID" = ?)")
          << QStringLiteral(R"(SELECT 1 FROM "Partners" WHERE "AccID" = ?)")
          << QStringLiteral(R"(SELECT 1 FROM "Cheque" WHERE "ComID" = ?)");
    // Claim is queried only when the table exists in this database.
    if (m_data.TableExists(QStringLiteral("Claim")))
        parts << QStringLiteral(
            R"(SELECT 1 FROM "Claim" WHERE "CustomerID" = ? OR "SupplierID" = ?)");
    QVariantList values;
    for (const QString &p : parts)
        for (qsizetype n = p.count(u'?'); n > 0; --n)
            values << id;
    bool ok = false;
    const QVariant hit = m_data.scalar(
        QStringLiteral("SELECT 1 WHERE EXISTS (%1)").arg(parts.join(QStringLiteral(" UNION ALL "))),
        values, &ok);
    if (!ok)
        m_error = m_data.lastErrorText();
    // When the question cannot be answered the account counts as used.
    return !ok || (hit.isValid() && !hit.isNull());
}

// out.id is the requested id even on refusal. The refusal text is English whatever the interface
// language, and system accounts get the same text as used ones.
AddressBook::Outcome AddressBook::remove(int id)
{
    Outcome out;
    out.id = id;
    AccountRow row;
    if (!account(id, &row)) {
        out.message = QStringLiteral("Error!");
        return out;
    }
    const QString refused = row.name + kLf + QStringLiteral("This Name/Account can not be deleted ")
        + kLf + QStringLiteral(" Invoice/Voucher is related with this name/Account ");
    if (isSystemAccount(id)) {
        out.message = refused;
        return out;
    }
    {
        // The inner scope ends the transaction before the reread. The delete runs only when
        // nothing refers to the account, and the commit only when the delete succeeded.
        TTransaction tx(m_data);
        if (!isUsed(id)
            && m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "Address" WHERE "ID" = ?)"), {id}))
            tx.commit();
    }
    // Whether the row is gone is read again, not assumed.
    bool ok = false;
    const QVariant still =
        m_data.scalar(QStringLiteral(R"(SELECT "ID" FROM "Address" WHERE "ID" = ?)"), {id}, &ok);
    // Success needs a query that ran and found no row; a failed reread falls through to the
    // refusal, and ResetSeed is called only after a confirmed delete.
    if (ok && (!still.isValid() || still.isNull())) {
        m_data.ResetSeed(QStringLiteral("ID"), QStringLiteral("Address"), 1);
        out.ok = true;
        return out;
    }
    out.message = refused;
    return out;
}
