/*
 * Checks the per-terminal database settings and the choice of data folder. DbSettings holds
 * server, user, password and database. save() writes them as four CRLF lines, with the password
 * stored through Password. load() reads them back and answers Read, Missing or Damaged; on Damaged
 * no field changes and a reason is given. The server text picks either the embedded SQLite engine
 * or a PostgreSQL host with an optional port, and params() turns that into ConnectionParams.
 * AppDir resolves the data folder from --data arguments or the standard app-data location, creates
 * it, and can strip those arguments.
 */
#include "core/data/AppDir.h"
#include "core/data/DbSettings.h"
#include "core/shell/Password.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened, so a later comparison with saved content
// fails instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// True only if the whole buffer was written; Truncate makes each row's content replace whatever an
// earlier row left.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Gives the stored form of a password as bytes, so data rows can build settings files by hand.
QByteArray encoded(const QString &password)
{
    return Password::Encode(password).toLatin1();
}

} // namespace

class TstDbSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaults();
    void saveThenLoadGivesTheSameSettings_data();
    void saveThenLoadGivesTheSameSettings();
    void savedFileHasFourCrLfLines();
    void saveReportsAFailure();
    void tooLongPasswordIsRefusedAndTheFileKept();
    void missingFileKeepsDefaults();
    void shortOrHandWrittenFileIsRead_data();
    void shortOrHandWrittenFileIsRead();
    void damagedFileIsReportedAndChangesNothing_data();
    void damagedFileIsReportedAndChangesNothing();
    void unreadableFileIsReported();
    void garbledLineIsNeverSaved_data();
    void garbledLineIsNeverSaved();
    void invalidPortIsNeverSaved_data();
    void invalidPortIsNeverSaved();
    void savedFileIsTheOwnersOnly();

    void serverNameChoosesTheEngine_data();
    void serverNameChoosesTheEngine();
    void paramsCarryEverything();

    void dataFolderFromArguments_data();
    void dataFolderFromArguments();
    void dataFolderDefault();
    void dataFolderStartsAtHome();
    void stripDataArgument_data();
    void stripDataArgument();

private:
    // One temporary folder serves every test function; init() deletes the settings file so no test
    // sees a file left by another.
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QString::fromLatin1(DbSettings::kFileName)); }
};

void TstDbSettings::init()
{
    QVERIFY(m_dir.isValid());
    QFile::remove(path());
}

// A default-constructed object already names the embedded engine with user "sa" and a
// two-character default password, so a terminal with no file still has usable settings.
void TstDbSettings::defaults()
{
    const DbSettings s;
    QCOMPARE(s.server, QStringLiteral("NEW"));
    QCOMPARE(s.user, QStringLiteral("sa"));
    QCOMPARE(s.password, DbSettings::defaultPassword());
    QCOMPARE(DbSettings::defaultPassword().size(), 2);
    QVERIFY(s.isEmbedded());
}

void TstDbSettings::saveThenLoadGivesTheSameSettings_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    // The rows cover the embedded name, host:port, an empty password, exactly ten characters (the
    // limit save() enforces) and non-Latin text; each must survive the encode/decode round trip
    // unchanged.
    QTest::newRow("embedded") << "NEW"
                              << "sa"
                              << "12";
    QTest::newRow("server with port") << "db.example:6543"
                                      << "owner"
                                      << "s3cret!";
    QTest::newRow("empty password") << "10.0.0.5"
                                    << "postgres"
                                    << "";
    QTest::newRow("ten characters") << "local"
                                    << "sa"
                                    << "0123456789";
    QTest::newRow("arabic") << QString::fromUtf8("خادم") << QString::fromUtf8("مدير")
                            << QString::fromUtf8("كلمة سر");
}

