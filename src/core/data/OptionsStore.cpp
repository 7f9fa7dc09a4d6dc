/*
 * Reads and writes name/value rows of the "options" table through TDataFormSQL. Keys are
 * normalised first, so "Last Path" and "LASTPATH" are the same key. When a key has several rows,
 * the one with the lowest ID wins in both load and loadAll. A failed query stores the connection's
 * last error in m_error and returns the fallback or false. A secret is split in two: its first
 * Password::kMaxLength characters are stored encoded under "<key>.text", and the rest plain under
 * "<key>.text0".
 */
#include "core/data/OptionsStore.h"

#include "core/data/TDataFormSQL.h"
#include "core/shell/Password.h"

#include <QSqlQuery>

OptionsStore::OptionsStore(TDataFormSQL &data)
    : m_data(data)
{ }

// Upper-cases the key and drops spaces and tabs. Example: "Last Path\t" becomes "LASTPATH".
QString OptionsStore::normaliseKey(const QString &key)
{
    QString k = key.toUpper();
    k.remove(u' ');
    k.remove(u'\t');
    return k;
}

// ok reports whether the query ran, not whether the key exists. A missing key returns the fallback
// with ok set to true.
QString OptionsStore::load(const QString &key, const QString &fallback, bool *ok)
{
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "OValue" FROM "options" WHERE "OName"=? ORDER BY "ID")"),
        {normaliseKey(key)}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return fallback;
    }
    return q.next() ? q.value(0).toString() : fallback;
}

// Counts first, then inserts when there is no row. Otherwise the UPDATE rewrites every row of that
// key, duplicates included.
bool OptionsStore::save(const QString &key, const QString &value)
{
    const QString k = normaliseKey(key);
    bool ok = false;
    const int rows =
        m_data.scalar(QStringLiteral(R"(SELECT count(*) FROM "options" WHERE "OName"=?)"), {k}, &ok)
            .toInt();
    if (ok) {
        if (rows == 0)
            ok = m_data.DoSqlNEW(
                QStringLiteral(R"(INSERT INTO "options"("OName","OValue") VALUES(?,?))"),
                {k, value});
        else
            ok = m_data.DoSqlNEW(
                QStringLiteral(R"(UPDATE "options" SET "OValue"=? WHERE "OName"=?)"), {value, k});
    }
    if (!ok)
        m_error = m_data.lastErrorText();
    return ok;
}

// When the query fails, the hash comes back empty. Keys are normalised again here, so rows stored
// with differing spellings merge into one key.
QHash<QString, QString> OptionsStore::loadAll(bool *ok)
{
    QHash<QString, QString> all;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "OName","OValue" FROM "options" ORDER BY "ID")"), {}, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return all;
    }
    while (q.next()) {
        const QString k = normaliseKey(q.value(0).toString());
        if (!all.contains(k)) // the oldest row of a key wins, as a single load would
            all.insert(k, q.value(1).toString());
    }
    return all;
}

// Because of &&, ".text0" is saved only after ".text" succeeds. A failure in the second save
// leaves the new head next to the old tail.
bool OptionsStore::saveSecret(const QString &baseKey, const QString &value)
{
    const QString head = value.left(Password::kMaxLength);
    const QString rest = value.mid(Password::kMaxLength);
    return save(baseKey + QStringLiteral(".text"), Password::Encode(head))
        && save(baseKey + QStringLiteral(".text0"), rest);
}

// If decoding fails, the head is dropped and only the plain tail is returned.
QString OptionsStore::decodeSecret(const QString &encodedPart, const QString &plainPart)
{
    bool decoded = false;
    const QString head = Password::Decode(encodedPart, &decoded);
    return (decoded ? head : QString()) + plainPart;
}

QString OptionsStore::loadSecret(const QString &baseKey, const QString &fallback, bool *ok)
{
    bool a = false, b = false;
    // The marker tells a missing ".text" row (or a failed query) apart from a stored empty value.
    // Only the missing case returns fallback.
    const QString marker = QStringLiteral("\x01missing");
    const QString encoded = load(baseKey + QStringLiteral(".text"), marker, &a);
    const QString plain = load(baseKey + QStringLiteral(".text0"), QString(), &b);
    // ok is true only when both queries ran.
    if (ok)
        *ok = a && b;
    if (encoded == marker)
        return fallback;
    return decodeSecret(encoded, plain);
}
