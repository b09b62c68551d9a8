// The temporary file, the sync and the rename behind every file the programs rewrite. Qt's QSaveFile
// is not used: a small write only fills its buffer, and when the flush at commit() fails for a full
// disk it still reports success and renames the empty temporary file over the target.
#include "win/wholefile.h"

#include "win/systemerror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

// The file that is really replaced: a link's target, so that the link itself survives the rename.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return path;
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

// Creates a fresh temporary file beside `target` ("name.XXXXXX"), readable as the umask allows.
int createTemporary(const QString& target, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate() % 0xFFFFFF, 36);
        name = QFile::encodeName(target + QLatin1Char('.') + suffix + QStringLiteral(".tmp"));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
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
void syncFolder(const QString& target)
{
    const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

WholeFileError::WholeFileError(const QString& path, int code)
    : PlatformError(QStringLiteral("A(z) „%1” fájl nem írható: %2.").arg(path, systemErrorText(code))),
      m_path(path), m_code(code)
{
}

QString WholeFileError::reason() const
{
    return systemErrorText(m_code);
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const QString target = resolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw WholeFileError(path, EISDIR);
    // The rename would replace a file that may only be read; that file is refused as a write to it is.
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        throw WholeFileError(path, errno);

    QByteArray temporaryName;
    Descriptor fd(createTemporary(target, temporaryName));
    if (fd.get() < 0)
        throw WholeFileError(path, errno);
    const auto fail = [&](int code) {
        ::unlink(temporaryName.constData());
        throw WholeFileError(path, code);
    };
    if (exists && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        fail(errno);
    // The sync is where a disk that only reserved the room, or one that fails late, says so.
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0)
        fail(errno);
    if (::close(fd.release()) != 0)
        fail(errno);
    if (::rename(temporaryName.constData(), targetName.constData()) != 0)
        fail(errno);
    syncFolder(target);
}

} // namespace win
