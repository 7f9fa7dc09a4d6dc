// The serial numbers on the invoices page: the grid under the lines follows
// the current line, "Item SNO" edits its serials, "Invoice SNO" lists the
// document's.

#include "../documents/DocsFixture.h"

#include "core/items/SerialNumbers.h"
#include "gui/items/DocumentSerials.h"
#include "gui/items/SerialDisplay.h"
#include "gui/items/TAllSnoForm.h"
#include "gui/items/TSNoForm.h"

#include <QApplication>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

class TestDocumentSerials : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QARVEL_MSGBOX_AUTOANSWER", "1"); }
    // Global data rows make every slot run once per database engine; QARVEL_FETCH_ENGINE reads the
    // current one.
    void initTestCase_data() { TestDb::addEngines(); }
    void init()
    {
        MsgBox::clearQueues();
        MsgBox::clearShown();
    }
    void displayAndButtonsFollowTheLine();
};

// The grid of serials and both buttons follow the document's current line, through adding a line,
// taking a serial into it, listing the document's serials and moving to a line with none.
void TestDocumentSerials::displayAndButtonsFollowTheLine()
{
    QARVEL_FETCH_ENGINE(engine);
    DocsFixture d(engine);
    QVERIFY(d.start());
    TDataFormSQL &data = d.f.window().data();
    DocumentSerials serials(*d.page, data);
    SerialDisplay *display = serials.display();
    QCOMPARE(display->objectName(), QStringLiteral("ItemSNoGrd"));
    QCOMPARE(serials.itemSnoButton()->objectName(), QStringLiteral("ItemSnoBtn"));
    QCOMPARE(serials.invoiceSnoButton()->text(), QStringLiteral("Invoice SNO"));

    // A new document with one line of A1: both buttons are enabled, while the grid stays hidden
    // because the line has no serial yet.
    const int inv = d.newDocument(d.customer);
    QVERIFY(inv > 0);
    QVERIFY(d.addByChooser(d.billGrid(), "A1"));
    const CurrentDocumentLine line = d.page->currentLine();
    QVERIFY(line.lineId > 0);
    QVERIFY(serials.itemSnoButton()->isEnabled());
    QVERIFY(serials.invoiceSnoButton()->isEnabled());
    QVERIFY(!display->isVisibleTo(d.page));

    // the item has one serial in stock; the sale line takes it in the editor
    SerialNumbers sn(data);
    // A purchase line of A1 gets the serial A1-77, which puts that serial in stock for the sale
    // line to take.
    Documents purchases(data, DocKind::Purchase);
    DocumentHeader h = d.header(d.supplier);
    h.InvoiceNo = 5;
    const int bought = purchases.addLine(purchases.create(h), d.itemId("A1"), 1, 2);
    QVERIFY(sn.save(SerialOwner::line(DocKind::Purchase, bought), {"A1-77"}));
    bool took = false;
    // The editor is modal, so the click below blocks in its event loop. This zero timer runs
    // inside that loop, finds the editor as the active modal widget, takes the single stock serial
    // and closes it. took carries the outcome out, since a check inside the lambda could not fail
    // the slot.
    QTimer::singleShot(0, this, [&] {
        auto *form = qobject_cast<TSNoForm *>(QApplication::activeModalWidget());
        if (!form)
            return;
        auto *stock = form->findChild<QListWidget *>(QStringLiteral("StockLst"));
        if (stock && stock->count() == 1) {
            stock->setCurrentRow(0);
            QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("TakeBtn")),
                              Qt::LeftButton);
            took = form->rows() == QStringList{"A1-77"};
        }
        // The editor is rejected, yet the sale line keeps A1-77, as the compare after the click
        // shows, so the serial is stored by taking it, not by accepting.
        form->reject();
    });
    QTest::mouseClick(serials.itemSnoButton(), Qt::LeftButton);
    QVERIFY(took);
    QCOMPARE(sn.serials(SerialOwner::line(DocKind::Sale, line.lineId)), QStringList{"A1-77"});
    QVERIFY(display->isVisibleTo(d.page));
    QCOMPARE(display->serials(), QStringList{"A1-77"});

    // the document's list
    int listed = -1;
    // The same timer pattern reads the row count of the document's serial list, which is 1 for
    // A1-77.
    QTimer::singleShot(0, this, [&] {
        auto *form = qobject_cast<TAllSnoForm *>(QApplication::activeModalWidget());
        if (!form)
            return;
        listed = form->findChild<QTableWidget *>(QStringLiteral("AllSnoGrd"))->rowCount();
        form->accept();
    });
    QTest::mouseClick(serials.invoiceSnoButton(), Qt::LeftButton);
    QCOMPARE(listed, 1);

    // a line without serials hides the grid again
    QVERIFY(d.addByChooser(d.billGrid(), "B2"));
    QVERIFY(!display->isVisibleTo(d.page));
}

QTEST_MAIN(TestDocumentSerials)
#include "tst_documentserials.moc"
