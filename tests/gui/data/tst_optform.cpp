// The options window: its controls and their ranges, who may open it, the
// round trip through the options, "OK" (saved at once, so that a crash
// keeps it) and "Back", the FTP secrets, the print-header texts of the
// companies, the window's size and place, and the buttons that lead on.
//
// Most settings travel only with the main company's databases (prefix
// "DATA"), which parallel tests on a shared server would share: these tests
// run on the embedded engine.

#include "../shell/OptionRows.h"

#include "core/data/YearDatabases.h"
#include "core/shell/Options.h"
#include "gui/data/TDbOptionsForm.h"
#include "gui/data/TOptForm.h"
#include "gui/pos/CustomerDisplay.h"
#include "gui/shell/GridLayoutStore.h"
#include "gui/shell/OptionsControl.h"
#include "gui/shell/PickDialogs.h"
#include "gui/shell/SessionControl.h"
#include "gui/shell/StoreActions.h"
#include "gui/shell/StoreTopBar.h"
#include "gui/shell/YearControl.h"
#include "print/InvoicePrinting.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimeEdit>

using namespace OptionRows;

namespace {

// Types text into an edit key by key, as a keyboard (of any layout) would.
void type(QWidget *edit, const QString &text)
{
    // Each character is sent as its own key event, with Qt::Key_unknown and the character as its
    // text. The edit therefore receives every character as typed input, including ones no key code
    // names, such as the Arabic texts used below.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Every test that needs a window builds its own fixture through startAsAdministrator. init and
// cleanup only reset the shared options, queues and grid texts.
class TestOptForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsAndRanges();
    void onlyAdministratorsOpenIt();
    void okAppliesSavesAndTheOptionsComeBack();
    void enterSavesAtOnceAndACrashKeepsIt_data();
    void enterSavesAtOnceAndACrashKeepsIt();
    void outsideTheMainCompanysYearTheUserIsTold();
    void companyHeaderTextsGoIntoTheDesignOnASwitch();
    void fitsTheScreenCentredOnTheMainWindow();
    void backForgetsTheChanges();
    void aLongFtpPasswordRoundTrip();
    void customerDisplaySettings();
    void okShowsAndHidesTheBars();
    void firstSaleNumberOfAPastYearIsRefused();
    void changeDatabaseOpensTheSettings();
    void dataMaintenanceKeepsTheOptionsAndRestarts();

private:
    void startAsAdministrator(bool pastYearToo = false);
    // Returns the options window held by the current window's options control. It is dereferenced
    // without a check, so it may be used only after startAsAdministrator.
    TOptForm &form() { return *m_f->window().optionsControl().optForm(); }
    template<class T>
    T *field(const char *name)
    {
        // Searches all descendants of the form by object name.
        T *widget = form().findChild<T *>(QString::fromLatin1(name));
        // A missing control gives a warning naming it and returns nullptr. A few callers check the
        // result with QVERIFY; the rest dereference it at once, so the warning shows which name
        // failed.
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }
    void openWindow();
    // The options as the next start finds them after a crash: a data module
    // of its own on the same database, no clean exit before.
    bool loadAfterCrash();
    // Created anew by startAsAdministrator and released in cleanup.
    std::unique_ptr<StoreFixture> m_f;
};

void TestOptForm::initTestCase()
{
    // Set once, before any fixture builds a window, so every window created afterwards sees the
    // variable.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

void TestOptForm::init()
{
    options().resetToDefaults();
    // Queued dialog answers are dropped before each test, so an answer one test left unused is not
    // taken by the next.
    PickDialogs::clearQueues();
}

void TestOptForm::cleanup()
{
    m_f.reset();
    options().resetToDefaults();
    // okShowsAndHidesTheBars and loadAfterCrash change the grid's yes/no texts, so they are put
    // back to the text the tests start from.
    GridLayoutStore::setBoolTexts(QStringLiteral("Yes;        No"));
}

void TestOptForm::startAsAdministrator(bool pastYearToo)
{
    m_f = std::make_unique<StoreFixture>();
    // The past year 2025 is created, before the current one, only for tests that switch to it
    // through the year list.
    if (pastYearToo)
        QVERIFY(m_f->createYear(2025));
    QVERIFY(m_f->createYear());
    QVERIFY(addAdministrator(*m_f));
    QVERIFY(m_f->start());
    logIn(m_f->window());
    // Messages from starting and logging in are cleared, so each test counts only its own.
    MsgBox::clearShown();
}

void TestOptForm::openWindow()
{
    // The window is opened through the main window's action, the same path a user takes, so
    // whatever the action checks applies here too.
    m_f->window().actions()["OptAction"]->trigger();
    QVERIFY(form().isVisible());
}

void TestOptForm::controlsAndRanges()
{
    startAsAdministrator();
    openWindow();
    QCOMPARE(form().windowTitle(), QStringLiteral("Program Options"));

    // Object name and caption of each check box. Captions are compared exactly, spelling included.
    const QList<std::pair<const char *, const char *>> checks{
        {"ZakahChk", "Show Zakah"},
        {"BTUsChk", "Show Back To Us"},
        {"BFUsChk", "Show Back From Us"},
        {"IndChk", "Show Industr."},
        {"EngCodeChk", "Item Codes in English language"},
        {"EngSaleChk", "English Sales Name"},
        {"AutoSaveChk", "Auto save"},
        {"AutoSaveExitChk", "Auto save on exit"},
        {"FoodMenuChk", "Show Menu for Cutomer"},
        {"CashInCaptionChk", "Show Cash In Caption"},
        {"TopBarChk", "Show Top Bar"},
        {"BottomBarChk", "Show Bottom Bar"},
        {"NewCalcChk", "New Calculater"},
    };
    for (const auto &[name, caption] : checks) {
        QCheckBox *box = field<QCheckBox>(name);
        QVERIFY2(box, name);
        QCOMPARE(box->text(), QString::fromUtf8(caption));
    }
    // This caption is compared as Arabic text.
    QCOMPARE(field<QCheckBox>("MoreDebitDetailChk")->text(),
             QStringLiteral("أضف عبارة عليه /له إلى مدين/دائن"));
    QVERIFY(field<QCheckBox>("previewChk"));
    // The defaults.
    QVERIFY(field<QCheckBox>("ZakahChk")->isChecked());
    QVERIFY(!field<QCheckBox>("EngSaleChk")->isChecked());
    QVERIFY(field<QCheckBox>("AutoSaveExitChk")->isChecked());
    // The default backup time is a fixed time of day, compared to the second.
    QCOMPARE(field<QTimeEdit>("AutoSaveTimeEd")->time(), QTime(12, 52, 40));

    // Name, minimum, maximum and starting value of each spin box. For example, RowHSE runs from 10
    // to 40 and starts at 20.
    const QList<std::tuple<const char *, int, int, int>> spins{
        {"ConfPassSE", 1, 3, 3}, {"FrameWSE", 1, 5, 1}, {"RowHSE", 10, 40, 20}};
    for (const auto &[name, low, high, value] : spins) {
        QSpinBox *spin = field<QSpinBox>(name);
        QVERIFY2(spin, name);
        QCOMPARE(spin->minimum(), low);
        QCOMPARE(spin->maximum(), high);
        QCOMPARE(spin->value(), value);
    }

    // Only the first sale number may be edited, and only while logged in.
    QVERIFY(!field<QLineEdit>("FirstBillNo")->isReadOnly());
    // In the freshly created year the first sale number reads 1.
    QCOMPARE(field<QLineEdit>("FirstBillNo")->text(), QStringLiteral("1"));
    for (const char *name : {"FirstPriceListNo", "FirstToUsNo", "FirstFromUsNo", "FirstPayNo",
                             "FirstCreditNo", "FirstIndNo"})
        QVERIFY2(field<QLineEdit>(name)->isReadOnly(), name);
    // Logging out makes the first sale number read-only and hides the advanced panel; logging back
    // in shows the panel again.
    form().setLoggedIn(false);
    QVERIFY(field<QLineEdit>("FirstBillNo")->isReadOnly());
    QVERIFY(field<QWidget>("AdvancedPanel")->isHidden());
    form().setLoggedIn(true);
    QVERIFY(!field<QWidget>("AdvancedPanel")->isHidden());

    // The FTP password edit masks its text; the other edits only need to exist.
    QCOMPARE(field<QLineEdit>("ftpPEd")->echoMode(), QLineEdit::Password);
    for (const char *name : {"PrinterInvIDED", "PrinterDisplayNoED", "PrinterBarcodeNoED", "ftpEd",
                             "ftpUEd", "AutoSavePathEd"})
        QVERIFY2(field<QLineEdit>(name), name);

    // "Cheques" asks the main window for the cheque designer.
    QSignalSpy cheques(&form(), &TOptForm::chequesRequested);
    QVERIFY(field<QPushButton>("ChequeBtn")->isEnabled());
    QTest::mouseClick(field<QPushButton>("ChequeBtn"), Qt::LeftButton);
    // One click emits the request exactly once.
    QCOMPARE(cheques.size(), 1);
    // "Auto save" switches the daily backup and shows its settings.
    auto *autoSave = field<QCheckBox>("AutoSaveChk");
    // The test does not assume the starting state. One click inverts it and turns the tabs to the
    // backup page; a second click restores it.
    const bool wasOn = autoSave->isChecked();
    QTest::mouseClick(field<QPushButton>("AutoSaveBtn"), Qt::LeftButton);
    QCOMPARE(autoSave->isChecked(), !wasOn);
    QCOMPARE(field<QTabWidget>("OptTabs")->currentWidget(), field<QWidget>("BackupTab"));
    QTest::mouseClick(field<QPushButton>("AutoSaveBtn"), Qt::LeftButton);
    QCOMPARE(autoSave->isChecked(), wasOn);
    // The button's caption is compared exactly as it stands, spelling included.
    QCOMPARE(field<QPushButton>("MkNewYear")->text(), QStringLiteral("Build Nwe Year"));
    for (const char *name :
         {"ChangeDbBtn", "MaintainBtn", "DesignBtn", "MkNewYear", "OkBtn", "BackBtn"})
        QVERIFY2(field<QPushButton>(name)->isEnabled(), name);
}

void TestOptForm::onlyAdministratorsOpenIt()
{
    startAsAdministrator();
    TStoreForm &w = m_f->window();
    // The action is fetched once, so its visibility can be checked both before and after the
    // session changes.
    QAction *opt = w.actions()["OptAction"];
    QVERIFY(opt->isVisible());
    // PassOk with false and the name "clerk" leaves a session in which the options action is
    // hidden.
    w.sessionControl().PassOk(false, QStringLiteral("clerk"));
    QVERIFY(!opt->isVisible());
    // Triggering the hidden action anyway still opens nothing, so access is refused by more than
    // the menu.
    opt->trigger();
    QVERIFY(!form().isVisible());
}

void TestOptForm::okAppliesSavesAndTheOptionsComeBack()
{
    startAsAdministrator();
    openWindow();
    // One control of each kind is changed: check box, spin box, line edit and time edit.
    field<QCheckBox>("ZakahChk")->setChecked(false);
    field<QCheckBox>("EngSaleChk")->setChecked(true);
    field<QSpinBox>("RowHSE")->setValue(31);
    field<QLineEdit>("FirstBillNo")->setText(QStringLiteral("1200"));
    field<QLineEdit>("PrinterInvIDED")->setText(QStringLiteral("Counter printer"));
    field<QTimeEdit>("AutoSaveTimeEd")->setTime(QTime(23, 5, 0));
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);

    QVERIFY(!form().isVisible());
    // OK applies the values to the options at once. The time is kept as HH:mm:ss text, so 23:05
    // becomes "23:05:00".
    QVERIFY(!options().isOn(OptKey::Zakah));
    QVERIFY(options().isOn(OptKey::EngSale));
    QCOMPARE(options().number(OptKey::RowH), 31);
    QCOMPARE(options().firstNumber(OptKey::FirstBillNo), 1200);
    QCOMPARE(options().text(OptKey::AutoSaveTime), QStringLiteral("23:05:00"));
    // "OK" saves at once.
    QCOMPARE(get(*m_f, OptKey::Zakah), QStringLiteral("False"));
    QCOMPARE(get(*m_f, OptKey::FirstBillNo), QStringLiteral("1200"));

    // A full save, then a reset, then a load must give the same window. The reset ensures the
    // values shown come from the database and not from memory.
    QVERIFY(m_f->window().optionsControl().SaveOptions());
    QCOMPARE(get(*m_f, OptKey::Zakah), QStringLiteral("False"));
    options().resetToDefaults();
    QVERIFY(m_f->window().optionsControl().LoadOptions());
    openWindow();
    QVERIFY(!field<QCheckBox>("ZakahChk")->isChecked());
    QVERIFY(field<QCheckBox>("EngSaleChk")->isChecked());
    QCOMPARE(field<QSpinBox>("RowHSE")->value(), 31);
    QCOMPARE(field<QLineEdit>("FirstBillNo")->text(), QStringLiteral("1200"));
    QCOMPARE(field<QLineEdit>("PrinterInvIDED")->text(), QStringLiteral("Counter printer"));
    QCOMPARE(field<QTimeEdit>("AutoSaveTimeEd")->time(), QTime(23, 5, 0));
}

bool TestOptForm::loadAfterCrash()
{
    // A second data module opened on the same year's database plays the next start; the fixture's
    // own module and window are left untouched.
    TDataFormSQL next;
    if (!next.OpenDB(m_f->yearParams()))
        return false;
    // The in-memory options and the grid's yes/no texts are reset first, so every value compared
    // afterwards must have come from the database.
    options().resetToDefaults();
    GridLayoutStore::setBoolTexts(QStringLiteral("Yes;        No"));
    // Only the ok flag of the load result is used.
    const bool ok = options().LoadOptions(next).ok;
    // The second connection is closed before returning; the options it loaded stay in memory.
    next.CloseDB();
    return ok;
}

void TestOptForm::enterSavesAtOnceAndACrashKeepsIt_data()
{
    // the control, what the user gives it, the option and what the next
    // start reads from it
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("preview") << "previewChk"
                             << "True" << OptKey::Preview << "True";
    QTest::newRow("zakah off") << "ZakahChk"
                               << "False" << OptKey::Zakah << "False";
    QTest::newRow("password count") << "ConfPassSE"
                                    << "1" << OptKey::ConfPass << "1";
    QTest::newRow("row height") << "RowHSE"
                                << "33" << OptKey::RowH << "33";
    QTest::newRow("first bill") << "FirstBillNo"
                                << "5001" << OptKey::FirstBillNo << "5001";
    QTest::newRow("invoice printer") << "PrinterInvIDED"
                                     << "Counter" << OptKey::PrinterInv << "Counter";
    QTest::newRow("backup time") << "AutoSaveTimeEd"
                                 << "21:30:00" << OptKey::AutoSaveTime << "21:30:00";
    QTest::newRow("daily backups kept") << "AutoSaveKeepSE"
                                        << "12" << OptKey::AutoSaveKeep << "12";
    QTest::newRow("backup folder")
        << "AutoSavePathEd"
        << "/srv/shop-backups" << OptKey::AutoSavePath << "/srv/shop-backups";
    QTest::newRow("ftp password") << "ftpPEd"
                                  << "abcdefghij1234" << OptKey::FtpPassword << "abcdefghij1234";
    QTest::newRow("scale codes on") << "ScaleGs1Chk"
                                    << "True" << OptKey::ScaleGs1 << "True";
    QTest::newRow("scale prefixes") << "ScaleGs1PrefixED"
                                    << "21,22" << OptKey::ScaleGs1Prefix << "21,22";
    QTest::newRow("scale code digits") << "ScaleGs1CodeDigitsSE"
                                       << "6" << OptKey::ScaleGs1CodeDigits << "6";
    // For the combo box the value is an index, not a text: "1" selects the second entry.
    QTest::newRow("scale price") << "ScaleGs1KindCB"
                                 << "1" << OptKey::ScaleGs1Kind << "1";
    // Edits receive their text through key events, so Arabic text checks that non-Latin characters
    // survive typing, saving and loading.
    QTest::newRow("yes text") << "YesED" << QString::fromUtf8("نعم") << "OptForm.YesED.text"
                              << QString::fromUtf8("نعم");
    // A company header field, typed while company 1, the open one, is selected.
    QTest::newRow("company telephone") << "CompTelEnED"
                                       << "Tel: 04 555 1234"
                                       << "Company1.TelEn"
                                       << "Tel: 04 555 1234";
}

void TestOptForm::enterSavesAtOnceAndACrashKeepsIt()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    startAsAdministrator();
    openWindow();
    // The control is found by the name in the data row; a name that finds nothing fails the row.
    QWidget *w = form().findChild<QWidget *>(control);
    QVERIFY2(w, qPrintable(control));
    // The control's parent's parent is taken as its tab page and made current, so the keys below
    // reach a visible control. This holds only for controls placed one container below their tab
    // page.
    form()
        .findChild<QTabWidget *>(QStringLiteral("OptTabs"))
        ->setCurrentWidget(w->parentWidget()->parentWidget());
    // The value is applied by the control's type. A check box takes "True" as checked and anything
    // else as unchecked, a time edit parses HH:mm:ss, and spin and combo boxes take the value as a
    // number.
    if (auto *c = qobject_cast<QCheckBox *>(w)) {
        c->setChecked(value == u"True");
    } else if (auto *t = qobject_cast<QTimeEdit *>(w)) {
        t->setTime(QTime::fromString(value, QStringLiteral("HH:mm:ss")));
    } else if (auto *n = qobject_cast<QSpinBox *>(w)) {
        n->setValue(value.toInt());
    } else if (auto *b = qobject_cast<QComboBox *>(w)) {
        b->setCurrentIndex(value.toInt());
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // A line edit is cleared and then typed into key by key, so the form sees the same edits a
        // keyboard would make.
        e->clear();
        type(e, value);
    }
    // Enter in the control is "OK".
    QTest::keyClick(w, Qt::Key_Return);
    QVERIFY(!form().isVisible());
    QVERIFY2(MsgBox::shownTexts().isEmpty(), qPrintable(MsgBox::shownTexts().join(u'|')));

