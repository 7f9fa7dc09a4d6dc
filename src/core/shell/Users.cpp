/*
 * Reads and writes the Users table and decides which pages a user may open. The rights string is
 * normalised on save by parsing it and then rebuilding it for the user's kind, and pageAllowed
 * parses it again on each check. The lookups share one SELECT and one row mapper; passwords are
 * decoded when read and encoded when written through Password. Saving and removing run inside a
 * TTransaction, so all of their statements commit together.
 */
#include "core/shell/Users.h"

#include "core/data/TDataFormSQL.h"
#include "core/data/Validate.h"
#include "core/shell/Password.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Users {

// Flags are matched to pages by position. Entries beyond pages are ignored, and pages beyond the
// entries stay false. For example, "1;0;1;" gives pages 0, 2 and 5 on; the empty text after the
// last ';' falls outside the loop's reach only if there are more flags than pages.
QVector<bool> parseRights(const QString &rights, int pages)
{
    QVector<bool> out(pages, false);
    const QStringList flags = rights.split(u';');
    for (int i = 0; i < pages && i < flags.size(); ++i)
        out[i] = flags[i].trimmed() == u"1";
    // The about page is forced on whatever the string says.
    if (kAboutPage < pages)
        out[kAboutPage] = true;
    return out;
}

QString buildRights(const QVector<bool> &pages, int kind)
{
    QString s;
    for (int i = 0; i < pages.size(); ++i) {
        bool on = pages[i];
        // The user's kind overrides the flags: an administrator gets every page, and a
        // point-of-sale user gets page 0 only. The about page is added on in both cases.
        if (kind == Administrator)
            on = true;
        else if (kind == PointOfSale)
            on = i == kPosPage;
        if (i == kAboutPage)
            on = true;
        s += on ? QStringLiteral("1;") : QStringLiteral("0;");
    }
    return s;
}

bool pageAllowed(const User &user, int page)
{
    if (page == kAboutPage)
        return true;
    if (page < 0 || page >= kPageCount)
        return false;
    switch (user.UKind) {
    case Administrator:
        return true;
    case PointOfSale:
        return page == kPosPage;
    default:
        // value(page) gives false for any page missing from the parsed vector.
        return parseRights(user.options).value(page);
    }
}

QVector<bool> visiblePages(const User &user)
{
    QVector<bool> v(kPageCount);
    for (int i = 0; i < kPageCount; ++i)
        v[i] = pageAllowed(user, i);
    return v;
}

namespace {

// The column order here fixes the indexes that fromQuery reads. The LEFT JOIN keeps users who have
// no Address row, and for them AName comes back empty.
const char kSelect[] =
    R"(SELECT U."UID",U."EID",U."UName",U."Pass",U."UKind",U."options",U."Lang",)"
    R"(U."KbBarcode",U."TabShow",U."Qkb",U."Coupon",A."AName" )"
    R"(FROM "Users" U LEFT JOIN "Address" A ON A."ID"=U."EID" )";

// A password that cannot be decoded leaves passwordReadable false, and passwordMatches then
// refuses every entry.
User fromQuery(const QSqlQuery &q)
{
    User u;
    u.UID = q.value(0).toInt();
    u.EID = q.value(1).toInt();
    u.UName = q.value(2).toString();
    bool ok = false;
    u.password = Password::Decode(q.value(3).toString(), &ok);
    u.passwordReadable = ok;
    u.UKind = q.value(4).toInt();
    u.options = q.value(5).toString();
    u.Lang = q.value(6).toInt();
    u.KbBarcode = q.value(7).toInt();
    u.TabShow = q.value(8).toInt();
    u.Qkb = q.value(9).toBool();
    u.Coupon = q.value(10).toBool();
    u.AName = q.value(11).toString();
    return u;
}

} // namespace

std::optional<User> find(TDataFormSQL &data, const QString &loginName)
{
    bool ok = false;
    QSqlQuery q = data.exec(QString::fromLatin1(kSelect)
                                + QStringLiteral(R"(WHERE U."UName"=? ORDER BY U."UID")"),
                            {loginName}, &ok);
    // When several users share one name, ORDER BY makes the lowest UID win.
    if (!ok || !q.next())
        return std::nullopt;
    return fromQuery(q);
}

std::optional<User> findById(TDataFormSQL &data, int uid)
{
    bool ok = false;
    QSqlQuery q =
        data.exec(QString::fromLatin1(kSelect) + QStringLiteral(R"(WHERE U."UID"=?)"), {uid}, &ok);
    if (!ok || !q.next())
        return std::nullopt;
    return fromQuery(q);
}

QList<User> all(TDataFormSQL &data)
{
    QList<User> out;
    bool ok = false;
    QSqlQuery q =
        data.exec(QString::fromLatin1(kSelect) + QStringLiteral(R"(ORDER BY U."UID")"), {}, &ok);
    while (ok && q.next())
        out << fromQuery(q);
    return out;
}

bool passwordMatches(const User &user, const QString &typed)
{
    // A damaged stored password never matches, not even an empty entry.
    if (!user.passwordReadable)
        return false;
    // A round trip through Encode and Decode turns the typed text into exactly what storing it
    // would give. Encode also truncates to kMaxLength, so the size test stops a longer entry from
    // matching on its first characters alone.
    return Password::Decode(Password::Encode(typed)) == user.password
        && typed.size() <= Password::kMaxLength;
}

bool hasAdministrator(TDataFormSQL &data)
{
    bool ok = false;
    const int n =
        data.scalar(QStringLiteral(R"(SELECT count(*) FROM "Users" WHERE "UKind"=0)"), {}, &ok)
            .toInt();
    return ok && n > 0;
}

