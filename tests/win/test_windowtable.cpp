// The per-user window table: lookup by class, visibility and owner, entries of ended processes dropped
// (also once their ids belong to other processes), and ending the owning process.
#include "qtprint.h"
#include "childprocess.h"
#include "win/folders.h"
#include "win/process.h"
#include "win/windowtable.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class WindowTableTest : public ::testing::Test {
protected:
    QByteArray tableText() const
    {
        QFile f(runtime.path() + QStringLiteral("/windows.tbl"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    win::ScopedRuntimeFolder runtime;
};

TEST_F(WindowTableTest, FindsFirstWindowOfClassWithVisibilityAndOwner)
{
    EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), 0u);
    const win::HWND other = win::RegisterTopLevelWindow(QStringLiteral("TForm1"), true);
    const win::HWND first = win::RegisterTopLevelWindow(QStringLiteral("OpusApp"), false);
    const win::HWND second = win::RegisterTopLevelWindow(QStringLiteral("OpusApp"), true);
    EXPECT_NE(first, second);
    EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), first);
    EXPECT_EQ(win::FindWindowA("opusapp", nullptr), first) << "class names match without regard to case";
    EXPECT_EQ(win::FindWindowA("OpusApp", "Microsoft Word"), 0u) << "titles are not kept";
    EXPECT_FALSE(win::IsWindowVisible(first));
    EXPECT_TRUE(win::IsWindowVisible(other));

    uint32_t pid = 0;
    EXPECT_NE(win::GetWindowThreadProcessId(first, &pid), 0u);
    EXPECT_EQ(pid, win::GetCurrentProcessId());

    win::SetTopLevelWindowVisible(first, true);
    EXPECT_TRUE(win::IsWindowVisible(first));
    win::UnregisterTopLevelWindow(first);
    EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), second);
    win::UnregisterTopLevelWindow(second);
    EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), 0u);
    EXPECT_FALSE(win::IsWindowVisible(second));
    EXPECT_EQ(win::GetWindowThreadProcessId(second, &pid), 0u);
    EXPECT_EQ(pid, 0u);
}

TEST_F(WindowTableTest, EntryOfEndedProcessIsIgnoredAndDropped)
{
    {
        ChildProcess child([] { win::RegisterTopLevelWindow(QStringLiteral("OpusApp"), false); },
                           ChildProcess::Hold::ExitWhenDone);
        ASSERT_TRUE(child.waitReady());
        EXPECT_EQ(child.release(), 0);
    }
    EXPECT_TRUE(tableText().contains("OpusApp")) << "the ended process left its entry";
    EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), 0u);
    win::RegisterTopLevelWindow(QStringLiteral("TForm1"), true);
    EXPECT_FALSE(tableText().contains("OpusApp")) << "the next change drops it";
}

TEST_F(WindowTableTest, TerminatingTheOwnerOfAHiddenWindow)
{
    ChildProcess child([] { win::RegisterTopLevelWindow(QStringLiteral("OpusApp"), false); },
                       ChildProcess::Hold::UntilReleased);
    ASSERT_TRUE(child.waitReady());
    const win::HWND window = win::FindWindowA("OpusApp", nullptr);
    ASSERT_NE(window, 0u);
    EXPECT_FALSE(win::IsWindowVisible(window));
    uint32_t pid = 0;
    win::GetWindowThreadProcessId(window, &pid);
    EXPECT_EQ(pid, static_cast<uint32_t>(child.pid()));

    const win::HANDLE process = win::OpenProcess(win::PROCESS_ALL_ACCESS, win::TRUE, pid);
    ASSERT_NE(process, 0u);
    EXPECT_TRUE(win::TerminateProcess(process, 0));
    EXPECT_TRUE(win::CloseHandle(process));
    // The kill takes effect a moment later, longer on a busy machine. Until it is reaped the killed
    // child is a zombie, which already counts as ended.
    for (int waited = 0; waited < 5000 && win::processIsRunning(pid); waited += 10)
        win::Sleep(10);
    EXPECT_FALSE(win::processIsRunning(pid));
    EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), 0u);
    EXPECT_EQ(child.reapSignal(), SIGKILL);
    EXPECT_EQ(win::OpenProcess(win::PROCESS_ALL_ACCESS, win::TRUE, pid), 0u);
}

// An entry counts only while the very process that listed it runs. After the lister died its id may
// be given to another process: an entry with that id and the lister's start time finds nothing and
// goes at the next change. A line without a start time (an older program's, or a table copied or
// restored) names no process at all: it never counts, whenever the table was written, and goes too.
TEST_F(WindowTableTest, EntryCountsOnlyForTheProcessThatListedIt)
{
    ChildProcess unrelated([] {}, ChildProcess::Hold::UntilReleased);
    ASSERT_TRUE(unrelated.waitReady());
    const auto pid = static_cast<uint32_t>(unrelated.pid());
    const std::optional<quint64> started = win::processStartTime(pid);
    ASSERT_TRUE(started);
    const QByteArray line = "7\t" + QByteArray::number(pid) + "\t0\tOpusApp";
    struct Row { const char* what; QByteArray startField; int writtenSecondsAgo; bool counts; };
    const Row rows[] = {
        {"start time of the process that had the id before", "\t" + QByteArray::number(*started - 100), 0, false},
        {"its own start time", "\t" + QByteArray::number(*started), 0, true},
        {"no start time, table written before it started", "", 3600, false},
        {"no start time, table written after it started", "", 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QFile f(runtime.path() + QStringLiteral("/windows.tbl"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(line + r.startField + "\n");
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-r.writtenSecondsAgo),
                                  QFileDevice::FileModificationTime));
        f.close();
        EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), r.counts ? 7u : 0u);
        uint32_t owner = 0;
        win::GetWindowThreadProcessId(7, &owner);
        EXPECT_EQ(owner, r.counts ? pid : 0u);

        const win::HWND mine = win::RegisterTopLevelWindow(QStringLiteral("TForm1"), true);
        EXPECT_EQ(tableText().contains(line), r.counts) << tableText().toStdString();
        if (r.counts) {
            EXPECT_TRUE(tableText().contains(line + "\t" + QByteArray::number(*started) + "\n"))
                << "a live entry keeps its start time";
        }
        win::UnregisterTopLevelWindow(mine);
    }
    EXPECT_TRUE(win::processIsRunning(pid));
}

TEST_F(WindowTableTest, UnreadableLinesAreSkipped)
{
    QFile f(runtime.path() + QStringLiteral("/windows.tbl"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("garbage\n1\tx\t1\tOpusApp\n\t\t\t\n");
    f.close();
    EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), 0u);
    const win::HWND mine = win::RegisterTopLevelWindow(QStringLiteral("OpusApp"), true);
    EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), mine);
}

} // namespace
