// The cheque designer as a user drives it: banks added and stepped
// through, the cheque picture, the fields dragged, sized and typed in, the
// layout stored with each bank and read back, the test print of what the
// bank's cheques really print with, and changes not yet saved.

#include "../shell/StoreFixture.h"
#include "FakeSession.h"
#include "TestDb.h"

#include "core/accounts/Banks.h"
#include "core/accounts/ChequeLayout.h"
#include "core/shell/AppState.h"
#include "core/shell/Options.h"
#include "gui/accounts/ChequeFieldBox.h"
#include "gui/accounts/ChequeFontDialog.h"
#include "gui/accounts/TChequeForm.h"
#include "gui/accounts/TNewChequeForm.h"
#include "gui/data/TOptForm.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/TStoreForm.h"
#include "print/PrintOutput.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Qt Test class. Every slot below runs once for each database engine that initTestCase_data adds.
// Each test builds its own Fixture, so tests share no database or form; the static queues they do
// share are reset in init().
class TstChequeForm : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs every test function once per row of this global data. The engine each test fetches
    // comes from these rows.
    void initTestCase_data() { TestDb::addEngines(); }
    // MsgBox, FileDialogs, ChequeFontDialog and the printer hook keep static queues and hooks. An
    // answer or hook left over from one test would otherwise answer the dialogs of the next.
    void init()
    {
        appState().IsArabic = false;
        options().resetToDefaults();
        MsgBox::clearQueues();
        MsgBox::clearShown();
        FileDialogs::clearQueues();
        ChequeFontDialog::clearQueue();
        ReportPrinting::setPrinterHook({});
    }
    // opensLockedOnTheFirstBank switches the whole application to right-to-left. Later tests would
    // inherit that if the direction were not restored here.
    void cleanup()
    {
        ReportPrinting::setPrinterHook({});
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void opensLockedOnTheFirstBank();
    void addBankLoadPictureDragAndSave();
    void mouseSizesTheField_data();
    void mouseSizesTheField();
    void hoverShowsWhatAPressDoes_data();
    void hoverShowsWhatAPressDoes();
    void lockedFieldsDoNotMove();
    void typedGeometryFollowsBothWays();
    void labelsCountHidesFields_data();
    void labelsCountHidesFields();
    void kindRightAndFontReachTheStoredText();
    void navigatingStoresAndLoadsEachLayout();
    void damagedLayoutIsReportedOnceAndKept();
    void notAPictureIsRefused();
    void printTestPutsTheFieldsOnThePage();
    void bankWithoutItsOwnLayoutShowsWhatItsChequesUse_data();
    void bankWithoutItsOwnLayoutShowsWhatItsChequesUse();
    void unsavedChangesAreAskedFor_data();
    void unsavedChangesAreAskedFor();
    void unreadableLayoutHasNoTestPrint();
    void pastYearKeepsTheDesignerLocked();
    void optionsWindowOpensTheDesigner();

private:
    // One scratch year, one session and at most one designer per test.
    struct Fixture
    {
        explicit Fixture(DbEngine engine)
            : year(engine)
        { }
        // The year is built from the engine handed to the constructor; every Banks call below
        // reads and writes this same data.
        ScratchYear year;
        FakeSession session;
        // Declared after year and session, so it is destroyed before them, and the designer never
        // outlives the data or session it was built with.
        std::unique_ptr<TChequeForm> form;

        Banks banks() { return Banks(year.data()); }
        // Writes straight to storage, bypassing the designer. A zero id from insert skips the
        // options, and an empty options text stores nothing beyond the name.
        int addBank(const QString &name, const QString &options = QString())
        {
            Banks b(year.data());
            const int id = b.insert(name);
            if (id && !options.isEmpty())
                b.setOptions(id, options);
            return id;
        }
        // Replacing an existing form builds the new designer before the old one is destroyed.
        // labelsCountHidesFields clears `form` first so that only one is alive.
        void open()
        {
            form = std::make_unique<TChequeForm>(year.data(), session);
            form->show();
            // On failure QVERIFY returns from this helper only. The failure is recorded, but the
            // calling test goes on.
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        }
        // Reads the row back from storage, not from the form, so checks see what was actually
        // saved. bank()'s result is not checked, and the row is returned as bank() leaves it.
        BankRow stored(int id)
        {
            BankRow row;
            Banks(year.data()).bank(id, &row);
            return row;
        }
        // On a failed read this warns and returns whatever `l` holds after the attempt. A test
        // comparing its fields then fails on the values, not on a crash here.
        ChequeLayout storedLayout(int id)
        {
            ChequeLayout l;
            const bool read = ChequeLayout::read(stored(id).options, l);
            if (!read)
                qWarning("stored layout cannot be read");
            return l;
        }
        // Looks children up by object name anywhere under the form. A missing name logs a warning
        // and yields nullptr.
        template<class T>
        T *w(const QString &name) const
        {
            T *c = form->findChild<T *>(name);
            if (!c)
                qWarning("missing %s", qPrintable(name));
            return c;
        }
        template<class T>
        T *w(const char *name) const
        {
            return w<T>(QString::fromLatin1(name));
        }
        // Fields are numbered 1 to 5 in object names but 0 to 4 in ChequeLayout::fields, so box(2)
        // is fields[1].
        ChequeFieldBox *box(int n) const
        {
            return w<ChequeFieldBox>(QStringLiteral("ChequeEdit%1").arg(n));
        }
        // Builds names such as spin("Left", 3) → "FieldLeft3".
        QSpinBox *spin(const char *what, int n) const
        {
            return w<QSpinBox>(QStringLiteral("Field%1%2").arg(QLatin1String(what)).arg(n));
        }
        // Checking visibility and enablement first makes a press on a hidden or disabled button
        // fail the test, rather than pass as a click that did nothing.
        void click(const char *name) const
        {
            QAbstractButton *b = w<QAbstractButton>(name);
            QVERIFY(b);
            QVERIFY2(b->isVisible() && b->isEnabled(), name);
            // A check box or radio button is pressed on its box, at the left.
            const bool boxed = qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b);
            // A null QPoint makes QTest click the centre. Check boxes and radio buttons are
            // clicked 8 px from their left instead.
            QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(8, b->height() / 2) : QPoint());
        }
        // While locked, the settings panel is hidden and fields ignore the mouse; this button
        // lifts that lock.
        void unlock() const { click("BitBtn2"); }
    };

    // Works for QLineEdit and QSpinBox alike. Ctrl+A and Backspace clear the old text, so the
    // typed text replaces the value instead of being appended to it.
    static void retype(QWidget *edit, const QString &text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Presses inside the field at `at`, moves the pointer by `by` in two
    // steps and lets go.
    static void drag(ChequeFieldBox *box, const QPoint &at, const QPoint &by)
    {
        QWidget *picture = box->parentWidget();
        const QPoint start = box->mapTo(picture, at);
        QTest::mousePress(box, Qt::LeftButton, {}, at);
        QTest::mouseMove(box, box->mapFrom(picture, start + by / 2));
        QTest::mouseMove(box, box->mapFrom(picture, start + by));
        QTest::mouseRelease(box, Qt::LeftButton, {}, box->mapFrom(picture, start + by));
    }
    // The format argument picks both the encoder and the extension, so "JPEG" gives "cheque.jpeg".
    // The result of save is not checked.
    static QString writePng(const QTemporaryDir &dir, const QSize &size, const char *format = "PNG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(220, 235, 250));
        const QString path =
            dir.filePath(QStringLiteral("cheque.") + QString::fromLatin1(format).toLower());
        image.save(path, format);
        return path;
    }
};