    // A crash now: no clean exit, the next start loads what is stored.
    QVERIFY(loadAfterCrash());
    // The FTP password is read back through secret(); every other key is read as plain text.
    const QString found =
        key == QLatin1String(OptKey::FtpPassword) ? options().secret(key) : options().text(key);
    QCOMPARE(found, stored);
}

void TestOptForm::outsideTheMainCompanysYearTheUserIsTold()
{
    startAsAdministrator(true);
    TStoreForm &w = m_f->window();
    // Choosing 2025 in the top bar's list and emitting activated by hand is what switches the
    // year; setCurrentIndex alone does not emit activated.
    QComboBox *years = w.topBar()->yearList();
    years->setCurrentIndex(years->findText(QStringLiteral("2025")));
    emit years->activated(years->currentIndex());
    QCOMPARE(appState().CurYear, 2025);
    // Messages shown by the year switch are cleared, so the count below covers only the options
    // window.
    MsgBox::clearShown();

    openWindow();
    field<QCheckBox>("previewChk")->setChecked(true);
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);
    // applied, not written into the past year, and said so
    QVERIFY(options().isOn(OptKey::Preview));
    // The past year has no stored value at all, and the current year does not hold "True" either,
    // so the setting lives only in memory.
    QCOMPARE(get(*m_f, OptKey::Preview, 2025), kMissing);
    QVERIFY(get(*m_f, OptKey::Preview, 2026) != QStringLiteral("True"));
    // Exactly one message, telling the user where settings are kept.
    QCOMPARE(MsgBox::shownTexts().size(), 1);
    QVERIFY(MsgBox::shownTexts().first().contains(
        QStringLiteral("only the current year of the main company")));
}

