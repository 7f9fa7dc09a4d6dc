// The database settings window: locked fields, saving dbOptions.txt and
// reconnecting with the saved settings.

#include "StoreFixture.h"

#include "gui/data/TDbOptionsForm.h"
#include "gui/shell/TLogInForm.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// Each test gets a freshly started main window on a fixture with two year databases and works on
// its database settings window.
class TestDbOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fieldsAreLockedUntilChangeOptions();
    void backupDelayRange();
    void saveWritesTheFileAndReconnects();
    void saveToAMissingDatabaseShowsTheFirstTimePanel();
    void loginWindowOpensTheSettings();

private:
    // The settings window belongs to the main window; field finds its children by object name and
    // returns null when a name is absent.
    TDbOptionsForm &form() { return *m_f->window().dbOptionsForm(); }
    template<class T>
    T *field(const char *name)
    {
        return form().findChild<T *>(name);
    }
    // Held by pointer so init and cleanup make and destroy a whole fixture, with its databases,
    // per test.
    std::unique_ptr<StoreFixture> m_f;
};

void TestDbOptions::initTestCase()
{
    // Set once, before the first fixture starts the window.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestDbOptions::init()
{
    m_f = std::make_unique<StoreFixture>();
    QVERIFY(m_f->createYear());
    // 2025 is the database that saving switches to; the start-up opens the fixture's default year.
    QVERIFY(m_f->createYear(2025));
    QVERIFY(m_f->start());
    // Boxes shown during start-up are cleared so each test only checks its own.
    MsgBox::clearShown();
}

void TestDbOptions::cleanup()
{
    m_f.reset();
}

void TestDbOptions::fieldsAreLockedUntilChangeOptions()
{
    QCOMPARE(form().windowTitle(), QStringLiteral("Database Options"));
    QVERIFY(form().fieldsLocked());
    for (const char *name : {"ServerED", "UNameED", "PAssED"})
        QVERIFY2(!field<QLineEdit>(name)->isEnabled(), name);
    QVERIFY(!field<QSpinBox>("TimeOutSE")->isEnabled());
    QVERIFY(!field<QPushButton>("SaveBtn")->isEnabled());
    QCOMPARE(field<QLineEdit>("PAssED")->echoMode(), QLineEdit::Password);
    QVERIFY(field<QLineEdit>("DBNameED")->isHidden());
    // The start-up put the settings and the open database in.
    QCOMPARE(field<QLineEdit>("ServerED")->text(), QStringLiteral("NEW"));
    QCOMPARE(field<QLineEdit>("UNameED")->text(), QStringLiteral("sa"));
    // The name holds the fixture's prefix and year.
    QCOMPARE(form().databaseName(), QStringLiteral("QarvelDATA2026"));

    QTest::mouseClick(field<QPushButton>("ChangeBtn"), Qt::LeftButton);
    QVERIFY(!form().fieldsLocked());
    QVERIFY(field<QLineEdit>("ServerED")->isEnabled());
    QVERIFY(field<QPushButton>("SaveBtn")->isEnabled());
}

void TestDbOptions::backupDelayRange()
{
    QSpinBox *delay = field<QSpinBox>("TimeOutSE");
    QCOMPARE(delay->minimum(), 10);
    QCOMPARE(delay->maximum(), 600);
    QCOMPARE(delay->singleStep(), 10);
    QCOMPARE(delay->value(), 10);
    // The window's own value matches the spin box at its minimum.
    QCOMPARE(form().backupTimeout(), 10);
}

void TestDbOptions::saveWritesTheFileAndReconnects()
{
    QTest::mouseClick(field<QPushButton>("ChangeBtn"), Qt::LeftButton);
    field<QLineEdit>("ServerED")->setText(QStringLiteral("local"));
    field<QLineEdit>("UNameED")->setText(QStringLiteral("owner"));
    field<QLineEdit>("PAssED")->setText(QStringLiteral("pa'ss"));
    // The database name field is hidden, so the name is set through the window's method.
    form().setDatabaseName(QStringLiteral("QarvelDATA2025"));
    // The spy is made before the click so the signal sent while saving is counted.
    QSignalSpy connected(&form(), &TDbOptionsForm::connected);
    QTest::mouseClick(field<QPushButton>("SaveBtn"), Qt::LeftButton);

    QCOMPARE(connected.count(), 1);
    QVERIFY(MsgBox::shownTexts().isEmpty());
    // After a successful save the fields are locked again and the data module is open on the
    // chosen database.
    QVERIFY(form().fieldsLocked());
    QVERIFY(m_f->data().isOpen());
    QCOMPARE(m_f->data().params().database, QStringLiteral("QarvelDATA2025"));

    const QString path = m_f->dataDir() + QLatin1String(DbSettings::kFileName);
    DbSettings saved;
    QCOMPARE(saved.load(path), DbSettings::LoadResult::Read);
    QCOMPARE(saved.server, QStringLiteral("local"));
    QCOMPARE(saved.user, QStringLiteral("owner"));
    QCOMPARE(saved.password, QStringLiteral("pa'ss"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting on an optional carriage return lets the check pass with either line ending.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"));
    // At least four lines are needed before the third and fourth are read.
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines.at(2).size(), 808); // the encoded password, never the plain one
    QCOMPARE(lines.at(3), QStringLiteral("QarvelDATA2025"));
}

void TestDbOptions::saveToAMissingDatabaseShowsTheFirstTimePanel()
{
    TStoreForm &w = m_f->window();
    // The user panel is shown first, so the switch to the first-time panel after the failed save
    // is visible.
    w.loginForm()->showUserPanel();
    form().setDatabaseName(QStringLiteral("QarvelDATA1999"));
    QSignalSpy failed(&form(), &TDbOptionsForm::connectFailed);
    // saveChanges is called directly; a database that does not exist makes it return false and
    // send connectFailed once.
    QVERIFY(!form().saveChanges());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(
        MsgBox::shownTexts(),
        QStringList{QStringLiteral("SQL Server Error OR Database is not exists:QarvelDATA1999")});
    QVERIFY(w.loginForm()->isVisible());
    QVERIFY(w.loginForm()->firstTimePanelShowing());
    // The login window takes the height set for its first-time panel.
    QCOMPARE(w.loginForm()->height(), TLogInForm::kFirstTimePanelHeight);
    // The file was written all the same.
    QVERIFY(QFile::exists(m_f->dataDir() + QLatin1String(DbSettings::kFileName)));
}

void TestDbOptions::loginWindowOpensTheSettings()
{
    TStoreForm &w = m_f->window();
    // The start-up leaves the login window on its first-time panel, which holds the settings
    // button.
    QVERIFY(w.loginForm()->firstTimePanelShowing());
    QTest::mouseClick(w.loginForm()->findChild<QPushButton *>("DbOptionsBtn"), Qt::LeftButton);
    QVERIFY(form().isVisible());
    // Its neighbour restores a backup file.
    QVERIFY(w.loginForm()->findChild<QPushButton *>("RestoreBtn")->isEnabled());
}

QTEST_MAIN(TestDbOptions)
#include "tst_dboptions.moc"