void TstChequeForm::opensLockedOnTheFirstBank()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    const int first = f.addBank(QStringLiteral("First Gulf"));
    f.addBank(QStringLiteral("Second Bank"));
    // Set before open() so that the designer is built under a right-to-left application.
    QApplication::setLayoutDirection(Qt::RightToLeft); // Arabic interface
    f.open();
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Cheque Options"));
    // The cheque picture keeps left-to-right coordinates even under an Arabic interface.
    QCOMPARE(f.form->layoutDirection(), Qt::LeftToRight);
    // A freshly opened designer is locked, so its settings panel starts hidden.
    QCOMPARE(f.w<QWidget>("SettingsPanel")->isVisible(), false);
    QCOMPARE(f.w<QLabel>("BankNameLbl")->text(), QStringLiteral("First Gulf"));
    QCOMPARE(f.form->currentBankId(), first);
    // The first bank by insertion order is shown, so there is nothing before it.
    QVERIFY(!f.w<QToolButton>("PriorBtn")->isEnabled());
    QVERIFY(f.w<QToolButton>("NextBtn")->isEnabled());
    f.click("LastBtn");
    QCOMPARE(f.w<QLabel>("BankNameLbl")->text(), QStringLiteral("Second Bank"));
    QVERIFY(!f.w<QToolButton>("NextBtn")->isEnabled());
    // Five fields with their samples; fields and panels of a fresh designer.
    for (int n = 1; n <= 5; ++n)
        QVERIFY(f.box(n)->isVisible());
    // Sample texts the fields show: a date on field 1, an amount between the wrapper marks on
    // field 3.
    QCOMPARE(f.box(1)->text(), QStringLiteral("15/03/2011"));
    QCOMPARE(f.box(3)->text(), QStringLiteral("#5000#"));

    f.unlock();
    QVERIFY(f.w<QWidget>("SettingsPanel")->isVisible());
    QVERIFY(f.form->isUnlocked());
    // BAEdit holds the wrapper text around the amount, stored as l.wrapper and limited to 9
    // characters here.
    QCOMPARE(f.w<QLineEdit>("BAEdit")->maxLength(), 9);
    QCOMPARE(f.w<QLineEdit>("BankEdit")->maxLength(), Banks::kNameLength);
    // SpinEdit1 is the number of fields shown, from 1 to 5.
    QCOMPARE(f.w<QSpinBox>("SpinEdit1")->minimum(), 1);
    QCOMPARE(f.w<QSpinBox>("SpinEdit1")->maximum(), 5);
}

void TstChequeForm::addBankLoadPictureDragAndSave()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    f.open();
    // With no banks yet, the designer still opens.
    QCOMPARE(f.form->bankCount(), 0);
    f.unlock();
    // InsertBtn starts a new row and PostBtn writes it, giving the bank a positive id.
    f.click("InsertBtn");
    QTest::keyClicks(f.w<QLineEdit>("BankEdit"), QStringLiteral("Emirates Bank"));
    f.click("PostBtn");
    QCOMPARE(f.form->bankCount(), 1);
    const int id = f.form->currentBankId();
    QVERIFY(id > 0);
    QCOMPARE(f.stored(id).name, QStringLiteral("Emirates Bank"));
    QCOMPARE(f.w<QLabel>("BankNameLbl")->text(), QStringLiteral("Emirates Bank"));

    // The picture, at its natural size.
    QTemporaryDir dir;
    const QString png = writePng(dir, QSize(900, 400));
    // The queued name answers the file dialog that BitBtn1 opens, so no real dialog appears.
    FileDialogs::queueFileName(png);
    f.click("BitBtn1");
    auto *image = f.w<QLabel>("ChequeImage");
    // No scaling: both the pixmap and the label take the picture's 900×400 size.
    QCOMPARE(image->pixmap().size(), QSize(900, 400));
    QCOMPARE(image->size(), QSize(900, 400));
    QFile file(png);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The stored picture is byte for byte the file that was chosen, not a re-encoded copy.
    QCOMPARE(f.stored(id).image, file.readAll());

    // The whole field follows the mouse.
    ChequeFieldBox *box = f.box(2);
    const QRect before = box->geometry();
    // Pressing in the middle moves the whole field by the full (57, 33).
    drag(box, QPoint(before.width() / 2, before.height() / 2), QPoint(57, 33));
    QCOMPARE(box->geometry(), before.translated(57, 33));
    // Dragging selects the dragged field and only it.
    QVERIFY(box->isSelected());
    QVERIFY(!f.box(1)->isSelected());
    QCOMPARE(f.spin("Left", 2)->value(), before.left() + 57);
    QCOMPARE(f.spin("Top", 2)->value(), before.top() + 33);

    // SpeedButton7 stores the layout and locks the designer again.
    f.click("SpeedButton7");
    QVERIFY(!f.form->isUnlocked());
    QVERIFY(!f.w<QWidget>("SettingsPanel")->isVisible());
    const ChequeLayout stored = f.storedLayout(id);
    // fields[1] is box 2 after the move; its size is unchanged.
    QCOMPARE(stored.fields[1].left, before.left() + 57);
    QCOMPARE(stored.fields[1].top, before.top() + 33);
    QCOMPARE(stored.fields[1].width, before.width());
    QCOMPARE(stored.fields[1].height, before.height());
    // The stored options are exactly the designer's current layout as text.
    QCOMPARE(f.stored(id).options, f.form->chequeLayout().toText());
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

