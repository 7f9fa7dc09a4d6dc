// The new year in the main window: the start-up offer when the clock has
// passed into a year without a database, and the options window's "Build
// Nwe Year" with the new-year window's note.

#include "OptionRows.h"
#include "SmallShop.h"
#include "StoreFixture.h"

#include "core/data/Backup.h"
#include "core/data/OptionsStore.h"
#include "core/shell/Options.h"
#include "gui/data/TOptForm.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/TNewYearForm.h"
#include "gui/shell/TNewYearOfferForm.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

using namespace OptionRows;

namespace {

// Answers the start-up offer with the button named, as a user clicks it;
// a message box nobody expected is closed (and counted) instead of
// waiting for ever.
class Answerer : public QObject
{
public:
    explicit Answerer(const QString &button)
        : m_button(button)
    {
        qApp->installEventFilter(this);
    }
    ~Answerer() override { qApp->removeEventFilter(this); }

    QStringList offers;
    int unexpectedBoxes = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        if (auto *offer = qobject_cast<TNewYearOfferForm *>(o)) {
            offers << offer->findChild<QLabel *>(QStringLiteral("OfferLB"))->text();
            QMetaObject::invokeMethod(
                offer,
                [offer, name = m_button] {
                    QTest::mouseClick(offer->findChild<QPushButton *>(name), Qt::LeftButton);
                },
                Qt::QueuedConnection);
        } else if (auto *box = qobject_cast<QMessageBox *>(o)) {
            ++unexpectedBoxes;
            QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_button;
};

bool generate(StoreFixture &f, int year)
{
    TDataFormSQL data;
    if (!data.OpenDB(f.yearParams(year)))
        return false;
    return SmallShop::generate(data, 30, 10, 200, 20, 5);
}

QStringList shownYears(TStoreForm &w)
{
    QComboBox *years = w.topBar()->yearList();
    QStringList shown;
    for (int i = 0; i < years->count(); ++i)
        shown << years->itemText(i);
    return shown;
}

// Removes the year a test built.
struct DropLater
{
    ConnectionParams p;
    ~DropLater()
    {
        if (!p.database.isEmpty())
            YearDatabases::drop(p);
    }
};

TNewYearForm *newYearWindow(TStoreForm &w)
{
    for (TNewYearForm *form : w.findChildren<TNewYearForm *>())
        if (form->isVisible())
            return form;
    return nullptr;
}

} // namespace

class TestNewYearWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initTestCase_data() { TestDb::addEngines(); }
    void cleanup();

    void startUpOffersTheMissingYear_data();
    void startUpOffersTheMissingYear();
    void startUpOfferRestoresABackup();
    void optionsButtonBuildsTheNextYear_data();
    void optionsButtonBuildsTheNextYear();
};

void TestNewYearWindow::initTestCase()
{
    // The offer is a window of its own, answered here by its buttons.
    qunsetenv("QARVEL_MSGBOX_AUTOANSWER");
}

void TestNewYearWindow::cleanup()
{
    ReportPrinting::setPrinterHook({});
    options().resetToDefaults();
}

void TestNewYearWindow::startUpOffersTheMissingYear_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("opened"); // 0: none
    QTest::newRow("build it") << "BuildBtn" << true << 2027;
    QTest::newRow("open the latest, read-only") << "OpenLatestBtn" << true << 2026;
    QTest::newRow("cancel") << "CancelBtn" << false << 0;
}

