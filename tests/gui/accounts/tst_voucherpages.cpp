/*
 * Drives the payment and receipt voucher pages, the names page and the documents page through
 * their widgets against a scratch year database, once per database engine. Fixture builds the
 * year, adds two address-book accounts and creates a VoucherPage. Vouchers are saved straight
 * through Vouchers, so the page sees them only after enterPage is called again. FakeSession stands
 * in for password prompts, caption refreshes and voucher requests, and ReportPrinting's printer
 * hook and FileDialogs' queued answers decide what printing does. squeeze flattens pdftotext
 * output so printed wording can be matched without regard to layout or direction marks.
 */
#include "FakeSession.h"
#include "TestDb.h"

#include "../documents/DocsFixture.h"

#include "core/accounts/AddressBook.h"
#include "core/accounts/AmountInWords.h"
#include "core/accounts/Currency.h"
#include "core/accounts/CurrencyOptions.h"
#include "core/accounts/Vouchers.h"
#include "core/shell/AppState.h"
#include "core/shell/Clock.h"
#include "core/shell/Options.h"
#include "gui/accounts/NamesPage.h"
#include "gui/accounts/TNewPayForm.h"
#include "gui/accounts/VoucherPage.h"
#include "gui/print/ReportPrinting.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"
#include "print/PrintOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The payment and receipt pages: Delete only on the highest number after
// every move and the number reused after it, the search panel, the printed
// flag that follows the print's outcome, the printed voucher, and the
// shortcuts of the documents page and the address book.
class TstVoucherPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QARVEL_MSGBOX_AUTOANSWER", "1"); }
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        Clock::setNow(QDateTime(QDate(2026, 12, 10), QTime(9, 30)));
        appState().refreshToday();
        // CurYear follows the clock's year, so vouchers dated 05/12/2026 belong to the open year.
        appState().CurYear = appState().ThisYear;
        appState().IsArabic = false;
        // Tests switch on Preview and save a currency preset, so options go back to defaults
        // before each test.
        options().resetToDefaults();
        MsgBox::clearQueues();
        MsgBox::clearShown();
        FileDialogs::clearQueues();
        ReportPrinting::setPrinterHook({});
    }
    void cleanup()
    {
        ReportPrinting::setPrinterHook({});
        Clock::reset();
    }

    void deleteOnlyTheLastAndReuseItsNumber();
    void searchPanelRebuildsTheList_data();
    void searchPanelRebuildsTheList();
    void printedOnlyWhenSentOrPreviewed();
    void printedVoucherReads();
    void addressBookShortcuts();
    void documentShortcuts();
    void addressBookShortcutOpensTheWindow();

private:
    // Members are destroyed in reverse order: the page goes first, then the session, then the
    // year. The page therefore never outlives the database and session it was built on.
    struct Fixture
    {
        explicit Fixture(DbEngine engine)
            : year(engine)
        { }
        ScratchYear year;
        FakeSession session;
        int rent = 0, ali = 0;
        std::unique_ptr<VoucherPage> page;

        // The accounts are saved before the page is created, so the page is built against a book
        // that already holds them. A failed year setup returns false before anything else runs.
        bool start(Vouchers::Kind kind)
        {
            if (!year.ok())
                return false;
            AddressBook book(year.data());
            rent = book.save(AccountRow{0, QStringLiteral("Rent Office")}).id;
            ali = book.save(AccountRow{0, QStringLiteral("Ali Hassan")}).id;
            page = std::make_unique<VoucherPage>(year.data(), session, kind);
            page->show();
            return rent > 0 && ali > 0;
        }
        // The voucher is saved through Vouchers, not through the page, and every one is dated
        // 05/12/2026 11:00. The number returned is the one the store gave it.
        int add(int account, const char *amount, const QString &about, bool debit)
        {
            VoucherEntry e{
                0,     account, QString::fromLatin1(amount), QStringLiteral("05/12/2026 11:00:00"),
                about, debit};
            return Vouchers(year.data(), page->kind()).save(e).number;
        }
        template<class T>
        T *child(const char *name) const
        {
            T *c = page->findChild<T *>(QString::fromLatin1(name));
            if (!c)
                qWarning("missing %s", name);
            return c;
        }
        QPushButton *button(const char *name) const { return child<QPushButton>(name); }
        // Reads the printed flag back from the database, so it shows what the page stored rather
        // than what it displays.
        bool printed(int number)
        {
            VoucherRow row;
            Vouchers(year.data(), page->kind()).voucher(number, &row);
            return row.printed;
        }
    };
};