void TstChequeForm::mouseSizesTheField_data()
{
    // Negative offsets are counted from the far edge: -2 on a 180 px wide field presses at x =
    // 178.
    QTest::addColumn<int>("pressX"); // from the left (>= 0) or the right edge (< 0)
    QTest::addColumn<int>("pressY"); // likewise, from the top or the bottom
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("change"); // left, top, width and height added
    QTest::newRow("right edge") << -2 << 10 << QPoint(30, 15) << QRect(0, 0, 30, 0);
    // Still a right-edge press 6 px in. hoverShowsWhatAPressDoes puts the limit between 7 px
    // (resize) and 8 px (move).
    QTest::newRow("right edge, 6 px in") << -6 << 10 << QPoint(-20, 0) << QRect(0, 0, -20, 0);
    // An edge drag ignores the other axis: the 9 px vertical part of this move leaves the top
    // unchanged.
    QTest::newRow("left edge grows") << 1 << 10 << QPoint(-20, 9) << QRect(-20, 0, 20, 0);
    QTest::newRow("left edge shrinks") << 2 << 10 << QPoint(25, 0) << QRect(25, 0, -25, 0);
    // Likewise the horizontal 5 px is dropped; the top rises 12 and the height grows by the same
    // 12.
    QTest::newRow("top edge") << 20 << 1 << QPoint(5, -12) << QRect(0, -12, 0, 12);
    QTest::newRow("bottom edge") << 20 << -3 << QPoint(5, 14) << QRect(0, 0, 0, 14);
    QTest::newRow("middle moves") << 20 << 8 << QPoint(-11, 6) << QRect(-11, 6, 0, 0);
}

void TstChequeForm::mouseSizesTheField()
{
    QFETCH(int, pressX);
    QFETCH(int, pressY);
    QFETCH(QPoint, by);
    QFETCH(QRect, change);
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    const int id = f.addBank(QStringLiteral("Mashreq"));
    f.open();
    f.unlock();
    ChequeFieldBox *box = f.box(3);
    // Room on every side, and tall enough for a middle.
    f.spin("Left", 3)->setValue(200);
    f.spin("Top", 3)->setValue(150);
    f.spin("Width", 3)->setValue(180);
    f.spin("Height", 3)->setValue(30);
    const QRect before = box->geometry();
    QCOMPARE(before, QRect(200, 150, 180, 30));
    // Example: "bottom edge" presses at (20, 30 - 3) = (20, 27) inside the 180×30 field.
    const QPoint at(pressX >= 0 ? pressX : before.width() + pressX,
                    pressY >= 0 ? pressY : before.height() + pressY);
    drag(box, at, by);
    // Example: "left edge shrinks" gives (200 + 25, 150, 180 - 25, 30) = (225, 150, 155, 30). Its
    // right edge stays at 379, that is 200 + 180 - 1.
    const QRect expected(before.left() + change.left(), before.top() + change.top(),
                         before.width() + change.width(), before.height() + change.height());
    QCOMPARE(box->geometry(), expected);
    // A moved left or top edge keeps the opposite edge.
    if (change.left() != 0 && change.width() != 0)
        QCOMPARE(box->geometry().right(), before.right());
    if (change.top() != 0 && change.height() != 0)
        QCOMPARE(box->geometry().bottom(), before.bottom());
    // The typed place follows, and so does the stored layout.
    QCOMPARE(f.spin("Left", 3)->value(), expected.left());
    QCOMPARE(f.spin("Top", 3)->value(), expected.top());
    QCOMPARE(f.spin("Width", 3)->value(), expected.width());
    QCOMPARE(f.spin("Height", 3)->value(), expected.height());
    // Saving here checks that the mouse-made geometry reaches storage, not only the widgets.
    f.click("SpeedButton7");
    // Index 2 is field 3.
    const ChequeField stored = f.storedLayout(id).fields[2];
    QCOMPARE(QRect(stored.left, stored.top, stored.width, stored.height), expected);
}

void TstChequeForm::hoverShowsWhatAPressDoes_data()
{
    QTest::addColumn<int>("x"); // < 0: from the right edge
    QTest::addColumn<int>("y"); // < 0: from the bottom edge
    QTest::addColumn<int>("shape");
    QTest::newRow("left") << 2 << 12 << int(Qt::SizeHorCursor);
    QTest::newRow("right") << -7 << 12 << int(Qt::SizeHorCursor);
    QTest::newRow("top") << 40 << 0 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << 40 << -7 << int(Qt::SizeVerCursor);
    QTest::newRow("inside") << 40 << 12 << int(Qt::SizeAllCursor);
    QTest::newRow("just inside the right") << -8 << 12 << int(Qt::SizeAllCursor);
}

