// A forked child process for tests of what must hold across programs: the child runs a body, reports
// that it is ready, and (when asked to) stays alive until the test releases it.
#pragma once

#include <functional>

#include <sys/types.h>

class ChildProcess {
public:
    enum class Hold { UntilReleased, ExitWhenDone };

    // Forks; the child runs `body`, reports ready, then waits or exits (exit code 0, or 1 on an exception).
    ChildProcess(const std::function<void()>& body, Hold hold);
    // Kills the child if it still runs and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }
    // Waits until the child's body has run; false when it ended without getting there.
    bool waitReady();
    // Lets a held child end, and reaps it; returns its exit code (-1 when killed by a signal).
    int release();
    // Reaps a child that was ended from outside (as by TerminateProcess); returns the signal that ended it
    // (0 when it exited).
    int reapSignal();

private:
    pid_t m_pid = -1;
    int m_ready = -1;
    int m_release = -1;
    bool m_reaped = false;
};