// pdftotext output with Arabic presentation forms folded to their letters,
// blanks, direction marks and the vowel marks (extracted apart from their
// letters) removed.
static QString squeeze(const QString &text)
{
    QString out;
    // NFKC folds Arabic presentation forms back to their base letters. Spaces, non-spacing marks
    // and the bidi controls in the three ranges (LRM/RLM, embeddings and overrides, isolates) are
    // then dropped, so "Ali Hassan" becomes "AliHassan".
    for (QChar c : text.normalized(QString::NormalizationForm_KC)) {
        const ushort u = c.unicode();
        if (c.isSpace() || c.category() == QChar::Mark_NonSpacing || (u >= 0x200E && u <= 0x200F)
            || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            continue;
        out += c;
    }
    return out;
}

void TstVoucherPages::deleteOnlyTheLastAndReuseItsNumber()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY(f.start(Vouchers::Kind::Payment));
    f.page->enterPage();
    // An empty list: only New.
    QVERIFY(f.button("NewPayBtn")->isEnabled());
    for (const char *off :
         {"EditPayBtn", "DelPayBtn", "PrintOnePayBtn", "PrintTablePayBtn", "ToExcelPayBtn"})
        QVERIFY2(!f.button(off)->isEnabled(), off);

    // Odd i goes to Rent Office and even i to Ali Hassan, numbered 1 to 8, so voucher 8 is Ali
    // Hassan's, as the delete question shows.
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(f.add(i % 2 ? f.rent : f.ali, "10", QString(), false), i);
    // enterPage is called again because the vouchers were written behind the page's back.
    f.page->enterPage();
    QCOMPARE(f.page->currentNumber(), 8); // the list opens on its last voucher
    QVERIFY(f.button("DelPayBtn")->isEnabled());
    QTest::mouseClick(f.child<QToolButton>("PayNavPrior"), Qt::LeftButton);
    QCOMPARE(f.child<QLineEdit>("P1NoEd")->text(), QStringLiteral("7"));
    QVERIFY(!f.button("DelPayBtn")->isEnabled());
    QVERIFY(f.button("EditPayBtn")->isEnabled());
    QTest::mouseClick(f.child<QToolButton>("PayNavFirst"), Qt::LeftButton);
    QCOMPARE(f.page->currentNumber(), 1);
    QVERIFY(!f.button("DelPayBtn")->isEnabled());
    QTest::mouseClick(f.child<QToolButton>("PayNavLast"), Qt::LeftButton);
    QVERIFY(f.button("DelPayBtn")->isEnabled());

    // No keeps it; Yes with a refused password keeps it too.
    const QString question =
        QStringLiteral("Are You Sure that You want to delete the Payment Voucher: \n8\nAli Hassan");
    // The first Yes/No question receives No. The second attempt answers Yes but the password is
    // refused, and both leave voucher 8 in place.
    MsgBox::queueAnswer(QMessageBox::No);
    QTest::mouseClick(f.button("DelPayBtn"), Qt::LeftButton);
    QCOMPARE(MsgBox::shownTexts().last(), question);
    f.session.passwordOk = false;
    MsgBox::queueAnswer(QMessageBox::Yes);
    QTest::mouseClick(f.button("DelPayBtn"), Qt::LeftButton);
    QCOMPARE(f.session.passwordPrompts.last(), question);
    QCOMPARE(Vouchers(f.year.data(), Vouchers::Kind::Payment).lastNumber(), 8);

    f.session.passwordOk = true;
    MsgBox::queueAnswer(QMessageBox::Yes);
    // After the delete, 7 is the highest number, so the page lands on it with Delete enabled
    // again. The cash caption is refreshed once, for this delete only.
    QTest::mouseClick(f.button("DelPayBtn"), Qt::LeftButton);
    QCOMPARE(Vouchers(f.year.data(), Vouchers::Kind::Payment).lastNumber(), 7);
    QCOMPARE(f.page->currentNumber(), 7);
    QVERIFY(f.button("DelPayBtn")->isEnabled());
    QCOMPARE(f.session.cashCaptionRefreshes, 1);

    // The next voucher takes number 8 again.
    QTest::mouseClick(f.button("NewPayBtn"), Qt::LeftButton);
    auto *names = f.page->entryForm()->findChild<QComboBox *>(QStringLiteral("NameCB"));
    // The account is picked by its id in the combo's data, not by its text.
    names->setCurrentIndex(names->findData(f.rent));
    QTest::keyClicks(f.page->entryForm()->findChild<QLineEdit *>(QStringLiteral("AmountED")),
                     QStringLiteral("9"));
    // Return in the amount field saves the voucher and hides the form; the new voucher takes 8
    // because the last number is now 7.
    QTest::keyClick(f.page->entryForm()->findChild<QLineEdit *>(QStringLiteral("AmountED")),
                    Qt::Key_Return);
    QVERIFY(!f.page->entryForm()->isVisible());
    QCOMPARE(f.page->currentNumber(), 8);
    QCOMPARE(f.child<QLineEdit>("P1NameEd")->text(), QStringLiteral("Rent Office"));
}

