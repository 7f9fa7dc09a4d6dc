// The change guard: past years are read-only, guarded changes ask the
// supervisor password.

#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"

#include <QtTest>

// Each test begins from the same fixed clock, year and supervisor password set in init, so the
// password checks never depend on the real date.
class TestChangeGuard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void asks_data();
    void asks();
    void pastYearRefusesBeforeAsking();
    void noKnownSupervisorRefusesEveryAnswer();
};

void TestChangeGuard::init()
{
    // The clock is fixed at 1 March 2026 and CurYear is set to 2026, so the current-year check
    // passes unless a test changes CurYear.
    Clock::setNow(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    appState().resetForTests();
    appState().refreshToday();
    appState().CurYear = 2026;
    appState().SupervisorPassword = "sup";
    options().resetToDefaults();
}

void TestChangeGuard::asks_data()
{
    // Each row gives the ConfPass option value (times), the answers typed in order, the expected
    // result (goAhead) and how many prompts should appear (asked).
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("answers"); // "<cancel>" cancels
    QTest::addColumn<bool>("goAhead");
    QTest::addColumn<int>("asked");
    QTest::newRow("default three, all right") << 3 << QStringList{"sup", "sup", "sup"} << true << 3;
    QTest::newRow("two, all right") << 2 << QStringList{"sup", "sup"} << true << 2;
    QTest::newRow("two, second wrong") << 2 << QStringList{"sup", "bad"} << false << 2;
    // Asking stops at the first wrong answer, so only 1 of the 3 configured prompts appears.
    QTest::newRow("first wrong stops") << 3 << QStringList{"bad", "sup", "sup"} << false << 1;
    QTest::newRow("cancel counts as wrong") << 1 << QStringList{"<cancel>"} << false << 1;
    // With ConfPass at 0 nothing is asked and the change goes ahead.
    QTest::newRow("zero asks nothing") << 0 << QStringList{} << true << 0;
}

void TestChangeGuard::asks()
{
    QFETCH(int, times);
    QFETCH(QStringList, answers);
    QFETCH(bool, goAhead);
    QFETCH(int, asked);
    options().setNumber(OptKey::ConfPass, times);
    QStringList captions, errors;
    // The nth prompt receives the nth answer, because the caption is recorded before the index
    // captions.size() - 1 is read; past the list's end, value() yields an empty string.
    auto ask = [&](const QString &caption) -> std::optional<QString> {
        captions << caption;
        const QString a = answers.value(captions.size() - 1);
        if (a == u"<cancel>")
            return std::nullopt;
        return a;
    };
    auto err = [&](const QString &m) { errors << m; };
    QCOMPARE(ChangeGuard::ConfirmByPassword("delete item?", ask, err), goAhead);
    QCOMPARE(captions.size(), asked);
    // The first prompt's caption is the given text prefixed with "1-Password  ".
    if (asked > 0)
        QCOMPARE(captions.first(), QStringLiteral("1-Password  delete item?"));
    // A refusal reports exactly one error message, a cancel included; going ahead reports none.
    QCOMPARE(errors, goAhead ? QStringList() : QStringList{"Password Error!!!!!!"});
}

void TestChangeGuard::pastYearRefusesBeforeAsking()
{
    // 2025 is a past year while today is in 2026, so the guard must refuse before the ask callback
    // runs even once.
    appState().CurYear = 2025;
    int asked = 0;
    QStringList errors;
    const bool go = ChangeGuard::ConfirmByPassword(
        "x",
        [&](const QString &) -> std::optional<QString> {
            ++asked;
            return QStringLiteral("sup");
        },
        [&](const QString &m) { errors << m; });
    QVERIFY(!go);
    QCOMPARE(asked, 0);
    QCOMPARE(errors, QStringList{"You can change only the current year data!!!"});
    // With an empty argument, the result follows CurYear alone: false for 2025 and true once it is
    // back to 2026.
    QVERIFY(!ChangeGuard::yearAllowsChange({}));
    appState().CurYear = 2026;
    QVERIFY(ChangeGuard::yearAllowsChange({}));
}

void TestChangeGuard::noKnownSupervisorRefusesEveryAnswer()
{
    // No administrator or edit-permission holder could be read: there is no
    // built-in password to fall back on, not even the empty one.
    appState().SupervisorPassword.reset();
    options().setNumber(OptKey::ConfPass, 1);
    // Neither the empty string nor the former password "sup" is accepted once SupervisorPassword
    // holds no value.
    for (const QString &typed : {QString(), QStringLiteral("sup")}) {
        QStringList errors;
        const bool goAhead = ChangeGuard::ConfirmByPassword(
            QStringLiteral("Edit"), [&](const QString &) { return std::optional<QString>(typed); },
            [&](const QString &m) { errors << m; });
        QVERIFY(!goAhead);
        QCOMPARE(errors, QStringList{ChangeGuard::wrongPasswordMessage()});
    }
}

QTEST_GUILESS_MAIN(TestChangeGuard)
#include "tst_changeguard.moc"
