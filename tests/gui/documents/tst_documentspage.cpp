// The invoices page: numbering and deleting the last document, the
// supplier's own numbers, discount and commission with the label, the
// stored discount in the editor, cash-only counterparts, manufacturing,
// the change guard and the past year.

#include "DocsFixture.h"

#include "core/shell/AppState.h"
#include "gui/shell/PageAppearance.h"
#include "gui/shell/StoreActions.h"

#include <QAction>

// A Qt Test suite that drives the documents page through a DocsFixture, once for each database
// engine row given by TestDb::addEngines. Each test builds a fresh fixture, calls start, then
// works the page by clicks, key input and direct slot calls, and checks both widget state and
// database rows through SQL. Message boxes are fed through MsgBox: answers and input strings are
// queued before the action that raises the box, and shown texts are cleared before a check that
// reads them. Options are reset before every test, but appState is not, so a test that changes the
// year sets it back itself.
class TestDocumentsPage : public QObject
{
    Q_OBJECT
private slots:
    // Set in the process environment once, before the first test, so every fixture and page
    // created later sees it.
    void initTestCase() { qputenv("QARVEL_MSGBOX_AUTOANSWER", "1"); }
    // Global data rows make every test run once per engine; QARVEL_FETCH_ENGINE in each test reads
    // the engine of the current row.
    void initTestCase_data() { TestDb::addEngines(); }
    // Runs before each test and each data row, so option changes such as ConfPass, Ind, BTUs or
    // the sales colours do not carry into the next test.
    void init() { options().resetToDefaults(); }

    void lastSaleIsDeletedAndItsNumberReused();
    void supplierNumberIsUniquePerSupplier();
    void discountAndCommission_data();
    void discountAndCommission();
    void storedDiscountEditsAsDiscount();
    void cashOnlyCounterpartForcesCash();
    void manufacturingNeedsOnlyADate();
    void tabsFollowTheOptions();
    void newNameBecomesTheCounterpart();
    void eachKindHasItsColour();
    void listSearchByNameOrNumber();
    void costAndNewCode();
    void newCodeNeedsTheCodesPage();
    void documentWithoutTotalGetsOne();
    void purchaseMovedToAnotherSupplierKeepsNumbersUnique();
    void refusedGuardAndPastYearChangeNothing();
};

void TestDocumentsPage::lastSaleIsDeletedAndItsNumberReused()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    Documents sales(d.f.data(), DocKind::Sale);
    // Headers are created through Documents, bypassing the page; on an empty table each create
    // returns the next number, 1 to 10.
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(sales.create(d.header(d.customer)), i);
    d.page->PurSale(int(DocKind::Sale));
    QCOMPARE(d.page->currentInvId(), 10); // the list opens on its last document
    // Only the last document of the table may be deleted, so numbers 1 to 9 each leave the delete
    // button disabled while shown in InvIdEd.
    for (int i = 1; i <= 9; ++i) {
        d.page->selectDocument(i);
        QCOMPARE(d.value("InvIdEd"), QString::number(i));
        QVERIFY2(!d.button("DelInvBtn")->isEnabled(), qPrintable(QString::number(i)));
    }
    d.page->selectDocument(10);
    QVERIFY(d.button("DelInvBtn")->isEnabled());
    QVERIFY(d.page->linesModel()->rowCount() == 0);

    // No keeps the document.
    MsgBox::queueAnswer(QMessageBox::No);
    // The queued No answers the delete confirmation, so all ten rows stay.
    d.click("DelInvBtn");
    QCOMPARE(d.count(R"(SELECT count(*) FROM "Sales")"), 10);

    MsgBox::queueAnswer(QMessageBox::Yes);
    d.click("DelInvBtn");
    QCOMPARE(d.count(R"(SELECT count(*) FROM "Sales")"), 9);
    // After the delete the page moves to the new last document, 9, which in turn becomes
    // deletable.
    QCOMPARE(d.page->currentInvId(), 9);
    QVERIFY(d.button("DelInvBtn")->isEnabled());

    // The freed number is reused: with 9 as the highest, the document made through the editor gets
    // 10 again.
    QCOMPARE(d.newDocument(d.customer), 10);
    QVERIFY(!d.editor()->isVisible());
    QCOMPARE(d.value("InvIdEd"), QStringLiteral("10"));
    QCOMPARE(d.value("ANameLB"), QStringLiteral("Alpha Trading"));
    // The same date and time the date field receives as the current moment in
    // manufacturingNeedsOnlyADate.
    QCOMPARE(d.value("Date1LB"), QStringLiteral("10/12/2026 09:30:00"));
    QCOMPARE(d.value("StartTimeLB"), d.value("Date1LB")); // an empty start time takes the date
    QCOMPARE(d.value("UNameLB"), QStringLiteral("clerk"));
    QCOMPARE(d.value("TotalAmountLB"), QStringLiteral("0.00")); // a new document without lines
    // d.count reads the first column of a one-value query, here the stored UID, which must equal
    // the fixture's user.
    QCOMPARE(d.count(R"(SELECT "UID" FROM "Sales" WHERE "InvID"=10)"), d.uid);
}