void TestNewYearWindow::startUpOffersTheMissingYear()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, button);
    QFETCH(bool, started);
    QFETCH(int, opened);
    DropLater dropLater; // after the window has closed
    StoreFixture f(engine);
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2025));
    QVERIFY(f.createYear(2026));
    QVERIFY(generate(f, 2026));
    // The first morning of 2027; the books of 2026 are the latest.
    Clock::setNow(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
    const ConnectionParams next = f.yearParams(2027);

    Answerer answer(button);
    const bool ok = f.start();
    QCOMPARE(YearDatabases::exists(next), opened == 2027);
    QCOMPARE(answer.offers.size(), 1);
    QVERIFY2(answer.offers.first().contains(QStringLiteral("2027"))
                 && answer.offers.first().contains(QStringLiteral("2026")),
             qPrintable(answer.offers.first()));
    QCOMPARE(ok, started);
    TStoreForm &w = f.window();
    QWidget *marker = w.findChild<QWidget *>(QStringLiteral("NoModifyLb"));
    if (opened == 0) {
        QVERIFY(!f.data().isOpen());
        QVERIFY(MsgBox::shownTexts().join(u'|').contains(
            QStringLiteral("SQL Server Error OR Database is not exists:")));
        QVERIFY(!newYearWindow(w));
        return;
    }
    QCOMPARE(answer.unexpectedBoxes, 0);
    QVERIFY(f.data().isOpen());
    QCOMPARE(f.data().params().database, f.yearParams(opened).database);
    QCOMPARE(appState().CurYear, opened);
    QCOMPARE(w.topBar()->yearList()->currentText(), QString::number(opened));
    // A past year is read-only; the year of the clock is not.
    QCOMPARE(marker->isHidden(), opened == 2027);

    TNewYearForm *form = newYearWindow(w);
    if (opened == 2026) {
        QVERIFY(!form);
        QCOMPARE(shownYears(w), (QStringList{"2025", "2026"}));
        return;
    }
    QCOMPARE(shownYears(w), (QStringList{"2025", "2026", "2027"}));
    QVERIFY(form);
    const QString note =
        form->findChild<QPlainTextEdit *>(QStringLiteral("NoteMemo"))->toPlainText();
    QVERIFY2(note.contains(f.yearParams(2027).database), qPrintable(note));
    // The new year opens with the balances carried and no movements.
    QVERIFY(f.data().scalar(QStringLiteral("SELECT count(*) FROM \"OldDept\"")).toInt() > 0);
    QCOMPARE(f.data().scalar(QStringLiteral("SELECT count(*) FROM \"Sales\"")).toInt(), 0);
    QCOMPARE(f.data().scalar(QStringLiteral("SELECT min(\"No1\") FROM \"OldDept\"")).toInt(), 21);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("OkBtn")), Qt::LeftButton);
    QVERIFY(!newYearWindow(w));
}

void TestNewYearWindow::startUpOfferRestoresABackup()
{
    QARVEL_FETCH_ENGINE(engine);
    DropLater dropLater;
    StoreFixture f(engine);
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2026));
    QVERIFY(generate(f, 2026));
    const QString file = f.dataDir() + QStringLiteral("kept.bak");
    int vouchers = 0;
    {
        TDataFormSQL data;
        QVERIFY(data.OpenDB(f.yearParams(2026)));
        vouchers = data.scalar(QStringLiteral("SELECT count(*) FROM \"Pay\"")).toInt();
        const YearBackup::Result made = YearBackup::backup(data, file);
        QVERIFY2(made.ok, qPrintable(made.error));
    }
    QVERIFY(vouchers > 0);
    Clock::setNow(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));

    // Restore from the offer: nobody is logged in yet, the login window's
    // restore asks its question, the file, and (the backup being of 2026)
    // whether to put it in place of 2027.
    Answerer answer(QStringLiteral("RestoreBtn"));
    MsgBox::queueAnswer(QMessageBox::Yes);
    MsgBox::queueAnswer(QMessageBox::Yes);
    FileDialogs::queueFileName(file);
    QVERIFY(!f.start());
    QTRY_COMPARE(f.launches.size(), 1);
    QCOMPARE(answer.offers.size(), 1);
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    QVERIFY(YearDatabases::exists(f.yearParams(2027)));
    TDataFormSQL restored;
    QVERIFY(restored.OpenDB(f.yearParams(2027)));
    QCOMPARE(restored.scalar(QStringLiteral("SELECT count(*) FROM \"Pay\"")).toInt(), vouchers);
}

