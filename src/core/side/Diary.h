#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TDataFormSQL;

// One appointment of the diary (table Diary).
struct Appointment
{
    int id = 0;
    QDateTime when;
    QString note;
};

// The diary: dated appointments with a short note. Every failure returns
// false with the reason in lastError() (interface language); nothing is
// stored then.
class Diary
{
public:
    static constexpr int kNoteLength = 100;

    explicit Diary(TDataFormSQL &data);

    // All appointments by date; with a search text only those whose note
    // contains it anywhere (any letter case).
    QList<Appointment> all(const QString &search = QString(), bool *ok = nullptr) const;
    // The near list: from yesterday 00:00 to tomorrow 23:59:59 around `now`.
    QList<Appointment> near(const QDateTime &now, bool *ok = nullptr) const;

    // A note longer than kNoteLength is refused.
    int add(const QDateTime &when, const QString &note); // new id, 0 on failure
    bool update(int id, const QDateTime &when, const QString &note);
    bool remove(int id);

    QString lastError() const { return m_error; }

private:
    TDataFormSQL &m_data;
    mutable QString m_error;
};