void TstDbSettings::saveThenLoadGivesTheSameSettings()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);

    DbSettings out;
    out.server = server;
    out.user = user;
    out.password = password;
    out.database = QStringLiteral("QarvelDATA2026");
    QString error;
    QVERIFY2(out.save(path(), &error), qPrintable(error));

    DbSettings in;
    QCOMPARE(in.load(path()), DbSettings::LoadResult::Read);
    QCOMPARE(in.server, server);
    QCOMPARE(in.user, user);
    QCOMPARE(in.password, password);
    // The engine choice follows from the server text alone, so it must match after the round trip.
    QCOMPARE(in.isEmbedded(), out.isEmbedded());
}

void TstDbSettings::savedFileHasFourCrLfLines()
{
    DbSettings s;
    s.server = QStringLiteral("db.example");
    s.user = QStringLiteral("owner");
    s.password = QStringLiteral("pw");
    s.database = QStringLiteral("QarvelDATA2026");
    QVERIFY(s.save(path()));

    // Each line ends in CRLF and there is no bare LF. Dropping the final CRLF and splitting on LF
    // leaves a CR on each of the first three lines. That is why the password line is checked at
    // kStoredLength + 1 and chopped by one before decoding.
    const QByteArray bytes = readAll(path());
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), 4);
    QCOMPARE(bytes.count('\n'), 4);
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QByteArray("db.example\r"));
    QCOMPARE(lines.at(1), QByteArray("owner\r"));
    QCOMPARE(lines.at(2).size(), Password::kStoredLength + 1);
    QCOMPARE(lines.at(3), QByteArray("QarvelDATA2026"));
    bool ok = false;
    QCOMPARE(Password::Decode(QString::fromLatin1(lines.at(2).chopped(1)), &ok), s.password);
    QVERIFY(ok);

    // Saving again replaces the file as a whole.
    s.server = QStringLiteral("NEW");
    // The second save rewrites from the start with the new server and leaves no second file in the
    // folder.
    QVERIFY(s.save(path()));
    QVERIFY(readAll(path()).startsWith("NEW\r\nowner\r\n"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files),
             QStringList{QString::fromLatin1(DbSettings::kFileName)});
}

void TstDbSettings::saveReportsAFailure()
{
    const DbSettings s;
    QString error;
    // The parent folders do not exist, so the file cannot be created; save() must return false and
    // explain why.
    QVERIFY(!s.save(m_dir.filePath(QStringLiteral("missing/folder/dbOptions.txt")), &error));
    QVERIFY(!error.isEmpty());
}

void TstDbSettings::tooLongPasswordIsRefusedAndTheFileKept()
{
    DbSettings s;
    s.server = QStringLiteral("db.example");
    s.password = QStringLiteral("0123456789");
    QVERIFY(s.save(path()));
    const QByteArray before = readAll(path());

    // Eleven characters would come back as ten: the terminal could no
    // longer log in, so nothing is written.
    s.password = QStringLiteral("0123456789A");
    QString error;
    // The refusal names the limit of 10, and the earlier file stays byte-for-byte the same.
    QVERIFY(!s.save(path(), &error));
    QVERIFY2(error.contains(QStringLiteral("10")), qPrintable(error));
    QCOMPARE(readAll(path()), before);
}

void TstDbSettings::missingFileKeepsDefaults()
{
    DbSettings s;
    // An absent file is its own result, distinct from Damaged, and every field keeps its default.
    QCOMPARE(s.load(path()), DbSettings::LoadResult::Missing);
    QCOMPARE(s.server, QStringLiteral("NEW"));
    QCOMPARE(s.user, QStringLiteral("sa"));
    QCOMPARE(s.password, DbSettings::defaultPassword());
    QVERIFY(s.isEmbedded());
}

