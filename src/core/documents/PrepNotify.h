#pragma once

#include <QObject>
#include <QString>

class QTimer;
class TDataFormSQL;

// Telling the other workstations that the sales changed (a sale was
// printed, or moved through preparation and hand-over), so their
// preparation lists follow.
//
// Every user has a notice row in LogFile (ver 'UPDT', details = the user
// number) while there is news he has not seen; a workstation looks for the
// row of its logged-in user every few seconds, takes it away and refreshes.
// On a PostgreSQL server the news also goes out as a notification on
// kChannel, which a listening workstation gets at once.
namespace PrepNotify {

inline constexpr char kChannel[] = "qarvel_prep";

// Writes the notice rows (one per user; a user who has one already keeps
// just that one) and, on a server, sends the notification. Returns success.
bool post(TDataFormSQL &data);

} // namespace PrepNotify

// Watches for the news of one user: the timer PrepUpdateTimer looks for
// the user's notice row every kInterval ms on both engines; on PostgreSQL
// the server's notification is taken at once. Either way the notice row is
// taken away and changed() is emitted. Follows the data module through a
// change of year (it listens again on the new connection).
class PrepWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int kInterval = 5000;

    explicit PrepWatcher(TDataFormSQL &data, QObject *parent = nullptr);
    ~PrepWatcher() override;

    // Watches for the news of the logged-in user uid. The automatic
    // administrator (uid 0) has no notice row: only the server's
    // notifications reach him.
    void start(int uid);
    void stop();
    bool isWatching() const { return m_watching; }
    int user() const { return m_uid; }
    // Subscribed to the server's notifications (PostgreSQL only).
    bool isListening() const { return m_listening; }
    QTimer *timer() const { return m_timer; }

    // Looks for the user's notice row now; when there is one it is taken
    // away and changed() emitted. Returns whether there was news.
    bool checkNotice();

signals:
    void changed();

private:
    void listen();
    void unlisten();
    void onNotification(const QString &name);
    bool takeNotice();

    TDataFormSQL &m_data;
    QTimer *m_timer = nullptr;
    int m_uid = 0;
    bool m_watching = false;
    bool m_listening = false;
};
