/*
 * Creates files whose permissions are set before any byte is written, replaces files in one step
 * through a temporary file, and recognises SQLite database files and their companion files. On
 * Unix, createExclusive opens with O_EXCL and applies the mode and group of a model file found by
 * modeOf, or 0600 when there is none. On other systems, QFile with NewOnly and kOwnerOnly is used
 * instead. SaveFile expects open(), then write() calls, then commit() or cancel(). Its destructor
 * cancels, so a temporary file that was never committed is removed.
 */
#include "core/data/PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PrivateFile", text);
}

#ifdef Q_OS_UNIX
QString systemError()
{
    // Must run straight after the failing call, before anything else can change errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A new file, opened for writing, with exactly the given mode (and group,
// when gid is not -1) before a byte is written. -1 on failure.
int createExclusive(const QString &path, mode_t mode, gid_t gid, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL fails when the path exists, a symbolic link included. The mode is cut to at most 0600
    // at creation, so no other user can open the file before fchmod below widens it.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0600);
    if (fd < 0) {
        if (error)
            *error = tr("Cannot create %1: %2").arg(path, systemError());
        return -1;
    }
    // The umask may have narrowed it; a group given is set while the file
    // is still empty, and its mode after that (chown may clear bits).
    // A group that cannot be given keeps the group's bits out: they would
    // open the file to the process's own group instead.
    if (gid != gid_t(-1) && ::fchown(fd, gid_t(-1), gid) != 0)
        mode &= 07700;
    // fchmod applies the full mode, which the umask had limited at open. On failure the half-made
    // file is closed and unlinked.
    const bool ok = ::fchmod(fd, mode & 07777) == 0;
    if (!ok) {
        if (error)
            *error = tr("Cannot create %1: %2").arg(path, systemError());
        ::close(fd);
        ::unlink(name.constData());
        return -1;
    }
    return fd;
}

// The mode and group a file like `like` has; 0600 and the process's own
// group when there is none.
void modeOf(const QString &like, mode_t *mode, gid_t *gid)
{
    *mode = 0600;
    *gid = gid_t(-1);
    struct stat st;
    // stat follows symbolic links. An empty model path or a failed stat keeps the defaults of 0600
    // and the process's group.
    if (!like.isEmpty() && ::stat(QFile::encodeName(like).constData(), &st) == 0) {
        *mode = st.st_mode & 07777;
        *gid = st.st_gid;
    }
}
#endif

} // namespace