void TestDocumentsPage::supplierNumberIsUniquePerSupplier()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    d.page->PurSale(int(DocKind::Purchase));
    // Purchases are the tab at index 0.
    QCOMPARE(d.child<QTabBar>("PurSalePC")->currentIndex(), 0);
    QVERIFY(d.newDocument(d.supplier, "4711") > 0);
    bool number = false;
    // readInvoiceNo accepts digits of another script as 4711 and reports through the bool whether
    // the text was a whole number; "4.5" sets it false.
    QCOMPARE(TNewInvForm::readInvoiceNo(QString::fromUtf8("٤٧١١"), &number), 4711);
    QVERIFY(number);
    TNewInvForm::readInvoiceNo("4.5", &number);
    QVERIFY(!number);
    // For purchases InvIdEd shows the supplier's InvoiceNo rather than the internal number.
    QCOMPARE(d.value("InvIdEd"), QStringLiteral("4711")); // purchases show the supplier's number

    d.openNew(d.supplier);
    auto *ok = d.child<QPushButton>("OkBtn");
    QVERIFY(!ok->isEnabled()); // no number yet
    QTest::keyClicks(d.child<QLineEdit>("InvEd"), "4711");
    // The check is per supplier: d.supplier already has 4711, so OK stays off until the
    // counterpart changes.
    QVERIFY(!ok->isEnabled()); // this supplier has it
    auto *names = d.child<QComboBox>("NameCB");
    names->setCurrentIndex(names->findData(d.supplier2));
    QVERIFY(ok->isEnabled()); // another supplier may
    QTest::mouseClick(ok, Qt::LeftButton);
    // Two InvoiceS rows now carry 4711, one for each supplier.
    QCOMPARE(d.count(R"(SELECT count(*) FROM "InvoiceS" WHERE "InvoiceNo"=4711)"), 2);

    // A number that is no number is refused with its message.
    d.openNew(d.supplier);
    MsgBox::clearShown();
    // A single typed character is enough: the message is shown while typing, before OK is pressed.
    QTest::keyClicks(d.child<QLineEdit>("InvEd"), "x");
    QVERIFY(MsgBox::shownTexts().contains(QStringLiteral("Erro No   ")));
    QVERIFY(!ok->isEnabled());
    d.child<QPushButton>("CancelBtn")->click();
}

// Columns: the radio button to pick, the total after the percentage, the label text, and the
// signed value stored in Discount.
void TestDocumentsPage::discountAndCommission_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("stored");
    // Lines total 200; a 10 % discount gives 200 − 20 = 180 and is stored as −10.
    QTest::newRow("discount") << "DiscountRB"
                              << "180.00"
                              << "Total:200.00\n\rDiscount: 10.00 %" << -10.0;
    // A 10 % commission gives 200 + 20 = 220 and is stored as +10, so the sign of Discount tells
    // the two apart.
    QTest::newRow("commission") << "CommitionRB"
                                << "220.00"
                                << "Total:200.00\n\rCommition: 10.00 %" << 10.0;
}

