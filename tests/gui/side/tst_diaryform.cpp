/*
 * Drives the diary window and its appointment dialog on a scratch year database, once for each
 * engine. Each test builds a Desk, which owns the year, a FakeSession whose allowChange and
 * passwordOk flags decide the year and password checks and whose passwordPrompts records what was
 * asked, and the TDiaryForm; rows are added through Diary before open. init fixes the clock at
 * kNow and empties the MsgBox and date-picker queues, so the answers and dates a test queues are
 * used in the order the form asks for them. The expected near counts assume a range from yesterday
 * to tomorrow around kNow.
 */
#include "FakeSession.h"
#include "TestDb.h"

#include "core/shell/AppState.h"
#include "core/shell/ChangeGuard.h"
#include "core/shell/Clock.h"
#include "core/side/Diary.h"
#include "gui/shell/LanguageManager.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/TDatePickForm.h"
#include "gui/side/TDiaryForm.h"
#include "gui/side/TNewAppForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// The diary window and its appointment dialog, driven like a user: the
// lists, adding and editing through the dialog, the past-year rule and the
// password on edits and deletions, the search and the navigator.
class TstDiaryForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestDb::addEngines(); }
    void init();
    void cleanup();

    void newThroughDialogShowsAtOnce();
    void dateButtonFillsTheField();
    void badDateKeepsTheDialog_data();
    void badDateKeepsTheDialog();
    void noteIsLimited();
    void pastYearRefusesNewAndEdit();
    void editNeedsThePassword();
    void search_data();
    void search();
    void deleteAsks_data();
    void deleteAsks();
    void navigatorAndClock();
    void languageSwitchKeepsTheState();

private:
    // A diary window over a fresh year database.
    struct Desk
    {
        // Only builds the year; open must succeed before form, child or click is used.
        explicit Desk(DbEngine engine)
            : year(engine)
        { }
        ScratchYear year;
        FakeSession session;
        std::unique_ptr<TDiaryForm> form;

        bool open()
        {
            // Fails before creating the form if the scratch year could not be set up.
            if (!year.ok())
                return false;
            form = std::make_unique<TDiaryForm>(year.data(), session);
            form->show();
            // The form is shown and exposed, so clicks and focus behave as they would for a user.
            return QTest::qWaitForWindowExposed(form.get());
        }
        int add(const QDateTime &when, const QString &note)
        {
            // Writes through the core Diary class, not through the form; every test calls it
            // before open.
            return Diary(year.data()).add(when, note);
        }
        template<class T>
        T *child(QWidget *w, const char *name)
        {
            // Warns with the name when a child is missing and returns null, so the output names
            // the widget the caller's check failed on.
            T *c = w->findChild<T *>(QString::fromLatin1(name));
            if (!c)
                qWarning("missing %s", name);
            return c;
        }
        template<class T>
        T *child(const char *name)
        {
            return child<T>(form.get(), name);
        }
        void click(const char *name)
        {
            // Records a failure when the button is missing or disabled; QVERIFY2 returns from
            // click only, so the test itself goes on.
            QPushButton *b = child<QPushButton>(name);
            QVERIFY2(b && b->isEnabled(), name);
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QStringList notes() const
        {
            QStringList out;
            // Notes of the listed rows in the order the form holds them, which the tests compare
            // as whole lists.
            for (const Appointment &a : form->allRows())
                out << a.note;
            return out;
        }
    };

    static const QDateTime kNow;
};

// Fixed now for every test, 15 June 2026 at 10:20:30; through Clock::setNow the near list, the
// date button's time and the clock label depend on it and not on the real time.
const QDateTime TstDiaryForm::kNow(QDate(2026, 6, 15), QTime(10, 20, 30));

void TstDiaryForm::init()
{
    Clock::setNow(kNow);
    // Each test starts in English; languageSwitchKeepsTheState switches and restores the language
    // itself.
    appState().IsArabic = false;
    // Queued answers, shown texts and queued dates from an earlier test are dropped.
    MsgBox::clearQueues();
    MsgBox::clearShown();
    TDatePickForm::clearQueue();
}

void TstDiaryForm::cleanup()
{
    // The real clock is restored after each test.
    Clock::reset();
    MsgBox::clearQueues();
}