void TestOptForm::companyHeaderTextsGoIntoTheDesignOnASwitch()
{
    startAsAdministrator();
    ConnectionParams branch = m_f->yearParams();
    // A branch database is created, its name built from the prefix "DATABR" and the fixture's
    // year.
    branch.database = YearDatabases::databaseName(QStringLiteral("DATABR"), StoreFixture::kYear);
    QString error;
    QVERIFY2(YearDatabases::create(branch, &error), qPrintable(error));
    TStoreForm &w = m_f->window();
    const PrintDesign &design = InvoicePrinting::instance().design();
    const auto printed = [](const char *element) {
        const Print::ReportElement *e =
            InvoicePrinting::instance().layouts().TPrintForm.find(QString::fromLatin1(element));
        return e ? e->text : QStringLiteral("<none>");
    };

    // The branch's texts, typed in the options window.
    openWindow();
    QComboBox *company = field<QComboBox>("CompanyCB");
    // The company list has five entries and starts on the open company, whose item data is 1.
    // Entries are chosen by their data, the company number, not by their text.
    QCOMPARE(company->count(), 5);
    QCOMPARE(company->currentData().toInt(), 1); // the open company first
    // Company 2 is selected before typing, so the edits take that company's texts.
    company->setCurrentIndex(company->findData(2));
    const QList<std::pair<const char *, QString>> typed{
        {"CompNameArED", QString::fromUtf8("فرع المدينة")}, {"CompNameEnED", "City Branch"},
        {"CompPostBoxArED", QString::fromUtf8("ص.ب 77")},   {"CompPostBoxEnED", "P.O. Box 77"},
        {"CompTelArED", QString::fromUtf8("هاتف 555")},     {"CompTelEnED", "Tel 555"},
        {"CompFaxArED", QString::fromUtf8("جوال 050")},     {"CompFaxEnED", "Mobile 050"},
    };
    for (const auto &[name, text] : typed) {
        field<QLineEdit>(name)->clear();
        type(field<QLineEdit>(name), text);
    }
    // Another company and back keeps what was typed.
    company->setCurrentIndex(company->findData(3));
    QCOMPARE(field<QLineEdit>("CompNameEnED")->text(), QStringLiteral("Transport"));
    company->setCurrentIndex(company->findData(2));
    QCOMPARE(field<QLineEdit>("CompNameEnED")->text(), QStringLiteral("City Branch"));
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);
    // OK stores each company's texts under keys of the form CompanyN.Field.
    QCOMPARE(get(*m_f, "Company2.NameEn"), QStringLiteral("City Branch"));
    QCOMPARE(get(*m_f, "Company2.FaxAr"), QString::fromUtf8("جوال 050"));
    // another company's texts leave the open company's design alone
    QVERIFY(design.text(QStringLiteral("ed5.text")) != QStringLiteral("City Branch"));

    // Ctrl+2 writes them into the design and the invoice layout.
    w.actions()["BranchAction"]->trigger();
    QCOMPARE(w.yearControl().currentCompany(), 2);
    // ed5 and ed51 take the English and Arabic name. ed1, ed2 and ed3 take the English telephone,
    // fax and post box; edA1, edA2 and edA3 take the Arabic ones.
    QCOMPARE(design.text(QStringLiteral("ed5.text")), QStringLiteral("City Branch"));
    QCOMPARE(design.text(QStringLiteral("ed51.text")), QString::fromUtf8("فرع المدينة"));
    QCOMPARE(design.text(QStringLiteral("ed1.text")), QStringLiteral("Tel 555"));
    QCOMPARE(design.text(QStringLiteral("ed2.text")), QStringLiteral("Mobile 050"));
    QCOMPARE(design.text(QStringLiteral("ed3.text")), QStringLiteral("P.O. Box 77"));
    QCOMPARE(design.text(QStringLiteral("edA1.text")), QString::fromUtf8("هاتف 555"));
    QCOMPARE(design.text(QStringLiteral("edA2.text")), QString::fromUtf8("جوال 050"));
    QCOMPARE(design.text(QStringLiteral("edA3.text")), QString::fromUtf8("ص.ب 77"));
    // The invoice layout's name elements follow the same switch.
    QCOMPARE(printed("EnCompNamePrint"), QStringLiteral("City Branch"));
    QCOMPARE(printed("ArCompNamePrint"), QString::fromUtf8("فرع المدينة"));

    // Back to the main company: its own texts again, edited in the window
    // for the open company go into the design at once.
    w.actions()["MainAction"]->trigger();
    QCOMPARE(w.yearControl().currentCompany(), 1);
    // Switching back restores the main company's own name.
    QCOMPARE(design.text(QStringLiteral("ed5.text")), QStringLiteral("Main Company"));
    openWindow();
    // The company list shows company 1 again, the open company.
    QCOMPARE(company->currentData().toInt(), 1);
    field<QLineEdit>("CompNameEnED")->clear();
    type(field<QLineEdit>("CompNameEnED"), QStringLiteral("Corner Shop"));
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);
    // With company 1 open, OK writes the new name at once into the design, the invoice layout and
    // the stored key DesForm.ed5.text.
    QCOMPARE(design.text(QStringLiteral("ed5.text")), QStringLiteral("Corner Shop"));
    QCOMPARE(printed("EnCompNamePrint"), QStringLiteral("Corner Shop"));
    QCOMPARE(get(*m_f, "DesForm.ed5.text"), QStringLiteral("Corner Shop"));

    // A crash now: the next start has every company's texts.
    QVERIFY(loadAfterCrash());
    // Companies::header gives back what the load brought, for the open company and for the branch
    // alike.
    QCOMPARE(Companies::header(1).nameEn, QStringLiteral("Corner Shop"));
    QCOMPARE(Companies::header(2).telAr, QString::fromUtf8("هاتف 555"));
    QCOMPARE(Companies::header(2).postBoxEn, QStringLiteral("P.O. Box 77"));
    QVERIFY(MsgBox::shownTexts().isEmpty());
}