void TstChequeForm::hoverShowsWhatAPressDoes()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, shape);
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    f.addBank(QStringLiteral("ADCB"));
    f.open();
    f.unlock();
    ChequeFieldBox *box = f.box(1);
    // Fixes the field at 120×30 so that the offsets in the data rows land on known pixels.
    f.spin("Height", 1)->setValue(30);
    f.spin("Width", 1)->setValue(120);
    // Example: the "right" row gives x = 120 - 7 = 113, a resize point, while "just inside the
    // right" gives 112, a move point.
    const QPoint at(x >= 0 ? x : box->width() + x, y >= 0 ? y : box->height() + y);
    // A plain move with no button held, sent straight to the field. Only the hover cursor is under
    // test, not a drag.
    QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    // The cursor shape tells which of resizing, moving or sizing a press would do.
    QCOMPARE(int(box->cursor().shape()), shape);
}

void TstChequeForm::lockedFieldsDoNotMove()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    const int id = f.addBank(QStringLiteral("HSBC"));
    f.open();
    // The designer is left locked here.
    ChequeFieldBox *box = f.box(1);
    const QRect before = box->geometry();
    // Neither a middle drag (move) nor an edge drag (resize) may change a locked field.
    drag(box, QPoint(box->width() / 2, box->height() / 2), QPoint(40, 40));
    drag(box, QPoint(box->width() - 2, box->height() / 2), QPoint(40, 0));
    QCOMPARE(box->geometry(), before);
    // Stepping between banks while locked writes nothing.
    f.addBank(QStringLiteral("Other"));
    f.form->openBanks();
    f.click("NextBtn");
    // Nothing was written to the first bank's options, not even the defaults.
    QVERIFY(f.stored(id).options.isEmpty());
}

void TstChequeForm::typedGeometryFollowsBothWays()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    const int id = f.addBank(QStringLiteral("RAK Bank"));
    f.open();
    f.unlock();
    // Typed in the order top, left, height, width; each is checked on its own spin box as it goes.
    const struct
    {
        const char *what;
        QString typed;
    } typed[] = {{"Top", QStringLiteral("77")},
                 {"Left", QStringLiteral("312")},
                 {"Height", QStringLiteral("41")},
                 {"Width", QStringLiteral("263")}};
    for (const auto &t : typed) {
        QSpinBox *spin = f.spin(t.what, 4);
        retype(spin, t.typed);
        QCOMPARE(spin->value(), t.typed.toInt());
    }
    // QRect takes left, top, width, height, so (312, 77, 263, 41) is the typed values in that
    // order.
    QCOMPARE(f.box(4)->geometry(), QRect(312, 77, 263, 41));
    // Typing a field's geometry also selects that field.
    QVERIFY(f.box(4)->isSelected());
    // The picture area grows to keep a field placed beyond it reachable.
    retype(f.spin("Left", 4), QStringLiteral("1500"));
    // The label must reach at least 1500 + 263 = 1763 px so that the whole field stays on it.
    QVERIFY(f.w<QLabel>("ChequeImage")->width() >= 1500 + 263);
    retype(f.spin("Left", 4), QStringLiteral("312"));
    // Enter stores the layout.
    QTest::keyClick(f.spin("Width", 4), Qt::Key_Return);
    QVERIFY(!f.form->isUnlocked());
    const ChequeField stored = f.storedLayout(id).fields[3];
    QCOMPARE(QRect(stored.left, stored.top, stored.width, stored.height), QRect(312, 77, 263, 41));
}

void TstChequeForm::labelsCountHidesFields_data()
{
    QTest::addColumn<int>("count");
    for (int count = 1; count <= 5; ++count)
        QTest::addRow("%d", count) << count;
}

void TstChequeForm::labelsCountHidesFields()
{
    QFETCH(int, count);
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    const int id = f.addBank(QStringLiteral("CBD"));
    f.open();
    f.unlock();
    // The count both hides the field boxes above it and their settings panels.
    retype(f.w<QSpinBox>("SpinEdit1"), QString::number(count));
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(f.box(n)->isVisible(), n <= count);
        QCOMPARE(f.w<QWidget>(QStringLiteral("ChequeFieldPanel%1").arg(n))->isVisible(),
                 n <= count);
    }
    f.click("SpeedButton7");
    // The stored text begins with the count. It is one digit for 1 to 5.
    QVERIFY(f.stored(id).options.startsWith(QString::number(count)));
    // Read back by a designer opened again.
    f.form = nullptr;
    f.open();
    QCOMPARE(f.w<QSpinBox>("SpinEdit1")->value(), count);
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(f.box(n)->isVisible(), n <= count);
}