std::optional<QString> supervisorPassword(TDataFormSQL &data)
{
    // The edit-permission kind is tried first. Only the lowest-UID row of each kind is read, so a
    // damaged password there moves the search on to the next kind, not to the next row of the same
    // kind.
    for (int kind : {EditPermission, Administrator}) {
        bool ok = false;
        QSqlQuery q = data.exec(
            QStringLiteral(R"(SELECT "Pass" FROM "Users" WHERE "UKind"=? ORDER BY "UID")"), {kind},
            &ok);
        if (ok && q.next()) {
            bool decoded = false;
            const QString p = Password::Decode(q.value(0).toString(), &decoded);
            if (decoded)
                return p;
        }
    }
    return std::nullopt;
}

bool loginNameTaken(TDataFormSQL &data, const QString &loginName, int exceptUid)
{
    return data.scalar(
                   QStringLiteral(R"(SELECT count(*) FROM "Users" WHERE "UName"=? AND "UID"<>?)"),
                   {loginName, exceptUid})
               .toInt()
        > 0;
}

int save(TDataFormSQL &data, const User &u, bool setPassword, QString *error)
{
    User user = u;
    // Qkb is kept only for point-of-sale users.
    if (user.UKind != PointOfSale)
        user.Qkb = false;
    // The rights are rebuilt so that the stored string always matches the user's kind and always
    // has the about page on.
    user.options = buildRights(parseRights(user.options), user.UKind);
    auto fail = [&]() {
        if (error)
            *error = data.lastErrorText();
        return 0;
    };
    // A login name its column keeps, as typed (Validate).
    if (const QString why =
            Validate::text(user.UName, QStringLiteral("Users"), QStringLiteral("UName"),
                           QCoreApplication::translate("Users", "The login name"));
        !why.isEmpty()) {
        if (error)
            *error = why;
        return 0;
    }
    TTransaction tx(data);
    int uid = user.UID;
    if (uid == 0) {
        // A new user whose password is not being set is stored with the encoding of an empty
        // password. IsConnected always starts false.
        if (!data.DoSqlNEW(
                QStringLiteral(
                    R"(INSERT INTO "Users"("EID","UName","Pass","UKind","options","Lang",)"
                    R"("KbBarcode","TabShow","IsConnected","Qkb","Coupon") )"
                    R"(VALUES(?,?,?,?,?,?,?,?,?,?,?))"),
                {user.EID, user.UName, Password::Encode(setPassword ? user.password : QString()),
                 user.UKind, user.options, user.Lang, user.KbBarcode, user.TabShow,
                 data.boolValue(false), data.boolValue(user.Qkb), data.boolValue(user.Coupon)}))
            return fail();
        // The new UID is taken as the highest UID with this login name, which is the row just
        // inserted as long as the name was not already taken.
        uid = data.scalar(QStringLiteral(R"(SELECT max("UID") FROM "Users" WHERE "UName"=?)"),
                          {user.UName})
                  .toInt();
    } else {
        if (!data.DoSqlNEW(
                QStringLiteral(
                    R"(UPDATE "Users" SET "EID"=?,"UName"=?,"UKind"=?,"options"=?,"Lang"=?,)"
                    R"("KbBarcode"=?,"TabShow"=?,"Qkb"=?,"Coupon"=? WHERE "UID"=?)"),
                {user.EID, user.UName, user.UKind, user.options, user.Lang, user.KbBarcode,
                 user.TabShow, data.boolValue(user.Qkb), data.boolValue(user.Coupon), uid}))
            return fail();
        // The password column is written only when asked, so an ordinary edit keeps the stored
        // password.
        if (setPassword
            && !data.DoSqlNEW(QStringLiteral(R"(UPDATE "Users" SET "Pass"=? WHERE "UID"=?)"),
                              {Password::Encode(user.password), uid}))
            return fail();
    }
    // Every return before this line leaves the transaction uncommitted.
    if (!tx.commit())
        return fail();
    return uid;
}

bool remove(TDataFormSQL &data, int uid, QString *error)
{
    TTransaction tx(data);
    // The delete and the seed reset run in one transaction, and an error from any step returns
    // false.
    if (!data.DoSqlNEW(QStringLiteral(R"(DELETE FROM "Users" WHERE "UID"=?)"), {uid})
        || !data.ResetSeed(QStringLiteral("UID"), QStringLiteral("Users")) || !tx.commit()) {
        if (error)
            *error = data.lastErrorText();
        return false;
    }
    return true;
}

bool setRights(TDataFormSQL &data, int uid, const QString &rights, QString *error)
{
    // The string is stored as given, without the normalisation that save applies; pageAllowed
    // still forces the kind rules and the about page when it reads it.
    if (!data.DoSqlNEW(QStringLiteral(R"(UPDATE "Users" SET "options"=? WHERE "UID"=?)"),
                       {rights, uid})) {
        if (error)
            *error = data.lastErrorText();
        return false;
    }
    return true;
}

bool changePassword(TDataFormSQL &data, int uid, const QString &newPassword, QString *error)
{
    // An empty newPassword is stored as the encoding of an empty password.
    if (!data.DoSqlNEW(QStringLiteral(R"(UPDATE "Users" SET "Pass"=? WHERE "UID"=?)"),
                       {Password::Encode(newPassword), uid})) {
        if (error)
            *error = data.lastErrorText();
        return false;
    }
    return true;
}

} // namespace Users
