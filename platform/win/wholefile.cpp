// The temporary file, the sync and the rename behind every file the programs rewrite. Qt's QSaveFile
// is not used: a small write only fills its buffer, and when the flush at commit() fails for a full
// disk it still reports success and renames the empty temporary file over the target.
#include "win/wholefile.h"

#include "win/systemerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

// As many links in a row as the system itself follows before it gives up with ELOOP.
constexpr int MaxLinks = 40;
// The random part of a temporary name: six letters or digits of base 36.
constexpr int SuffixLength = 6;
const QByteArray TemporaryEnd = QByteArrayLiteral(".tmp");

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The file that is really replaced: the end of a chain of links, so that every link survives the
// rename. A missing file at the end of a chain would make a regular file of a name the user never gave.
QString finalTarget(const QString& path)
{
    QString current = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat info {};
        if (::lstat(encoded(current).constData(), &info) != 0) {
            if (errno == ENOENT && current != path)
                throw WholeFileError(path, ENOENT, QString(),
                                     QStringLiteral("A szimbolikus hivatkozás célja („%1”) nem létezik").arg(current));
            return current; // a new file, or a failure that the write itself reports
        }
        if (!S_ISLNK(info.st_mode))
            return current;
        QByteArray target(static_cast<qsizetype>(info.st_size > 0 ? info.st_size : 4095) + 1, '\0');
        const ssize_t length = ::readlink(encoded(current).constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0 || length >= target.size())
            throw WholeFileError(path, length < 0 ? errno : ENAMETOOLONG);
        target.truncate(length);
        current = QFileInfo(current).dir().filePath(QFile::decodeName(target));
    }
    throw WholeFileError(path, ELOOP);
}

// The longest file name the folder takes.
long nameLimit(const QString& folder)
{
    const long limit = ::pathconf(encoded(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : 255;
}

// What every temporary name of `fileName` starts with: the name, shortened (never inside a character)
// so that the whole "name.suffix.tmp" stays within the folder's limit.
QByteArray temporaryPrefix(const QByteArray& fileName, long nameMax)
{
    const qsizetype room = nameMax - SuffixLength - 1 - TemporaryEnd.size();
    QByteArray prefix = fileName;
    if (prefix.size() > room) {
        qsizetype cut = qMax<qsizetype>(room, 1);
        while (cut > 1 && (static_cast<unsigned char>(prefix[cut]) & 0xC0) == 0x80)
            --cut;
        prefix.truncate(cut);
    }
    return prefix + '.';
}

// Whether `name` is a temporary name made from `prefix`: the prefix, a random part of base-36 letters
// and digits (earlier writes made one of up to six), ".tmp".
bool isTemporaryOf(const QByteArray& name, const QByteArray& prefix)
{
    if (!name.startsWith(prefix) || !name.endsWith(TemporaryEnd))
        return false;
    const QByteArray middle = name.mid(prefix.size(), name.size() - prefix.size() - TemporaryEnd.size());
    if (middle.isEmpty() || middle.size() > SuffixLength)
        return false;
    return std::all_of(middle.begin(), middle.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary files that earlier writes of the same file left in `folder`: a writer holds an
// exclusive flock on its temporary file until the rename, so a file whose lock can be taken belongs to
// no running write (the lock goes when a process dies, however it dies). Nothing here may fail the
// write: a file that cannot be checked is left alone.
void removeAbandonedTemporaries(const QString& folder, const QByteArray& prefix)
{
    DIR* dir = ::opendir(encoded(folder).constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryOf(name, prefix))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// A descriptor that is closed on every road out; release() hands it over for a checked close.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Takes the writer's lock on a freshly made temporary file; false when a cleaner of another write took
// the file between its creation and the lock (and removes it). A folder whose filesystem has no locks
// still takes the write.
bool holdsItsName(int fd, const QByteArray& name)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && sameFile(held, named);
}

// Creates a fresh temporary file in `folder` ("prefix" + six base-36 characters + ".tmp"), readable as
// the umask allows, and locks it; -1 with errno set when the folder takes no new file.
int createTemporary(const QString& folder, const QByteArray& prefix, QByteArray& name)
{
    const QByteArray folderName = encoded(folder) + '/';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint64 random = QRandomGenerator::global()->bounded(Q_UINT64_C(2176782336)); // 36^6
        const QByteArray suffix = QByteArray::number(random, 36).rightJustified(SuffixLength, '0');
        name = folderName + prefix + suffix + TemporaryEnd;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0 || holdsItsName(fd, name))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Writes all of `bytes`; false with errno set when the system takes no more (a full disk, an I/O error).
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Syncs the folder, so that the rename itself survives a power loss; a folder that cannot be synced
// changes nothing about the file, which is already whole.
void syncFolder(const QString& folder)
{
    const int dir = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Whether a temporary file could not be made for want of rights to the folder (or a folder on a
// filesystem that may only be read), rather than for the file.
bool folderRefuses(int code)
{
    return code == EACCES || code == EPERM || code == EROFS;
}

} // namespace

WholeFileError::WholeFileError(const QString& path, int code) : WholeFileError(path, code, QString())
{
}

WholeFileError::WholeFileError(const QString& path, int code, const QString& folder)
    : WholeFileError(path, code, folder, systemErrorText(code))
{
}

WholeFileError::WholeFileError(const QString& path, int code, const QString& folder, const QString& reason)
    : PlatformError(folder.isEmpty()
                        ? QStringLiteral("A(z) „%1” fájl nem írható: %2.").arg(path, reason)
                        : QStringLiteral("A(z) „%1” fájl nem menthető, mert a(z) „%2” mappa nem írható: %3.").arg(path, folder, reason)),
      m_path(path), m_folder(folder), m_code(code), m_reason(reason)
{
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const QString target = finalTarget(path);
    const QByteArray targetName = encoded(target);
    const QString folder = QFileInfo(target).absolutePath();
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw WholeFileError(path, EISDIR);
    // The rename would replace a file that may only be read; that file is refused as a write to it is.
    if (exists && ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
        throw WholeFileError(path, errno);

    const QByteArray prefix = temporaryPrefix(encoded(QFileInfo(target).fileName()), nameLimit(folder));
    removeAbandonedTemporaries(folder, prefix);
    QByteArray temporaryName;
    Descriptor fd(createTemporary(folder, prefix, temporaryName));
    if (fd.get() < 0) {
        const int code = errno;
        throw WholeFileError(path, code, folderRefuses(code) ? QDir::toNativeSeparators(folder) : QString());
    }
    const auto fail = [&](int code) {
        ::unlink(temporaryName.constData());
        throw WholeFileError(path, code);
    };
    if (exists && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        fail(errno);
    // The sync is where a disk that only reserved the room, or one that fails late, says so.
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0)
        fail(errno);
    // The writer's lock stays on a second descriptor until the rename, so no cleaner takes the file
    // between the checked close and the rename.
    Descriptor lock(::dup(fd.get()));
    if (lock.get() < 0)
        fail(errno);
    if (::close(fd.release()) != 0)
        fail(errno);
    if (::rename(temporaryName.constData(), targetName.constData()) != 0)
        fail(errno);
    syncFolder(folder);
}

} // namespace win