void TstDiaryForm::newThroughDialogShowsAtOnce()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    QVERIFY(d.open());
    // The diary floats above other windows; on a fresh year both lists are empty.
    QVERIFY(d.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(d.form->nearRows().isEmpty());
    QCOMPARE(d.form->nearGrid()->model()->rowCount(), 0);
    // Spied only after opening, so only emissions caused by this test's actions are counted.
    QSignalSpy near(d.form.get(), &TDiaryForm::nearChanged);

    d.click("NewBtn");
    TNewAppForm *dialog = d.form->appForm();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral(" Insert "));
    // The dialog is modal while it is open.
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    auto *date = d.child<QLineEdit>(dialog, "DateEd");
    auto *note = d.child<QLineEdit>(dialog, "NoteED");
    QVERIFY(date->text().isEmpty() && note->text().isEmpty());
    QTest::keyClicks(date, QStringLiteral("15/06/2026 16:45:00"));
    QTest::keyClicks(note, QStringLiteral("Call the supplier about 50% discount"));
    // Return in the note field saves and closes the dialog.
    QTest::keyClick(note, Qt::Key_Return);

    QVERIFY(!dialog->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(d.notes(), QStringList{"Call the supplier about 50% discount"});
    QCOMPARE(d.form->nearRows().size(), 1);
    // 16:45 today is within the near range around kNow, so it is near at once.
    QCOMPARE(d.form->nearRows()[0].when, QDateTime(QDate(2026, 6, 15), QTime(16, 45)));
    QVERIFY(!near.isEmpty());
    // The latest nearChanged carries the near list itself as a QList<Appointment>.
    QCOMPARE(near.last().first().value<QList<Appointment>>().size(), 1);
    // the grids show the date as it is typed
    QCOMPARE(d.form->allGrid()->model()->index(0, 0).data().toString(),
             QStringLiteral("15/06/2026 16:45:00"));
    QCOMPARE(d.form->nearGrid()->model()->index(0, 1).data().toString(),
             QStringLiteral("Call the supplier about 50% discount"));
    // The new appointment becomes the current row.
    QCOMPARE(d.form->current().id, d.form->allRows()[0].id);

    // one in next week is listed but not near; the new one is current
    d.click("NewBtn");
    // The same dialog widgets are reused; keyClicks appends, and the note saved is just Bank, so
    // New empties the fields again. A date without seconds is accepted.
    QTest::keyClicks(date, QStringLiteral("22/06/2026 09:00"));
    QTest::keyClicks(note, QStringLiteral("Bank"));
    // Keypad Enter in the date field saves, as Return does.
    QTest::keyClick(date, Qt::Key_Enter);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(d.notes(), (QStringList{"Call the supplier about 50% discount", "Bank"}));
    QCOMPARE(d.form->nearRows().size(), 1);
    QCOMPARE(d.form->current().note, QStringLiteral("Bank"));
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

void TstDiaryForm::dateButtonFillsTheField()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    QVERIFY(d.open());
    d.click("NewBtn");
    TNewAppForm *dialog = d.form->appForm();
    auto *date = d.child<QLineEdit>(dialog, "DateEd");
    auto *button = d.child<QToolButton>(dialog, "DateBtn");

    // an empty field: the chosen day at the time of now
    TDatePickForm::queueDate(QDate(2026, 6, 16));
    // The picker's title is recorded, and the day picked is combined with kNow's time 10:20:30.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(TDatePickForm::askedTitles(), QStringList{"Appointment Date"});
    QCOMPARE(date->text(), QStringLiteral("16/06/2026 10:20:30"));
    // the day and the time chosen
    TDatePickForm::queueDateTime(QDateTime(QDate(2026, 6, 17), QTime(8, 5, 0)));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(date->text(), QStringLiteral("17/06/2026 08:05:00"));
    // a cancel leaves the field
    TDatePickForm::queueDateTime(std::nullopt);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(date->text(), QStringLiteral("17/06/2026 08:05:00"));

    QTest::keyClicks(d.child<QLineEdit>(dialog, "NoteED"), QStringLiteral("Visit"));
    // The Save button stores the date picked last, at 08:05.
    QTest::mouseClick(d.child<QPushButton>(dialog, "SaveBtn"), Qt::LeftButton);
    QCOMPARE(d.form->allRows().size(), 1);
    QCOMPARE(d.form->allRows()[0].when, QDateTime(QDate(2026, 6, 17), QTime(8, 5)));
}

void TstDiaryForm::badDateKeepsTheDialog_data()
{
    // Each row is a date text that must be refused: empty, a day that does not exist, free words,
    // and the year-first order.
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("no such day") << "30/02/2026 10:00";
    QTest::newRow("words") << "next friday";
    QTest::newRow("year first") << "2026-06-15 10:00";
}

