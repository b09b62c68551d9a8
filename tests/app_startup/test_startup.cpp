// Start-up roads: screen size, second instance, running Word (hidden ended, visible left), both questions.
#include "globals.h"
#include "programmain.h"
#include "tform1.h"
#include "tform2.h"

#include "registry/scopedregistryfile.h"
#include "win/messageboxscript.h"
#include "win/folders.h"
#include "win/mutex.h"
#include "win/process.h"
#include "win/screen.h"
#include "win/shell.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates the one QApplication on the first call and returns that same object on every later call,
// so each test's SetUp can call it.
QApplication& testApp()
{
    // argc and argv are static because QApplication keeps references to them for its whole life,
    // and locals would dangle once this function returns.
    static int argc = 1;
    static char name[] = "test_app_startup";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may go first at exit.
    static auto* instance = new QApplication(argc, argv);
    return *instance;
}

// Each test gets its own temporary runtime folder, registry file and documents folder, plus a slot
// for the fake Word process; that process sleeps for a minute, so TearDown kills it if a test
// leaves it running.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        // Mutexes and the window table live under the runtime folder, shared with the child processes.
        ASSERT_TRUE(m_runtime.isValid());
        // Set in SetUp, before any startWord, so the fake Word started through QProcess inherits
        // it and writes its window into this test's fresh, empty folder.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (m_word.state() != QProcess::NotRunning) {
            m_word.kill();
            m_word.waitForFinished();
        }
    }

    // Starts a process that lists a Word main window, visible or hidden.
    void startWord(bool visible)
    {
        // The child prints "ready" only after listing its window, so reading that line means the
        // entry is in the table before start-up reads it.
        m_word.start(QStringLiteral(FAKE_WORD), {visible ? QStringLiteral("visible") : QStringLiteral("hidden")});
        ASSERT_TRUE(m_word.waitForReadyRead(10000));
        ASSERT_EQ(m_word.readLine().trimmed(), "ready");
    }

    // Runs start-up; returns whether the message loop was reached.
    bool start(int& exitCode)
    {
        // ProgramMain calls the lambda only when start-up reaches the message loop. The checks
        // inside run at that moment: Form1 carries the plain title, and Form2 exists but is
        // hidden. If start-up stops earlier, reached stays false.
        bool reached = false;
        exitCode = ProgramMain(*qApp, [&reached] {
            reached = true;
            EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Tervora 1.4"));
            EXPECT_NE(Form2, nullptr);
            EXPECT_TRUE(Form2->isHidden());
        });
        return reached;
    }

    QTemporaryDir m_runtime;
    registry::ScopedRegistryFile m_registry;
    win::ScopedDocumentsFolder m_documents{QString()};
    QProcess m_word;
};

const QString Warning = QStringLiteral("Lexaro figyelmeztetés");
// In Windows message box flags this is 0x30, the warning icon, plus 0x04, the Yes and No buttons;
// 0x10 in the error checks is the stop icon.
constexpr win::UINT YesNoWarning = 0x34;

TEST_F(Startup, ScreenOf1024x768PassesSmallerStops)
{
    struct Row { int width; int height; bool passes; };
    // Exactly 1024x768 passes; one pixel less in either width or height fails; a larger screen
    // passes. Each failing row scripts an OK for the error box.
    const Row rows[] = {{1024, 768, true}, {1023, 768, false}, {1024, 767, false}, {1280, 1024, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.width << "x" << r.height);
        win::ScopedScreenSize screen(r.width, r.height);
        win::MessageBoxScript boxes;
        // After the first passing start this process holds the mutex: answer the second question.
        if (r.passes && r.width == 1280)
            boxes.answer(win::IDYES);
        if (!r.passes)
            boxes.answer(win::IDOK);
        int exitCode = -1;
        // Exit code 0 on both roads, so only whether the loop was reached tells them apart.
        EXPECT_EQ(start(exitCode), r.passes);
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(boxes.problems().isEmpty()) << boxes.problems().join('\n').toStdString();
        if (!r.passes) {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text, ScreenTooSmallText);
            EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Lexaro Hiba"));
            EXPECT_EQ(boxes.boxes()[0].flags, 0x10u);
            EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
        }
    }
}

TEST_F(Startup, SecondInstanceAsksAndGoesOnOnlyAfterYes)
{
    win::ScopedScreenSize screen(1024, 768);
    // This process now owns the named mutex and never releases it, so both rows see an instance
    // already running and AlreadyRunning is set whatever the answer.
    win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe"); // the instance that runs already
    // No comes first: start-up stops before the loop. Then Yes lets it go on, with the same single
    // question.
    for (int answer : {win::IDNO, win::IDYES}) {
        SCOPED_TRACE(answer);
        win::MessageBoxScript boxes;
        boxes.answer(answer);
        int exitCode = -1;
        EXPECT_EQ(start(exitCode), answer == win::IDYES);
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(AlreadyRunning);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text,
                  QStringLiteral("A Lexaro egy példánya már fut a rendszeren.\rEnnek ellenére folytatja ? "));
        EXPECT_EQ(boxes.boxes()[0].caption, Warning);
        EXPECT_EQ(boxes.boxes()[0].flags, YesNoWarning);
    }
}

