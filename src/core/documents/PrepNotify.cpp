#include "core/documents/PrepNotify.h"

#include "core/data/TDataFormSQL.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTimer>

namespace {

const char kNoticeKind[] = "UPDT";

QString channel()
{
    return QString::fromLatin1(PrepNotify::kChannel);
}

} // namespace

namespace PrepNotify {

bool post(TDataFormSQL &data)
{
    // A user who has not yet seen the last news needs no second row: the
    // rows of users who seldom log in do not pile up.
    const bool written = data.DoSqlNEW(
        QStringLiteral(R"(INSERT INTO "LogFile" ("ver", "details") )"
                       R"(SELECT ?, CAST("U"."UID" AS VARCHAR(5)) FROM "Users" "U" )"
                       R"(WHERE NOT EXISTS (SELECT 1 FROM "LogFile" "L" WHERE "L"."ver" = ? )"
                       R"(AND "L"."details" = CAST("U"."UID" AS VARCHAR(5))))"),
        {QString::fromLatin1(kNoticeKind), QString::fromLatin1(kNoticeKind)});
    if (!written || data.engine() != DbEngine::PostgreSQL)
        return written;
    // Sent after the rows: inside a transaction the server delivers it at
    // the commit, when the rows are there to be found.
    return data.DoSqlNEW(QStringLiteral("SELECT pg_notify(?, ?)"), {channel(), QString()});
}

} // namespace PrepNotify

PrepWatcher::PrepWatcher(TDataFormSQL &data, QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("PrepUpdateTimer"));
    m_timer->setInterval(kInterval);
    connect(m_timer, &QTimer::timeout, this, &PrepWatcher::checkNotice);
    connect(&m_data, &TDataFormSQL::aboutToClose, this, &PrepWatcher::unlisten);
    connect(&m_data, &TDataFormSQL::connectionChanged, this, [this] {
        if (isWatching() && m_data.isOpen())
            listen();
    });
}

PrepWatcher::~PrepWatcher()
{
    unlisten();
}

void PrepWatcher::start(int uid)
{
    m_uid = uid;
    m_watching = true;
    if (uid != 0)
        m_timer->start();
    else
        m_timer->stop();
    listen();
}

void PrepWatcher::stop()
{
    m_uid = 0;
    m_watching = false;
    m_timer->stop();
    unlisten();
}

void PrepWatcher::listen()
{
    if (m_listening || m_data.engine() != DbEngine::PostgreSQL || !m_data.isOpen())
        return;
    QSqlDriver *driver = m_data.database().driver();
    if (!driver || !driver->hasFeature(QSqlDriver::EventNotifications))
        return;
    if (!driver->subscribedToNotifications().contains(channel())
        && !driver->subscribeToNotification(channel()))
        return; // the timer still brings the news
    connect(driver, &QSqlDriver::notification, this, &PrepWatcher::onNotification,
            Qt::UniqueConnection);
    m_listening = true;
}

void PrepWatcher::unlisten()
{
    if (!m_listening)
        return;
    m_listening = false;
    if (!m_data.isOpen())
        return;
    if (QSqlDriver *driver = m_data.database().driver()) {
        disconnect(driver, &QSqlDriver::notification, this, nullptr);
        driver->unsubscribeFromNotification(channel());
    }
}

void PrepWatcher::onNotification(const QString &name)
{
    if (name != channel() || !isWatching())
        return;
    // The notice row has done its work; without taking it the timer would
    // bring the same news again.
    if (m_uid != 0)
        takeNotice();
    emit changed();
}

bool PrepWatcher::takeNotice()
{
    return m_data.DoSqlNEW(
        QStringLiteral(R"(DELETE FROM "LogFile" WHERE "ver" = ? AND "details" = ?)"),
        {QString::fromLatin1(kNoticeKind), QString::number(m_uid)});
}

bool PrepWatcher::checkNotice()
{
    if (!isWatching() || m_uid == 0 || !m_data.isOpen())
        return false;
    // Looked for first: a read leaves an embedded database free for the
    // other workstations' writes most of the time.
    bool ok = false;
    const QVariant found = m_data.scalar(
        QStringLiteral(R"(SELECT count(*) FROM "LogFile" WHERE "ver" = ? AND "details" = ?)"),
        {QString::fromLatin1(kNoticeKind), QString::number(m_uid)}, &ok);
    if (!ok || found.toInt() == 0)
        return false;
    takeNotice();
    emit changed();
    return true;
}
