// The forked child of cross-process tests.
#include "childprocess.h"

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

// The "ready" pipe runs from child to parent and the "release" pipe from parent to child; if
// either pipe cannot be made, the process aborts.
ChildProcess::ChildProcess(const std::function<void()>& body, Hold hold)
{
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0)
        std::abort();
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        int code = 0;
        try {
            body();
        } catch (...) {
            code = 1;
        }
        const char byte = 'r';
        (void)!::write(ready[1], &byte, 1);
        char ignored;
        // `read` returns 0 only when the parent closes its write end, in release() or the
        // destructor.
        if (hold == Hold::UntilReleased)
            while (::read(release[0], &ignored, 1) > 0) {
            }
        ::_exit(code);
    }
    ::close(ready[1]);
    ::close(release[0]);
    m_ready = ready[0];
    m_release = release[1];
}

ChildProcess::~ChildProcess()
{
    // A child that was already reaped is not signalled again.
    if (!m_reaped && m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    ::close(m_ready);
    if (m_release >= 0)
        ::close(m_release);
}

bool ChildProcess::waitReady()
{
    char byte;
    // A read of 0 bytes means the child closed its end without writing, so the result is false.
    return ::read(m_ready, &byte, 1) == 1;
}

int ChildProcess::release()
{
    ::close(m_release);
    m_release = -1;
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::reapSignal()
{
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_reaped = true;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}