void TstChequeForm::kindRightAndFontReachTheStoredText()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    const int id = f.addBank(QStringLiteral("NBAD"));
    f.open();
    f.unlock();
    // The kind buttons are named per field: KindAmount1 is field 1's amount choice.
    f.click("KindAmount1");
    QCOMPARE(f.box(1)->text(), QStringLiteral("#5000#"));
    f.click("KindEnText2");
    QCOMPARE(f.box(2)->text(), QStringLiteral("Five Thousands only"));
    f.click("KindArText5");
    // The Arabic-words sample, stored below as ChequeFieldKind::ArabicWords.
    QCOMPARE(f.box(5)->text(), QStringLiteral("خمسة آلاف درهم فقط"));
    f.click("RightChk2");
    // Right-to-left direction and right alignment both follow the tick.
    QCOMPARE(f.box(2)->layoutDirection(), Qt::RightToLeft);
    QVERIFY(f.box(2)->alignment() & Qt::AlignRight);
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    chosen.setUnderline(true);
    // The queued font answers FontBtn3's dialog; the queued cancel answers FontBtn4's, which
    // leaves field 4 with its default font.
    ChequeFontDialog::queueFont(chosen);
    f.click("FontBtn3");
    ChequeFontDialog::queueCancel();
    f.click("FontBtn4");
    // Both dialogs were shown, the cancelled one included.
    QCOMPARE(ChequeFontDialog::asked(), 2);
    QCOMPARE(f.box(3)->font().pointSize(), 14);
    // The wrapper and both margins are kept as the typed text, not as numbers.
    retype(f.w<QLineEdit>("BAEdit"), QStringLiteral("**"));
    retype(f.w<QLineEdit>("LeftEd"), QStringLiteral("7"));
    retype(f.w<QLineEdit>("TopEd"), QStringLiteral("12"));
    // PortialChk sets portrait paper, read back below as l.portrait.
    f.click("PortialChk");
    f.click("SpeedButton7");

    const ChequeLayout l = f.storedLayout(id);
    // Indices are zero-based: 0, 1 and 4 are fields 1, 2 and 5.
    QCOMPARE(l.fields[0].kind, ChequeFieldKind::Amount);
    QCOMPARE(l.fields[1].kind, ChequeFieldKind::EnglishWords);
    QCOMPARE(l.fields[4].kind, ChequeFieldKind::ArabicWords);
    QVERIFY(l.fields[1].right);
    QCOMPARE(l.fields[2].font.name, QStringLiteral("DejaVu Serif"));
    QCOMPARE(l.fields[2].font.points, 14);
    QVERIFY(l.fields[2].font.bold && l.fields[2].font.underline && !l.fields[2].font.italic);
    QCOMPARE(l.fields[3].font, ChequeLayout::defaults().fields[3].font);
    QCOMPARE(l.wrapper, QStringLiteral("**"));
    QCOMPARE(l.leftMargin, QStringLiteral("7"));
    QCOMPARE(l.topMargin, QStringLiteral("12"));
    QVERIFY(l.portrait);
    // Right: field 2 as ticked, field 4 as the defaults have it.
    QVERIFY(f.stored(id).options.startsWith(QStringLiteral("52**01010")));
}

void TstChequeForm::navigatingStoresAndLoadsEachLayout()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    // Bank B starts with its own layout: field 1 at (333, 44) and only three fields.
    ChequeLayout second = ChequeLayout::defaults();
    second.fields[0].left = 333;
    second.fields[0].top = 44;
    second.count = 3;
    const int a = f.addBank(QStringLiteral("Bank A"));
    const int b = f.addBank(QStringLiteral("Bank B"), second.toText());
    f.open();
    f.unlock();
    // Changes bank A's layout without saving, so leaving A asks first.
    retype(f.spin("Left", 1), QStringLiteral("111"));
    // Each step away from a changed layout asks; the answer stores it.
    for (int i = 0; i < 3; ++i)
        MsgBox::queueAnswer(QMessageBox::Yes);
    f.click("NextBtn");
    QCOMPARE(f.form->currentBankId(), b);
    // Bank A got the layout it was left with; bank B's is shown.
    QCOMPARE(f.storedLayout(a).fields[0].left, 111);
    // B's stored places are loaded onto the designer.
    QCOMPARE(f.box(1)->x(), 333);
    QCOMPARE(f.box(1)->y(), 44);
    // B's count of 3 hides field 4.
    QVERIFY(!f.box(4)->isVisible());
    retype(f.spin("Top", 1), QStringLiteral("55"));
    f.click("PriorBtn");
    QCOMPARE(f.storedLayout(b).fields[0].top, 55);
    // A's saved 111 is loaded back, and A's default count shows field 4 again.
    QCOMPARE(f.box(1)->x(), 111);
    QVERIFY(f.box(4)->isVisible());

    // A new bank starts from the layout on the designer and leaving the row
    // stores it into the bank left.
    retype(f.spin("Width", 2), QStringLiteral("250"));
    // Insert leaves the current row, so it asks about the unsaved width and stores it into A
    // first.
    f.click("InsertBtn");
    QCOMPARE(f.storedLayout(a).fields[1].width, 250);
    QTest::keyClicks(f.w<QLineEdit>("BankEdit"), QStringLiteral("Bank C"));
    f.click("PostBtn");
    QCOMPARE(f.form->bankCount(), 3);
    // The new bank keeps the layout that was on the designer.
    QCOMPARE(f.box(2)->width(), 250);
    QCOMPARE(f.w<QLabel>("BankNameLbl")->text(), QStringLiteral("Bank C"));
    // ... which the new bank's cheques print with.
    QCOMPARE(f.storedLayout(f.form->currentBankId()).fields[1].width, 250);
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    // All three queued answers were used, and exactly three prompts were shown.
    QCOMPARE(MsgBox::shownTexts().size(), 3);
    QVERIFY(!f.form->hasUnsavedChanges());
}

