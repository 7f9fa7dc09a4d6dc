#include "SoakJournal.h"

#include <QFile>

#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace SoakJournal {

namespace {
const char kEndMark[] = " $";
} // namespace

Writer::Writer(const QString &path)
{
    m_fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // The line a kill cut short ends here, so that this run's first line
    // starts a line of its own.
    char last = '\n';
    if (m_fd >= 0 && ::lseek(m_fd, -1, SEEK_END) >= 0 && ::read(m_fd, &last, 1) == 1
        && last != '\n')
        (void)!::write(m_fd, "\n", 1);
}

Writer::~Writer()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void Writer::put(const QString &line)
{
    if (m_fd < 0)
        return;
    QByteArray bytes = line.toUtf8();
    bytes.replace('\n', ' ');
    // A line a kill cut short has no end mark: read() takes it for unsaid.
    bytes.append(kEndMark);
    bytes.append('\n');
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, size_t(left));
        if (n < 0)
            return;
        p += n;
        left -= n;
    }
    ::fdatasync(m_fd);
}

void Writer::tryUnit(const QString &key, const QString &value)
{
    put(QStringLiteral("try ") + key + u' ' + value);
}

void Writer::done(const QString &key, const QString &value)
{
    put(QStringLiteral("ok ") + key + u' ' + value);
}

void Writer::failed(const QString &what)
{
    put(QStringLiteral("fail ") + what);
}

State read(const QString &path)
{
    State s;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The unit under way: its key and value, until its acknowledgement.
    QString openKey, openValue;
    bool open = false;
    auto settleOpen = [&] {
        // A try without its acknowledgement: the unit was cut off, or
        // failed (and rolled back). Either outcome may be stored.
        if (!open)
            return;
        if (openKey.startsWith(u"new:")) {
            s.unacknowledgedNew[openKey.mid(4)] += 1;
        } else {
            Expectation &e = s.keys[openKey];
            if (e.pending && !sameValue(e.pendingValue, openValue)) {
                // Two cut-off units on one key: either may be stored, or
                // neither. Only a wildcard states that.
                e.pendingValue = QStringLiteral("*");
            } else {
                e.pending = true;
                e.pendingValue = openValue;
            }
        }
        open = false;
    };
    for (const QByteArray &raw : lines) {
        if (raw.isEmpty())
            continue;
        if (!raw.endsWith(kEndMark)) {
            ++s.torn;
            continue;
        }
        const QString line = QString::fromUtf8(raw.chopped(int(qstrlen(kEndMark))));
        const QString word = line.section(u' ', 0, 0);
        const QString key = line.section(u' ', 1, 1);
        const QString value = line.section(u' ', 2);
        if (word == u"try") {
            settleOpen();
            ++s.tried;
            open = true;
            openKey = key;
            openValue = value;
        } else if (word == u"ok") {
            const bool forNew = open && openKey.startsWith(u"new:");
            if (!open || (!forNew && openKey != key)) {
                s.malformed << line;
                settleOpen();
            }
            open = false;
            ++s.acknowledged;
            Expectation &e = s.keys[key];
            e.confirmed = value;
            // A later unit on the key supersedes a cut-off one before it.
            e.pending = false;
            e.pendingValue.clear();
        } else if (word == u"fail") {
            s.workerFailures << line.mid(5);
            settleOpen();
        } else {
            s.malformed << line;
        }
    }
    if (open)
        s.underWay = openKey;
    settleOpen();
    return s;
}

bool sameValue(const QString &a, const QString &b)
{
    const QStringList pa = a.split(u',');
    const QStringList pb = b.split(u',');
    if (pa.size() != pb.size())
        return false;
    for (int i = 0; i < pa.size(); ++i) {
        bool okA = false, okB = false;
        const double x = pa[i].toDouble(&okA);
        const double y = pb[i].toDouble(&okB);
        if (okA && okB) {
            if (std::fabs(x - y) > 1e-4 * std::max(1.0, std::fabs(y)))
                return false;
        } else if (pa[i] != pb[i]) {
            return false;
        }
    }
    return true;
}

bool matches(const Expectation &e, const QString &actual)
{
    if (sameValue(e.confirmed, actual))
        return true;
    return e.pending && (e.pendingValue == u"*" || sameValue(e.pendingValue, actual));
}

} // namespace SoakJournal