void TestOptForm::fitsTheScreenCentredOnTheMainWindow()
{
    startAsAdministrator();
    TStoreForm &w = m_f->window();
    // The screen's free area, without task bars.
    const QRect room = w.screen()->availableGeometry();
    // the main window's middle at the screen's middle, left of it and up
    QRect main = w.frameGeometry();
    // The main window is placed 30 pixels left of and 20 pixels above the screen's centre.
    // Centring on the screen and centring on the main window then give different places.
    main.moveCenter(room.center() - QPoint(30, 20));
    w.move(main.topLeft());
    openWindow();
    // room for the title bar and a task bar on a 1366x768 screen
    QVERIFY2(form().frameGeometry().height() <= 768 - 80,
             qPrintable(QString::number(form().height())));
    QVERIFY(form().width() <= 1366);
    // The form lies wholly within the free area and covers the main window's centre.
    QVERIFY(room.contains(form().frameGeometry()));
    QVERIFY(form().frameGeometry().contains(w.frameGeometry().center()));
    // The horizontal centres may differ by at most 2 pixels. On failure both frames are printed as
    // x,y widthxheight.
    QVERIFY2(qAbs(form().frameGeometry().center().x() - w.frameGeometry().center().x()) <= 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6 %7x%8")
                            .arg(form().frameGeometry().x())
                            .arg(form().frameGeometry().y())
                            .arg(form().frameGeometry().width())
                            .arg(form().frameGeometry().height())
                            .arg(w.frameGeometry().x())
                            .arg(w.frameGeometry().y())
                            .arg(w.frameGeometry().width())
                            .arg(w.frameGeometry().height())));
    // its buttons are within the window
    for (const char *name : {"OkBtn", "BackBtn"}) {
        QPushButton *button = field<QPushButton>(name);
        QVERIFY2(button->isVisible(), name);
        // Each button's top-left corner is mapped into the form's coordinates, so its rectangle
        // can be tested against the form's own rectangle.
        const QRect inForm(button->mapTo(&form(), QPoint()), button->size());
        QVERIFY2(form().rect().contains(inForm), name);
    }
}