void TstChequeForm::damagedLayoutIsReportedOnceAndKept()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    // A text ChequeLayout::read cannot parse.
    const QString damaged = QStringLiteral("9x#not a layout");
    const int bad = f.addBank(QStringLiteral("Broken Bank"), damaged);
    QTemporaryDir dir;
    QFile png(writePng(dir, QSize(640, 280)));
    QVERIFY(png.open(QIODevice::ReadOnly));
    // The picture is set straight in storage, to show that the picture is kept apart from the
    // unreadable layout.
    QVERIFY(f.banks().setImage(bad, png.readAll()));
    const int good = f.addBank(QStringLiteral("Good Bank"));
    f.open();
    // Opening on the damaged bank reports it once, naming the bank.
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    QVERIFY2(MsgBox::shownTexts().first().contains(QStringLiteral("Broken Bank")),
             qPrintable(MsgBox::shownTexts().first()));
    QCOMPARE(f.w<QLabel>("BankNameLbl")->text(), QStringLiteral("Broken Bank"));
    QCOMPARE(f.w<QLabel>("ChequeImage")->pixmap().size(), QSize(640, 280));
    // The designer falls back to the defaults for display.
    QCOMPARE(f.form->chequeLayout().toText(), ChequeLayout::defaults().toText());
    // Stepping away unchanged keeps the stored text for whoever mends it.
    f.unlock();
    // Leaving unchanged writes nothing, so the damaged text stays stored as it was.
    f.click("NextBtn");
    QCOMPARE(f.stored(bad).options, damaged);
    QCOMPARE(f.stored(bad).name, QStringLiteral("Broken Bank"));
    QCOMPARE(f.form->currentBankId(), good);
    // Leaving adds no message.
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    // A designer changed on it and saved replaces it.
    f.click("PriorBtn");
    // Coming back onto the damaged bank reports it again.
    QCOMPARE(MsgBox::shownTexts().size(), 2);
    retype(f.spin("Left", 1), QStringLiteral("20"));
    // Once the layout is changed and saved, a readable layout replaces the damaged text.
    f.click("SpeedButton7");
    QCOMPARE(f.storedLayout(bad).fields[0].left, 20);
}

void TstChequeForm::notAPictureIsRefused()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    const int id = f.addBank(QStringLiteral("FAB"));
    f.open();
    f.unlock();
    QTemporaryDir dir;
    // A real BMP picture and a text file named .png are both refused; a JPEG is taken.
    const QString bmp = writePng(dir, QSize(50, 20), "BMP");
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    QFile out(text);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("not a picture");
    out.close();
    const QString jpeg = writePng(dir, QSize(300, 120), "JPEG");
    for (const QString &path : {bmp, text}) {
        // Cleared on each round so that each refusal is counted on its own.
        MsgBox::clearShown();
        FileDialogs::queueFileName(path);
        f.click("BitBtn1");
        QCOMPARE(MsgBox::shownTexts().size(), 1);
        // A refused file leaves the stored picture empty.
        QVERIFY(f.stored(id).image.isEmpty());
    }
    FileDialogs::queueFileName(jpeg);
    f.click("BitBtn1");
    QVERIFY(!f.stored(id).image.isEmpty());
    QCOMPARE(f.w<QLabel>("ChequeImage")->pixmap().size(), QSize(300, 120));
}

void TstChequeForm::printTestPutsTheFieldsOnThePage()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    f.addBank(QStringLiteral("Bank P"));
    // With preview on, the printer hook receives preview = true.
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    f.open();
    f.unlock();
    // Three fields, so fields 4 and 5 must not print.
    retype(f.w<QSpinBox>("SpinEdit1"), QStringLiteral("3"));
    retype(f.spin("Left", 3), QStringLiteral("480"));
    retype(f.spin("Top", 3), QStringLiteral("200"));
    retype(f.spin("Width", 3), QStringLiteral("200"));
    retype(f.spin("Height", 3), QStringLiteral("30"));
    int hooked = 0;
    QImage page;
    ReportPrinting::setPrinterHook([&](QPrinter &printer, bool preview) {
        ++hooked;
        QVERIFY(preview);
        // The default layout is not portrait, so the page is landscape.
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    });
    f.click("PrintBtn");
    QCOMPARE(hooked, 1);
    // The report the designer printed; it is rendered and exported below.
    const Print::Report &report = ReportPrinting::lastReport();

    // On the page: the amount sample where field 3 lies (96 dpi: one pixel
    // of the picture is one pixel of the page), nothing of fields 4 and 5.
    const QList<QImage> pages = PrintOutput::renderImages(report, 96);
    QCOMPARE(pages.size(), 1);
    page = pages.first();
    QVERIFY(page.width() > page.height());
    // Counts pixels darker than mid-grey inside `r`, clipped to the page.
    auto inkIn = [&page](const QRect &r) {
        int ink = 0;
        for (int y = qMax(0, r.top()); y <= qMin(page.height() - 1, r.bottom()); ++y)
            for (int x = qMax(0, r.left()); x <= qMin(page.width() - 1, r.right()); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    ++ink;
        return ink;
    };
    // More than 20 dark pixels where field 3 was placed show its sample printed at the designed
    // place.
    QVERIFY(inkIn(QRect(480, 200, 200, 30)) > 20);
    // Below field 3, where nothing was placed, there is no ink at all.
    QCOMPARE(inkIn(QRect(480, 235, 300, 120)), 0);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("test.pdf"));
    QVERIFY(PrintOutput::writePdf(report, pdf));
    QProcess p;
    // pdftotext must be installed; "-" sends the extracted text to standard output.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("#5000#")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("15/03/2011")), qPrintable(text));
    // "Account Only" is the sample of one of the fields hidden by the count of 3, so it must be
    // absent.
    QVERIFY2(!text.contains(QStringLiteral("Account Only")), qPrintable(text));
}

void TstChequeForm::bankWithoutItsOwnLayoutShowsWhatItsChequesUse_data()
{
    // Bank B's layout as stored, and the layout text the designer must show for it.
    QTest::addColumn<QString>("stored"); // bank B's layout text
    QTest::addColumn<QString>("expected");
    const ChequeLayout defaults = ChequeLayout::defaults();
    // An empty options text falls back to the defaults.
    QTest::newRow("nothing stored") << QString() << defaults.toText();
    // An earlier layout that stored no places: the defaults' places, its fonts.
    ChequeLayout fonts = defaults;
    fonts.fields[0].font.points = 14;
    fonts.fields[0].font.bold = true;
    QString places;
    // The trailing part of the layout text: top/left/height/width/ for each field, then "0/0/0/".
    // A field at top 10, left 20, height 30, width 40 adds "10/20/30/40/".
    for (const ChequeField &f : defaults.fields)
        places += QStringLiteral("%1/%2/%3/%4/").arg(f.top).arg(f.left).arg(f.height).arg(f.width);
    places += QStringLiteral("0/0/0/");
    const QString full = fonts.toText();
    // Guards the stripping below: the suffix must be exactly the tail of the full text.
    QVERIFY(full.endsWith(places));
    // Without the places, the text must load as the defaults' places plus its own fonts.
    QTest::newRow("fonts only") << full.left(full.size() - places.size()) << fonts.toText();
}