void TestDocumentsPage::discountAndCommission()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(QString, choice);
    QFETCH(QString, total);
    QFETCH(QString, label);
    QFETCH(double, stored);
    DocsFixture d(engine);
    QVERIFY(d.start());
    d.openNew(d.customer);
    // A new header starts at 0 with discount selected.
    QCOMPARE(d.child<QLineEdit>("DiscountED")->text(), QStringLiteral("0"));
    QVERIFY(d.child<QRadioButton>("DiscountRB")->isChecked());
    d.child<QRadioButton>(qPrintable(choice))->click();
    auto *percent = d.child<QLineEdit>("DiscountED");
    // Cleared first, since keyClicks appends and "10" would otherwise follow the existing "0".
    percent->clear();
    QTest::keyClicks(percent, "10");
    // Saving the header stores the signed percentage before any line exists.
    QTest::mouseClick(d.child<QPushButton>("OkBtn"), Qt::LeftButton);
    const int inv = d.page->currentInvId();
    QCOMPARE(
        d.number(QStringLiteral(R"(SELECT "Discount" FROM "Sales" WHERE "InvID"=%1)").arg(inv)),
        stored);

    // Lines of 200: two scanned oils, the first set to 19 in place.
    auto *scan = d.child<QLineEdit>("InvBarCodeEd");
    // Scanning the same code twice gives two rows, not one row with a larger quantity, as the row
    // count below shows.
    for (int i = 0; i < 2; ++i) {
        scan->clear();
        QTest::keyClicks(scan, "B2");
        QTest::keyClick(scan, Qt::Key_Return);
    }
    QCOMPARE(d.page->linesModel()->rowCount(), 2);
    // Quantity is set by text through the model, as an in-place edit would; with the first row at
    // 19 the lines come to the 200 shown in the label.
    QVERIFY(d.page->linesModel()->setData(
        d.page->linesModel()->index(0, DocumentLinesModel::Quantity), "19"));
    // The label keeps the total before the percentage, while TotalAmountLB and the stored
    // TotalAmount hold the adjusted one.
    QCOMPARE(d.value("TotalAmountLB"), total);
    QCOMPARE(d.value("DiscountLB1"), label);
    QVERIFY(d.child<QLabel>("DiscountLB1")->isVisibleTo(d.page));
    // Editing a line in place writes the recomputed total back to the header row.
    QCOMPARE(
        d.number(QStringLiteral(R"(SELECT "TotalAmount" FROM "Sales" WHERE "InvID"=%1)").arg(inv)),
        total.toDouble());
}

void TestDocumentsPage::storedDiscountEditsAsDiscount()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    Documents sales(d.f.data(), DocKind::Sale);
    // A header with a stored discount of −5 which, as DebitRB shows below, is a debit document.
    const int inv = sales.create(d.header(d.customer, -5, false));
    d.page->reloadList(inv);
    d.click("EditInvBtn");
    QVERIFY(d.editor()->isVisible());
    QVERIFY(d.child<QRadioButton>("DiscountRB")->isChecked());
    // A negative stored value reads back as a discount of magnitude 5.
    QCOMPARE(d.child<QLineEdit>("DiscountED")->text(), QStringLiteral("5"));
    QVERIFY(d.child<QRadioButton>("DebitRB")->isChecked());
    QCOMPARE(d.child<QLineEdit>("DateEd")->text(), QStringLiteral("01/05/2026 10:00:00"));
    auto *names = d.child<QComboBox>("NameCB");
    QCOMPARE(names->currentData().toInt(), d.customer);
    // While editing, the counterpart is locked until ChangeNameBtn unlocks it.
    QVERIFY(!names->isEnabled());
    d.child<QPushButton>("ChangeNameBtn")->click();
    QVERIFY(names->isEnabled());
    // Saved as it stands, the header keeps its discount.
    QTest::mouseClick(d.child<QPushButton>("OkBtn"), Qt::LeftButton);
    QCOMPARE(
        d.number(QStringLiteral(R"(SELECT "Discount" FROM "Sales" WHERE "InvID"=%1)").arg(inv)),
        -5.0);
    // Saving keeps the page on the same document.
    QCOMPARE(d.page->currentInvId(), inv);
}