void TstDbSettings::shortOrHandWrittenFileIsRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    // Each row pairs raw bytes with the fields load() must produce. A blank or absent user or
    // password line keeps that field's default ("sa", default password). An empty first line is
    // taken as an empty server, which selects the embedded engine.
    const QString def = DbSettings::defaultPassword();
    const QByteArray pw = encoded(QStringLiteral("pw1"));

    QTest::newRow("one line") << QByteArray("db.example") << "db.example"
                              << "sa" << def;
    QTest::newRow("one line crlf") << QByteArray("db.example\r\n") << "db.example"
                                   << "sa" << def;
    QTest::newRow("two lines") << QByteArray("db.example\r\nowner\r\n") << "db.example"
                               << "owner" << def;
    QTest::newRow("empty line 3") << QByteArray("db.example\r\nowner\r\n\r\n") << "db.example"
                                  << "owner" << def;
    QTest::newRow("empty line 2") << "db.example\r\n\r\n" + pw << "db.example"
                                  << "sa"
                                  << "pw1";
    QTest::newRow("empty line 1 is the embedded engine") << "\r\nowner\r\n" + pw << ""
                                                         << "owner"
                                                         << "pw1";
    // LF-only line ends, blanks around each value and a UTF-8 byte order mark at the very start
    // are all accepted as normal.
    QTest::newRow("lf only") << "db.example\nowner\n" + pw + "\nQarvelDATA2026\n"
                             << "db.example"
                             << "owner"
                             << "pw1";
    QTest::newRow("blanks around") << "  db.example \r\n owner \r\n " + pw + "  \r\n"
                                   << "db.example"
                                   << "owner"
                                   << "pw1";
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF"
                                        "db.example:6543\r\nowner\r\n"
            + pw << "db.example:6543"
                                     << "owner"
                                     << "pw1";
    QTest::newRow("line 4 is not read") << "db.example\r\nowner\r\n" + pw + "\r\n\x01\x02"
                                        << "db.example"
                                        << "owner"
                                        << "pw1";
    const QString arabicName = QString::fromUtf8("مدير");
    // The name is written in the Windows-1256 code page instead of UTF-8; load() must still return
    // the original text.
    const QByteArray ansiName = QStringEncoder("windows-1256").encode(arabicName);
    QTest::newRow("ansi arabic name")
        << "NEW\r\n" + ansiName + "\r\n" + pw << "NEW" << arabicName << "pw1";
}

void TstDbSettings::shortOrHandWrittenFileIsRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);

    QVERIFY(writeAll(path(), content));
    DbSettings s;
    QString problem;
    QCOMPARE(s.load(path(), &problem), DbSettings::LoadResult::Read);
    // These forms count as good files, so the problem text must stay empty.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(s.server, server);
    QCOMPARE(s.user, user);
    QCOMPARE(s.password, password);
}

// A file that is there but cannot be read must not move the terminal to
// other settings: nothing of it is taken over and the reason is given.
void TstDbSettings::damagedFileIsReportedAndChangesNothing_data()
{
    // reason is a piece of text the problem report must contain, such as which line failed.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    const QByteArray pw = encoded(QStringLiteral("pw1"));
    QByteArray damaged = pw;
    char &marker = damaged[Password::kStoredLength - 3]; // position 3 before reversal
    marker = marker == '1' ? '0' : '1';
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray utf16File = utf16.encode(QStringLiteral("db.example:6543\r\nowner\r\n"))
        + utf16.encode(QString::fromLatin1(pw));

    QTest::newRow("empty file") << QByteArray() << "empty";
    QTest::newRow("only blank lines") << QByteArray("\r\n \r\n\t\r\n") << "empty";
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF\r\n") << "empty";
    QTest::newRow("binary junk") << QByteArray("\x00\x01\xff\xfe\x1b\x02zz\x00\n\x03\x04", 12)
                                 << "Line 1";
    QTest::newRow("saved as UTF-16") << utf16File << "Line 1";
    QTest::newRow("NUL inside the server")
        << QByteArray("db.exa") + '\0' + "mple\r\nowner\r\n" + pw << "Line 1";
    QTest::newRow("byte order mark inside line 1") << " \xEF\xBB\xBF"
                                                      "db.example\r\nowner\r\n"
            + pw << "Line 1";
    QTest::newRow("byte order mark alone in line 1") << QByteArray(" \xEF\xBB\xBF") << "Line 1";
    QTest::newRow("escape in line 1") << "db.example\x1b\r\nowner\r\n" + pw << "Line 1";
    QTest::newRow("junk in line 2") << "db.example\r\now\x01ner\r\n" + pw << "Line 2";
    QTest::newRow("line 3 plain text")
        << QByteArray("db.example\r\nowner\r\nsecret\r\n") << "Line 3";
    QTest::newRow("line 3 damaged") << "db.example\r\nowner\r\n" + damaged + "\r\n"
                                    << "Line 3";
    QTest::newRow("port zero") << "db.example:0\r\nowner\r\n" + pw << "65535";
    QTest::newRow("port 65536") << "db.example:65536\r\nowner\r\n" + pw << "65535";
    QTest::newRow("port 70000") << "db.example:70000\r\nowner\r\n" + pw << "65535";
    QTest::newRow("negative port") << "db.example:-5\r\nowner\r\n" + pw << "65535";
    QTest::newRow("port not a number") << "db.example:x\r\nowner\r\n" + pw << "65535";
    QTest::newRow("empty port") << "db.example:\r\nowner\r\n" + pw << "65535";
    QTest::newRow("v6 with a bad port") << "[::1]:99999\r\nowner\r\n" + pw << "65535";
    QTest::newRow("too long") << QByteArray(100 * 1024, 'a') << "bytes long";
}

