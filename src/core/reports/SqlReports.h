#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

class TDataFormSQL;

// The free report statements the user keeps in the year database (table
// SqlReports): a name, the statement and when it was saved. Only the text
// is kept here; running it is FreeSql's work.
class SqlReports
{
    Q_DECLARE_TR_FUNCTIONS(SqlReports)
public:
    static constexpr int kMaxNameLength = 50;

    struct Saved
    {
        int id = 0;
        QString name;
        QString sqlText;
        QDateTime created;
    };

    struct Outcome
    {
        bool ok = false;
        int id = 0;    // the saved statement's ID after add
        QString error; // why not, for the user
    };

    explicit SqlReports(TDataFormSQL &data);

    // Every saved statement, by name. ok (if given) is false when the table
    // could not be read (the error is then in error()).
    QList<Saved> list(bool *ok = nullptr);
    // The statement of id; id 0 when there is none.
    Saved get(int id);
    // Saves sqlText under name (blanks around both removed). Refused: an
    // empty name or statement, a name longer than kMaxNameLength, a name
    // already saved (whatever its case).
    Outcome add(const QString &name, const QString &sqlText);
    // Removes the statement id; refused when it is not there any more.
    Outcome remove(int id);

    QString error() const { return m_error; }

private:
    TDataFormSQL &m_data;
    QString m_error;
};