void TstDiaryForm::badDateKeepsTheDialog()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, typed);
    Desk d(engine);
    QVERIFY(d.open());
    d.click("NewBtn");
    TNewAppForm *dialog = d.form->appForm();
    QTest::keyClicks(d.child<QLineEdit>(dialog, "DateEd"), typed);
    QTest::keyClicks(d.child<QLineEdit>(dialog, "NoteED"), QStringLiteral("kept"));
    QTest::keyClick(d.child<QLineEdit>(dialog, "NoteED"), Qt::Key_Return);
    // The refusal shows Error in Date, keeps the dialog open with the note as typed, and stores
    // nothing.
    QCOMPARE(MsgBox::shownTexts(), QStringList{"Error in Date"});
    QVERIFY(dialog->isVisible());
    QCOMPARE(d.child<QLineEdit>(dialog, "NoteED")->text(), QStringLiteral("kept"));
    QVERIFY(Diary(d.year.data()).all().isEmpty());
    // reject closes the dialog, which is still open, before the Desk goes away.
    dialog->reject();
}

void TstDiaryForm::noteIsLimited()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    QVERIFY(d.open());
    d.click("NewBtn");
    TNewAppForm *dialog = d.form->appForm();
    auto *note = d.child<QLineEdit>(dialog, "NoteED");
    QTest::keyClicks(d.child<QLineEdit>(dialog, "DateEd"), QStringLiteral("15/06/2026 12:00:00"));
    // 110 characters are typed; the note field holds only the first Diary::kNoteLength of them,
    // and the stored note is the same prefix.
    const QString typed = QString(60, u'a') + QString(50, u'b');
    QTest::keyClicks(note, typed);
    QCOMPARE(note->text(), typed.left(Diary::kNoteLength));
    QTest::keyClick(note, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Diary(d.year.data()).all().value(0).note, typed.left(Diary::kNoteLength));
}

void TstDiaryForm::pastYearRefusesNewAndEdit()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    // Added straight through Diary, so there is a row to edit and to delete.
    const int id = d.add(kNow, QStringLiteral("old"));
    QVERIFY(id > 0);
    QVERIFY(d.open());
    // With allowChange false the session refuses changes, so New, Edit and Delete must all be
    // turned down.
    d.session.allowChange = false;
    d.click("NewBtn");
    QVERIFY(!d.form->appForm()->isVisible());
    d.click("EditBtn");
    QVERIFY(!d.form->appForm()->isVisible());
    // refused before any password is asked
    QVERIFY(d.session.passwordPrompts.isEmpty());
    // Yes is queued in case the delete question is asked; either way no password may be asked and
    // the row stays.
    MsgBox::queueAnswer(QMessageBox::Yes);
    d.click("DelBtn");
    QVERIFY(d.session.passwordPrompts.isEmpty());
    QCOMPARE(d.notes(), QStringList{"old"});
}

void TstDiaryForm::editNeedsThePassword()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    const QDateTime first(QDate(2026, 6, 14), QTime(9, 0));
    d.add(first, QStringLiteral("first"));
    const int id = d.add(QDateTime(QDate(2026, 6, 20), QTime(9, 0)), QStringLiteral("second"));
    QVERIFY(d.open());
    // Rows are ordered by date, so row 1 is the 20 June appointment.
    d.form->selectRow(1);
    QCOMPARE(d.form->current().id, id);

    // A refused password gives one prompt with ChangeGuard's edit text, no dialog, and the note
    // unchanged.
    d.session.passwordOk = false;
    d.click("EditBtn");
    QCOMPARE(d.session.passwordPrompts, QStringList{ChangeGuard::editText()});
    QVERIFY(!d.form->appForm()->isVisible());
    QCOMPARE(Diary(d.year.data()).get(id).note, QStringLiteral("second"));

    d.session.passwordOk = true;
    d.click("EditBtn");
    TNewAppForm *dialog = d.form->appForm();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral(" Edit "));
    auto *date = d.child<QLineEdit>(dialog, "DateEd");
    auto *note = d.child<QLineEdit>(dialog, "NoteED");
    QCOMPARE(date->text(), QStringLiteral("20/06/2026 09:00:00"));
    QCOMPARE(note->text(), QStringLiteral("second"));
    // moved before the first one: it stays the current appointment
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("13/06/2026 18:30:00"));
    note->selectAll();
    QTest::keyClicks(note, QStringLiteral("second, moved"));
    QTest::keyClick(note, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(d.notes(), (QStringList{"second, moved", "first"}));
    QCOMPARE(d.form->current().id, id);
    QCOMPARE(Diary(d.year.data()).get(id).when, QDateTime(QDate(2026, 6, 13), QTime(18, 30)));
    QCOMPARE(Diary(d.year.data()).all().size(), 2);
    // out of the near list now (the day before yesterday)
    QCOMPARE(d.form->nearRows().size(), 1);
    QCOMPARE(d.form->nearRows()[0].note, QStringLiteral("first"));
}

