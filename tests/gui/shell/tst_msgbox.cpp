// The message-box seam: queued answers, recorded texts, unattended runs.

#include "core/shell/AppState.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MsgBox.h"

#include <QtTest>

class TestMsgBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void questionsTakeQueuedAnswersInOrder();
    void noticesLeaveQueuedAnswersForQuestions();
    void unattendedQuestionAnswersItsDefault();
    void promptsTakeQueuedTexts();
    void fileChoosersTakeQueuedNames();
};

void TestMsgBox::initTestCase()
{
    // With this variable set, a question that finds nothing queued returns its default and a
    // prompt that finds nothing queued reports a cancel, as unattendedQuestionAnswersItsDefault
    // and the end of promptsTakeQueuedTexts check.
    qputenv("QARVEL_MSGBOX_AUTOANSWER", "1");
}

// Runs before every test function, so an answer, name or caption left over from one test cannot
// feed or spoil the counts of the next.
void TestMsgBox::init()
{
    MsgBox::clearQueues();
    MsgBox::clearShown();
    FileDialogs::clearQueues();
    FileDialogs::clearAsked();
}

void TestMsgBox::questionsTakeQueuedAnswersInOrder()
{
    MsgBox::queueAnswer(QMessageBox::No);
    MsgBox::queueAnswer(QMessageBox::Yes);
    // The queue is first in, first out: the No queued first answers this question, and the Yes
    // answers the confirm below, which therefore returns true.
    QCOMPARE(MsgBox::question(nullptr, "first?"), QMessageBox::No);
    QVERIFY(MsgBox::confirm(nullptr, "second?"));
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    QCOMPARE(MsgBox::shownTexts(), (QStringList{"first?", "second?"}));
}

void TestMsgBox::noticesLeaveQueuedAnswersForQuestions()
{
    MsgBox::queueAnswer(QMessageBox::No);
    MsgBox::information(nullptr, "done");
    MsgBox::error(nullptr, "failed");
    // The notices above left the queued No untouched, so it is still there for the confirm that
    // follows.
    QCOMPARE(MsgBox::queuedAnswers(), 1);
    QVERIFY(!MsgBox::confirm(nullptr, "go on?"));
    // A queued Ok acknowledges a notice.
    MsgBox::queueAnswer(QMessageBox::Ok);
    MsgBox::warning(nullptr, "careful");
    QCOMPARE(MsgBox::queuedAnswers(), 0);
    QCOMPARE(MsgBox::shownTexts(), (QStringList{"done", "failed", "go on?", "careful"}));
}

void TestMsgBox::unattendedQuestionAnswersItsDefault()
{
    // No default is passed here, and unattended the question returns Yes.
    QCOMPARE(MsgBox::question(nullptr, "default yes?"), QMessageBox::Yes);
    QCOMPARE(MsgBox::question(nullptr, "default no?", QMessageBox::No), QMessageBox::No);
}

void TestMsgBox::promptsTakeQueuedTexts()
{
    MsgBox::queueInput("secret");
    // The second argument false queues a cancelled answer, so the text given with it is not
    // returned.
    MsgBox::queueInput(QString(), false);
    bool ok = false;
    QCOMPARE(MsgBox::inputText(nullptr, "t", "Password", QLineEdit::Password, "xxxxxxxxxxx", &ok),
             QStringLiteral("secret"));
    QVERIFY(ok);
    // A cancelled prompt gives back its preset text.
    QCOMPARE(MsgBox::inputText(nullptr, "t", "Password", QLineEdit::Password, "xxxxxxxxxxx", &ok),
             QStringLiteral("xxxxxxxxxxx"));
    QVERIFY(!ok);
    // Unattended with nothing queued: cancelled.
    MsgBox::inputText(nullptr, "t", "Name", QLineEdit::Normal, "n", &ok);
    QVERIFY(!ok);
}

void TestMsgBox::fileChoosersTakeQueuedNames()
{
    FileDialogs::queueFileName("/tmp/a.inv");
    FileDialogs::queueFileName(QString());
    FileDialogs::queuePrintAnswer(true);
    QCOMPARE(FileDialogs::openFileName(nullptr, "Open lines"), QStringLiteral("/tmp/a.inv"));
    // The empty name queued second makes this chooser return nothing, as a cancel would.
    QVERIFY(FileDialogs::saveFileName(nullptr, "Save lines").isEmpty());
    QVERIFY(FileDialogs::folder(nullptr, "Backup folder").isEmpty()); // unattended
    QVERIFY(FileDialogs::print(nullptr, nullptr));
    // The single queued print answer was used by the first print; this one finds none and,
    // unattended, returns false.
    QVERIFY(!FileDialogs::print(nullptr, nullptr));
    // Every chooser and print records its caption, print under the word "print", so the five calls
    // give five entries in call order.
    QCOMPARE(FileDialogs::askedCaptions(),
             (QStringList{"Open lines", "Save lines", "Backup folder", "print", "print"}));
}

QTEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
