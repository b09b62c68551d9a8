// What holds for every test and benchmark program, however it is started: it keeps its registry,
// configuration and runtime folder apart from the user's, and a test that needs a program of another
// maker skips without it, except under CI, where it fails.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A user's own folders, as a program started by hand from the user's shell finds them named.
struct UsersFolders {
    QTemporaryDir dir;
    QString registry() const { return dir.filePath(QStringLiteral("registry.reg")); }
    QString config() const { return dir.filePath(QStringLiteral("config")); }
    QString runtime() const { return dir.filePath(QStringLiteral("runtime")); }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LEXARO_REGISTRY"), registry());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
};

struct Outcome {
    int exitCode = -1;
    QString output;
};

Outcome run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(240000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

TEST(TestPrograms, NeverTouchTheUsersRegistryOrWindowTable)
{
    const std::vector<std::pair<QString, QStringList>> programs{
        // Lists a word processor ("OpusApp") in the window table and changes the registry.
        {QStringLiteral(WORD_AUTOMATION_TESTS), {QStringLiteral("--gtest_filter=WordAutomation.*")}},
#ifdef WORD_MODEL_BENCH
        {QStringLiteral(WORD_MODEL_BENCH), {QStringLiteral("--benchmark_filter=BM_Exists"), QStringLiteral("--benchmark_min_time=0.01")}},
#endif
    };
    for (const auto& [program, arguments] : programs) {
        UsersFolders user;
        ASSERT_TRUE(QDir().mkpath(user.runtime()));
        const Outcome r = run(program, arguments, user.environment());
        EXPECT_EQ(r.exitCode, 0) << program.toStdString() << "\n" << r.output.toStdString();
        EXPECT_FALSE(QFile::exists(user.registry())) << program.toStdString();
        EXPECT_FALSE(QFile::exists(user.config())) << program.toStdString();
        EXPECT_EQ(QDir(user.runtime()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
            << program.toStdString();
    }
}

// The test of a program that reads what the programs write with LibreOffice, where LibreOffice is not to
// be found on the PATH.
TEST(TestPrograms, MissingLibreOfficeSkipsTheTestExceptUnderCi)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), QStringLiteral("/nonexistent"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QStringList arguments{QStringLiteral("--gtest_filter=DocumentFile.LibreOfficeReadsWhatWasWritten")};

    env.remove(QStringLiteral("CI"));
    const Outcome here = run(QStringLiteral(DOCX_FILE_TESTS), arguments, env);
    EXPECT_EQ(here.exitCode, 0) << here.output.toStdString();
    EXPECT_TRUE(here.output.contains(QStringLiteral("soffice is not installed"))) << here.output.toStdString();
    EXPECT_TRUE(here.output.contains(QStringLiteral("[  SKIPPED ] 1 test"))) << here.output.toStdString();

    env.insert(QStringLiteral("CI"), QStringLiteral("true"));
    const Outcome ci = run(QStringLiteral(DOCX_FILE_TESTS), arguments, env);
    EXPECT_EQ(ci.exitCode, 1) << ci.output.toStdString();
    EXPECT_TRUE(ci.output.contains(QStringLiteral("soffice is not installed"))) << ci.output.toStdString();
    EXPECT_TRUE(ci.output.contains(QStringLiteral("[  FAILED  ] 1 test"))) << ci.output.toStdString();
}

} // namespace