void TestOptForm::backForgetsTheChanges()
{
    startAsAdministrator();
    openWindow();
    field<QCheckBox>("ZakahChk")->setChecked(false);
    // Back closes without applying. The option keeps its default, and the reopened window shows it
    // again.
    QTest::mouseClick(field<QPushButton>("BackBtn"), Qt::LeftButton);
    QVERIFY(!form().isVisible());
    QVERIFY(options().isOn(OptKey::Zakah));
    openWindow();
    QVERIFY(field<QCheckBox>("ZakahChk")->isChecked());
}

void TestOptForm::aLongFtpPasswordRoundTrip()
{
    startAsAdministrator();
    openWindow();
    const QString password = QStringLiteral("abcdefghij1234"); // 14 characters
    field<QLineEdit>("ftpPEd")->setText(password);
    field<QLineEdit>("ftpUEd")->setText(QStringLiteral("backup"));
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);
    // An explicit full save after OK, so the stored rows checked below are the ones a save writes.
    QVERIFY(m_f->window().optionsControl().SaveOptions());

    // The stored password text is not the password itself. Its companion key, text0, holds the
    // last four characters ("1234" of "abcdefghij1234"), while the user name's text0 is empty.
    QCOMPARE(get(*m_f, "OptForm.ftpPEd.text").size(), 808);
    QCOMPARE(get(*m_f, "OptForm.ftpPEd.text0"), QStringLiteral("1234"));
    QCOMPARE(get(*m_f, "OptForm.ftpUEd.text0"), QString());

    options().resetToDefaults();
    // Loading after the reset must give back the whole password and the user name.
    QVERIFY(m_f->window().optionsControl().LoadOptions());
    openWindow();
    QCOMPARE(field<QLineEdit>("ftpPEd")->text(), password);
    QCOMPARE(field<QLineEdit>("ftpUEd")->text(), QStringLiteral("backup"));
}

