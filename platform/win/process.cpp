// Processes by id: liveness from /proc, termination by SIGKILL, handles that carry the process id.
#include "win/process.h"

#include "win/kernelhandle.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/types.h>
#include <unistd.h>

namespace win {

bool processIsRunning(DWORD processId)
{
    if (processId == 0)
        return false;
    if (::kill(static_cast<pid_t>(processId), 0) != 0 && errno != EPERM)
        return false;
    // A killed child stays a zombie until its parent reaps it; it runs no more.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || close + 2 >= line.size() || (line[close + 2] != 'Z' && line[close + 2] != 'X');
}

HANDLE OpenProcess(DWORD /*access*/, BOOL /*inheritHandle*/, DWORD processId)
{
    if (!processIsRunning(processId))
        return 0;
    return detail::makeHandle(detail::HandleKind::Process, processId);
}

BOOL TerminateProcess(HANDLE process, UINT exitCode)
{
    if (detail::kindOf(process) != detail::HandleKind::Process)
        return FALSE;
    const auto pid = static_cast<pid_t>(detail::numberOf(process));
    if (pid == ::getpid())
        std::_Exit(static_cast<int>(exitCode));
    return ::kill(pid, SIGKILL) == 0 ? TRUE : FALSE;
}

BOOL CloseHandle(HANDLE handle)
{
    switch (detail::kindOf(handle)) {
    case detail::HandleKind::Process:
        return TRUE;
    case detail::HandleKind::Mutex:
        return ::close(static_cast<int>(detail::numberOf(handle))) == 0 ? TRUE : FALSE;
    default:
        return FALSE;
    }
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(::getpid());
}

void Sleep(DWORD milliseconds)
{
    QThread::msleep(milliseconds);
}

} // namespace win
