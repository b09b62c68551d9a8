// The fuzz driver's arguments: a corpus that is not there or a number that is no number is refused
// with what is wrong and status 2 before any run; good arguments still run the corpus.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int status;
    QString err;
    QString out;
};

// Fixture for the driver tests. Each test gets a fresh temporary folder holding a `corpus` folder
// with one seed file. The driver program's path comes from the `LEXARO_FUZZ_TARGET` build
// definition.
class FuzzDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // `mkdir` fails if the folder already exists, so this also checks that each test starts
        // from an empty temporary folder.
        ASSERT_TRUE(QDir().mkdir(corpus()));
        QFile seed(corpus() + QStringLiteral("/seed.reg"));
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
        // A one-key REGEDIT4 file, so the corpus holds exactly one seed; the good-arguments test
        // expects "1 seeds" because of it.
        seed.write("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Lexaro]\r\n");
    }
    QString corpus() const { return dir.filePath(QStringLiteral("corpus")); }
    // Starts the driver and waits for it. The environment is the system's with the seed and
    // hang-limit settings removed, so a value set in the developer's shell cannot change an
    // outcome. At most one extra variable is added afterwards.
    Outcome run(const QStringList& arguments, const QString& variable = QString(), const QString& value = QString())
    {
        QProcess fuzz;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LEXARO_FUZZ_SEED"));
        env.remove(QStringLiteral("LEXARO_FUZZ_HANG_SECONDS"));
        // Failures are written inside the test's temporary folder, so a run never leaves files
        // elsewhere.
        env.insert(QStringLiteral("LEXARO_FUZZ_FAILURES"), dir.filePath(QStringLiteral("failures")));
        // Rows that pass `nullptr` reach here as an empty string through `fromLatin1`, so no extra
        // setting is added for them.
        if (!variable.isEmpty())
            env.insert(variable, value);
        fuzz.setProcessEnvironment(env);
        fuzz.start(QStringLiteral(LEXARO_FUZZ_TARGET), arguments);
        // Waits up to 60 s. A timeout is recorded as a failure, but the outcome is still returned
        // with whatever exit code `QProcess` then reports.
        EXPECT_TRUE(fuzz.waitForFinished(60000));
        EXPECT_EQ(fuzz.exitStatus(), QProcess::NormalExit) << "the driver crashed";
        // Both streams are read only after the process ended. They stay apart because the channel
        // mode is left at its default.
        return {fuzz.exitCode(), QString::fromUtf8(fuzz.readAllStandardError()),
                QString::fromUtf8(fuzz.readAllStandardOutput())};
    }

    // Removed together with the corpus and the failures folder when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(FuzzDriver, BadArgumentsAreNamedAndEndWithStatusTwo)
{
    struct Row {
        const char* what;
        QStringList arguments; // "@" stands for the corpus folder
        const char* variable;
        const char* value;
        QString error;
    };
    // An absolute path expected not to exist, so the driver must name it in its error.
    const QString missing = QStringLiteral("/nincs/ilyen/korpusz");
    const Row rows[] = {
        {"missing corpus folder", {missing}, nullptr, nullptr,
         QStringLiteral("fuzz: no corpus folder or input file /nincs/ilyen/korpusz\n")},
        {"seconds not a number", {QStringLiteral("@"), QStringLiteral("tiz")}, nullptr, nullptr,
         QStringLiteral("fuzz: SECONDS must be a whole number from 0 to 86400, not \"tiz\"\n")},
        {"negative seconds", {QStringLiteral("@"), QStringLiteral("-5")}, nullptr, nullptr,
         QStringLiteral("fuzz: SECONDS must be a whole number from 0 to 86400, not \"-5\"\n")},
        {"seconds with a tail", {QStringLiteral("@"), QStringLiteral("10s")}, nullptr, nullptr,
         QStringLiteral("fuzz: SECONDS must be a whole number from 0 to 86400, not \"10s\"\n")},
        {"seed not a number", {QStringLiteral("@"), QStringLiteral("0"), QStringLiteral("x1")}, nullptr, nullptr,
         QStringLiteral("fuzz: SEED must be a whole number from 0 to 18446744073709551615, not \"x1\"\n")},
        {"seed setting not a number", {QStringLiteral("@"), QStringLiteral("0")}, "LEXARO_FUZZ_SEED", "abc",
         QStringLiteral("fuzz: LEXARO_FUZZ_SEED must be a whole number from 0 to 18446744073709551615, not \"abc\"\n")},
        {"hang limit not a number", {QStringLiteral("@"), QStringLiteral("0")}, "LEXARO_FUZZ_HANG_SECONDS", "sok",
         QStringLiteral("fuzz: LEXARO_FUZZ_HANG_SECONDS must be a whole number from 0 to 86400, not \"sok\"\n")},
    };
    // Each row is a separate driver process with the same fixture corpus. `SCOPED_TRACE` tags any
    // failure with the row's description.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QStringList arguments = r.arguments;
        // Each "@" is replaced by the corpus path, e.g. {"@", "tiz"} becomes {<tmp>/corpus,
        // "tiz"}.
        arguments.replaceInStrings(QStringLiteral("@"), corpus());
        const Outcome o = run(arguments, QString::fromLatin1(r.variable), QString::fromLatin1(r.value));
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, r.error);
        // An empty standard output shows the driver stopped before running anything.
        EXPECT_TRUE(o.out.isEmpty()) << "nothing ran: " << o.out.toStdString();
    }
}

TEST_F(FuzzDriver, GoodArgumentsRunTheCorpusAndAFile)
{
    // A zero-second run with seed 42 over the folder: the one seed runs once, and no mutated runs
    // fit in zero seconds.
    const Outcome folder = run({corpus(), QStringLiteral("0"), QStringLiteral("42")});
    EXPECT_EQ(folder.status, 0) << folder.err.toStdString();
    EXPECT_TRUE(folder.out.contains(QStringLiteral("seed 42, 1 seeds, 0 mutated runs, no crash"))) << folder.out.toStdString();
    // A single file instead of a folder. Only the first argument is given, so the defaults for
    // seconds and seed apply.
    const Outcome file = run({corpus() + QStringLiteral("/seed.reg")});
    EXPECT_EQ(file.status, 0) << file.err.toStdString();
    // Matched with `endsWith` because the driver may print other lines before the final one.
    EXPECT_TRUE(file.out.endsWith(corpus() + QStringLiteral("/seed.reg ran without a crash\n"))) << file.out.toStdString();
}

} // namespace
