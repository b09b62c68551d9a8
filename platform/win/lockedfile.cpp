// The locked read-whole / write-whole file shared by the registry store and the window table.
#include "win/lockedfile.h"

#include "win/systemerror.h"
#include "win/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

QString systemReason()
{
    return systemErrorText(errno);
}

// Holds an flock on the lock file for the scope; the lock goes with the descriptor, also when the
// process dies, so a crashed program never leaves the file locked.
class FileLock {
public:
    // A reader (`mustLock` false) needs no write access: it takes its shared lock on a lock file it may
    // only read, and without any lock file it reads unlocked, since the rename keeps every state of the
    // file whole and a read-only folder must still give its registry. A writer always locks.
    FileLock(const QString& dataPath, int operation, bool mustLock = true)
    {
        const QString lockPath = dataPath + QStringLiteral(".lock");
        const QByteArray lockName = QFile::encodeName(lockPath);
        if (mustLock)
            QDir().mkpath(QFileInfo(dataPath).absolutePath());
        m_fd = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0 && !mustLock)
            m_fd = ::open(lockName.constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0 && !mustLock)
            return;
        if (m_fd < 0)
            throw FileAccessError(QStringLiteral("A(z) „%1” zárolófájl nem nyitható meg: %2.").arg(lockPath, systemReason()));
        int rc;
        do
            rc = ::flock(m_fd, operation);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            const QString reason = systemReason();
            ::close(m_fd);
            throw FileAccessError(QStringLiteral("A(z) „%1” zárolófájl nem zárolható: %2.").arg(lockPath, reason));
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd = -1;
};

FileStamp stampOf(const struct stat& info)
{
    constexpr qint64 Second = 1000000000;
    return FileStamp{true, static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino),
                     static_cast<qint64>(info.st_size), info.st_mtim.tv_sec * Second + info.st_mtim.tv_nsec,
                     info.st_ctim.tv_sec * Second + info.st_ctim.tv_nsec};
}

} // namespace

LockedFile::LockedFile(const QString& path) : m_path(path)
{
}

std::optional<QByteArray> LockedFile::read(FileStamp* stamp) const
{
    // The rename makes each write whole, but the shared lock also keeps a reader out of a writer's
    // read-change-write turn, so it never sees a state that the writer is about to replace.
    if (!QFile::exists(m_path)) {
        if (stamp)
            *stamp = FileStamp();
        return std::nullopt;
    }
    FileLock lock(m_path, LOCK_SH, false);
    return readUnlocked(stamp);
}

FileStamp LockedFile::stamp() const
{
    struct stat info {};
    return ::stat(QFile::encodeName(m_path).constData(), &info) == 0 ? stampOf(info) : FileStamp();
}

FileStamp LockedFile::update(const std::function<std::optional<QByteArray>(const std::optional<QByteArray>&)>& change)
{
    FileLock lock(m_path, LOCK_EX);
    const std::optional<QByteArray> current = readUnlocked();
    const std::optional<QByteArray> next = change(current);
    if (next && next != current)
        writeUnlocked(*next);
    return stamp();
}

std::optional<QByteArray> LockedFile::readUnlocked(FileStamp* stamp) const
{
    if (stamp)
        *stamp = FileStamp();
    QFile file(m_path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError(QStringLiteral("A(z) „%1” fájl nem olvasható: %2.").arg(m_path, systemErrorText(file.errorString())));
    struct stat info {};
    if (stamp && ::fstat(file.handle(), &info) == 0)
        *stamp = stampOf(info);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileAccessError(QStringLiteral("A(z) „%1” fájl nem olvasható: %2.").arg(m_path, systemErrorText(file.errorString())));
    return bytes;
}

void LockedFile::writeUnlocked(const QByteArray& bytes) const
{
    try {
        writeWholeFile(m_path, bytes);
    } catch (const WholeFileError& e) {
        throw FileAccessError(e.message());
    }
}

} // namespace win