void TstDbSettings::damagedFileIsReportedAndChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    // The fields are set to values different from any file content, so taking over even part of
    // the file would show; the file itself must also stay untouched.
    QVERIFY(writeAll(path(), content));
    DbSettings s;
    s.server = QStringLiteral("kept.example:7000");
    s.user = QStringLiteral("keeper");
    s.password = QStringLiteral("kept");
    QString problem;
    QCOMPARE(s.load(path(), &problem), DbSettings::LoadResult::Damaged);
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    QCOMPARE(s.server, QStringLiteral("kept.example:7000"));
    QCOMPARE(s.user, QStringLiteral("keeper"));
    QCOMPARE(s.password, QStringLiteral("kept"));
    QCOMPARE(readAll(path()), content);

    // The user-facing message must name both the file and the reason.
    const QString message = DbSettings::damagedMessage(path(), problem);
    QVERIFY(message.contains(path()));
    QVERIFY(message.contains(problem));
}

void TstDbSettings::unreadableFileIsReported()
{
    // A folder in the file's place.
    QVERIFY(QDir(m_dir.path()).mkdir(QString::fromLatin1(DbSettings::kFileName)));
    DbSettings s;
    QString problem;
    // A folder in the file's place is Damaged, not Missing, so the terminal does not quietly fall
    // back to defaults.
    QCOMPARE(s.load(path(), &problem), DbSettings::LoadResult::Damaged);
    QVERIFY(!problem.isEmpty());
    QVERIFY(QDir(m_dir.path()).rmdir(QString::fromLatin1(DbSettings::kFileName)));

    // A file its reader may not open.
    QVERIFY(writeAll(path(), "db.example\r\n"));
    // Owner-write-only makes the file unreadable to an ordinary process. The probe skips the rest
    // when this process can still read it.
    QVERIFY(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    QFile probe(path());
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("running with rights that read any file");
    problem.clear();
    QCOMPARE(s.load(path(), &problem), DbSettings::LoadResult::Damaged);
    QVERIFY(!problem.isEmpty());
    // This object never had a successful load, so the server is still the default "NEW".
    QCOMPARE(s.server, QStringLiteral("NEW"));
    // Read permission is given back so the content check and the temporary folder's cleanup can
    // read the file.
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readAll(path()), QByteArray("db.example\r\n"));
}

// What save() writes is read back as it was: a line load() would take for
// damage is refused, not written.
void TstDbSettings::garbledLineIsNeverSaved_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    // A byte order mark (U+FEFF) or escape in the server or user is what load() would report as
    // damage, so toBytes() and save() must refuse it with "control characters".
    QTest::newRow("byte order mark before the server")
        << QStringLiteral("\uFEFFdb.example") << QStringLiteral("owner");
    QTest::newRow("byte order mark alone") << QStringLiteral("\uFEFF") << QStringLiteral("owner");
    QTest::newRow("byte order mark in the login name")
        << QStringLiteral("db.example") << QStringLiteral("own\uFEFFer");
    QTest::newRow("escape in the server")
        << QStringLiteral("db\x1b.example") << QStringLiteral("owner");
}