// Stepping from a bank with its own layout to one without: the designer
// shows, and "Print Test" prints, what a real cheque of that bank prints.
void TstChequeForm::bankWithoutItsOwnLayoutShowsWhatItsChequesUse()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    // Bank A's own layout differs from the defaults in count, place, font and paper. Any of it
    // left on the designer after the step would show.
    ChequeLayout own = ChequeLayout::defaults();
    own.count = 3;
    own.fields[0].left = 400;
    own.fields[0].top = 150;
    own.fields[0].font.points = 20;
    own.portrait = true;
    const int a = f.addBank(QStringLiteral("Bank A"), own.toText());
    const int b = f.addBank(QStringLiteral("Bank B"), stored);
    // The stored text is kept exactly as given, an empty one included.
    QCOMPARE(f.stored(b).options, stored);
    f.open();
    QCOMPARE(f.form->currentBankId(), a);
    QCOMPARE(f.box(1)->x(), 400);
    f.click("NextBtn");
    QCOMPARE(f.form->currentBankId(), b);
    QCOMPARE(f.form->chequeLayout().toText(), expected);
    const ChequeField date = ChequeLayout::defaults().fields[0];
    // Field 1 comes back to the defaults' place, away from A's (400, 150).
    QCOMPARE(f.box(1)->geometry(), QRect(date.left, date.top, date.width, date.height));
    // The fallback uses the defaults' count, so all five fields show, unlike A's three.
    QVERIFY(f.box(5)->isVisible());
    // Filling in a bank's missing layout does not count as an unsaved change.
    QVERIFY(!f.form->hasUnsavedLayout());

    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    // The hook does nothing; only lastReport is used.
    ReportPrinting::setPrinterHook([](QPrinter &, bool) {});
    f.click("PrintBtn");
    const Print::Report test = ReportPrinting::lastReport();
    // A real cheque of bank B, from the cheque window.
    TNewChequeForm window(f.year.data(), f.session);
    window.open(QStringLiteral("Cash"), QStringLiteral("100"));
    QTest::mouseClick(window.findChild<QToolButton *>(QStringLiteral("BankNavNext")),
                      Qt::LeftButton);
    QCOMPARE(window.currentBank()->id, b);
    // Answers the prompt for a diary note after printing.
    MsgBox::queueAnswer(QMessageBox::No); // no diary note
    QCOMPARE(window.PrintBtnClick().cheques, 1);
    const Print::Report real = ReportPrinting::lastReport();
    // The test print and the real cheque must agree on page size and margins.
    QCOMPARE(test.page.width, real.page.width);
    QCOMPARE(test.page.height, real.page.height);
    QCOMPARE(test.page.left, real.page.left);
    QCOMPARE(test.page.top, real.page.top);
    // Every one of the five fields must agree on place and font between the two reports.
    for (int n = 1; n <= 5; ++n) {
        const QString name = QStringLiteral("ChequeEdit%1").arg(n);
        const Print::ReportElement *t = test.find(name);
        const Print::ReportElement *r = real.find(name);
        QVERIFY2(t && r, qPrintable(name));
        QCOMPARE(QRectF(t->left, t->top, t->width, t->height),
                 QRectF(r->left, r->top, r->width, r->height));
        QCOMPARE(t->font.pointSizeF(), r->font.pointSizeF());
        QCOMPARE(t->font.bold(), r->font.bold());
    }

    // On the test page (96 dpi: a pixel of the picture is a pixel of the
    // page), across the paper: the date where the defaults put it, nothing
    // where bank A has it.
    const QList<QImage> pages = PrintOutput::renderImages(test, 96);
    QCOMPARE(pages.size(), 1);
    const QImage &page = pages.first();
    QVERIFY(page.width() > page.height());
    auto inkIn = [&page](const QRect &r) {
        int ink = 0;
        for (int y = qMax(0, r.top()); y <= qMin(page.height() - 1, r.bottom()); ++y)
            for (int x = qMax(0, r.left()); x <= qMin(page.width() - 1, r.right()); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    ++ink;
        return ink;
    };
    QVERIFY(inkIn(QRect(date.left, date.top, date.width, date.height)) > 20);
    // Nothing is printed where bank A's field 1 lies.
    QCOMPARE(inkIn(QRect(400, 150, 280, 40)), 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("test.pdf"));
    QVERIFY(PrintOutput::writePdf(test, pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // All five fields print here, so "Account Only" appears too.
    for (const char *sample : {"15/03/2011", "#5000#", "Account Only"})
        QVERIFY2(text.contains(QLatin1String(sample)), qPrintable(text));
}

void TstChequeForm::unsavedChangesAreAskedFor_data()
{
    // Each test row either closes the designer or steps to the next bank while a change is
    // unsaved.
    QTest::addColumn<bool>("closing"); // else stepping to the next bank
    QTest::addColumn<int>("answer");
    const struct
    {
        const char *name;
        QMessageBox::StandardButton answer;
    } answers[] = {
        {"save", QMessageBox::Yes}, {"drop", QMessageBox::No}, {"stay", QMessageBox::Cancel}};
    // Six rows: two actions times three answers, named like "closing, drop".
    for (bool closing : {false, true})
        for (const auto &a : answers)
            QTest::addRow("%s, %s", closing ? "closing" : "next bank", a.name)
                << closing << int(a.answer);
}

void TstChequeForm::unsavedChangesAreAskedFor()
{
    QFETCH(bool, closing);
    QFETCH(int, answer);
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    const int a = f.addBank(QStringLiteral("Bank A"));
    const int b = f.addBank(QStringLiteral("Bank B"));
    f.open();
    f.unlock();
    // nothing changed: nothing asked
    f.click("NextBtn");
    f.click("PriorBtn");
    QVERIFY(MsgBox::shownTexts().isEmpty());
    QVERIFY(!f.form->hasUnsavedLayout());

    retype(f.spin("Left", 1), QStringLiteral("123"));
    QVERIFY(f.form->hasUnsavedLayout());
    // The answer is stored as an int in the data and converted back to a button here.
    MsgBox::queueAnswer(QMessageBox::StandardButton(answer));
    if (closing)
        f.form->close();
    else
        f.click("NextBtn");
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    // The prompt names the bank whose layout is unsaved, in quotes.
    QVERIFY2(MsgBox::shownTexts().first().contains(QStringLiteral("\"Bank A\"")),
             qPrintable(MsgBox::shownTexts().first()));
    QCOMPARE(MsgBox::queuedAnswers(), 0);

    const int defaultLeft = ChequeLayout::defaults().fields[0].left;
    // Yes stores and goes on; No drops the change and goes on; Cancel stays with the change kept.
    switch (answer) {
    case QMessageBox::Yes:
        QCOMPARE(f.storedLayout(a).fields[0].left, 123);
        QCOMPARE(f.form->isVisible(), !closing);
        // After a close the designer was still on A; after Next it moved to B.
        QCOMPARE(f.form->currentBankId(), closing ? a : b);
        break;
    case QMessageBox::No:
        QVERIFY(f.stored(a).options.isEmpty());
        QCOMPARE(f.form->isVisible(), !closing);
        if (closing)
            f.form->show();
        else
            f.click("PriorBtn");
        QCOMPARE(f.form->currentBankId(), a);
        QCOMPARE(f.box(1)->x(), defaultLeft);
        break;
    default:
        // Cancel keeps the designer open on A, with the typed 123 still on it and still unsaved.
        QVERIFY(f.stored(a).options.isEmpty());
        QVERIFY(f.form->isVisible());
        QCOMPARE(f.form->currentBankId(), a);
        QCOMPARE(f.box(1)->x(), 123);
        QVERIFY(f.form->hasUnsavedLayout());
        break;
    }
    // Bank B is never written, and in every case only one prompt is shown.
    QVERIFY(f.stored(b).options.isEmpty());
    QCOMPARE(MsgBox::shownTexts().size(), 1);
}

// The cheques of a bank whose layout cannot be read print nothing, and so
// does its test: the defaults shown are not what its cheques use.
void TstChequeForm::unreadableLayoutHasNoTestPrint()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    f.addBank(QStringLiteral("Broken Bank"), QStringLiteral("9x#not a layout"));
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    int hooked = 0;
    ReportPrinting::setPrinterHook([&](QPrinter &, bool) { ++hooked; });
    f.open();
    // Opening reports the unreadable layout once.
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    f.click("PrintBtn");
    // Print refuses: the printer is never reached, and a second message names the bank.
    QCOMPARE(hooked, 0);
    QCOMPARE(MsgBox::shownTexts().size(), 2);
    QVERIFY(MsgBox::shownTexts().last().contains(QStringLiteral("Broken Bank")));
    // a layout put on it prints as it stands, saved or not
    f.unlock();
    // After a change on the designer the test prints, without saving first.
    retype(f.spin("Left", 1), QStringLiteral("30"));
    f.click("PrintBtn");
    QCOMPARE(hooked, 1);
}

void TstChequeForm::pastYearKeepsTheDesignerLocked()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY2(f.year.ok(), qPrintable(f.year.error()));
    f.addBank(QStringLiteral("Old Bank"));
    // The session refuses changes, so BitBtn2 cannot unlock.
    f.session.allowChange = false;
    f.open();
    f.click("BitBtn2");
    QVERIFY(!f.form->isUnlocked());
    QVERIFY(!f.w<QWidget>("SettingsPanel")->isVisible());
    // Printing a test still works in a past year.
    int hooked = 0;
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    ReportPrinting::setPrinterHook([&](QPrinter &, bool) { ++hooked; });
    f.click("PrintBtn");
    QCOMPARE(hooked, 1);
}