void TestOptForm::customerDisplaySettings()
{
    startAsAdministrator();
    openWindow();
    QLineEdit *printer = field<QLineEdit>("PrinterDisplayNoED");
    // The name comes from the chooser, "Delete" or "Memo Display", never typed.
    QVERIFY(printer->isReadOnly());
    // The chooser returns the queued printer name.
    PickDialogs::queuePrinter(QStringLiteral("Pole 1"));
    QTest::mouseClick(field<QPushButton>("ChangeDisplayBtn"), Qt::LeftButton);
    QCOMPARE(printer->text(), QStringLiteral("Pole 1"));
    PickDialogs::queuePrinter(std::nullopt); // cancelled: the name stays
    QTest::mouseClick(field<QPushButton>("ChangeDisplayBtn"), Qt::LeftButton);
    QCOMPARE(printer->text(), QStringLiteral("Pole 1"));
    // Delete empties the name; Memo Display puts in the fixed name "DisplayMemo".
    QTest::mouseClick(field<QPushButton>("DeleteDisplayBtn"), Qt::LeftButton);
    QCOMPARE(printer->text(), QString());
    QTest::mouseClick(field<QPushButton>("MemoDisplayBtn"), Qt::LeftButton);
    QCOMPARE(printer->text(), QStringLiteral("DisplayMemo"));

    QCOMPARE(field<QSpinBox>("DisplayLinesSE")->minimum(), 1);
    QCOMPARE(field<QSpinBox>("DisplayLinesSE")->maximum(), 4);
    // The defaults are 2 lines of 20 characters, and the screen edit shows how many screens the
    // application sees.
    QCOMPARE(field<QSpinBox>("DisplayLinesSE")->value(), 2);
    QCOMPARE(field<QSpinBox>("DisplayCharsSE")->value(), 20);
    QCOMPARE(field<QLineEdit>("DisplayeEd")->text(),
             QString::number(QGuiApplication::screens().size()));
    field<QSpinBox>("DisplayLinesSE")->setValue(3);
    field<QSpinBox>("DisplayCharsSE")->setValue(16);
    // The port is chosen by its text and the baud rate by its item data, 19200.
    field<QComboBox>("PoleDisplayPortCB")->setCurrentText(QStringLiteral("ttyUSB7"));
    QComboBox *baud = field<QComboBox>("PoleDisplayBaudCB");
    baud->setCurrentIndex(baud->findData(19200));
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);

    // The printer name is stored under the control's key with ".text"; the display settings are
    // stored under the DisplayKeys names.
    QCOMPARE(options().text(QStringLiteral("PrinterDisplayNoED.text")),
             QStringLiteral("DisplayMemo"));
    QCOMPARE(options().number(QString::fromLatin1(DisplayKeys::Lines)), 3);
    QCOMPARE(options().number(QString::fromLatin1(DisplayKeys::Chars)), 16);
    QCOMPARE(options().text(QString::fromLatin1(DisplayKeys::SerialPort)),
             QStringLiteral("ttyUSB7"));
    QCOMPARE(options().number(QString::fromLatin1(DisplayKeys::SerialBaud)), 19200);
    // The sale screen's display follows at once.
    auto *display = m_f->window().findChild<CustomerDisplay *>(QStringLiteral("CustomerDisplay"));
    QVERIFY(display);
    QCOMPARE(display->config().lines, 3);
    QCOMPARE(display->config().chars, 16);
    QCOMPARE(display->config().serialPort, QStringLiteral("ttyUSB7"));
    QVERIFY(display->memoActive());

    // Saved with the options and back after loading them.
    QVERIFY(m_f->window().optionsControl().SaveOptions());
    options().resetToDefaults();
    QVERIFY(m_f->window().optionsControl().LoadOptions());
    openWindow();
    QCOMPARE(field<QSpinBox>("DisplayLinesSE")->value(), 3);
    QCOMPARE(field<QSpinBox>("DisplayCharsSE")->value(), 16);
    QCOMPARE(field<QComboBox>("PoleDisplayPortCB")->currentText(), QStringLiteral("ttyUSB7"));
    QCOMPARE(field<QComboBox>("PoleDisplayBaudCB")->currentData().toInt(), 19200);
}