namespace PrivateFile {

bool createEmpty(const QString &path, QString *error)
{
    return createEmptyLike(path, QString(), error);
}

bool createEmptyLike(const QString &path, const QString &like, QString *error)
{
#ifdef Q_OS_UNIX
    mode_t mode;
    gid_t gid;
    modeOf(like, &mode, &gid);
    const int fd = createExclusive(path, mode, gid, error);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#else
    Q_UNUSED(like);
    QFile f(path);
    // Both the exists() check and NewOnly make an existing file a failure rather than a
    // truncation.
    if (f.exists() || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
        if (error)
            *error = tr("Cannot create %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
#endif
}

// The constructor only stores the paths. Nothing is created until open().
SaveFile::SaveFile(const QString &target, const QString &like)
    : m_target(target)
    , m_like(like)
{ }

SaveFile::~SaveFile()
{
    cancel();
}

bool SaveFile::open()
{
    // Discards any temporary file left by an earlier open(), so open() can be called again.
    cancel();
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Example temporary name: "report.xml.writing-0000abcd", which is 32 random bits in hex
        // padded to 8 digits. Only names that already exist are retried, up to 8 times.
        m_temp = m_target + QStringLiteral(".writing-")
            + QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0');
        if (QFileInfo::exists(m_temp))
            continue;
        m_file = std::make_unique<QFile>();
#ifdef Q_OS_UNIX
        mode_t mode;
        gid_t gid;
        modeOf(m_like, &mode, &gid);
        const int fd = createExclusive(m_temp, mode, gid, &m_error);
        // A creation failure ends open() at once. m_error is already set by createExclusive.
        if (fd < 0) {
            m_file.reset();
            m_temp.clear();
            return false;
        }
        // With AutoCloseHandle, closing m_file also closes fd. fd is closed by hand only when this
        // open fails.
        if (!m_file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            m_error = m_file->errorString();
            ::close(fd);
            QFile::remove(m_temp);
            m_file.reset();
            m_temp.clear();
            return false;
        }
#else
        m_file->setFileName(m_temp);
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
            m_error = tr("Cannot create %1: %2").arg(m_temp, m_file->errorString());
            m_file.reset();
            m_temp.clear();
            return false;
        }
#endif
        return true;
    }
    m_error = tr("Cannot create a temporary file beside %1").arg(m_target);
    return false;
}

qint64 SaveFile::write(const QByteArray &bytes)
{
    // Returns -1 when the file is not open. A short write stores the error but still returns the
    // count that was written.
    if (!m_file)
        return -1;
    const qint64 n = m_file->write(bytes);
    if (n != bytes.size())
        m_error = m_file->errorString();
    return n;
}

bool SaveFile::commit()
{
    if (!m_file) {
        if (m_error.isEmpty())
            m_error = tr("The file is not open.");
        return false;
    }
    // flush() and then fsync() put the bytes on disk before the rename, so the target is never
    // replaced by a file that is only partly written.
    bool ok = m_file->flush();
#ifdef Q_OS_UNIX
    ok = ok && ::fsync(m_file->handle()) == 0;
#endif
    if (!ok)
        m_error = m_file->errorString();
    // The file is closed before the rename whatever the outcome.
    m_file->close();
    m_file.reset();
    if (ok) {
#ifdef Q_OS_UNIX
        // rename() replaces the target in one step.
        ok =
            ::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData())
            == 0;
        if (!ok)
            m_error = tr("Cannot write %1: %2").arg(m_target, systemError());
#else
        // QFile::rename does not overwrite an existing file, so the target is removed first.
        QFile::remove(m_target);
        ok = QFile::rename(m_temp, m_target);
        if (!ok)
            m_error = tr("Cannot write %1").arg(m_target);
#endif
    }
    // Only a failed commit gets here with the temporary file still present. After a successful
    // rename, the temporary name no longer exists.
    if (!ok)
        QFile::remove(m_temp);
    // Clearing m_temp makes a later cancel() or the destructor leave the new target alone.
    m_temp.clear();
    return ok;
}

// A second call finds nothing open and does nothing.
void SaveFile::cancel()
{
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
    if (!m_temp.isEmpty()) {
        QFile::remove(m_temp);
        m_temp.clear();
    }
}

bool isDatabaseFileName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Matched without regard to case, so "Year2024.SQLITE-wal" counts.
    for (const char *end : {".sqlite", ".sqlite-wal", ".sqlite-shm", ".sqlite-journal"})
        if (name.endsWith(QLatin1String(end), Qt::CaseInsensitive))
            return true;
    return false;
}

bool mayBeDatabaseFile(const QString &path)
{
    // A symbolic link is judged by what it points to.
    const QString real = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist. In that case only the name
    // given is judged.
    if (isDatabaseFileName(path) || (!real.isEmpty() && isDatabaseFileName(real)))
        return true;
#ifdef Q_OS_UNIX
    struct stat file;
    // A file with a single link cannot be a hard link to a database. Only files with two or more
    // links are compared, by device and inode, with the *.sqlite* files of their folder.
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || file.st_nlink < 2)
        return false;
    const QDir folder = QFileInfo(real.isEmpty() ? path : real).absoluteDir();
    for (const QFileInfo &other :
         folder.entryInfoList({QStringLiteral("*.sqlite"), QStringLiteral("*.sqlite-*")},
                              QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat st;
        if (::stat(QFile::encodeName(other.absoluteFilePath()).constData(), &st) == 0
            && st.st_dev == file.st_dev && st.st_ino == file.st_ino)
            return true;
    }
#endif
    return false;
}

QDateTime lastTouched(const QString &path)
{
    // Returns the latest modification time, in UTC, among the file and any of its -wal, -shm and
    // -journal companions that exist.
    QDateTime touched = QFileInfo(path).lastModified().toUTC();
    for (const QString &log :
         {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        const QFileInfo other(path + log);
        if (other.exists())
            touched = std::max(touched, other.lastModified().toUTC());
    }
    return touched;
}

} // namespace PrivateFile