void TestDocumentsPage::cashOnlyCounterpartForcesCash()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    d.openNew(d.customer);
    d.child<QRadioButton>("DebitRB")->click();
    auto *names = d.child<QComboBox>("NameCB");
    // Picking the walk-in counterpart forces cash even after Debit was clicked, and disables the
    // cash/debit group.
    names->setCurrentIndex(names->findData(d.walkIn));
    QVERIFY(d.child<QRadioButton>("CashRB")->isChecked());
    QVERIFY(!d.child<QGroupBox>("CashRG")->isEnabled());
    QTest::mouseClick(d.child<QPushButton>("OkBtn"), Qt::LeftButton);
    const int cashInv = d.page->currentInvId();
    QVERIFY(
        d.f.scalar(QStringLiteral(R"(SELECT "Cash" FROM "Sales" WHERE "InvID"=%1)").arg(cashInv))
            .toBool());
    QCOMPARE(d.value("CashLB"), QStringLiteral("Cash"));
    // A cash-only counterpart's document cannot be switched, and the voucher, payment and credit
    // buttons stay off.
    QVERIFY(!d.button("ChangeCashDebitBtn")->isEnabled());
    QVERIFY(!d.page->vouchersAllowed());
    QVERIFY(!d.button("InvPayBtn")->isEnabled());
    QVERIFY(!d.button("InvCrdBtn")->isEnabled());

    // An ordinary customer's debit document may be switched.
    d.openNew(d.customer);
    QVERIFY(d.child<QGroupBox>("CashRG")->isEnabled());
    d.child<QRadioButton>("DebitRB")->click();
    QTest::mouseClick(d.child<QPushButton>("OkBtn"), Qt::LeftButton);
    const int debitInv = d.page->currentInvId();
    QCOMPARE(d.value("CashLB"), QStringLiteral("Debit"));
    QVERIFY(d.button("ChangeCashDebitBtn")->isEnabled());
    QVERIFY(d.page->vouchersAllowed());
    // Each switch asks for confirmation, so a Yes is queued before each of the three switches.
    MsgBox::queueAnswer(QMessageBox::Yes);
    d.click("ChangeCashDebitBtn");
    QVERIFY(
        d.f.scalar(QStringLiteral(R"(SELECT "Cash" FROM "Sales" WHERE "InvID"=%1)").arg(debitInv))
            .toBool());
    QCOMPARE(d.value("CashLB"), QStringLiteral("Cash"));
    MsgBox::queueAnswer(QMessageBox::Yes);
    // The window's ChangeCashAction acts on the same shown document as the button, toggling it
    // back to debit.
    d.f.window().actions().action(QStringLiteral("ChangeCashAction"))->trigger();
    QCOMPARE(d.value("CashLB"), QStringLiteral("Debit"));
    MsgBox::queueAnswer(QMessageBox::Yes);
    d.click("ChangeCashDebitBtn");
    QCOMPARE(d.value("CashLB"), QStringLiteral("Cash"));
    QCOMPARE(d.page->currentInvId(), debitInv);
    // Switching the cash-only document directly does nothing either.
    d.page->selectDocument(cashInv);
    MsgBox::queueAnswer(QMessageBox::Yes);
    // The slot is called directly, past the disabled button, and the document still stays cash.
    d.page->ChangeCashDebitBtnClick();
    QVERIFY(
        d.f.scalar(QStringLiteral(R"(SELECT "Cash" FROM "Sales" WHERE "InvID"=%1)").arg(cashInv))
            .toBool());
    // Drops the Yes that the refused switch left unused, so it cannot answer a later box.
    MsgBox::clearQueues();
}

