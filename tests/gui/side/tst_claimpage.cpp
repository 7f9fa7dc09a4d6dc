// Warranty claims in the main window: "Claim" on the documents page
// records the current line and opens the claims page on it; the claims
// page lists the claims and saves their later steps.

#include "../documents/DocsFixture.h"

#include "core/shell/AppState.h"
#include "core/side/Claims.h"
#include "gui/shell/TDatePickForm.h"
#include "gui/side/ClaimListModel.h"
#include "gui/side/ClaimPage.h"

#include "gui/print/ReportPrinting.h"
#include "print/PrintOutput.h"

#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

class TestClaimPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QARVEL_MSGBOX_AUTOANSWER", "1"); }
    // Every test runs once for each database engine that TestDb::addEngines lists;
    // QARVEL_FETCH_ENGINE picks the current one.
    void initTestCase_data() { TestDb::addEngines(); }
    // Options go back to their defaults before each test, so a setting such as the print preview
    // in listIsPrinted does not carry over to the next test.
    void init() { options().resetToDefaults(); }

    void claimButtonRecordsTheCurrentLine_data();
    void claimButtonRecordsTheCurrentLine();
    void nothingToClaim();
    void laterStepsAreSaved();
    void editsAreOfferedBeforeAnotherClaim();
    void listIsPrinted();
};

namespace {

// DocsFixture extended with lookups on the claims page and a helper that puts a document with
// noted lines on the documents page.
struct ClaimsFixture : DocsFixture
{
    using DocsFixture::DocsFixture;

