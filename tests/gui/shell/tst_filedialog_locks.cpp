// A workstation with a year database open shows the file dialogs of the
// program on the data folder and cancels them. Other programs then open the
// same year: they must see that it is in use and leave its write-ahead log
// alone, or the sales written afterwards go to a removed file and a power cut
// loses them.
//
// The workstation is a child process (this program started again with
// QARVEL_LOCKTEST_CHILD set), so that it can be killed at the end as a power
// cut would stop it.

#include "AdminRun.h"
#include "TestDb.h"

#include "core/data/TDataFormSQL.h"
#include "gui/shell/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

const char kChildVariable[] = "QARVEL_LOCKTEST_CHILD";

// The dialogs the program shows on the data folder: restore (open a backup),
// backup and copy bill (save), the backup folder of the options (folder),
// imports and logos (open with any file).
struct Dialog
{
    const char *mode;
    const char *filter;
};
const Dialog kDialogs[] = {{"open", "*.bak (*.bak)"},
                           {"save", "*.bak"},
                           {"save", "Bill files (*.inv);;All files (*)"},
                           {"folder", ""},
                           {"open", "All files (*)"}};

// Cancels the dialog once its folder has been read in full: the list, and
// the icons and types of every file, which the dialog's reader fetches in
// its own thread.
void cancelWhenRead()
{
    auto *timer = new QTimer;
    auto *waited = new int(0);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, [timer, waited] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // About two seconds after it showed: far longer than reading a
        // folder of a few files takes.
        if (++*waited < 20)
            return;
        dialog->reject();
        timer->stop();
        timer->deleteLater();
        delete waited;
    });
    timer->start();
}

int runChild(const QString &spec)
{
    const QStringList parts = spec.split(u'|');
    ConnectionParams params = TestDb::serverParams(DbEngine::SQLite, parts.value(0));
    params.database = parts.value(1);
    TDataFormSQL data;
    QTextStream out(stdout);
    if (!data.OpenDB(params)) {
        out << "error " << data.lastErrorText() << Qt::endl;
        return 1;
    }
    auto write = [&](const QString &note) {
        return data.DoSqlNEW(QStringLiteral("INSERT INTO \"Diary\"(\"Note\") VALUES(?)"), {note});
    };
    if (!write(QStringLiteral("before the dialogs"))) {
        out << "error " << data.lastErrorText() << Qt::endl;
        return 1;
    }
    for (const Dialog &d : kDialogs) {
        cancelWhenRead();
        const QString mode = QString::fromLatin1(d.mode);
        const QString filter = QString::fromLatin1(d.filter);
        if (mode == u"open")
            FileDialogs::openFileName(nullptr, QStringLiteral("Open"), params.dataDir, filter);
        else if (mode == u"save")
            FileDialogs::saveFileName(nullptr, QStringLiteral("Save"), params.dataDir, filter);
        else
            FileDialogs::folder(nullptr, QStringLiteral("Folder"), params.dataDir);
    }
    out << "dialogs done" << Qt::endl;
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        if (!line.startsWith(QStringLiteral("write ")))
            continue;
        if (!write(line.mid(6))) {
            out << "error " << data.lastErrorText() << Qt::endl;
            return 1;
        }
        out << "ok " << line.mid(6) << Qt::endl; // committed
    }
    return 0;
}

} // namespace

class TestFileDialogLocks : public QObject
{
    Q_OBJECT
private slots:
    void cancelledDialogsLeaveTheYearsLocksInPlace();

private:
    static bool waitForLine(QProcess &child, const QString &expected, QString *seen);
    static QString python();
};

bool TestFileDialogLocks::waitForLine(QProcess &child, const QString &expected, QString *seen)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            *seen += line + u'\n';
            if (line == expected)
                return true;
            if (line.startsWith(QStringLiteral("error")))
                return false;
        }
        if (child.state() == QProcess::NotRunning)
            return false;
        child.waitForReadyRead(200);
    }
    return false;
}

QString TestFileDialogLocks::python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

void TestFileDialogLocks::cancelledDialogsLeaveTheYearsLocksInPlace()
{
    if (python().isEmpty())
        QSKIP("python3 is not installed: no foreign SQLite program to try the year with");
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    year.data().CloseDB();
    const QString file = year.params().sqliteFile();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), year.dataDir() + u'|' + year.params().database);
    env.remove(QStringLiteral("QARVEL_MSGBOX_AUTOANSWER"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QString seen;
    QVERIFY2(waitForLine(child, QStringLiteral("dialogs done"), &seen), qPrintable(seen));
    QVERIFY(QFileInfo::exists(file + QStringLiteral("-wal")));

    // Another program reads the year and closes it: a script of the shop's,
    // then one of ours.
    const QString script =
        QStringLiteral("import sqlite3, sys\n"
                       "c = sqlite3.connect(sys.argv[1])\n"
                       "print(c.execute('SELECT count(*) FROM \"Diary\"').fetchone()[0])\n"
                       "c.close()\n");
    QProcess reader;
    reader.start(python(), {QStringLiteral("-c"), script, file});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QStringLiteral("1"));
    QVERIFY2(QFileInfo::exists(file + QStringLiteral("-wal")),
             "another program removed the log of a year in use");
    const AdminRun stock = admin({QStringLiteral("--data"), year.dataDir(), QStringLiteral("stock"),
                                  year.params().database});
    QVERIFY2(stock.status == 0, qPrintable(stock.err));
    QVERIFY2(QFileInfo::exists(file + QStringLiteral("-wal")),
             "the log of a year in use was removed by another program");

    // The workstation goes on selling, then the power goes.
    for (int i = 1; i <= 5; ++i) {
        const QString note = QStringLiteral("sale %1").arg(i);
        child.write(QStringLiteral("write %1\n").arg(note).toUtf8());
        QVERIFY2(waitForLine(child, QStringLiteral("ok ") + note, &seen), qPrintable(seen));
    }
    child.kill(); // SIGKILL
    QVERIFY(child.waitForFinished(10000));

    // Every sale it committed is there, for us and for anyone else.
    QVERIFY(year.reopen());
    QCOMPARE(year.data()
                 .scalar(QStringLiteral("SELECT count(*) FROM \"Diary\" WHERE \"Note\" LIKE ?"),
                         {QStringLiteral("sale %")})
                 .toInt(),
             5);
    year.data().CloseDB();
    reader.start(python(), {QStringLiteral("-c"), script, file});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QStringLiteral("6"));
}

int main(int argc, char **argv)
{
    const QString child = qEnvironmentVariable(kChildVariable);
    QApplication app(argc, argv);
    if (!child.isEmpty())
        return runChild(child);
    TestFileDialogLocks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialog_locks.moc"
