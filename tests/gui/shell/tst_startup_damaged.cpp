// The start-up on a settings file or a year database that cannot be used:
// the reason is shown, nothing is opened, created or rewritten, and the way
// out (the settings window, a restore) is offered.

#include "StoreFixture.h"

#include "gui/data/TDbOptionsForm.h"
#include "gui/shell/TLogInForm.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestStartupDamaged : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedSettingsOfferTheSettingsWindow_data();
    void damagedSettingsOfferTheSettingsWindow();
    void emptyYearFilePointsToRestore();
};

void TestStartupDamaged::initTestCase()
{
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestStartupDamaged::damagedSettingsOfferTheSettingsWindow_data()
{
    QTest::addColumn<QByteArray>("content");
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("saved as UTF-16") << QByteArray(utf16.encode("10.0.0.5:6543\r\nshop\r\n"));
    QTest::newRow("port out of range") << QByteArray("10.0.0.5:65536\r\nshop\r\n");
}

void TestStartupDamaged::damagedSettingsOfferTheSettingsWindow()
{
    QFETCH(QByteArray, content);
    StoreFixture f;
    // A local year is there, but this terminal works on a server: it must
    // not end up in the local year.
    QVERIFY(f.createYear());
    const QString path = f.dataDir() + QLatin1String(DbSettings::kFileName);
    QVERIFY(writeAll(path, content));

    QVERIFY(!f.start());
    QVERIFY(!f.data().isOpen());
    const QStringList shown = MsgBox::shownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(path), qPrintable(shown.first()));
    TDbOptionsForm *form = f.window().dbOptionsForm();
    QVERIFY(form->isVisible());
    QVERIFY(f.window().loginForm()->firstTimePanelShowing());
    QCOMPARE(readAll(path), content);
    QCOMPARE(QDir(f.dataDir()).entryList({"*.sqlite"}, QDir::Files),
             QStringList{"QarvelDATA2026.sqlite"});

    // Closing the settings window and the program writes nothing either.
    form->close();
    f.stop();
    QCOMPARE(readAll(path), content);

    // Only what the user saves replaces it.
    QVERIFY(!f.start());
    form = f.window().dbOptionsForm();
    QTest::mouseClick(form->findChild<QPushButton *>("ChangeBtn"), Qt::LeftButton);
    QLineEdit *server = form->findChild<QLineEdit *>("ServerED");
    server->selectAll();
    QTest::keyClicks(server, "local");
    QSignalSpy connected(form, &TDbOptionsForm::connected);
    QTest::keyClick(server, Qt::Key_Return);
    QCOMPARE(connected.count(), 1);
    QVERIFY(f.data().isOpen());
    DbSettings saved;
    QCOMPARE(saved.load(path), DbSettings::LoadResult::Read);
    QCOMPARE(saved.server, QStringLiteral("local"));
}

void TestStartupDamaged::emptyYearFilePointsToRestore()
{
    StoreFixture f;
    const QString file = f.yearParams().sqliteFile();
    QVERIFY(writeAll(file, QByteArray()));

    QVERIFY(!f.start());
    QVERIFY(!f.data().isOpen());
    const QStringList shown = MsgBox::shownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains("QarvelDATA2026"), qPrintable(shown.first()));
    QVERIFY2(shown.first().contains("Restore DB from (.BAK) File"), qPrintable(shown.first()));
    // The login window's restore button is the way out.
    TLogInForm *login = f.window().loginForm();
    QVERIFY(login->isVisible());
    QVERIFY(login->firstTimePanelShowing());
    QVERIFY(login->findChild<QPushButton *>("RestoreBtn")->isEnabled());
    QVERIFY(!f.window().dbOptionsForm()->isVisible());
    // Not turned into an empty year.
    QCOMPARE(QFileInfo(file).size(), 0);
}

QTEST_MAIN(TestStartupDamaged)
#include "tst_startup_damaged.moc"