void TestOptForm::okShowsAndHidesTheBars()
{
    startAsAdministrator();
    TStoreForm &w = m_f->window();
    QVERIFY(!w.topBar()->isHidden());
    QVERIFY(!w.statusBar()->isHidden());
    // The spy counts optionsApplied on the main window: one OK, one signal.
    QSignalSpy applied(&w, &TStoreForm::optionsApplied);
    openWindow();
    field<QCheckBox>("TopBarChk")->setChecked(false);
    field<QCheckBox>("BottomBarChk")->setChecked(false);
    // Arabic yes/no texts are set directly, not typed.
    field<QLineEdit>("YesED")->setText(QStringLiteral("نعم"));
    field<QLineEdit>("NoED")->setText(QStringLiteral("لا"));
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);
    QVERIFY(w.topBar()->isHidden());
    QVERIFY(w.statusBar()->isHidden());
    // The grid's yes/no texts become the two edits joined by a semicolon.
    QCOMPARE(GridLayoutStore::boolTexts(), QStringLiteral("نعم;لا"));
    QCOMPARE(applied.count(), 1);

    // A second OK with the top bar checked shows the bar again.
    openWindow();
    field<QCheckBox>("TopBarChk")->setChecked(true);
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);
    QVERIFY(!w.topBar()->isHidden());
}

