// Processes by id: liveness and start time from /proc, termination by SIGKILL, handles that carry the process id.
#include "win/process.h"

#include "win/kernelhandle.h"

#include <QFile>
#include <QList>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sys/types.h>
#include <unistd.h>

namespace win {

namespace {

// The fields of /proc/<pid>/stat that tell a process apart: its state letter and its start time.
struct ProcessStat {
    char state = '?';
    quint64 startTime = 0;
};

std::optional<ProcessStat> readStat(DWORD processId)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold blanks and parentheses: the fields follow its last ")".
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // After the name: state is field 3 of the line, the start time field 22.
    constexpr int StateField = 0;
    constexpr int StartTimeField = 22 - 3;
    if (fields.size() <= StartTimeField || fields[StateField].isEmpty())
        return std::nullopt;
    bool ok = false;
    ProcessStat result{fields[StateField][0], fields[StartTimeField].toULongLong(&ok)};
    return ok ? std::optional<ProcessStat>(result) : std::nullopt;
}

bool signalReaches(DWORD processId)
{
    return processId != 0 && (::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM);
}

// A killed child stays a zombie until its parent reaps it; it runs no more.
bool runs(const ProcessStat& stat)
{
    return stat.state != 'Z' && stat.state != 'X';
}

} // namespace

bool processIsRunning(DWORD processId)
{
    if (!signalReaches(processId))
        return false;
    const std::optional<ProcessStat> stat = readStat(processId);
    return !stat || runs(*stat);
}

std::optional<quint64> processStartTime(DWORD processId)
{
    if (!signalReaches(processId))
        return std::nullopt;
    const std::optional<ProcessStat> stat = readStat(processId);
    if (!stat || !runs(*stat))
        return std::nullopt;
    return stat->startTime;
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
