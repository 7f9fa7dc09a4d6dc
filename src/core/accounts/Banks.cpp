/*
 * Reads and writes rows of the table Bank through TDataFormSQL, turning each result row into a
 * BankRow with readRow. Each public method leaves an empty m_error on success and a translated
 * reason on failure, read back through lastError(). Every write to an existing bank (name,
 * picture, layout) goes through update, which counts a statement that touched no row as the bank
 * having gone. Names are checked for length first and then by Validate::text, both on insert and
 * on rename.
 */
#include "core/accounts/Banks.h"

#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

// The column order here is the order readRow reads by index (0 to 3). list and bank append ORDER
// BY or WHERE to this text, so reordering or adding columns means changing readRow too.
const char kSelect[] = R"(SELECT "BankId", "BankName", "ChqImg", "Options" FROM "Bank")";

BankRow readRow(const QSqlQuery &q)
{
    BankRow r;
    r.id = q.value(0).toInt();
    r.name = SqlDialect::trimmedRight(q.value(1));
    r.image = q.value(2).toByteArray();
    r.options = q.value(3).toString();
    return r;
}

QString tooLong()
{
    return QCoreApplication::translate("Banks", "The bank name is longer than %1 characters.")
        .arg(Banks::kNameLength);
}

QString failed(const QString &reason)
{
    return QCoreApplication::translate("Banks", "The bank could not be saved: %1").arg(reason);
}

QString noSuchBank()
{
    return QCoreApplication::translate("Banks", "This bank is no longer in the list.");
}

} // namespace

Banks::Banks(TDataFormSQL &data)
    : m_data(data)
{ }

QList<BankRow> Banks::list(bool *ok) const
{
    // Cleared first so lastError() is empty after a successful read; the member is mutable because
    // this method is const.
    m_error.clear();
    QList<BankRow> rows;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QString::fromLatin1(kSelect) + QStringLiteral(R"( ORDER BY "BankId")"), {}, &done);
    // ok is set before any row is read, so a failed query gives an empty list with ok false, while
    // an empty table gives an empty list with ok true; only ok tells them apart.
    if (ok)
        *ok = done;
    if (!done) {
        m_error = QCoreApplication::translate("Banks", "The banks could not be read: %1")
                      .arg(m_data.lastErrorText());
        return rows;
    }
    while (q.next())
        rows << readRow(q);
    return rows;
}

bool Banks::bank(int id, BankRow *out) const
{
    m_error.clear();
    bool done = false;
    QSqlQuery q = m_data.exec(
        QString::fromLatin1(kSelect) + QStringLiteral(R"( WHERE "BankId" = ?)"), {id}, &done);
    if (!done) {
        m_error = QCoreApplication::translate("Banks", "The banks could not be read: %1")
                      .arg(m_data.lastErrorText());
        return false;
    }
    // The query ran but found no row for the id: reported as a missing bank, and *out is left
    // unchanged.
    if (!q.next()) {
        m_error = noSuchBank();
        return false;
    }
    // out may be null, so the call can serve only to test that the bank exists.
    if (out)
        *out = readRow(q);
    return true;
}

QString Banks::nameReason(const QString &name)
{
    return Validate::text(name, QStringLiteral("Bank"), QStringLiteral("BankName"),
                          QCoreApplication::translate("Banks", "The bank's name"));
}

int Banks::insert(const QString &name, const QString &layoutText)
{
    m_error.clear();
    // Length is tested before nameReason, so a 101-character name gets the tooLong text with %1 =
    // 100 rather than whatever Validate reports.
    if (name.size() > kNameLength) {
        m_error = tooLong();
        return 0;
    }
    if (const QString why = nameReason(name); !why.isEmpty()) {
        m_error = why;
        return 0;
    }
    bool ok = false;
    // No layout is stored as a typed null string, not as empty text.
    const QVariant options =
        layoutText.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(layoutText);
    // RETURNING hands back the new BankId from the same statement, so no second query is needed to
    // learn it.
    QSqlQuery q = m_data.exec(
        QStringLiteral(
            R"(INSERT INTO "Bank" ("BankName", "Options") VALUES (?, ?) RETURNING "BankId")"),
        {name, options}, &ok);
    // !q.next() also covers a statement that ran but returned no row. Both cases return 0 with the
    // driver's error text.
    if (!ok || !q.next()) {
        m_error = failed(m_data.lastErrorText());
        return 0;
    }
    return q.value(0).toInt();
}

bool Banks::update(int id, const QString &column, const QVariant &value)
{
    m_error.clear();
    bool ok = false;
    // The column name is spliced into the SQL text through SqlDialect::quote, not bound. In this
    // file only setName, setImage and setOptions call update, each with a fixed name.
    QSqlQuery q = m_data.exec(QStringLiteral(R"(UPDATE "Bank" SET %1 = ? WHERE "BankId" = ?)")
                                  .arg(SqlDialect::quote(column)),
                              {value, id}, &ok);
    if (!ok) {
        m_error = failed(m_data.lastErrorText());
        return false;
    }
    // QSqlQuery reports -1 when the count cannot be determined, so that case is reported as a
    // missing bank as well as an id with no row.
    if (q.numRowsAffected() < 1) {
        m_error = noSuchBank();
        return false;
    }
    return true;
}

bool Banks::setName(int id, const QString &name)
{
    m_error.clear();
    // The same two checks, in the same order, as insert.
    if (name.size() > kNameLength) {
        m_error = tooLong();
        return false;
    }
    if (const QString why = nameReason(name); !why.isEmpty()) {
        m_error = why;
        return false;
    }
    return update(id, QStringLiteral("BankName"), name);
}

bool Banks::setImage(int id, const QByteArray &image)
{
    // An empty picture clears the column instead of storing zero bytes.
    return update(id, QStringLiteral("ChqImg"),
                  image.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(image));
}

bool Banks::setOptions(int id, const QString &layoutText)
{
    // The layout is lines of text: line breaks belong to it, NUL does not.
    if (const QString why =
            Validate::memo(layoutText, QStringLiteral("Bank"), QStringLiteral("Options"),
                           QCoreApplication::translate("Banks", "The cheque layout"));
        !why.isEmpty()) {
        m_error = why;
        return false;
    }
    return update(id, QStringLiteral("Options"), layoutText);
}

bool Banks::remove(int id)
{
    m_error.clear();
    bool ok = false;
    QSqlQuery q =
        m_data.exec(QStringLiteral(R"(DELETE FROM "Bank" WHERE "BankId" = ?)"), {id}, &ok);
    if (!ok) {
        m_error = QCoreApplication::translate("Banks", "The bank could not be deleted: %1")
                      .arg(m_data.lastErrorText());
        return false;
    }
    // Deleting an id that has no row is reported the same way as updating one.
    if (q.numRowsAffected() < 1) {
        m_error = noSuchBank();
        return false;
    }
    return true;
}