void TstDbSettings::garbledLineIsNeverSaved()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    DbSettings good;
    good.server = QStringLiteral("db.example:6543");
    // A good file is written first so the refused save can be shown to leave it unchanged.
    QVERIFY(good.save(path()));
    const QByteArray before = readAll(path());

    DbSettings bad;
    bad.server = server;
    bad.user = user;
    QString error;
    // toBytes() alone already refuses the content and sets an error, without touching any file.
    QVERIFY(!bad.toBytes(&error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!bad.save(path(), &error));
    QVERIFY2(error.contains(QStringLiteral("control characters")), qPrintable(error));
    QCOMPARE(readAll(path()), before);
}

void TstDbSettings::invalidPortIsNeverSaved_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("0") << "db.example:0";
    QTest::newRow("65536") << "db.example:65536";
    QTest::newRow("text") << "db.example:pg";
    QTest::newRow("empty") << "db.example:";
    // The port rule of 1–65535 also holds after a bracketed IPv6 address.
    QTest::newRow("v6") << "[fe80::1]:100000";
}

void TstDbSettings::invalidPortIsNeverSaved()
{
    QFETCH(QString, server);
    DbSettings good;
    good.server = QStringLiteral("db.example:6543");
    QVERIFY(good.save(path()));
    const QByteArray before = readAll(path());

    DbSettings bad;
    bad.server = server;
    QString error;
    QVERIFY(!bad.serverValid());
    QVERIFY(!bad.save(path(), &error));
    QVERIFY2(error.contains(QStringLiteral("65535")), qPrintable(error));
    QCOMPARE(readAll(path()), before);
    // Nothing connects to the server on a guessed port.
    QCOMPARE(bad.port(), 0);
    QCOMPARE(bad.params(QString(), QString()).port, 0);
}

