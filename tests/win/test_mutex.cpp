// The named mutex: existence while a live process holds it, a lock left by an ended process ignored.
#include "qtprint.h"
#include "childprocess.h"
#include "win/folders.h"
#include "win/mutex.h"
#include "win/process.h"

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Each test gets its own runtime folder, which is where the lock files under `runtime.path()` are
// checked.
class MutexTest : public ::testing::Test {
protected:
    win::ScopedRuntimeFolder runtime;
};

TEST_F(MutexTest, FirstCreationOwnsLaterOnesFindItExisting)
{
    // Only the first creation finds no existing mutex, so the last error is 0.
    const win::HANDLE first = win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe");
    ASSERT_NE(first, 0u);
    EXPECT_EQ(win::GetLastError(), 0u);
    // A second program (here a second handle of this one) finds it, and holds it on as well.
    const win::HANDLE second = win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe");
    EXPECT_EQ(win::GetLastError(), static_cast<win::DWORD>(win::ERROR_ALREADY_EXISTS));
    // Closing the first handle does not end the mutex while `second` still holds it.
    EXPECT_TRUE(win::CloseHandle(first));
    win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe");
    EXPECT_EQ(win::GetLastError(), static_cast<win::DWORD>(win::ERROR_ALREADY_EXISTS)) << "the second holder keeps it";
    win::CloseHandle(second);
}

TEST_F(MutexTest, NamesAreSeparateAndStayInsideTheFolder)
{
    win::CreateMutexA(nullptr, win::TRUE, "egyik");
    // A name holding "/" gets its own lock file, with "/" written as %2F, so it is not taken as
    // "egyik" and does not leave the folder; hence no ERROR_ALREADY_EXISTS.
    win::CreateMutexA(nullptr, win::TRUE, "masik/../egyik");
    EXPECT_EQ(win::GetLastError(), 0u);
    EXPECT_TRUE(QFile::exists(runtime.path() + QStringLiteral("/mutex-masik%2F..%2Fegyik.lock")));
}

TEST_F(MutexTest, HeldByAnotherLiveProcess)
{
    ChildProcess child([] { win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe"); }, ChildProcess::Hold::UntilReleased);
    // Waiting for ready makes sure the child holds the mutex before the parent tries to create it.
    ASSERT_TRUE(child.waitReady());
    win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe");
    EXPECT_EQ(win::GetLastError(), static_cast<win::DWORD>(win::ERROR_ALREADY_EXISTS));
    EXPECT_EQ(child.release(), 0);
}

TEST_F(MutexTest, LockLeftByEndedProcessDoesNotCount)
{
    {
        ChildProcess child([] { win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe"); },
                           ChildProcess::Hold::UntilReleased);
        ASSERT_TRUE(child.waitReady());
        ::kill(child.pid(), SIGKILL);
        // Reaping here leaves the destructor nothing to kill.
        child.reapSignal();
    }
    // The lock file stays behind, without a holder.
    EXPECT_TRUE(QFile::exists(runtime.path() + QStringLiteral("/mutex-lexaro_app.exe.lock")));
    // The lock file is there, but no live process holds it, so creation reports no error.
    win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe");
    EXPECT_EQ(win::GetLastError(), 0u);
}

TEST_F(MutexTest, StaleLockFileFromEarlierRun)
{
    QFile stale(runtime.path() + QStringLiteral("/mutex-lexaro_app.exe.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A lock file that no running process holds, as an earlier run might leave behind.
    stale.write("12345\n");
    stale.close();
    win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe");
    EXPECT_EQ(win::GetLastError(), 0u);
}

} // namespace