void TestOptForm::firstSaleNumberOfAPastYearIsRefused()
{
    startAsAdministrator(true);
    TStoreForm &w = m_f->window();
    QComboBox *years = w.topBar()->yearList();
    years->setCurrentIndex(years->findText(QStringLiteral("2025")));
    emit years->activated(years->currentIndex());
    QCOMPARE(appState().CurYear, 2025);
    MsgBox::clearShown();

    openWindow();
    // Two changes at once: a first sale number, which is data of the year, and Zakah, a program
    // setting.
    field<QLineEdit>("FirstBillNo")->setText(QStringLiteral("900"));
    field<QCheckBox>("ZakahChk")->setChecked(false);
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);
    // The first message refuses the change to the year's data.
    QCOMPARE(MsgBox::shownTexts().value(0),
             QStringLiteral("You can change only the current year data!!!"));
    // and the settings are kept only in the main company's current year
    QCOMPARE(MsgBox::shownTexts().size(), 2);
    // The refused number keeps its value of 1, while the Zakah change is still applied.
    QCOMPARE(options().text(OptKey::FirstBillNo), QStringLiteral("1"));
    // The settings of the program are not data of the year.
    QVERIFY(!options().isOn(OptKey::Zakah));
}

void TestOptForm::changeDatabaseOpensTheSettings()
{
    startAsAdministrator();
    openWindow();
    QTest::mouseClick(field<QPushButton>("ChangeDbBtn"), Qt::LeftButton);
    QVERIFY(m_f->window().dbOptionsForm()->isVisible());
}

void TestOptForm::dataMaintenanceKeepsTheOptionsAndRestarts()
{
    startAsAdministrator();
    // A value stored under a key that no control of the options window uses must survive
    // maintenance.
    QVERIFY(set(*m_f, "SomeWindow.SomeControl.text", "kept"));
    openWindow();
    // IndChk is turned off and saved with OK before maintenance; afterwards it is checked as
    // "False".
    field<QCheckBox>("IndChk")->setChecked(false);
    QTest::mouseClick(field<QPushButton>("OkBtn"), Qt::LeftButton);
    openWindow();
    QTest::mouseClick(field<QPushButton>("MaintainBtn"), Qt::LeftButton);

    // Maintenance asks the fixture for exactly one new launch and marks the application as
    // restarting, without showing any message.
    QCOMPARE(m_f->launches.size(), 1);
    QVERIFY(appState().Restarting);
    QVERIFY(MsgBox::shownTexts().isEmpty());
    QCOMPARE(get(*m_f, "SomeWindow.SomeControl.text"), QStringLiteral("kept"));
    QCOMPARE(get(*m_f, OptKey::Ind), QStringLiteral("False"));
}

QTEST_MAIN(TestOptForm)
#include "tst_optform.moc"