void TstDiaryForm::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    // With nothing typed all three show in date order: 1, 15 and 20 June.
    QTest::newRow("nothing typed")
        << QString() << QStringList{"Pay rent", "Order 10% more", "rent the van"};
    // Matching is a case-insensitive substring test: RENT finds Pay rent and rent the van.
    QTest::newRow("anywhere, any case") << "RENT" << QStringList{"Pay rent", "rent the van"};
    // % is matched as a plain character, not as a wildcard, so it finds only the 10% note.
    QTest::newRow("percent") << "%" << QStringList{"Order 10% more"};
    QTest::newRow("no match") << "xyz" << QStringList{};
}

void TstDiaryForm::search()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    Desk d(engine);
    d.add(QDateTime(QDate(2026, 6, 20), QTime(9, 0)), QStringLiteral("rent the van"));
    d.add(QDateTime(QDate(2026, 6, 1), QTime(9, 0)), QStringLiteral("Pay rent"));
    d.add(QDateTime(QDate(2026, 6, 15), QTime(9, 0)), QStringLiteral("Order 10% more"));
    QVERIFY(d.open());
    QSignalSpy near(d.form.get(), &TDiaryForm::nearChanged);
    auto *search = d.child<QLineEdit>("SearchEd");
    // keyClicks types one character at a time, so each keystroke changes the search once.
    QTest::keyClicks(search, typed);
    QCOMPARE(d.notes(), expected);
    QCOMPARE(d.form->allGrid()->model()->rowCount(), expected.size());
    // every change of the search runs the check
    QCOMPARE(near.size(), typed.size());
    // the near list does not follow the search
    QCOMPARE(d.form->nearRows().size(), 1);
    // Edit and Delete are enabled only while the filtered list has a row.
    QCOMPARE(d.child<QPushButton>("EditBtn")->isEnabled(), !expected.isEmpty());
    QCOMPARE(d.child<QPushButton>("DelBtn")->isEnabled(), !expected.isEmpty());
}

void TstDiaryForm::deleteAsks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("password");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("currentAfter");

    // A, B and C fall on 14, 15 and 16 June, all inside the near range, so the near count after
    // each case equals the number of rows left.
    const QStringList all{"A", "B", "C"};
    // Deleting the middle row leaves row 1 current, now C; deleting the last row moves the current
    // row up to 1.
    QTest::newRow("yes") << 1 << true << true << QStringList{"A", "C"} << 1;
    QTest::newRow("yes, last row") << 2 << true << true << QStringList{"A", "B"} << 1;
    // No deletes nothing and asks no password.
    QTest::newRow("no") << 1 << false << true << all << 1;
    // Yes with a refused password deletes nothing and leaves row 2 current.
    QTest::newRow("password refused") << 2 << true << false << all << 2;
}

void TstDiaryForm::deleteAsks()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, row);
    QFETCH(bool, yes);
    QFETCH(bool, password);
    QFETCH(QStringList, left);
    QFETCH(int, currentAfter);
    Desk d(engine);
    for (int i = 0; i < 3; ++i)
        d.add(QDateTime(QDate(2026, 6, 14 + i), QTime(9, 0)), QString(QChar(u'A' + i)));
    QVERIFY(d.open());
    d.form->selectRow(row);
    d.session.passwordOk = password;
    // The answer to the delete question is queued before the click that asks it.
    MsgBox::queueAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
    d.click("DelBtn");

    const QString question = QStringLiteral("Are you sure to delete the Item :\n\r");
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    // The question is checked only by its fixed start.
    QVERIFY(MsgBox::shownTexts()[0].startsWith(question));
    // The password prompt uses the same question text and is asked only after Yes.
    QCOMPARE(d.session.passwordPrompts, yes ? QStringList{question} : QStringList{});
    QCOMPARE(d.notes(), left);
    QStringList stored;
    for (const Appointment &a : Diary(d.year.data()).all())
        stored << a.note;
    // The database must hold the same notes as the list.
    QCOMPARE(stored, left);
    QCOMPARE(d.form->allGrid()->currentIndex().row(), currentAfter);
    QCOMPARE(d.form->nearRows().size(), left.size());
}

