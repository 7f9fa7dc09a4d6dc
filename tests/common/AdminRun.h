#pragma once

// Runs a qarvel-admin command in-process (tests that link qarvel_admin_lib).

#include "TestDb.h"

#include "admin/AdminCommands.h"
#include "core/data/DbSettings.h"

#include <QStringList>
#include <QTextStream>

struct AdminRun
{
    int status = -1;
    QString out, err;
};

inline AdminRun admin(const QStringList &args)
{
    AdminRun r;
    QTextStream out(&r.out), err(&r.err);
    r.status = AdminCommands(out, err).run(args);
    out.flush();
    err.flush();
    return r;
}

// Points the settings of a test's data folder at the engine under test.
inline bool adminConnectTo(DbEngine engine, const QString &appDir)
{
    if (engine == DbEngine::SQLite)
        return true;
    const ConnectionParams p = TestDb::serverParams(engine, appDir);
    DbSettings s;
    s.server = p.host + u':' + QString::number(p.port);
    s.user = p.user;
    s.password = p.password;
    return s.save(appDir + DbSettings::kFileName);
}
