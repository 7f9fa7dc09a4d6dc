/*
 * Keeps the user's named statements in the SqlReports table through TDataFormSQL: list reads them
 * all, get reads one by ID, add checks and inserts, and remove deletes and then checks. add calls
 * list to find duplicate names, and remove calls get before and after its delete, so both depend
 * on those reads.
 */
#include "core/reports/SqlReports.h"

#include "core/data/TDataFormSQL.h"
#include "core/shell/Clock.h"

#include <QSqlQuery>

#include <algorithm>

SqlReports::SqlReports(TDataFormSQL &data)
    : m_data(data)
{ }

QList<SqlReports::Saved> SqlReports::list(bool *ok)
{
    QList<Saved> out;
    bool done = false;
    QSqlQuery q = m_data.exec(
        QStringLiteral(R"(SELECT "ID", "Name", "SqlText", "Created" FROM "SqlReports")"), {},
        &done);
    if (ok)
        *ok = done;
    // On a failed read the message is kept in m_error for error(). An empty list by itself cannot
    // tell a failure from an empty table.
    if (!done) {
        m_error = m_data.lastErrorText();
        return out;
    }
    while (q.next())
        out << Saved{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                     m_data.toDateTime(q.value(3))};
    // Names compare case-insensitively, and equal names fall back to ID order.
    std::stable_sort(out.begin(), out.end(), [](const Saved &a, const Saved &b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    return out;
}

SqlReports::Saved SqlReports::get(int id)
{
    QSqlQuery q = m_data.exec(
        QStringLiteral(
            R"(SELECT "ID", "Name", "SqlText", "Created" FROM "SqlReports" WHERE "ID" = ?)"),
        {id});
    // No row gives a default Saved, and its id 0 is how remove detects a missing statement.
    if (!q.next())
        return {};
    return Saved{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                 m_data.toDateTime(q.value(3))};
}

SqlReports::Outcome SqlReports::add(const QString &name, const QString &sqlText)
{
    Outcome r;
    const QString n = name.trimmed(), text = sqlText.trimmed();
    if (n.isEmpty()) {
        r.error = tr("Write a name for the statement");
        return r;
    }
    // The limits apply to the trimmed name, so blanks around it neither count nor get stored.
    if (n.size() > kMaxNameLength) {
        r.error = tr("The name is longer than %1 characters").arg(kMaxNameLength);
        return r;
    }
    if (text.isEmpty()) {
        r.error = tr("There is no statement to save");
        return r;
    }
    bool ok = false;
    const QList<Saved> saved = list(&ok);
    if (!ok) {
        r.error = m_error;
        return r;
    }
    // The duplicate check ignores case, and the message shows the name as it is stored.
    for (const Saved &s : saved) {
        if (s.name.compare(n, Qt::CaseInsensitive) == 0) {
            r.error = tr("A statement named \"%1\" is saved already").arg(s.name);
            return r;
        }
    }
    // RETURNING hands back the new ID in the same statement. A failed insert and a missing
    // returned row both count as failure.
    QSqlQuery q = m_data.exec(
        QStringLiteral(
            R"(INSERT INTO "SqlReports" ("Name", "SqlText", "Created") VALUES (?, ?, ?) RETURNING "ID")"),
        {n, text, m_data.ToSqlDate(Clock::now())}, &ok);
    if (!ok || !q.next()) {
        r.error = m_data.lastErrorText();
        return r;
    }
    r.ok = true;
    r.id = q.value(0).toInt();
    return r;
}

SqlReports::Outcome SqlReports::remove(int id)
{
    Outcome r;
    r.id = id;
    if (get(id).id == 0) {
        r.error = tr("The statement is not saved any more");
        return r;
    }
    if (!m_data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "SqlReports" WHERE "ID" = ?)"), {id})) {
        r.error = m_data.lastErrorText();
        return r;
    }
    // Success is judged by reading again: the delete counts as done only when get no longer finds
    // this ID.
    r.ok = get(id).id == 0;
    if (!r.ok)
        r.error = tr("The statement could not be deleted");
    return r;
}
