/*
 * Reads and writes the Diary table through TDataFormSQL, and every query goes through read, which
 * turns result rows into Appointments and keeps the database's error text when the query fails.
 * add and update first pass the date and note through acceptable: the date must be valid, the
 * length is counted in code points, and the text goes through Validate::text. Only then do they
 * insert or update, with the date converted by ToSqlDate. update and remove treat zero affected
 * rows as the appointment having vanished, and every write clears m_error first.
 */
#include "core/side/Diary.h"

#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/shell/DateText.h"

#include <QSqlQuery>

namespace {

// read depends on this column order: value(0) is ID, value(1) is NDate and value(2) is Note.
const char kSelect[] = R"(SELECT "ID", "NDate", "Note" FROM "Diary")";

} // namespace

Diary::Diary(TDataFormSQL &data)
    : m_data(data)
{ }

// On failure it returns an empty list with ok set to false, so an empty list with ok true simply
// means no rows matched.
QList<Appointment> Diary::read(const QString &sql, const QVariantList &values, bool *ok) const
{
    QList<Appointment> rows;
    bool done = false;
    QSqlQuery q = m_data.exec(sql, values, &done);
    if (ok)
        *ok = done;
    if (!done) {
        m_error = m_data.lastErrorText();
        return rows;
    }
    while (q.next())
        rows << Appointment{q.value(0).toInt(), m_data.toDateTime(q.value(1)),
                            q.value(2).toString()};
    return rows;
}

QList<Appointment> Diary::all(const QString &search, bool *ok) const
{
    QString sql = QString::fromLatin1(kSelect);
    QVariantList values;
    if (!search.isEmpty()) {
        // The column and the search text are both lowered, so letter case does not matter; ESCAPE
        // '!' belongs to the pattern that SqlDialect::likePattern builds.
        sql += QStringLiteral(R"( WHERE lower("Note") LIKE ? ESCAPE '!')");
        values << SqlDialect::likePattern(search.toLower());
    }
    // ID as the second key gives a fixed order to appointments set for the same moment.
    sql += QStringLiteral(R"( ORDER BY "NDate", "ID")");
    return read(sql, values, ok);
}

QDateTime Diary::nearStart(const QDateTime &now)
{
    // For example, now = 10/05 15:30 gives 09/05 00:00.
    return QDateTime(now.date().addDays(-1), QTime(0, 0));
}

QDateTime Diary::nearEnd(const QDateTime &now)
{
    // The same now gives 11/05 23:59:59, which is only shown; near bounds its query with the next
    // midnight instead.
    return QDateTime(now.date().addDays(1), QTime(23, 59, 59));
}

QList<Appointment> Diary::near(const QDateTime &now, bool *ok) const
{
    // Up to (not including) the start of the day after tomorrow, so a time
    // stored with a fraction of the last second is still in.
    const QDateTime after(now.date().addDays(2), QTime(0, 0));
    return read(
        QString::fromLatin1(kSelect)
            + QStringLiteral(R"( WHERE "NDate" >= ? AND "NDate" < ? ORDER BY "NDate", "ID")"),
        {m_data.ToSqlDate(nearStart(now)), m_data.ToSqlDate(after)}, ok);
}

Appointment Diary::get(int id) const
{
    bool ok = false;
    const QList<Appointment> rows =
        read(QString::fromLatin1(kSelect) + QStringLiteral(R"( WHERE "ID" = ?)"), {id}, &ok);
    // The ok flag is dropped, so a failed query also yields the empty Appointment with id 0;
    // lastError then holds the database text.
    return rows.isEmpty() ? Appointment{} : rows.first();
}

QDateTime Diary::readDateTime(const QString &text)
{
    return DateText::read(text);
}

QString Diary::dateTimeText(const QDateTime &when)
{
    return DateText::show(when);
}

int Diary::noteLength(const QString &note)
{
    // toUcs4 counts code points, so a character outside the BMP, which takes two UTF-16 units,
    // counts once.
    return int(note.toUcs4().size());
}

bool Diary::acceptable(const QDateTime &when, const QString &note) const
{
    if (!when.isValid()) {
        m_error = tr("Error in Date");
        return false;
    }
    const int length = noteLength(note);
    // With kNoteLength 100, a note of 101 characters is refused and one of 100 is accepted.
    if (length > kNoteLength) {
        m_error =
            tr("The note has %1 characters; a note holds at most %2.").arg(length).arg(kNoteLength);
        return false;
    }
    // Validate::text returns an empty string when the note passes; otherwise its message becomes
    // lastError as it is.
    m_error = Validate::text(note, QStringLiteral("Diary"), QStringLiteral("Note"), tr("The note"));
    if (!m_error.isEmpty())
        return false;
    return true;
}

int Diary::add(const QDateTime &when, const QString &note)
{
    m_error.clear();
    if (!acceptable(when, note))
        return 0;
    bool ok = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(INSERT INTO "Diary" ("NDate", "Note") VALUES (?, ?) RETURNING "ID")"),
        {m_data.ToSqlDate(when), note}, &ok);
    // RETURNING hands back the new ID, so an insert that yields no row counts as a failure too.
    if (!ok || !q.next()) {
        m_error = tr("Error Not Added") + u'\n' + m_data.lastErrorText();
        return 0;
    }
    return q.value(0).toInt();
}

bool Diary::update(int id, const QDateTime &when, const QString &note)
{
    m_error.clear();
    if (!acceptable(when, note))
        return false;
    if (!m_data.DoSqlNEW(
            QStringLiteral(R"(UPDATE "Diary" SET "NDate" = ?, "Note" = ? WHERE "ID" = ?)"),
            {m_data.ToSqlDate(when), note, id})) {
        m_error = tr("Error Not Added") + u'\n' + m_data.lastErrorText();
        return false;
    }
    // A statement that succeeded but touched no row means the ID is gone, and this is reported
    // apart from a database error.
    if (m_data.sql1().numRowsAffected() < 1) {
        m_error = tr("The appointment is not in the diary any more.");
        return false;
    }
    return true;
}

bool Diary::remove(int id)
{
    m_error.clear();
    if (!m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "Diary" WHERE "ID" = ?)"), {id})) {
        m_error = tr("The appointment could not be deleted.") + u'\n' + m_data.lastErrorText();
        return false;
    }
    if (m_data.sql1().numRowsAffected() < 1) {
        m_error = tr("The appointment is not in the diary any more.");
        return false;
    }
    return true;
}
