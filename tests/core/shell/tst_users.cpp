// Users: login, rights and the supervisor password.

#include "TestDb.h"

#include "core/shell/Password.h"
#include "core/shell/Users.h"

#include <QtTest>

class TestUsers : public QObject
{
    Q_OBJECT
private slots:
    // Runs every test function once for each engine row from TestDb::addEngines.
    // QARVEL_FETCH_ENGINE reads that row in the tests that open a database.
    void initTestCase_data() { TestDb::addEngines(); }
    void login_data();
    void login();
    void rights_data();
    void rights();
    void supervisorPassword();
    void addEditRemove();
};

namespace {
// Each user needs an Address row, so one named after the login plus " person" is inserted first.
// Its ID is read back as the largest Address ID and used as the user's EID. The user is saved with
// the flag true, and save's result is returned; callers treat a positive result as the new user
// number.
int addUser(TDataFormSQL &d, const QString &name, const QString &pw, int kind,
            const QString &rights = {})
{
    d.DoSqlNEW(R"(INSERT INTO "Address"("AName") VALUES(?))", {name + " person"});
    Users::User u;
    u.EID = d.scalar(R"(SELECT max("ID") FROM "Address")").toInt();
    u.UName = name;
    u.password = pw;
    u.UKind = kind;
    u.options = rights;
    return Users::save(d, u, true);
}
} // namespace

// Names and passwords must match exactly, including a trailing blank and letter case. Quote-laden
// text in either field must be treated as plain data and match no one. Arabic text works in both
// fields. A user whose password is empty logs in with empty text.
void TestUsers::login_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");
    QTest::newRow("right") << "boss"
                           << "s3cret" << true;
    QTest::newRow("wrong password") << "boss"
                                    << "s3cret " << false;
    QTest::newRow("case matters") << "boss"
                                  << "S3cret" << false;
    QTest::newRow("unknown name") << "nobody"
                                  << "s3cret" << false;
    QTest::newRow("injection") << "x' or '1'='1"
                               << "s3cret" << false;
    QTest::newRow("injection in password") << "boss"
                                           << "' or '1'='1" << false;
    QTest::newRow("arabic name") << QString::fromUtf8("أحمد") << QString::fromUtf8("سر١") << true;
    QTest::newRow("empty password user") << "clerk"
                                         << "" << true;
}

// The same three users are created in a fresh scratch year for every row. A match needs both a
// user found by name and a matching password. A successful find also carries the linked Address
// name, which addUser formed as name + " person".
void TestUsers::login()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, ok);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    QVERIFY(addUser(d, "boss", "s3cret", Users::Administrator) > 0);
    QVERIFY(addUser(d, QString::fromUtf8("أحمد"), QString::fromUtf8("سر١"), Users::Normal) > 0);
    QVERIFY(addUser(d, "clerk", "", Users::Normal) > 0);
    const auto user = Users::find(d, name);
    // When find yields no user, the && stops before passwordMatches would dereference it, and the
    // row counts as refused.
    const bool matched = user && Users::passwordMatches(*user, password);
    QCOMPARE(matched, ok);
    if (ok)
        QCOMPARE(user->AName, name + " person");
}

// stored is the semicolon list of page flags, and visible is the 15 pages shown, one digit each.
// Kind 0 shows every page whatever is stored. For the other kinds the sixth page is always shown.
// Example: "1;1;" turns on the first two pages, and the sixth is added, giving 110001000000000.
void TestUsers::rights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("visible"); // pages shown, as flags
    QTest::newRow("normal") << 1 << "0;1;0;1;0;0;0;0;0;0;0;0;0;0;0;"
                            << "010101000000000";
    QTest::newRow("normal, short string") << 1 << "1;1;"
                                          << "110001000000000";
    // Fields that are not 0 or 1, or that are missing, count as off, so "x;y" leaves only the
    // forced sixth page.
    QTest::newRow("normal, garbage") << 1 << "x;y"
                                     << "000001000000000";
    // Kind 2 ignores the stored flags and shows only the first and sixth pages. Kind 3 follows the
    // stored flags like kind 1.
    QTest::newRow("point of sale ignores rights") << 2 << "1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;"
                                                  << "100001000000000";
    QTest::newRow("administrator sees all") << 0 << ""
                                            << "111111111111111";
    QTest::newRow("edit permission is normal") << 3 << "0;0;1;"
                                               << "001001000000000";
}