void TstChequeForm::optionsWindowOpensTheDesigner()
{
    QARVEL_FETCH_ENGINE(engine);
    // Runs the whole store window rather than a lone designer.
    StoreFixture fx(engine);
    QVERIFY(fx.createYear());
    QVERIFY(fx.start());
    QVERIFY(fx.data().isOpen());
    // The bank is inserted after start, before the designer is first opened, and is shown there.
    QVERIFY(Banks(fx.data()).insert(QStringLiteral("Store Bank")) > 0);
    OptionsControl &control = fx.window().optionsControl();
    control.optForm()->show();
    // The options window's button opens the designer.
    auto *button = control.optForm()->findChild<QPushButton *>(QStringLiteral("ChequeBtn"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    TChequeForm *designer = control.chequeForm();
    QVERIFY(designer);
    QVERIFY(designer->isVisible());
    // Not modal, so the store window stays usable while it is open.
    QVERIFY(!designer->isModal());
    QCOMPARE(designer->findChild<QLabel *>(QStringLiteral("BankNameLbl"))->text(),
             QStringLiteral("Store Bank"));
    // Asked again: the same window.
    QTest::mouseClick(button, Qt::LeftButton);
    // A second press reuses the open designer instead of building another one.
    QCOMPARE(control.chequeForm(), designer);
    designer->close();
}

QTEST_MAIN(TstChequeForm)
#include "tst_chequeform.moc"