void TstDiaryForm::navigatorAndClock()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    // Four appointments on 1 to 4 July, far from kNow, so none of them is near.
    for (int i = 0; i < 4; ++i)
        d.add(QDateTime(QDate(2026, 7, 1 + i), QTime(9, 0)), QString::number(i));
    QVERIFY(d.open());
    // The clock label shows kNow's time as hh:mm:ss.
    QCOMPARE(d.child<QLabel>("ClockLb")->text(), QStringLiteral("10:20:30"));
    QTableView *grid = d.form->allGrid();
    const auto press = [&](const char *name) {
        auto *b = d.child<QToolButton>(name);
        QVERIFY2(b, name);
        QTest::mouseClick(b, Qt::LeftButton);
    };
    QCOMPARE(grid->currentIndex().row(), 0);
    // On the first row Prior is disabled, and on the last row Next is.
    QVERIFY(!d.child<QToolButton>("DiaryNavPrior")->isEnabled());
    press("DiaryNavLast");
    QCOMPARE(grid->currentIndex().row(), 3);
    QVERIFY(!d.child<QToolButton>("DiaryNavNext")->isEnabled());
    // From row 3, Prior twice gives row 1, and Next then gives row 2, whose note is 2.
    press("DiaryNavPrior");
    press("DiaryNavPrior");
    QCOMPARE(grid->currentIndex().row(), 1);
    press("DiaryNavNext");
    QCOMPARE(d.form->current().note, QStringLiteral("2"));
    press("DiaryNavFirst");
    QCOMPARE(d.form->current().note, QStringLiteral("0"));
    // the grids are read-only
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(d.form->nearGrid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // the stored captions stay; the hints say what the buttons do
    QCOMPARE(d.child<QPushButton>("NewBtn")->text(), QStringLiteral("New Invoice"));
    QCOMPARE(d.child<QPushButton>("NewBtn")->toolTip(), QStringLiteral("New appointment"));
    QVERIFY(d.child<QPushButton>("DelBtn")->toolTip().contains(QStringLiteral("appointment")));
}

void TstDiaryForm::languageSwitchKeepsTheState()
{
    QARVEL_FETCH_ENGINE(engine);
    Desk d(engine);
    d.add(QDateTime(QDate(2026, 6, 14), QTime(9, 0)), QStringLiteral("rent"));
    d.add(QDateTime(QDate(2026, 6, 16), QTime(9, 0)), QStringLiteral("rent the van"));
    d.add(QDateTime(QDate(2026, 6, 17), QTime(9, 0)), QStringLiteral("bank"));
    QVERIFY(d.open());
    // The scope guard puts the language back to English even when a check returns early from the
    // test.
    const auto english = qScopeGuard([] {
        LanguageManager::instance().setLanguage(false);
        QCoreApplication::processEvents();
    });
    // The search, the selected row and a half-typed note in the open dialog must all survive the
    // switch.
    QTest::keyClicks(d.child<QLineEdit>("SearchEd"), QStringLiteral("rent"));
    d.form->selectRow(1);
    d.click("NewBtn");
    TNewAppForm *dialog = d.form->appForm();
    QTest::keyClicks(dialog->noteEdit(), QStringLiteral("half typed"));

    LanguageManager::instance().setLanguage(true);
    // processEvents lets the language change reach the windows before they are checked.
    QCoreApplication::processEvents();
    QCOMPARE(d.form->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(d.child<QLineEdit>("SearchEd")->text(), QStringLiteral("rent"));
    QCOMPARE(d.notes(), (QStringList{"rent", "rent the van"}));
    QCOMPARE(d.form->current().note, QStringLiteral("rent the van"));
    QCOMPARE(dialog->noteEdit()->text(), QStringLiteral("half typed"));
    // After the switch the captions of New, Edit and Delete still end in Invoice.
    for (const char *name : {"NewBtn", "EditBtn", "DelBtn"})
        QVERIFY2(d.child<QPushButton>(name)->text().endsWith(QStringLiteral("Invoice")), name);

    // Back in English, the titles, the grid header and the near label must show their English
    // texts again.
    LanguageManager::instance().setLanguage(false);
    QCoreApplication::processEvents();
    QCOMPARE(d.form->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(d.form->windowTitle(), QStringLiteral("Diary"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral(" Insert "));
    QCOMPARE(d.form->allGrid()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Date Time"));
    QCOMPARE(d.child<QLabel>("NearLb")->text(),
             QStringLiteral("From Yesterday to Tomorrow Appointments"));
    // The dialog left open by the New click is closed before the Desk goes away.
    dialog->reject();
}

QTEST_MAIN(TstDiaryForm)
#include "tst_diaryform.moc"
