/*
 * Builds a company's year list from the year databases that exist, and keeps the three system
 * accounts (ids 1 to 3) present and named in the interface language. fromNames takes the lowest
 * and highest year that YearDatabases::years finds under the prefix, then lists every year between
 * them. FindYears does the same on the database names listed from the server. ensure writes the
 * three accounts in one transaction and then resets the account key seed.
 */
#include "core/shell/Years.h"

#include "core/data/TDataFormSQL.h"
#include "core/data/YearDatabases.h"

#include <QSqlQuery>

namespace Years {

YearList fromNames(const QStringList &databaseNames, const QString &prefix)
{
    YearList list;
    // lowest starts at 3000 and highest at 1000, so when no year is found highest stays below
    // lowest and found() is false.
    for (int y : YearDatabases::years(databaseNames, prefix)) {
        list.lowest = std::min(list.lowest, y);
        list.highest = std::max(list.highest, y);
    }
    // The list spans the whole range: databases for 2010 and 2013 give 2010, 2011, 2012 and 2013,
    // even though 2011 and 2012 have no database.
    if (list.found())
        for (int y = list.lowest; y <= list.highest; ++y)
            list.years << y;
    return list;
}

YearList FindYears(const ConnectionParams &server, const QString &prefix, bool *ok, QString *error)
{
    return fromNames(YearDatabases::listDatabases(server, ok, error), prefix);
}

QString notFoundMessage(int year)
{
    return QStringLiteral("Year: %1 not found It must be creatred").arg(year);
}

} // namespace Years

namespace SystemAccounts {

QString name(int id, bool arabic)
{
    switch (id) {
    case 1:
        return arabic ? QString::fromUtf8("رأس المال") : QStringLiteral("Capital");
    case 2:
        return arabic ? QString::fromUtf8("ثمن بضاعة أول المدة")
                      : QStringLiteral("Beginning Inventory Cost");
    case 3:
        return arabic ? QString::fromUtf8("صندوق أول المدة") : QStringLiteral("Opening Cash");
    default:
        return {};
    }
}

QString note(bool arabic)
{
    return arabic ? QString::fromUtf8("لا يمكن تغيير هذا الحساب")
                  : QStringLiteral("This Acc. can not be changed");
}

bool ensure(TDataFormSQL &data, bool arabic, QString *error)
{
    TTransaction tx(data);
    bool ok = true;
    // The loop stops at the first failed query or write, and ok carries that failure on to the
    // seed reset and commit, which then do not run.
    for (int id = 1; id <= 3 && ok; ++id) {
        const bool present =
            data.scalar(QStringLiteral(R"(SELECT count(*) FROM "Address" WHERE "ID"=?)"), {id}, &ok)
                .toInt()
            > 0;
        // A failed count must not be read as "absent", which would insert a duplicate key.
        if (!ok)
            break;
        // An existing row is updated rather than skipped, so the names follow a change of
        // interface language.
        if (present)
            ok = data.DoSqlNEW(
                QStringLiteral(R"(UPDATE "Address" SET "AName"=?,"Note"=? WHERE "ID"=?)"),
                {name(id, arabic), note(arabic), id});
        else
            ok = data.DoSqlNEW(
                QStringLiteral(R"(INSERT INTO "Address"("ID","AName","Note") VALUES(?,?,?))"),
                {id, name(id, arabic), note(arabic)});
    }
    // numbering of the accounts goes on after the system ones
    ok = ok && data.ResetSeed(QStringLiteral("ID"), QStringLiteral("Address")) && tx.commit();
    // commit is reached only when every step succeeded; on any failure the reported text is the
    // data layer's last error.
    if (!ok && error)
        *error = data.lastErrorText();
    return ok;
}

} // namespace SystemAccounts