    ClaimPage *claims() { return f.window().findChild<ClaimPage *>(); }
    template<typename T>
    T *onClaims(const char *name)
    {
        // Children of the claims page by object name; callers pass names present there, because
        // shown and type use the result directly.
        return claims()->findChild<T *>(QString::fromLatin1(name));
    }
    QString shown(const char *name) { return onClaims<QLabel>(name)->text(); }
    void type(const char *name, const QString &text)
    {
        // Selecting everything first makes the keystrokes replace the old text; an empty text is
        // typed as Delete, which clears the selection.
        auto *edit = onClaims<QLineEdit>(name);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    // A document of kind on the page with one line per code and its note.
    int documentWithLines(DocKind kind, int account, const QStringList &codes,
                          const QStringList &notes)
    {
        // The document gets invoice number 501 and one line for each code through addLine.
        Documents docs(f.data(), kind);
        DocumentHeader h = header(account);
        h.InvoiceNo = 501;
        const int inv = docs.create(h);
        for (const QString &code : codes)
            docs.addLine(inv, itemId(code), 1, 5);
        // The documents page is switched to this kind and reloaded on the new document, so its
        // lines model holds the rows the notes are posted to.
        page->PurSale(int(kind));
        page->reloadList(inv);
        // The notes as the grid posts them.
        DocumentLinesModel *model = page->linesModel();
        // Row n gets notes[n], and notes may be shorter than the lines; a refused setData makes
        // the helper return 0, which the callers' QVERIFY turns into a failure.
        for (int row = 0; row < notes.size(); ++row)
            if (!model->setData(model->index(row, DocumentLinesModel::Note), notes[row]))
                return 0;
        return inv;
    }
};

} // namespace

void TestClaimPage::claimButtonRecordsTheCurrentLine_data()
{
    // Each row is a document kind and whether its account is the supplier; only the purchase is
    // made out to one.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fromSupplier");
    QTest::newRow("sale") << int(DocKind::Sale) << false;
    QTest::newRow("purchase") << int(DocKind::Purchase) << true;
    QTest::newRow("return to us") << int(DocKind::BackToUs) << false;
}

void TestClaimPage::claimButtonRecordsTheCurrentLine()
{
    QARVEL_FETCH_ENGINE(engine);
    QFETCH(int, kind);
    QFETCH(bool, fromSupplier);
    ClaimsFixture d(engine);
    QVERIFY(d.start());
    // The claim must record whichever account the document is made out to, customer or supplier.
    const int account = fromSupplier ? d.supplier : d.customer;
    // The second note holds single and double quotes, so the checks below show the serial number
    // is stored and shown character for character.
    QVERIFY(d.documentWithLines(DocKind(kind), account, {"A1", "B2", "C3"},
                                {"SN-1", "O'Brien \"7\"", ""}));
    // No claim exists before the button is pressed.
    QCOMPARE(d.f.scalar(R"(SELECT count(*) FROM "Claim")").toInt(), 0);

    // On the second line.
    QTableView *grid = d.billGrid();
    // Any column of a row selects that row; here row 1, the B2 line.
    grid->setCurrentIndex(d.page->linesModel()->index(1, DocumentLinesModel::Quantity));
    auto *claim = d.button("ClaimBtn");
    QVERIFY(claim->isVisible() && claim->isEnabled());
    QCOMPARE(claim->text(), QStringLiteral("Claim"));
    d.click("ClaimBtn");
    // One press gives one Claim row with the line's item, the document's account and the line's
    // note as serial number.
    QCOMPARE(d.f.scalar(R"(SELECT count(*) FROM "Claim")").toInt(), 1);
    QCOMPARE(d.f.scalar(R"(SELECT "ItemId" FROM "Claim")").toInt(), d.itemId("B2"));
    QCOMPARE(d.f.scalar(R"(SELECT "CustomerID" FROM "Claim")").toInt(), account);
    QCOMPARE(d.f.scalar(R"(SELECT "SNo" FROM "Claim")").toString(),
             QStringLiteral("O'Brien \"7\""));

    // The claims page shows it.
    QCOMPARE(d.f.window().currentPage(), int(StorePages::Claim));
    ClaimPage *claims = d.claims();
    QVERIFY(claims && claims->isVisible());
    // The new claim is the current one, on the first and only grid row.
    QCOMPARE(claims->currentClaimId(), 1);
    QCOMPARE(claims->grid()->currentIndex().row(), 0);
    QCOMPARE(d.shown("ItemCodeLB"), QStringLiteral("B2"));
    QCOMPARE(d.shown("DescriptionLB"), QStringLiteral("Oil"));
    QCOMPARE(d.shown("SNoLB"), QStringLiteral("O'Brien \"7\""));
    QCOMPARE(d.shown("ToUs1IDLB"), QStringLiteral("1"));
    QCOMPARE(d.shown("ToUs1DateLB"), QStringLiteral("10/12/2026 09:30:00"));
    QCOMPARE(d.shown("ANAME1LB"),
             fromSupplier ? QStringLiteral("Supplier One") : QStringLiteral("Alpha Trading"));
    // A successful claim shows no message.
    QVERIFY(MsgBox::shownTexts().isEmpty());

    // The line without a note twice: two more claims, empty serial numbers.
    d.f.window().GoTab(StorePages::Purchase);
    grid->setCurrentIndex(d.page->linesModel()->index(2, DocumentLinesModel::Quantity));
    d.click("ClaimBtn");
    d.f.window().GoTab(StorePages::Purchase);
    grid->setCurrentIndex(d.page->linesModel()->index(2, DocumentLinesModel::Quantity));
    d.click("ClaimBtn");
    // The same line claimed twice gives two separate rows, and an empty note is stored as an empty
    // serial number that matches = ''.
    QCOMPARE(d.f.scalar(R"(SELECT count(*) FROM "Claim" WHERE "SNo" = '')").toInt(), 2);
    QCOMPARE(d.f.scalar(R"(SELECT max("ToUs1ID") FROM "Claim")").toInt(), 3);
    QCOMPARE(claims->model()->rowCount(), 3);
    // Three claims now; the latest is current on the page and shows the C3 line.
    QCOMPARE(claims->currentClaimId(), 3);
    QCOMPARE(d.shown("ItemCodeLB"), QStringLiteral("C3"));
}

void TestClaimPage::nothingToClaim()
{
    QARVEL_FETCH_ENGINE(engine);
    ClaimsFixture d(engine);
    QVERIFY(d.start());
    // The past-year refusal text, looked for among the shown messages.
    const QString refusal = QStringLiteral("You can change only the current year data!!!");

    // A document without lines.
    QVERIFY(d.documentWithLines(DocKind::Sale, d.customer, {}, {}));
    // A document without lines has no current line: an Error message, and the window stays on the
    // documents page.
    d.click("ClaimBtn");
    QCOMPARE(MsgBox::shownTexts(), QStringList{QStringLiteral("Error")});
    QCOMPARE(d.f.window().currentPage(), int(StorePages::Purchase));

    // No document at all: nothing to claim from.
    d.page->PurSale(int(DocKind::PriceList));
    QCOMPARE(d.page->currentInvId(), 0);
    QVERIFY(!d.button("ClaimBtn")->isEnabled());

    // A past year records nothing.
    MsgBox::clearShown();
    QVERIFY(d.documentWithLines(DocKind::Sale, d.customer, {"A1"}, {"P-1"}));
    // The current year is moved back only around the click and restored at once, so the checks
    // after it and the later tests run in this year.
    appState().CurYear = appState().ThisYear - 1;
    d.click("ClaimBtn");
    appState().CurYear = appState().ThisYear;
    QVERIFY(MsgBox::shownTexts().contains(refusal));
    // Nothing is recorded and the window stays on the documents page.
    QCOMPARE(d.f.scalar(R"(SELECT count(*) FROM "Claim")").toInt(), 0);
    QCOMPARE(d.f.window().currentPage(), int(StorePages::Purchase));
}

void TestClaimPage::laterStepsAreSaved()
{
    QARVEL_FETCH_ENGINE(engine);
    ClaimsFixture d(engine);
    QVERIFY(d.start());
    // Claims are recorded straight through the core class, which returns ids 1 and 2 in the order
    // of recording.
    Claims core(d.f.data());
    QCOMPARE(core.record(QStringLiteral("A1"), d.customer, QStringLiteral("S-1")), 1);
    QCOMPARE(core.record(QStringLiteral("B2"), d.customer, QStringLiteral("S-2")), 2);
    // The page opens on the last claim; choosing grid row 0 makes claim 1 current.
    d.f.window().GoTab(StorePages::Claim);
    ClaimPage *claims = d.claims();
    QCOMPARE(claims->model()->rowCount(), 2);
    QCOMPARE(claims->currentClaimId(), 2); // on the last claim
    claims->grid()->setCurrentIndex(claims->model()->index(0, 0));
    QCOMPARE(claims->currentClaimId(), 1);

    auto *suppliers = d.onClaims<QComboBox>("SupplierCB");
    // Index 0 of the supplier list is the empty entry of a claim with no supplier; the supplier is
    // then chosen by its account id stored as item data.
    QCOMPARE(suppliers->itemText(0), QString()); // no supplier yet
    suppliers->setCurrentIndex(suppliers->findData(d.supplier2));
    d.type("FUs1IDEd", "31");
    // The date picker is answered from the queue, so clicking FUs1DateBtn fills FUs1DateEd with
    // 11/12/2026 without showing a dialog.
    TDatePickForm::queueDate(QDate(2026, 12, 11));
    QTest::mouseClick(d.onClaims<QToolButton>("FUs1DateBtn"), Qt::LeftButton);
    QCOMPARE(d.onClaims<QLineEdit>("FUs1DateEd")->text(), QStringLiteral("11/12/2026"));
    d.type("ToUs2DateEd", "20/12/2026");
    d.type("ToUs2AmountEd", "12.5");
    QTest::keyClicks(d.onClaims<QPlainTextEdit>("ToUs2MemoEd"), "Board replaced");
    QTest::keyClicks(d.onClaims<QPlainTextEdit>("ToUs1MemoEd"), "No power");
    // Enter in a field saves.
    QTest::keyClick(d.onClaims<QLineEdit>("ToUs2AmountEd"), Qt::Key_Return);
    // If the save was refused, QVERIFY2 prints the shown messages joined by |.
    QVERIFY2(MsgBox::shownTexts().isEmpty(), qPrintable(MsgBox::shownTexts().join(u'|')));
    QVERIFY(!claims->hasUnsavedEdits());

    // The fields map onto the record: FUs1IDEd to sentNoteNo, FUs1DateEd to sent, ToUs2DateEd to
    // cameBack, ToUs2AmountEd to compensation, ToUs2MemoEd to backReport and ToUs1MemoEd to
    // report; the hand-back step stays empty.
    ClaimRow row = core.get(1);
    QCOMPARE(row.supplierId, d.supplier2);
    QCOMPARE(row.supplierName, QStringLiteral("Supplier Two"));
    QCOMPARE(row.sentNoteNo, 31);
    QCOMPARE(row.sent.date(), QDate(2026, 12, 11));
    QCOMPARE(row.cameBack.date(), QDate(2026, 12, 20));
    QCOMPARE(row.compensation, std::optional<double>(12.5));
    QCOMPARE(row.backReport, QStringLiteral("Board replaced"));
    QCOMPARE(row.report, QStringLiteral("No power"));
    QVERIFY(!row.handedBack.isValid() && !row.handedAmount);
    QCOMPARE(core.get(2).supplierId, 0); // the other claim is untouched
    // The list shows the supplier, still on the same claim.
    QCOMPARE(claims->currentClaimId(), 1);
    QCOMPARE(claims->model()->data(claims->model()->index(0, ClaimListModel::To)).toString(),
             QStringLiteral("Supplier Two"));
    // The saved amount is shown back with two decimals, 12.5 as 12.50.
    QCOMPARE(d.onClaims<QLineEdit>("ToUs2AmountEd")->text(), QStringLiteral("12.50"));

    // Refusals keep the stored steps.
    const struct
    {
        const char *field;
        const char *text;
        QString message;
    } bad[] = {
        {"FUs2DateEd", "31/02/2026", QStringLiteral("Error in Date")},
        {"FUs2AmountEd", "ten", QStringLiteral("The amount \"ten\" is not a number.")},
        {"FUs2DateEd", "01/12/2026",
         QStringLiteral("The item cannot be handed back before the claim was recorded.")},
    };
    // Each bad entry must be refused with its exact message while claim 1's hand-back date stays
    // unset, and the field is cleared afterwards so the next entry is tested alone: 31 February
    // does not exist, "ten" is no number, and 01/12/2026 is earlier than the claim's recording.
    for (const auto &b : bad) {
        MsgBox::clearShown();
        d.type(b.field, QString::fromLatin1(b.text));
        QTest::mouseClick(d.onClaims<QPushButton>("SaveClaimBtn"), Qt::LeftButton);
        QCOMPARE(MsgBox::shownTexts(), QStringList{b.message});
        QVERIFY(!core.get(1).handedBack.isValid());
        d.type(b.field, QString());
    }

    // A past year saves nothing.
    MsgBox::clearShown();
    d.type("FUs2DateEd", "21/12/2026");
    // Again the year is moved back only for the click; the same typed date saves once the current
    // year is restored.
    appState().CurYear = appState().ThisYear - 1;
    QTest::mouseClick(d.onClaims<QPushButton>("SaveClaimBtn"), Qt::LeftButton);
    appState().CurYear = appState().ThisYear;
    QVERIFY(MsgBox::shownTexts().contains(
        QStringLiteral("You can change only the current year data!!!")));
    QVERIFY(!core.get(1).handedBack.isValid());
    QTest::mouseClick(d.onClaims<QPushButton>("SaveClaimBtn"), Qt::LeftButton);
    // The typed date stayed in the field through the refusal, so the second click stores
    // 21/12/2026.
    QCOMPARE(core.get(1).handedBack.date(), QDate(2026, 12, 21));
}

void TestClaimPage::editsAreOfferedBeforeAnotherClaim()
{
    QARVEL_FETCH_ENGINE(engine);
    ClaimsFixture d(engine);
    QVERIFY(d.start());
    Claims core(d.f.data());
    // Three claims for A1 with serials 1, 2 and 3, recorded as ids 1 to 3.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(core.record(QStringLiteral("A1"), d.customer, QString::number(i)), i);
    d.f.window().GoTab(StorePages::Claim);
    ClaimPage *claims = d.claims();
    QTableView *grid = claims->grid();
    grid->setCurrentIndex(claims->model()->index(0, 0));

    // No: the edits are left.
    QTest::keyClicks(d.onClaims<QPlainTextEdit>("ToUs1MemoEd"), "dropped");
    QVERIFY(claims->hasUnsavedEdits());
    // The answer is queued before the grid move that asks the question; No drops the memo and lets
    // the move go on to claim 2.
    MsgBox::queueAnswer(QMessageBox::No);
    grid->setCurrentIndex(claims->model()->index(1, 0));
    QCOMPARE(MsgBox::shownTexts(), QStringList{QStringLiteral("Save the changes of claim 1?")});
    QCOMPARE(claims->currentClaimId(), 2);
    QVERIFY(core.get(1).report.isEmpty());

    // Yes: saved, then the claim chosen.
    QTest::keyClicks(d.onClaims<QPlainTextEdit>("ToUs1MemoEd"), "kept");
    // Yes saves the memo to claim 2 before moving on to claim 3.
    MsgBox::queueAnswer(QMessageBox::Yes);
    grid->setCurrentIndex(claims->model()->index(2, 0));
    QCOMPARE(core.get(2).report, QStringLiteral("kept"));
    QCOMPARE(claims->currentClaimId(), 3);
    QCOMPARE(grid->currentIndex().row(), 2);

    // Yes, but refused: back on the claim with its edits.
    MsgBox::clearShown();
    // A non-numeric note number makes the save fail, so the move to row 0 is undone and claim 3
    // stays current with its x still in the field.
    d.type("FUs1IDEd", "x");
    MsgBox::queueAnswer(QMessageBox::Yes);
    grid->setCurrentIndex(claims->model()->index(0, 0));
    QCOMPARE(claims->currentClaimId(), 3);
    QCOMPARE(grid->currentIndex().row(), 2);
    QVERIFY(MsgBox::shownTexts().contains(
        QStringLiteral("The note number must be a positive whole number.")));
    QCOMPARE(d.onClaims<QLineEdit>("FUs1IDEd")->text(), QStringLiteral("x"));
    QVERIFY(claims->hasUnsavedEdits());

    // Leaving the page and coming back asks too.
    MsgBox::clearShown();
    // Leaving the page asks about claim 3; No throws the x away, so the field is empty on return
    // and claim 3 is still current.
    MsgBox::queueAnswer(QMessageBox::No);
    d.f.window().GoTab(StorePages::Purchase);
    d.f.window().GoTab(StorePages::Claim);
    QCOMPARE(MsgBox::shownTexts(), QStringList{QStringLiteral("Save the changes of claim 3?")});
    QCOMPARE(d.onClaims<QLineEdit>("FUs1IDEd")->text(), QString());
    QCOMPARE(claims->currentClaimId(), 3);
}

void TestClaimPage::listIsPrinted()
{
    QARVEL_FETCH_ENGINE(engine);
    ClaimsFixture d(engine);
    QVERIFY(d.start());
    Claims core(d.f.data());
    QCOMPARE(core.record(QStringLiteral("A1"), d.customer, QStringLiteral("SER-100")), 1);
    QCOMPARE(core.record(QStringLiteral("B2"), d.customer, QStringLiteral("SER-200")), 2);
    // Claim 2 gets a supplier and a sent date, so the printed list has a supplier name and a date
    // to show.
    ClaimSteps sent;
    sent.supplierId = d.supplier;
    sent.sent = QDateTime(QDate(2026, 12, 12), QTime(0, 0));
    QVERIFY2(core.saveSteps(2, sent), qPrintable(core.lastError()));
    d.f.window().GoTab(StorePages::Claim);

    // With preview on, the hook receives the printer and the preview flag for each print; it
    // requires the flag and records the page orientation.
    options().setOn(QString::fromLatin1(OptKey::Preview), true);
    QList<QPageLayout::Orientation> orientations;
    ReportPrinting::setPrinterHook([&](QPrinter &p, bool preview) {
        QVERIFY(preview);
        orientations << p.pageLayout().orientation();
    });
    QTest::mouseClick(d.onClaims<QPushButton>("PrintClaimBtn"), Qt::LeftButton);
    // The print action prints the same list.
    d.f.window().PrintBillNor();
    // The hook is cleared before the checks so it does not outlive this test.
    ReportPrinting::setPrinterHook({});
    QCOMPARE(orientations,
             (QList<QPageLayout::Orientation>{QPageLayout::Landscape, QPageLayout::Landscape}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("claims.pdf"));
    // The last printed report is written to a PDF and turned back into text by pdftotext; -layout
    // keeps the columns and "-" sends the text to standard output.
    QVERIFY(PrintOutput::writePdf(ReportPrinting::lastReport(), pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits up to 60 seconds for the converter to finish.
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Each string must appear in the text: the title, both serial numbers, both account names,
    // Soap and claim 2's sent date.
    for (const char *shown : {"Warranty claims", "SER-100", "SER-200", "Alpha Trading",
                              "Supplier One", "Soap", "12/12/2026"})
        QVERIFY2(text.contains(QString::fromLatin1(shown)), qPrintable(text));
}

QTEST_MAIN(TestClaimPage)
#include "tst_claimpage.moc"