void TestNewYearWindow::optionsButtonBuildsTheNextYear_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("caption"); // of the new-year window
    QTest::addColumn<QString>("cashLine");
    const QString english = QStringLiteral("Please wait    the new year is being built");
    QTest::newRow("yes") << true << false << "Do you want to create The year 2027?  " << english
                         << "Opening cash: ";
    QTest::newRow("no") << false << false << "Do you want to create The year 2027?  " << english
                        << "";
    QTest::newRow("arabic") << true << true
                            << QStringLiteral("السنة 2027غير موجودة   هل تريد بناءها؟ـ")
                            << QStringLiteral("يرجى الانتظار    السنة الجديدة قيد الانشاء")
                            << QStringLiteral("رصيد الصندوق الافتتاحي: ");
}

void TestNewYearWindow::optionsButtonBuildsTheNextYear()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(bool, yes);
    QFETCH(bool, arabic);
    QFETCH(QString, question);
    QFETCH(QString, caption);
    QFETCH(QString, cashLine);
    DropLater dropLater; // after the window has closed
    StoreFixture f(engine);
    dropLater.p = f.yearParams(2027);
    QVERIFY(f.createYear(2026));
    QVERIFY(generate(f, 2026));
    QVERIFY(addAdministrator(f));
    const ConnectionParams next = f.yearParams(2027);
    QVERIFY(f.start());
    TStoreForm &w = f.window();
    logIn(w);
    if (arabic) {
        w.SetMyLanguage(true);
        QCoreApplication::processEvents();
    }
    w.actions()["OptAction"]->trigger();
    TOptForm *opt = w.optionsControl().optForm();
    QVERIFY(opt->isVisible());
    // An opening cash typed just before is what the build starts from.
    options().setText(QString::fromLatin1(OptKey::FirstCash), QStringLiteral("1000.00"));

    MsgBox::clearShown();
    MsgBox::queueAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
    Answerer guard(QStringLiteral("CancelBtn"));
    QTest::mouseClick(opt->findChild<QPushButton *>(QStringLiteral("MkNewYear")), Qt::LeftButton);
    const bool built = YearDatabases::exists(next);

    QCOMPARE(MsgBox::shownTexts(), QStringList{question});
    QVERIFY(!opt->isVisible());
    QCOMPARE(guard.unexpectedBoxes, 0);
    QCOMPARE(built, yes);
    if (!yes) {
        QCOMPARE(f.data().params().database, f.yearParams(2026).database);
        QVERIFY(!newYearWindow(w));
        return;
    }
    // The year list has the new year, and it is open.
    QCOMPARE(shownYears(w), (QStringList{"2026", "2027"}));
    QCOMPARE(appState().CurYear, 2027);
    QCOMPARE(f.data().params().database, next.database);
    // The options saved before the build travelled into the new year's
    // closing cash.
    {
        TDataFormSQL old;
        QVERIFY(old.OpenDB(f.yearParams(2026)));
        QCOMPARE(OptionsStore(old).load(QString::fromLatin1(OptKey::FirstCash)),
                 QStringLiteral("1000.00"));
    }

    TNewYearForm *form = newYearWindow(w);
    QVERIFY(form);
    const QString note =
        form->findChild<QPlainTextEdit *>(QStringLiteral("NoteMemo"))->toPlainText();
    QVERIFY2(note.contains(cashLine), qPrintable(note));
    QCOMPARE(form->windowTitle(), caption);
    QVERIFY(form->findChild<QPushButton *>(QStringLiteral("OkBtn"))->isEnabled());

    // The note prints as it reads, a line a row.
    bool printed = false;
    QTemporaryDir pdfDir;
    ReportPrinting::setPrinterHook([&printed, &pdfDir](QPrinter &printer, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfDir.filePath(QStringLiteral("note.pdf")));
        printed = true;
    });
    FileDialogs::queuePrintAnswer(true);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("PrintBtn")), Qt::LeftButton);
    QVERIFY(printed);
    QStringList rows;
    for (const Print::Row &row : ReportPrinting::lastReport().rows)
        rows << row.value(QStringLiteral("line"));
    QCOMPARE(rows, note.split(u'\n'));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdfDir.filePath(QStringLiteral("note.pdf")),
                     QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString printedText = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(printedText.contains(next.database), qPrintable(printedText));

    QTest::keyClick(form, Qt::Key_Return);
    QVERIFY(!newYearWindow(w));
}

QTEST_MAIN(TestNewYearWindow)
#include "tst_newyear_window.moc"
