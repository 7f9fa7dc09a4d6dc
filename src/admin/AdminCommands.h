#pragma once

#include <QStringList>
#include <QTextStream>

class CashBook;
struct CashRange;
class TDataFormSQL;

// qarvel-admin: headless maintenance of year databases, on the same data
// folder and settings file as the program.
class AdminCommands
{
public:
    AdminCommands(QTextStream &out, QTextStream &err);

    // arguments without the program name; returns the exit status
    int run(const QStringList &arguments);
    // The print command paints text: the program object must be a
    // QGuiApplication (on the offscreen platform).
    static bool needsGuiApplication(const QStringList &arguments);

private:
    int usage(int status);
    int listYears(const QStringList &args);
    int createYear(const QStringList &args);
    int upgrade(const QStringList &args);
    int check(const QStringList &args);
    int query(const QStringList &args);
    int schema(const QStringList &args);
    int setConnection(const QStringList &args);
    int words(const QStringList &args);
    int stock(const QStringList &args);
    int generate(const QStringList &args);
    int importItems(const QStringList &args);
    int print(const QStringList &args);
    int cashbook(const QStringList &args);
    int balances(const QStringList &args);
    int summary(const QStringList &args);
    int months(const QStringList &args);
    int zakah(const QStringList &args);
    int salaries(const QStringList &args);
    int backup(const QStringList &args);
    int verifyBackup(const QStringList &args);
    int restore(const QStringList &args);
    int keptCopies(const QStringList &args);
    int putBack(const QStringList &args);
    void keptNote(const QString &copy);
    int newYear(const QStringList &args);
    int carryOver(const QStringList &args);

    // Opens a year database and loads its options; `year` from its name.
    bool openForCash(const QString &name, TDataFormSQL &data, int *year);
    // The rows of the last fill, then the TOTAL line.
    int printCashRows(CashBook &book, const CashRange &range, int accountId);

    bool fail(const QString &message);
    // False (reported) when dbOptions.txt is there but cannot be read: no
    // command may then work on the defaults instead.
    bool settingsReadable();
    // Makes the year database NAME the open year of the program state (its
    // company and year), so that core refuses changes to a past year; false
    // when NAME is no year database name.
    bool openYear(const QString &name);

    QTextStream &m_out;
    QTextStream &m_err;
    QString m_dataDir;
};
