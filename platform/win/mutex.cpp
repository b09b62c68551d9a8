// Named mutexes as lock files in the runtime folder: every holder keeps a shared flock for its lifetime,
// so the lock goes with the process; the mutex exists while someone holds one.
#include "win/mutex.h"

#include "win/folders.h"
#include "win/kernelhandle.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace win {

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

int openLockFile(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

int flockRetrying(int fd, int operation)
{
    int rc;
    do
        rc = ::flock(fd, operation);
    while (rc != 0 && errno == EINTR);
    return rc;
}

} // namespace

HANDLE CreateMutexA(void* /*security*/, BOOL /*initialOwner*/, const char* name)
{
    const QString folder = runtimeFolder();
    QDir().mkpath(folder);
    const QString base = folder + QStringLiteral("/mutex-")
        + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(name ? name : "")));
    // The guard makes "is anybody holding it, then hold it" one step: without it two programs starting
    // together could both find the mutex free between the test and the shared hold.
    const int guardFd = openLockFile(base + QStringLiteral(".guard"));
    const int fd = openLockFile(base + QStringLiteral(".lock"));
    if (guardFd < 0 || fd < 0 || flockRetrying(guardFd, LOCK_EX) != 0) {
        lastError = ERROR_ACCESS_DENIED;
        if (guardFd >= 0)
            ::close(guardFd);
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    // A lock file that nobody holds (its program has ended) counts as no mutex.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    flockRetrying(fd, LOCK_SH);
    ::close(guardFd);
    lastError = free ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS;
    return detail::makeHandle(detail::HandleKind::Mutex, static_cast<quintptr>(fd));
}

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD code)
{
    lastError = code;
}

} // namespace win
