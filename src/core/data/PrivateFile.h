#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

// Files that hold a shop's data: year files, backups and the copies a
// restore or a new-year build makes. They are their owner's alone from the
// moment they exist: created with mode 0600 (never created wider and
// narrowed afterwards), whatever the umask of the process.
namespace PrivateFile {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Creates path as a new, empty file with mode 0600; fails when it exists.
bool createEmpty(const QString &path, QString *error = nullptr);
// The same, with the mode and group of the file like (a year file being
// replaced keeps them); 0600 when like does not exist.
bool createEmptyLike(const QString &path, const QString &like, QString *error = nullptr);

// A file written under a temporary name beside its target (mode 0600 from
// its creation) and renamed over the target on commit, so that the target
// appears complete or not at all. Unlike QSaveFile it never takes the mode
// of a file it replaces; given like, it is created with the mode and group
// of that file instead (a year file being replaced).
class SaveFile
{
public:
    explicit SaveFile(const QString &target, const QString &like = QString());
    ~SaveFile(); // an uncommitted file is removed

    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;

    bool open();
    qint64 write(const QByteArray &bytes);
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }

    // The temporary names of the files being written for target's folder
    // ("<target>.writing-XXXXXXXX").
    static QString temporaryPattern() { return QStringLiteral("*.writing-*"); }

private:
    QString m_target;
    QString m_like;
    QString m_temp;
    std::unique_ptr<QFile> m_file;
    QString m_error;
};

// Whether the name is that of an embedded year database or one of its logs
// (".sqlite", "-wal", "-shm", "-journal"). Such a file may be in use by
// SQLite in this very process: opening and closing it with anything but
// SQLite drops SQLite's POSIX locks on it, so it is never read as a file.
bool isDatabaseFileName(const QString &path);
// The same, also for another name of such a file (a hard link) in the
// same folder. Looks only at names and inode numbers, never opens a file.
bool mayBeDatabaseFile(const QString &path);

// The newest change of path and of its SQLite log files: a file still
// being written by another process has a recent one.
QDateTime lastTouched(const QString &path);

} // namespace PrivateFile
