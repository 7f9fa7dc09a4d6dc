#pragma once

// Timing the program's statements against the same statements run bare by
// the sqlite3 shell on the same file: the statements with their values
// written in, the connection's scratch tables, processor and wall-clock
// time, and the shell's own timer.

#include "core/data/DbSettings.h"
#include "core/data/SchemaDef.h"
#include "core/data/SqlDialect.h"
#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace ShellBench {

inline QString option(const QStringList &args, const char *name, const QString &fallback = {})
{
    const int i = args.indexOf(QString::fromLatin1(name));
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

inline double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A value written into the statement as the shell reads it.
inline QString literal(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QDateTime:
        return u'\'' + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + u'\'';
    case QMetaType::QDate:
        return u'\'' + v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
    default:
        return u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    }
}

// The statement with its values in place of the placeholders (none of the
// statements holds a question mark inside a quoted text: every text is bound).
template<class Statement>
QString withValues(const Statement &st)
{
    QString sql;
    qsizetype from = 0;
    for (const QVariant &v : st.values) {
        const qsizetype at = st.sql.indexOf(u'?', from);
        if (at < 0)
            break;
        sql += st.sql.mid(from, at - from) + literal(v);
        from = at + 1;
    }
    sql += st.sql.mid(from);
    sql = sql.trimmed();
    if (!sql.endsWith(u';'))
        sql += u';';
    return sql.replace(u'\n', u' ');
}

// The statements of a fill on one line, in one transaction as the program
// runs them.
template<class Statement>
QString oneLine(const std::vector<Statement> &statements)
{
    QStringList parts{QStringLiteral("BEGIN;")};
    for (const Statement &s : statements)
        parts << withValues(s);
    parts << QStringLiteral("COMMIT;");
    return parts.join(u' ');
}

// The connection as the program opens it: its settings and its scratch
// tables.
inline QStringList scratchSetup()
{
    const std::unique_ptr<SqlDialect> dialect = SqlDialect::create(DbEngine::SQLite);
    QStringList sql{QStringLiteral("PRAGMA foreign_keys=ON;"),
                    QStringLiteral("PRAGMA synchronous=FULL;")};
    for (const TableDef &t : Schema::scratchTables())
        for (const QString &s : dialect->createTableSql(t))
            sql << (s.trimmed().endsWith(u';') ? s : s + u';');
    return sql;
}

// Wall-clock and processor milliseconds.
struct Sample
{
    double wall = 0;
    double cpu = 0;
};

inline double processMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3
        + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_timer.start();
        m_cpu = processMs();
    }
    Sample elapsed() const { return {m_timer.nsecsElapsed() / 1e6, processMs() - m_cpu}; }

private:
    QElapsedTimer m_timer;
    double m_cpu = 0;
};

struct Series
{
    QList<double> wall, cpu;
    void add(const Sample &s)
    {
        wall << s.wall;
        cpu << s.cpu;
    }
    Sample median() const { return {ShellBench::median(wall), ShellBench::median(cpu)}; }
};

// How often the shell runs a statement that takes about `ms` so that its
// millisecond timer reads a useful figure.
inline int repeatFor(double ms)
{
    return std::clamp(int(std::ceil(200.0 / std::max(ms, 0.5))), 1, 25);
}

// The shell's time of one run of `measured` (sent `repeat` times on one
// line, one timer reading) after `setup`; false when the shell failed.
inline bool shellRun(const QString &dbFile, const QString &scriptDir, const QStringList &setup,
                     const QString &measured, int repeat, Sample *out, QString *error)
{
    const QString path = scriptDir + QStringLiteral("/bench.sql");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = f.errorString();
        return false;
    }
    f.write(".output /dev/null\n");
    for (const QString &s : setup)
        f.write(s.toUtf8() + '\n');
    f.write(".timer on\n");
    f.write(QStringList(repeat, measured).join(u' ').toUtf8() + '\n');
    f.write(".timer off\n");
    f.close();
    QProcess p;
    p.setStandardInputFile(path);
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), dbFile});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        *error = QStringLiteral("sqlite3: ") + QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression timer(
        QStringLiteral("Run Time: real ([0-9.]+) user ([0-9.]+) sys ([0-9.]+)"));
    const QRegularExpressionMatch m = timer.match(text);
    if (!m.hasMatch()) {
        *error = QStringLiteral("no timer reading from the shell: ") + text.left(200);
        return false;
    }
    out->wall = m.captured(1).toDouble() * 1000 / repeat;
    out->cpu = (m.captured(2).toDouble() + m.captured(3).toDouble()) * 1000 / repeat;
    return true;
}

// Opens the SQLite year `name` of the data folder `dir` as the program
// does (its year in the application state, the options loaded) and hands
// back its connection parameters. Returns 0, or the exit code after the
// reason was written to stderr under `tool`'s name.
inline int openYear(const char *tool, const QString &dir, const QString &name, TDataFormSQL &data,
                    ConnectionParams *params)
{
    DbSettings settings;
    settings.load(dir + "/" + DbSettings::kFileName);
    *params = settings.params(dir.endsWith(u'/') ? dir : dir + u'/', name);
    if (params->engine != DbEngine::SQLite) {
        fprintf(stderr, "%s compares with the sqlite3 shell: an SQLite year only\n", tool);
        return 2;
    }
    QString prefix;
    int year = 0;
    if (!YearDatabases::parseName(name, &prefix, &year))
        year = Clock::today().year();
    AppState &state = appState();
    state.CurYear = year;
    state.ThisYear = Clock::today().year();
    state.DataPrefix = prefix;

    if (!data.OpenDB(*params)) {
        fprintf(stderr, "cannot open %s: %s\n", qPrintable(name), qPrintable(data.lastErrorText()));
        return 1;
    }
    if (!options().LoadOptions(data).ok) {
        fprintf(stderr, "cannot load the options: %s\n", qPrintable(data.lastErrorText()));
        return 1;
    }
    return 0;
}

} // namespace ShellBench