void TstDbSettings::savedFileIsTheOwnersOnly()
{
    // Even over a file anyone could read.
    QVERIFY(writeAll(path(), "NEW\r\n"));
    // The old file lets group and others read it, so the check below shows save() does not keep
    // the old file's permissions.
    QVERIFY(QFile::setPermissions(path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    DbSettings s;
    s.server = QStringLiteral("db.example");
    s.password = QStringLiteral("secret");
    QVERIFY(s.save(path()));
#ifdef Q_OS_UNIX
    // After save() on Unix, no group or other bits remain, while the owner can still read the
    // file.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(path()).permissions() & others, QFileDevice::Permissions());
    QVERIFY(QFileInfo(path()).permissions() & QFileDevice::ReadOwner);
#endif
    // Written in one piece: no temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QString::fromLatin1(DbSettings::kFileName)});
    DbSettings back;
    QCOMPARE(back.load(path()), DbSettings::LoadResult::Read);
    QCOMPARE(back.password, QStringLiteral("secret"));
}

void TstDbSettings::serverNameChoosesTheEngine_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    // After trimming, "NEW" and "local" in any case, or empty text, mean the embedded engine;
    // "newserver" and "localhost" are hosts. With no port given, the port is 5432, and an unusable
    // port gives 0. A bracketed IPv6 address may carry a port and the brackets are dropped from
    // host. A bare IPv6 address is all host, since its colons are not read as a port.
    QTest::newRow("NEW") << "NEW" << true << "" << 5432;
    QTest::newRow("new") << " new " << true << "" << 5432;
    QTest::newRow("empty") << "" << true << "" << 5432;
    QTest::newRow("blank") << "   " << true << "" << 5432;
    QTest::newRow("local") << "local" << true << "" << 5432;
    QTest::newRow("LOCAL ") << "LOCAL " << true << "" << 5432;
    QTest::newRow("host and port") << "db.example:6543" << false << "db.example" << 6543;
    QTest::newRow("address") << "10.0.0.5" << false << "10.0.0.5" << 5432;
    QTest::newRow("localhost") << "localhost" << false << "localhost" << 5432;
    QTest::newRow("word starting with new") << "newserver" << false << "newserver" << 5432;
    QTest::newRow("bad port") << "db.example:x" << false << "db.example" << 0;
    QTest::newRow("port out of range") << "db.example:70000" << false << "db.example" << 0;
    QTest::newRow("v6 with port") << "[::1]:5433" << false << "::1" << 5433;
    QTest::newRow("v6 bare") << "fe80::1" << false << "fe80::1" << 5432;
}

void TstDbSettings::serverNameChoosesTheEngine()
{
    QFETCH(QString, server);
    QFETCH(bool, embedded);
    QFETCH(QString, host);
    QFETCH(int, port);

    DbSettings s;
    s.server = server;
    QCOMPARE(s.isEmbedded(), embedded);
    QCOMPARE(s.host(), host);
    QCOMPARE(s.port(), port);
    // Embedded maps to SQLite and anything else to PostgreSQL; host and port pass into the params
    // unchanged.
    const ConnectionParams p = s.params(m_dir.path(), QStringLiteral("QarvelDATA2026"));
    QCOMPARE(p.engine, embedded ? DbEngine::SQLite : DbEngine::PostgreSQL);
    QCOMPARE(p.host, host);
    QCOMPARE(p.port, port);
}

void TstDbSettings::paramsCarryEverything()
{
    DbSettings s;
    s.user = QStringLiteral("owner");
    s.password = QStringLiteral("pw");
    ConnectionParams p = s.params(QStringLiteral("/srv/qarvel"), QStringLiteral("QarvelDATA2026"));
    QCOMPARE(p.engine, DbEngine::SQLite);
    // dataDir always ends in '/' ("/srv/qarvel" gives "/srv/qarvel/"), and the SQLite file is
    // dataDir plus database plus ".sqlite".
    QCOMPARE(p.dataDir, QStringLiteral("/srv/qarvel/"));
    QCOMPARE(p.database, QStringLiteral("QarvelDATA2026"));
    QCOMPARE(p.user, QStringLiteral("owner"));
    QCOMPARE(p.password, QStringLiteral("pw"));
    QCOMPARE(p.sqliteFile(), QStringLiteral("/srv/qarvel/QarvelDATA2026.sqlite"));
    QCOMPARE(p.serverText(), QStringLiteral("data folder /srv/qarvel/"));
    QVERIFY(!p.readOnly);

    s.server = QStringLiteral("db.example:6543");
    p = s.params(QStringLiteral("/srv/qarvel/"), QStringLiteral("QarvelDATA2025"));
    QCOMPARE(p.engine, DbEngine::PostgreSQL);
    QCOMPARE(p.dataDir, QStringLiteral("/srv/qarvel/"));
    QCOMPARE(p.database, QStringLiteral("QarvelDATA2025"));
    QCOMPARE(p.serverText(), QStringLiteral("db.example:6543"));
    s.server = QStringLiteral("10.0.0.5");
    QCOMPARE(s.params(QString(), QString()).serverText(), QStringLiteral("10.0.0.5:5432"));
}

void TstDbSettings::dataFolderFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // '@' in the arguments is replaced by the canonical temporary folder; the result must be that
    // folder, then relative, then '/'.
    QTest::addColumn<QString>("relative"); // to the temporary folder

    // The rows cover the separate and joined --data forms, a trailing slash, nested folders that
    // must be created, a path relative to the current folder, dot segments that get cleaned, the
    // last --data winning, and other options being ignored.
    QTest::newRow("--data DIR") << QStringList{"qarvel", "--data", "@/a"} << "a";
    QTest::newRow("--data=DIR") << QStringList{"qarvel", "--data=@/b"} << "b";
    QTest::newRow("trailing slash") << QStringList{"qarvel", "--data=@/c/"} << "c";
    QTest::newRow("nested, created") << QStringList{"qarvel", "--data", "@/d/e/f"} << "d/e/f";
    QTest::newRow("relative") << QStringList{"qarvel", "--data", "rel/x"} << "rel/x";
    QTest::newRow("dot segments") << QStringList{"qarvel", "--data", "@/g/../h"} << "h";
    QTest::newRow("last wins") << QStringList{"qarvel", "--data=@/i", "--data", "@/j"} << "j";
    QTest::newRow("among others") << QStringList{"qarvel", "--lang", "ar", "--data", "@/k", "-x"}
                                  << "k";
}