void TstVoucherPages::searchPanelRebuildsTheList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QList<int>>("numbers");
    // k selects the kind, 0 for payment and 1 for receipt, and the row names carry the matching
    // prefix.
    for (int k = 0; k < 2; ++k) {
        const QByteArray p = k ? "receipt " : "payment ";
        QTest::newRow(p + "all") << k << "All" << QString() << false << QList<int>{1, 2, 3, 4};
        QTest::newRow(p + "affects")
            << k << "Effect on debits" << QString() << false << QList<int>{1, 3};
        QTest::newRow(p + "does not affect")
            << k << "Do not effect on debits" << QString() << false << QList<int>{2, 4};
        // "rent" matches voucher 1 through the name Rent Office, and vouchers 2 and 3 through
        // their About text.
        QTest::newRow(p + "contains rent")
            << k << "All" << QStringLiteral("rent") << false << QList<int>{1, 2, 3};
        // With Exact ticked only voucher 3 is kept: its About is "rent" itself, and the match
        // ignores letter case.
        QTest::newRow(p + "exactly rent")
            << k << "All" << QStringLiteral("RENT") << true << QList<int>{3};
        QTest::newRow(p + "rent not affecting")
            << k << "Do not effect on debits" << QStringLiteral("rent") << false << QList<int>{2};
    }
}

void TstVoucherPages::searchPanelRebuildsTheList()
{
    QFETCH(int, kind);
    QFETCH(QString, filter);
    QFETCH(QString, text);
    QFETCH(bool, exact);
    QFETCH(QList<int>, numbers);
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY(f.start(kind ? Vouchers::Kind::Receipt : Vouchers::Kind::Payment));
    // Vouchers 1 and 3 affect debits (true) and 2 and 4 do not. The expected lists in the data
    // rows are built from these four.
    f.add(f.rent, "100", QStringLiteral("December"), true);        // name contains rent
    f.add(f.ali, "50", QStringLiteral("current rent due"), false); // About contains rent
    f.add(f.ali, "30", QStringLiteral("rent"), true);              // About is rent
    f.add(f.ali, "20", QStringLiteral("tea"), false);
    f.page->enterPage();
    const char *k = kind ? "Crd" : "Pay";
    // Widget names are built from "Pay" or "Crd", so one test body serves both pages.
    auto *group = f.child<QWidget>(qPrintable(QStringLiteral("All%1RG").arg(k)));
    for (QRadioButton *b : group->findChildren<QRadioButton *>())
        if (b->text() == filter)
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    if (exact)
        QTest::mouseClick(f.child<QCheckBox>(qPrintable(QStringLiteral("Exact%1CHK").arg(k))),
                          Qt::LeftButton, {}, QPoint(4, 4));
    // With empty text keyClicks types nothing, and the list is left to the filter and the Exact
    // box.
    QTest::keyClicks(f.child<QLineEdit>(qPrintable(QStringLiteral("%1FindED").arg(k))), text);

    QTableView *grid = f.page->grid();
    QCOMPARE(grid->objectName(), QStringLiteral("All%1Grd").arg(k));
    QList<int> shown;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        shown << grid->model()->index(r, 0).data().toInt();
    QCOMPARE(shown, numbers);
    // The list keeps its last row current.
    QCOMPARE(f.page->currentNumber(), numbers.last());

    // The detail tab shows the whole list again.
    auto *tabs = f.child<QTabWidget>(kind ? "CrdPC" : "PayPC");
    // Index 1 is the detail tab. Switching to it brings back all four rows and keeps the same
    // current voucher.
    tabs->setCurrentIndex(1);
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(f.page->currentNumber(), numbers.last());
}