void TestDocumentsPage::manufacturingNeedsOnlyADate()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    // The manufacturing kind labels the page Industrialization and shows the IndOutGrd grid.
    d.page->PurSale(int(DocKind::Manufacturing));
    QCOMPARE(d.value("PurLB"), QStringLiteral("Industrialization"));
    QVERIFY(d.child<QTableView>("IndOutGrd")->isVisibleTo(d.page));
    d.click("NewInvBtn");
    // The editor hides counterpart and cash/debit; only the date and the note are asked for.
    QVERIFY(!d.child<QComboBox>("NameCB")->isVisibleTo(d.editor()));
    QVERIFY(!d.child<QGroupBox>("CashRG")->isVisibleTo(d.editor()));
    QVERIFY(d.child<QLineEdit>("NoteEd")->isVisibleTo(d.editor()));
    auto *ok = d.child<QPushButton>("OkBtn");
    // OK follows whether the date field holds text.
    QVERIFY(ok->isEnabled()); // the date is there already
    auto *date = d.child<QLineEdit>("DateEd");
    date->clear();
    QVERIFY(!ok->isEnabled());
    QTest::mouseDClick(date, Qt::LeftButton); // puts now in
    QCOMPARE(date->text(), QStringLiteral("10/12/2026 09:30:00"));
    date->clear();
    QTest::keyRelease(date, Qt::Key_Control); // so does Ctrl
    QCOMPARE(date->text(), QStringLiteral("10/12/2026 09:30:00"));
    // The note is stored and shown unchanged in ANameLB, apostrophe included.
    QTest::keyClicks(d.child<QLineEdit>("NoteEd"), "Mix O'Brien");
    QTest::keyClick(d.child<QLineEdit>("NoteEd"), Qt::Key_Return); // Enter saves
    // Manufacturing headers go to IndTB with CompanyID 1.
    QCOMPARE(d.count(R"(SELECT count(*) FROM "IndTB" WHERE "CompanyID"=1)"), 1);
    QCOMPARE(d.value("ANameLB"), QStringLiteral("Mix O'Brien"));
    QVERIFY(!d.child<QLabel>("CashLB")->isVisibleTo(d.page));

    // A date that cannot be read saves nothing.
    d.click("NewInvBtn");
    // A date that does not exist is only caught on OK: the editor stays open and no IndTB row is
    // added.
    date->setText("31/02/2026");
    MsgBox::clearShown();
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(MsgBox::shownTexts().contains(QStringLiteral("Erro No  or date ")));
    QVERIFY(d.editor()->isVisible());
    QCOMPARE(d.count(R"(SELECT count(*) FROM "IndTB")"), 1);
    d.child<QPushButton>("CancelBtn")->click();
}

void TestDocumentsPage::tabsFollowTheOptions()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    auto *tabs = d.child<QTabBar>("PurSalePC");
    // All six tabs show while every option is on; index 3 is Back To Us and index 5 is
    // manufacturing.
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->tabText(3), QStringLiteral("Back To Us"));
    QVERIFY(tabs->isTabVisible(5));
    options().setOn(QString::fromLatin1(OptKey::Ind), false);
    options().setOn(QString::fromLatin1(OptKey::BTUs), false);
    // The page is put on manufacturing before its tab is hidden, to check where it goes
    // afterwards.
    d.page->PurSale(int(DocKind::Manufacturing));
    // Option changes take effect only on optionsApplied; the page then leaves the hidden
    // manufacturing kind for Sale.
    emit d.f.window().optionsApplied();
    QVERIFY(!tabs->isTabVisible(5));
    QVERIFY(!tabs->isTabVisible(3));
    QVERIFY(tabs->isTabVisible(4));
    QCOMPARE(d.page->kind(), DocKind::Sale);
    // A click on a tab shows its kind: price lists have no cash or debit.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCOMPARE(d.page->kind(), DocKind::PriceList);
    QCOMPARE(d.value("PurLB"), QStringLiteral("Price List"));
    QVERIFY(!d.button("ChangeCashDebitBtn")->isVisibleTo(d.page));
    // The document action leads to its tab.
    d.f.window().GoTab(StorePages::ItemCode);
    emit d.f.window().documentKindRequested(int(DocKind::BackFromUs));
    QCOMPARE(d.f.window().currentPage(), int(StorePages::Purchase));
    QCOMPARE(d.page->kind(), DocKind::BackFromUs);
    // Back From Us keeps index 4 although tab 3 is hidden: hiding does not renumber tabs.
    QCOMPARE(tabs->currentIndex(), 4);
    QCOMPARE(d.f.window().appearance().documentKind(),
             int(DocKind::BackFromUs)); // the kind's colour and font
    QCOMPARE(d.value("PurLB"), QStringLiteral("Back From Us"));
}