// Each row is checked twice: once through visiblePages, and once by parsing stored and building it
// back for the same kind. Compared without separators, the rebuilt string must equal visible,
// except for kind 0, which always rebuilds as all fifteen pages on.
void TestUsers::rights()
{
    QFETCH(int, kind);
    QFETCH(QString, stored);
    QFETCH(QString, visible);
    Users::User u;
    u.UKind = kind;
    u.options = stored;
    QString got;
    for (bool b : Users::visiblePages(u))
        got += b ? u'1' : u'0';
    QCOMPARE(got, visible);
    // writing the rights back applies the same rules
    QCOMPARE(Users::buildRights(Users::parseRights(stored), kind).remove(u';'),
             kind == 0 ? QString(15, u'1') : visible);
}

// With no users there is no supervisor password. After an administrator is added, it is that
// user's password. Once an EditPermission user exists as well, that user's password is returned,
// while hasAdministrator still finds the administrator.
void TestUsers::supervisorPassword()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    QVERIFY(!Users::supervisorPassword(d).has_value());
    addUser(d, "boss", "adminpw", Users::Administrator);
    QCOMPARE(Users::supervisorPassword(d).value_or(QString()), QStringLiteral("adminpw"));
    addUser(d, "super", "editpw", Users::EditPermission);
    QCOMPARE(Users::supervisorPassword(d).value_or(QString()), QStringLiteral("editpw"));
    QVERIFY(Users::hasAdministrator(d));
}

void TestUsers::addEditRemove()
{
    QARVEL_FETCH_ENGINE(engine);
    ScratchYear year(engine);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    TDataFormSQL &d = year.data();
    QVERIFY(!Users::hasAdministrator(d));
    const int boss = addUser(d, "boss", "pw", Users::Administrator);
    const int pos = addUser(d, "till", "1", Users::PointOfSale, "1;1;1;");
    // The exclude argument lets a user keep their own name when edited: "till" counts as taken
    // except when checking user pos itself.
    QVERIFY(Users::loginNameTaken(d, "till"));
    QVERIFY(!Users::loginNameTaken(d, "till", pos));
    auto till = Users::findById(d, pos);
    QVERIFY(till);
    // Saving a point-of-sale user with "1;1;1;" stores the full fifteen-field list with only the
    // first and sixth pages on. This is the same rule visiblePages applies to kind 2.
    QCOMPARE(till->options, QStringLiteral("1;0;0;0;0;1;0;0;0;0;0;0;0;0;0;"));
    // edit without a new password keeps the old one
    till->Lang = 2;
    // Saving an existing user with false keeps the stored password and returns the same user
    // number.
    QCOMPARE(Users::save(d, *till, false), pos);
    till = Users::findById(d, pos);
    QCOMPARE(till->Lang, 2);
    QVERIFY(Users::passwordMatches(*till, "1"));
    QVERIFY(Users::changePassword(d, pos, "2"));
    QVERIFY(Users::passwordMatches(*Users::findById(d, pos), "2"));
    // the last user number is used again after its deletion
    QVERIFY(Users::remove(d, pos));
    QCOMPARE(addUser(d, "till2", "1", Users::Normal), pos);
    // a user who made documents stays
    QVERIFY(d.DoSqlNEW(R"(INSERT INTO "Sales"("CompanyID","UID") VALUES(4,?))", {boss}));
    QString error;
    QVERIFY(!Users::remove(d, boss, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(Users::findById(d, boss));
}

QTEST_GUILESS_MAIN(TestUsers)
#include "tst_users.moc"
