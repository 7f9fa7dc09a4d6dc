#pragma once

#include <QCoreApplication>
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
    Q_DECLARE_TR_FUNCTIONS(Diary)
public:
    static constexpr int kNoteLength = 100;

    explicit Diary(TDataFormSQL &data);

    // All appointments by date; with a search text only those whose note
    // contains it anywhere (any letter case).
    QList<Appointment> all(const QString &search = QString(), bool *ok = nullptr) const;
    // The near list: from yesterday 00:00 to tomorrow 23:59:59 around `now`.
    QList<Appointment> near(const QDateTime &now, bool *ok = nullptr) const;
    // The first and the last moment the near list covers around `now`.
    static QDateTime nearStart(const QDateTime &now);
    static QDateTime nearEnd(const QDateTime &now);

    // The appointment id; id 0 when there is none.
    Appointment get(int id) const;

    // A note longer than kNoteLength is refused.
    int add(const QDateTime &when, const QString &note); // new id, 0 on failure
    bool update(int id, const QDateTime &when, const QString &note);
    bool remove(int id);

    // The date and time of a typed text "dd/MM/yyyy hh:mm:ss" (seconds or
    // the time may be left out, day and month may have one digit); invalid
    // when the text is no date.
    static QDateTime readDateTime(const QString &text);
    static QString dateTimeText(const QDateTime &when);

    // Length of a note as the database counts it (characters, not UTF-16
    // units).
    static int noteLength(const QString &note);

    QString lastError() const { return m_error; }

private:
    bool acceptable(const QDateTime &when, const QString &note) const;
    QList<Appointment> read(const QString &sql, const QVariantList &values, bool *ok) const;

    TDataFormSQL &m_data;
    mutable QString m_error;
};