void TstDbSettings::dataFolderFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, relative);

    // Links in the temporary path are resolved so the expected path compares equal to a resolved
    // result.
    const QString base = QDir(m_dir.path()).canonicalPath();
    for (QString &arg : arguments)
        arg.replace(QLatin1Char('@'), base);
    const QString previous = QDir::currentPath();
    // The current folder is switched so "rel/x" resolves inside the temporary folder; it is put
    // back before any check can end the test early.
    QVERIFY(QDir::setCurrent(base));
    const QString dir = AppDir::fromArguments(arguments);
    QDir::setCurrent(previous);

    QCOMPARE(dir, base + QLatin1Char('/') + relative + QLatin1Char('/'));
    // fromArguments() must also create the folder it returns.
    QVERIFY(QFileInfo(dir).isDir());
}

void TstDbSettings::dataFolderDefault()
{
    // Test mode sends standard locations to a test area, so the real data folder is never touched;
    // the application name gives the last segment "/Qarvel/".
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Qarvel"));
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
    QVERIFY(expected.endsWith(QStringLiteral("/Qarvel/")));

    QCOMPARE(AppDir::defaultDir(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(AppDir::fromArguments({"qarvel"}), expected);
    QCOMPARE(AppDir::fromArguments({}), expected);
    // --data with no value or an empty value, and the look-alike --database, all fall back to the
    // default folder.
    QCOMPARE(AppDir::fromArguments({"qarvel", "--data"}), expected); // no value
    QCOMPARE(AppDir::fromArguments({"qarvel", "--data="}), expected);
    QCOMPARE(AppDir::fromArguments({"qarvel", "--database=/x"}), expected);
}

void TstDbSettings::dataFolderStartsAtHome()
{
    // HOME is pointed at the temporary folder so "~/qv" expands inside it, and it is restored
    // before any check runs.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    const QString dir = AppDir::fromArguments({"qarvel", "--data=~/qv"});
    qputenv("HOME", home);
    QCOMPARE(dir, QDir::cleanPath(m_dir.path()) + QStringLiteral("/qv/"));
    // The folder made for the data is its owner's alone.
    QCOMPARE(QFile::permissions(dir) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
             QFileDevice::Permissions());
    // The folder is still writable by its owner, so the data files can be created in it.
    QVERIFY(QFile::permissions(dir).testFlag(QFile::WriteOwner));
}

void TstDbSettings::stripDataArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("rest");

    // Each --data is removed with its value, in both the joined and separate forms, and a trailing
    // --data with no value goes too; --database is a different option and stays with its value.
    QTest::newRow("none") << QStringList{"qarvel", "-x"} << QStringList{"qarvel", "-x"};
    QTest::newRow("separate") << QStringList{"qarvel", "--data", "/d", "-x"}
                              << QStringList{"qarvel", "-x"};
    QTest::newRow("joined") << QStringList{"qarvel", "--data=/d", "-x"}
                            << QStringList{"qarvel", "-x"};
    QTest::newRow("both") << QStringList{"qarvel", "--data=/d", "a", "--data", "/e", "b"}
                          << QStringList{"qarvel", "a", "b"};
    QTest::newRow("dangling") << QStringList{"qarvel", "--data"} << QStringList{"qarvel"};
    QTest::newRow("look-alike kept")
        << QStringList{"qarvel", "--database", "x"} << QStringList{"qarvel", "--database", "x"};
}

void TstDbSettings::stripDataArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, rest);
    QCOMPARE(AppDir::stripDataArgument(arguments), rest);
}

QTEST_GUILESS_MAIN(TstDbSettings)
#include "tst_dbsettings.moc"