TEST_F(Startup, HiddenWordIsEndedAfterYes)
{
    win::ScopedScreenSize screen(1024, 768);
    startWord(false);
    const auto wordPid = static_cast<uint32_t>(m_word.processId());
    win::MessageBoxScript boxes;
    boxes.answer(win::IDYES);
    int exitCode = -1;
    EXPECT_TRUE(start(exitCode));
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, WordRunningText);
    // Pins the line break inside the shared text as "\n\r", in that order.
    EXPECT_TRUE(WordRunningText.contains(QStringLiteral("példányokat.\n\rEnnek")));
    EXPECT_EQ(boxes.boxes()[0].flags, YesNoWarning);
    // Yes ends the hidden fake Word, and WordPid records the pid that was ended.
    EXPECT_TRUE(m_word.waitForFinished(5000)) << "the hidden Word keeps running";
    EXPECT_EQ(WordPid, wordPid);
}

TEST_F(Startup, WordLeftAloneWhenVisibleOrAnsweredNo)
{
    win::ScopedScreenSize screen(1024, 768);
    startWord(true);
    {
        win::MessageBoxScript boxes;
        boxes.answer(win::IDYES);
        int exitCode = -1;
        EXPECT_TRUE(start(exitCode));
        EXPECT_EQ(boxes.boxes().size(), 1u);
    }
    // Only a 300 ms window: the visible fake Word must still be running after start-up has
    // finished.
    EXPECT_FALSE(m_word.waitForFinished(300)) << "a visible Word was ended";
}

TEST_F(Startup, HiddenWordNoStopsAndLeavesWord)
{
    win::ScopedScreenSize screen(1024, 768);
    startWord(false);
    win::MessageBoxScript boxes;
    boxes.answer(win::IDNO);
    int exitCode = -1;
    EXPECT_FALSE(start(exitCode));
    EXPECT_EQ(exitCode, 0);
    // After No, start-up stops before the loop, still exits with 0, and leaves the hidden Word
    // running.
    EXPECT_FALSE(m_word.waitForFinished(300)) << "Word was ended after No";
}

TEST_F(Startup, BothQuestionsInOneStartAndHiddenWordKeptWhileAnotherInstanceRuns)
{
    win::ScopedScreenSize screen(1024, 768);
    win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe");
    startWord(false);
    win::MessageBoxScript boxes;
    boxes.answer(win::IDYES).answer(win::IDYES);
    int exitCode = -1;
    EXPECT_TRUE(start(exitCode));
    // The instance question comes first and the Word question second; even after Yes to both, the
    // hidden Word is kept.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, AlreadyRunningText);
    EXPECT_EQ(boxes.boxes()[1].text, WordRunningText);
    EXPECT_FALSE(m_word.waitForFinished(300)) << "Word was ended while another instance runs";
}

// A Word that died without quitting leaves its hidden window listed; once its process id belongs to
// an unrelated process, start-up neither asks about a running Word nor ends that process. So too for a
// line without a start time (an older program's, or a table copied or restored), however old the table.
TEST_F(Startup, StaleWordEntryWithTheIdOfAnUnrelatedProcessIsLeftAlone)
{
    win::ScopedScreenSize screen(1024, 768);
    QProcess unrelated;
    unrelated.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(unrelated.waitForStarted());
    const auto pid = static_cast<uint32_t>(unrelated.processId());
    const std::optional<quint64> started = win::processStartTime(pid);
    ASSERT_TRUE(started);
    struct Row { const char* what; QByteArray startField; int writtenSecondsAgo; };
    // The first row gives a start time 100 seconds before the unrelated process began. The other
    // rows give none, with the table last written an hour before that process started or just now.
    const Row rows[] = {
        {"start time of the dead Word", "\t" + QByteArray::number(*started - 100), 0},
        {"no start time, table written before that process started", "", 3600},
        {"no start time, table written after that process started", "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(QDir().mkpath(win::runtimeFolder()));
        QFile table(win::runtimeFolder() + QStringLiteral("/windows.tbl"));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A tab-separated line lists an OpusApp window under the sleep process's pid; only the
        // first row appends a start-time field.
        table.write("5\t" + QByteArray::number(pid) + "\t0\tOpusApp" + r.startField + "\n");
        ASSERT_TRUE(table.flush());
        // The modification time is set after the flush, so no pending write can overwrite it when
        // the file is closed.
        ASSERT_TRUE(table.setFileTime(QDateTime::currentDateTime().addSecs(-r.writtenSecondsAgo),
                                      QFileDevice::FileModificationTime));
        table.close();
        win::MessageBoxScript boxes;
        // This process holds the mutex after the first row's start: the second start asks about it.
        if (&r != &rows[0])
            boxes.answer(win::IDYES);
        int exitCode = -1;
        EXPECT_TRUE(start(exitCode));
        EXPECT_EQ(exitCode, 0);
        // Other boxes may appear, but none of them may be the running-Word question.
        for (const win::BoxRequest& box : boxes.boxes()) {
            EXPECT_NE(box.text, WordRunningText);
        }
        EXPECT_TRUE(boxes.problems().isEmpty()) << boxes.problems().join('\n').toStdString();
        EXPECT_FALSE(unrelated.waitForFinished(200)) << "the unrelated process was ended";
    }
    // The sleep process would otherwise outlive the test by up to a minute.
    unrelated.kill();
    unrelated.waitForFinished();
}

} // namespace
