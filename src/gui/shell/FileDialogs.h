#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// File, folder and print choosers. Like MsgBox, a test queues the next
// answers instead of seeing a dialog: a queued empty name is a cancel.
// With nothing queued and QARVEL_MSGBOX_AUTOANSWER set, every chooser is
// cancelled without showing anything.
//
// The dialogs never open a file of the folders they show (icons and types
// come from the names) and never list a year database or SQLite's files
// beside it; a name typed or chosen that is one is refused.
class FileDialogs
{
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)

public:
    static QString openFileName(QWidget *parent, const QString &caption,
                                const QString &dir = QString(), const QString &filter = QString());
    static QString saveFileName(QWidget *parent, const QString &caption,
                                const QString &dir = QString(), const QString &filter = QString());
    static QString folder(QWidget *parent, const QString &caption, const QString &dir = QString());
    // The print dialog on printer; true when the user accepted it.
    static bool print(QWidget *parent, QPrinter *printer);

    // True for a year database and SQLite's files beside it ("-wal", "-shm",
    // "-journal").
    static bool isYearFile(const QString &path);

    // -- test seam
    static void queueFileName(const QString &path); // empty: cancelled
    static void queuePrintAnswer(bool accepted);
    static void clearQueues();
    // Captions of the choosers that were asked for.
    static QStringList askedCaptions();
    static void clearAsked();
};
