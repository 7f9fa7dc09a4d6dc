#include "TestDb.h"

#include "core/reports/Zakah.h"
#include "core/shell/AppState.h"
#include "gui/reports/ZakahTab.h"
#include "gui/side/TNoteForm.h"

#include "FakeSession.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

// The note on when to compute the zakah, opened from the zakah tab.
class TstNoteForm : public QObject
{
    Q_OBJECT
private slots:
    void openedFromTheZakahTab();
};

void TstNoteForm::openedFromTheZakahTab()
{
    ScratchYear year(DbEngine::SQLite);
    QVERIFY2(year.ok(), qPrintable(year.error()));
    FakeSession session;
    ZakahTab tab(year.data(), session);
    tab.show();
    QVERIFY(!tab.noteForm());
    auto *button = tab.findChild<QPushButton *>(QStringLiteral("ZakahNoteBtn"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Note"));
    QTest::mouseClick(button, Qt::LeftButton);
    TNoteForm *note = tab.noteForm();
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->windowTitle(), QStringLiteral("Note"));
    QVERIFY(note->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QString text = note->noteText();
    QVERIFY(text.startsWith(QStringLiteral("Important note")));
    QVERIFY(text.contains(QStringLiteral("31/12/2006")));
    QVERIFY(text.contains(QStringLiteral("Ramadan")));
    // opening it again shows the same window; its button closes it
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(tab.noteForm(), note);
    QTest::mouseClick(note->findChild<QPushButton *>(QStringLiteral("CloseBtn")), Qt::LeftButton);
    QVERIFY(!note->isVisible());
    // the zakah tab still computes after the note was shown
    QVERIFY(tab.compute());
}

QTEST_MAIN(TstNoteForm)
#include "tst_noteform.moc"