void TestDocumentsPage::eachKindHasItsColour()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    TStoreForm &w = d.f.window();
    // colorNumber turns a QColor into the number kept in options; the checks below show
    // SalesColor0 for purchases and SalesColor1 for sales.
    options().setNumber("SalesColor0", PageAppearance::colorNumber(QColor(0, 100, 0)));
    options().setNumber("SalesColor1", PageAppearance::colorNumber(QColor(0, 0, 90)));
    auto *panel = d.child<QWidget>("InvPanel");
    // The appearance colours the InvPanel widget of the Purchase page.
    QCOMPARE(w.appearance().panel(StorePages::Purchase), panel);
    w.GoTab(StorePages::ItemCode);
    // Starting from another page makes the action switch both page and kind.
    w.actions().action(QStringLiteral("PurAction"))->trigger();
    QCOMPARE(d.page->kind(), DocKind::Purchase);
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(0, 100, 0));
    w.actions().action(QStringLiteral("SaleAction"))->trigger();
    QCOMPARE(d.page->kind(), DocKind::Sale);
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(0, 0, 90));
    auto *tabs = d.child<QTabBar>("PurSalePC");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(0, 100, 0));
    // A kind without a colour of its own shows the standard colour.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCOMPARE(panel->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
}

void TestDocumentsPage::newNameBecomesTheCounterpart()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    d.click("NewInvBtn");
    // NewNameBtn inside the editor opens NewNameForm.
    d.editor()->findChild<QPushButton *>(QStringLiteral("NewNameBtn"))->click();
    auto *nameForm = d.editor()->findChild<QWidget *>(QStringLiteral("NewNameForm"));
    QVERIFY(nameForm && nameForm->isVisible());
    QTest::keyClicks(nameForm->findChild<QLineEdit *>(QStringLiteral("NameEd")), "Gamma Stores");
    // Accepting the new name also saves the header and closes the editor.
    QTest::mouseClick(nameForm->findChild<QPushButton *>(QStringLiteral("OkBtn")), Qt::LeftButton);
    // The header is saved at once with the new name.
    QVERIFY(!d.editor()->isVisible());
    QCOMPARE(d.value("ANameLB"), QStringLiteral("Gamma Stores"));
    // The join checks that the new Address row became the sale's CompanyID.
    QCOMPARE(
        d.count(
            R"(SELECT count(*) FROM "Sales" S JOIN "Address" A ON A."ID"=S."CompanyID" WHERE A."AName"='Gamma Stores')"),
        1);
}

void TestDocumentsPage::listSearchByNameOrNumber()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    Documents sales(d.f.data(), DocKind::Sale);
    // Three sales numbered 1 to 3, with number 2 for the walk-in.
    for (int company : {d.customer, d.walkIn, d.customer})
        sales.create(d.header(company));
    d.page->PurSale(int(DocKind::Sale));
    auto *find = d.child<QLineEdit>("CompBFind");
    // "WALK" finds only sale 2, which becomes the shown document.
    QTest::keyClicks(find, "WALK");
    QCOMPARE(d.page->listModel()->rowCount(), 1);
    QCOMPARE(d.page->currentInvId(), 2);
    // Filtering does not make the shown document deletable; the rule looks at the whole table,
    // where 3 is last.
    QVERIFY(!d.button("DelInvBtn")->isEnabled()); // still not the last of the table
    find->clear();
    // A digit searches the document number.
    QTest::keyClicks(find, "3");
    QCOMPARE(d.page->listModel()->rowCount(), 1);
    QCOMPARE(d.page->currentInvId(), 3);
    find->clear();
    QCOMPARE(d.page->listModel()->rowCount(), 3);
    // Clearing the search restores all rows and returns to the last document.
    QCOMPARE(d.page->currentInvId(), 3); // the last document
    // Entering the page empties the search box.
    QTest::keyClicks(find, "Alpha");
    // Leaving and re-entering the page clears both the box and the filter.
    d.f.window().GoTab(StorePages::ItemCode);
    d.f.window().GoTab(StorePages::Purchase);
    QVERIFY(find->text().isEmpty());
    QCOMPARE(d.page->listModel()->rowCount(), 3);
}