void TstVoucherPages::printedOnlyWhenSentOrPreviewed()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY(f.start(Vouchers::Kind::Receipt));
    f.add(f.rent, "10", QString(), false);
    f.add(f.ali, "20", QString(), false);
    f.page->enterPage();
    QTemporaryDir dir;
    int printers = 0;
    // Each printer the page sets up is counted and redirected to its own PDF, v1.pdf, v2.pdf and
    // so on, in the temporary directory.
    ReportPrinting::setPrinterHook([&](QPrinter &printer, bool) {
        ++printers;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("v%1.pdf").arg(printers)));
    });

    // The print dialog cancelled: not printed.
    FileDialogs::queuePrintAnswer(false);
    QTest::mouseClick(f.button("PrintOneCrdBtn"), Qt::LeftButton);
    QCOMPARE(printers, 1);
    QVERIFY(!f.printed(2));

    // Printed: marked.
    FileDialogs::queuePrintAnswer(true);
    QTest::mouseClick(f.button("PrintOneCrdBtn"), Qt::LeftButton);
    // The second printer wrote v2.pdf. Only voucher 2, the current and last one, is marked as
    // printed.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("v2.pdf"))).size() > 0);
    QVERIFY(f.printed(2));
    QVERIFY(!f.printed(1));
    QCOMPARE(f.page->currentNumber(), 2);
    QCOMPARE(ReportPrinting::lastReport().title, QString::fromUtf8("Credit قبض 2"));

    // Previewed: marked too.
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    QTest::mouseClick(f.child<QToolButton>("CrdNavFirst"), Qt::LeftButton);
    // With Preview on, PrintOneBtnClick reports Previewed, and a preview marks voucher 1 just as a
    // real print does.
    QCOMPARE(f.page->PrintOneBtnClick(), ReportPrinting::Outcome::Previewed);
    QVERIFY(f.printed(1));
}

void TstVoucherPages::printedVoucherReads()
{
    QARVEL_FETCH_ENGINE(engine);
    Fixture f(engine);
    QVERIFY(f.start(Vouchers::Kind::Payment));
    // The UAE preset is saved before the voucher, so the amount in words is written in that
    // currency.
    CurrencyOptions::save(Currency::presetUAE());
    f.add(f.ali, "1234.50", QString::fromUtf8("إيجار المحل"), true);
    f.page->enterPage();
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    // The hook does nothing, so the preview has no output and only lastReport is checked.
    ReportPrinting::setPrinterHook([](QPrinter &, bool) {});
    QCOMPARE(f.page->PrintOneBtnClick(), ReportPrinting::Outcome::Previewed);
    const Print::Report &report = ReportPrinting::lastReport();
    QCOMPARE(report.title, QString::fromUtf8("Pay صرف 1"));
    // Arabic text is aligned to the right, a Latin name to the left.
    QVERIFY(report.find(QStringLiteral("VoucherAbout"))->alignment & Qt::AlignRight);
    QVERIFY(report.find(QStringLiteral("VoucherName"))->alignment & Qt::AlignLeft);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("voucher.pdf"));
    QVERIFY(PrintOutput::writePdf(report, pdf));
    QProcess p;
    // pdftotext writes the layout-kept text to stdout ("-"); the wait allows up to 60 seconds.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QString squeezed = squeeze(text);
    QVERIFY2(text.contains(QStringLiteral("Payment Voucher")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Ali Hassan")));
    QVERIFY(text.contains(QStringLiteral("1,234.50")));
    QVERIFY(text.contains(QStringLiteral("Authorised Signatory")));
    // Squeezing removes spaces, so the English words in the expected text are written run
    // together.
    QVERIFY2(
        squeezed.contains(QStringLiteral("OnlyOneThousand,TwoHundredandThirtyFourDhsAndFiftyFils")),
        qPrintable(text));
    const QString arabicWords = AmountInWords(1234.5, Currency::presetUAE()).Arabic;
    QVERIFY(arabicWords.startsWith(QString::fromUtf8("فقط")));
    // Both sides are squeezed, so the Arabic words match however pdftotext ordered or shaped them.
    QVERIFY2(squeezed.contains(squeeze(arabicWords)), qPrintable(text));
    QVERIFY2(squeezed.contains(QStringLiteral("No.1")), qPrintable(text));
}

void TstVoucherPages::addressBookShortcuts()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    const int id = AddressBook(year.data()).save(AccountRow{0, QStringLiteral("Omar")}).id;
    NamesPage page(year.data());
    page.show();
    page.enterPage();
    // The spy records the kind, the account id and the About text of each voucherRequested signal.
    QSignalSpy spy(&page, &NamesPage::voucherRequested);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("NamePayBtn")), Qt::LeftButton);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("NameCrdBtn")), Qt::LeftButton);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).value<Vouchers::Kind>(), Vouchers::Kind::Payment);
    QCOMPARE(spy.at(0).at(1).toInt(), id);
    QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("From Name"));
    QCOMPARE(spy.at(1).at(0).value<Vouchers::Kind>(), Vouchers::Kind::Receipt);
    // The receipt button sends "From Names" where the payment button sends "From Name"; the test
    // checks the texts exactly as they are.
    QCOMPARE(spy.at(1).at(2).toString(), QStringLiteral("From Names"));
}