void TestDocumentsPage::costAndNewCode()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    Documents purchases(d.f.data(), DocKind::Purchase);
    DocumentHeader p = d.header(d.supplier);
    // A purchase carries its own supplier number.
    p.InvoiceNo = 1;
    // Purchase line of A1: quantity 10 at 2; sale line: 3 at 2.5. Cost 6.00 is 3 × 2, the sold
    // quantity at the purchase price, not the 7.50 sale value.
    purchases.addLine(purchases.create(p), d.itemId("A1"), 10, 2);
    Documents sales(d.f.data(), DocKind::Sale);
    const int sale = sales.create(d.header(d.customer));
    sales.addLine(sale, d.itemId("A1"), 3, 2.5);
    d.page->reloadList(sale);
    MsgBox::clearShown();
    d.click("CostBtn");
    QCOMPARE(MsgBox::shownTexts(), QStringList{QStringLiteral("Cost: 6.00")});

    QVERIFY(d.button("InvAddNewItemBtn")->isEnabled());
    d.click("InvAddNewItemBtn");
    // The item form is looked up from the window, not from the page.
    auto *itemEditor = d.f.window().findChild<QWidget *>(QStringLiteral("NewItemForm"));
    QVERIFY(itemEditor && itemEditor->isVisible());
    itemEditor->close();
}

void TestDocumentsPage::newCodeNeedsTheCodesPage()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    Documents sales(d.f.data(), DocKind::Sale);
    const int sale = sales.create(d.header(d.customer));
    sales.addLine(sale, d.itemId("A1"), 1, 2.5);
    // A page that was given no codes page offers no "New Code" that would do
    // nothing.
    DocumentsPage lone(d.f.data(), d.f.window().session());
    lone.PurSale(int(DocKind::Sale));
    lone.selectDocument(sale);
    QCOMPARE(lone.currentInvId(), sale);
    auto *newCode = lone.findChild<QPushButton *>(QStringLiteral("InvAddNewItemBtn"));
    QVERIFY(newCode && !newCode->isEnabled());
    QVERIFY(lone.findChild<QPushButton *>(QStringLiteral("CostBtn"))->isEnabled());
    // Enabling it by hand makes a click emit newCodeRequested once.
    lone.setNewCodeAvailable(true);
    QVERIFY(newCode->isEnabled());
    QSignalSpy asked(&lone, &DocumentsPage::newCodeRequested);
    QTest::mouseClick(newCode, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

void TestDocumentsPage::documentWithoutTotalGetsOne()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    Documents sales(d.f.data(), DocKind::Sale);
    const int empty = sales.create(d.header(d.customer));
    const int full = sales.create(d.header(d.customer));
    // The line goes in by raw SQL, so no header total is updated; then every total is set to NULL.
    QVERIFY(d.f.exec(
        R"(INSERT INTO "SaleOne"("InvID","ItemID","Quantity","Rate1") VALUES(?,1,4,2.5))", {full}));
    QVERIFY(d.f.exec(R"(UPDATE "Sales" SET "TotalAmount"=NULL)"));
    d.page->reloadList(empty);
    // A document without lines shows 0.00.
    QCOMPARE(d.value("TotalAmountLB"), QStringLiteral("0.00"));
    d.page->selectDocument(full);
    // 4 × 2.5 = 10.00, computed from the lines.
    QCOMPARE(d.value("TotalAmountLB"), QStringLiteral("10.00"));
    QCOMPARE(d.page->linesModel()->rowCount(), 1);
    // After both were shown no NULL total remains: showing a document writes its computed total.
    QCOMPARE(d.count(R"(SELECT count(*) FROM "Sales" WHERE "TotalAmount" IS NULL)"), 0);
}

void TestDocumentsPage::purchaseMovedToAnotherSupplierKeepsNumbersUnique()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    d.page->PurSale(int(DocKind::Purchase));
    // Two purchases both numbered 5, for different suppliers; the second stays selected.
    QVERIFY(d.newDocument(d.supplier2, "5") > 0);
    QVERIFY(d.newDocument(d.supplier, "5") > 0);
    d.click("EditInvBtn");
    QCOMPARE(d.child<QLineEdit>("InvEd")->text(), QStringLiteral("5"));
    // The supplier's number cannot be edited once saved.
    QVERIFY(!d.child<QLineEdit>("InvEd")->isEnabled());
    auto *ok = d.child<QPushButton>("OkBtn");
    QVERIFY(ok->isEnabled());
    d.child<QPushButton>("ChangeNameBtn")->click();
    auto *names = d.child<QComboBox>("NameCB");
    names->setCurrentIndex(names->findData(d.supplier2));
    // Moving to supplier2 would duplicate 5, so OK turns off; the customer has no 5, so OK
    // returns.
    QVERIFY(!ok->isEnabled());
    names->setCurrentIndex(names->findData(d.customer));
    QVERIFY(ok->isEnabled());
    d.child<QPushButton>("CancelBtn")->click();
}

void TestDocumentsPage::refusedGuardAndPastYearChangeNothing()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    Documents sales(d.f.data(), DocKind::Sale);
    // A debit sale without discount.
    const int inv = sales.create(d.header(d.customer, 0, false));
    d.page->reloadList(inv);
    // ConfPass 1 makes delete, switch and edit ask for a password, and "wrong" is refused each
    // time.
    options().setNumber(QString::fromLatin1(OptKey::ConfPass), 1);
    // Delete and switch ask Yes/No before the password; edit asks only the password, so no Yes is
    // queued for it.
    MsgBox::queueAnswer(QMessageBox::Yes);
    MsgBox::queueInput(QStringLiteral("wrong"));
    d.click("DelInvBtn");
    QCOMPARE(d.count(R"(SELECT count(*) FROM "Sales")"), 1);
    MsgBox::queueAnswer(QMessageBox::Yes);
    MsgBox::queueInput(QStringLiteral("wrong"));
    d.click("ChangeCashDebitBtn");
    // No WHERE is needed: the table holds only this sale.
    QVERIFY(!d.f.scalar(QStringLiteral(R"(SELECT "Cash" FROM "Sales")")).toBool());
    MsgBox::queueInput(QStringLiteral("wrong"));
    d.click("EditInvBtn");
    QVERIFY(!d.editor()->isVisible());
    MsgBox::clearQueues();

    options().setNumber(QString::fromLatin1(OptKey::ConfPass), 0);
    // In a past year, a new document is refused with a message and a scan adds no line.
    appState().CurYear = appState().ThisYear - 1;
    MsgBox::clearShown();
    d.click("NewInvBtn");
    QVERIFY(!d.editor()->isVisible());
    QVERIFY(MsgBox::shownTexts().contains(
        QStringLiteral("You can change only the current year data!!!")));
    auto *scan = d.child<QLineEdit>("InvBarCodeEd");
    QTest::keyClicks(scan, "A1");
    QTest::keyClick(scan, Qt::Key_Return);
    QCOMPARE(d.count(R"(SELECT count(*) FROM "SaleOne")"), 0);
    // appState outlives the test and init resets only options, so the year is restored here.
    appState().CurYear = appState().ThisYear;
}

// Builds the application object and runs every private slot of the class.
QTEST_MAIN(TestDocumentsPage)
#include "tst_documentspage.moc"