void TstVoucherPages::documentShortcuts()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    // The documents page is switched to sales before the invoices are made.
    d.page->PurSale(int(DocKind::Sale));
    // A document of a cash-only account: no vouchers.
    d.newDocument(d.walkIn);
    QVERIFY(!d.button("InvPayBtn")->isEnabled());
    QVERIFY(!d.button("InvCrdBtn")->isEnabled());

    const int inv = d.newDocument(d.customer);
    QVERIFY(d.button("InvPayBtn")->isEnabled());
    QVERIFY(d.button("InvCrdBtn")->isEnabled());
    QCOMPARE(d.button("InvCrdBtn")->text(), QStringLiteral("&Credit V."));
    d.click("InvCrdBtn");
    TNewPayForm *form = nullptr;
    // The form is found by scanning visible TNewPayForm children of the main window; the last
    // visible one wins.
    for (TNewPayForm *w : d.f.window().findChildren<TNewPayForm *>())
        if (w->isVisible())
            form = w;
    QVERIFY(form);
    QCOMPARE(form->kind(), Vouchers::Kind::Receipt);
    // The form opens in mode 'T' with the name combo locked to the invoice's customer and focus on
    // the amount. The About text names the invoice.
    QCOMPARE(form->mode(), 'T');
    auto *about = form->findChild<QLineEdit *>(QStringLiteral("AboutED"));
    QCOMPARE(about->text(), QStringLiteral("Payment/Invoice %1").arg(inv));
    auto *names = form->findChild<QComboBox *>(QStringLiteral("NameCB"));
    QVERIFY(!names->isEnabled());
    QCOMPARE(names->currentText(), QStringLiteral("Alpha Trading"));
    QCOMPARE(form->focusWidget(), form->findChild<QLineEdit *>(QStringLiteral("AmountED")));
    QTest::keyClicks(form->focusWidget(), QStringLiteral("60"));
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    QVERIFY(!form->isVisible());
    // The receipt is stored in the "Credit" table, with the account in CNameID, the About text in
    // "Bayan" and the amount typed.
    QCOMPARE(d.f.scalar(QStringLiteral(R"(SELECT "CNameID" FROM "Credit")")).toInt(), d.customer);
    QCOMPARE(d.f.scalar(QStringLiteral(R"(SELECT "Bayan" FROM "Credit")")).toString(),
             QStringLiteral("Payment/Invoice %1").arg(inv));
    QCOMPARE(d.f.scalar(QStringLiteral(R"(SELECT "Amount" FROM "Credit")")).toDouble(), 60.0);
}

void TstVoucherPages::addressBookShortcutOpensTheWindow()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    d.f.window().GoTab(StorePages::Names);
    auto *names = d.f.window().findChild<NamesPage *>();
    QVERIFY(names);
    // The supplier is selected before the button is pressed, so the payment form opens on that
    // account.
    names->selectId(d.supplier);
    QCOMPARE(names->currentId(), d.supplier);
    QTest::mouseClick(names->findChild<QPushButton *>(QStringLiteral("NamePayBtn")),
                      Qt::LeftButton);
    TNewPayForm *form = nullptr;
    for (TNewPayForm *w : d.f.window().findChildren<TNewPayForm *>())
        if (w->isVisible())
            form = w;
    QVERIFY(form);
    QCOMPARE(form->kind(), Vouchers::Kind::Payment);
    QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("AboutED"))->text(),
             QStringLiteral("From Name"));
    QCOMPARE(form->findChild<QComboBox *>(QStringLiteral("NameCB"))->currentData().toInt(),
             d.supplier);
    // The amount field has focus when the form opens, so the typed 12.5 goes there, and Return
    // saves the voucher.
    QTest::keyClicks(form->focusWidget(), QStringLiteral("12.5"));
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(d.f.scalar(QStringLiteral(R"(SELECT "PNameID" FROM "Pay")")).toInt(), d.supplier);
    // The payments page shows it at once.
    d.f.window().GoTab(StorePages::Pay);
    auto *grid = d.f.window().findChild<QTableView *>(QStringLiteral("AllPayGrd"));
    // The new payment is listed at once, with its amount shown as "12.50" in column 1.
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("12.50"));
}

QTEST_MAIN(TstVoucherPages)
#include "tst_voucherpages.moc"
