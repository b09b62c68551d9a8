// The registry file store: a missing file, a corrupt file left whole, and programs writing at once.
#include "qtprint.h"
#include "childprocess.h"
#include "readonlyfolder.h"
#include "registry/fileregistrystore.h"
#include "registry/registryerror.h"
#include "registry/scopedregistryfile.h"
#include "registry/treginifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

using namespace registry;

namespace {

// Every value these tests write goes under this key; the first test's expected bytes show its
// parent key is also written as a section of its own.
const QString Key = QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\setting");

// Writes one string value under Key through a single update call, so any exception from update,
// such as a RegistryError for a corrupt or unwritable file, reaches the caller unchanged.
bool setValue(FileRegistryStore& store, const QString& name, const QString& text)
{
    store.update([&](RegistryTree& tree) {
        tree.setValue(Key, name, RegValue::string(text));
        return true;
    });
    return true;
}

// Installs a store for every registry call for the scope.
class ScopedStore {
public:
    // Keeps the store that setRegistryStore hands back so the destructor can reinstall it; nested
    // scopes thereby restore in reverse order, and deleting copies keeps one saved store from
    // being restored twice.
    explicit ScopedStore(std::shared_ptr<RegistryStore> store) : m_previous(setRegistryStore(std::move(store))) {}
    ~ScopedStore() { setRegistryStore(m_previous); }
    ScopedStore(const ScopedStore&) = delete;
    ScopedStore& operator=(const ScopedStore&) = delete;

private:
    std::shared_ptr<RegistryStore> m_previous;
};

// Each test gets a fresh temporary directory, and the registry file sits in a subfolder that does
// not exist at first, so a test can check whether reading or writing creates it.
class RegistryStoreTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("lexaro/registry.reg")); }
    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // compare equal here.
    QByteArray fileBytes() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) const
    {
        QFile f(path());
        // ASSERT_TRUE in a void helper ends only this helper, not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(RegistryStoreTest, MissingFileIsEmptyAndFirstWriteCreatesFolderAndFile)
{
    FileRegistryStore store(path());
    EXPECT_TRUE(store.load().isEmpty());
    EXPECT_FALSE(QDir(m_dir.filePath(QStringLiteral("lexaro"))).exists()) << "reading creates nothing";
    setValue(store, QStringLiteral("officefix"), QStringLiteral("1"));
    // The expected bytes show the format: a REGEDIT4 header, CRLF line ends, a blank line after
    // each section, and the parent key as an empty section before the key that holds the value.
    EXPECT_EQ(fileBytes(), QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Lexaro]\r\n\r\n"
                                      "[HKEY_CURRENT_USER\\Lexaro\\setting]\r\n\"officefix\"=\"1\"\r\n\r\n"));
}

TEST_F(RegistryStoreTest, CorruptFileIsReportedAndNeverOverwritten)
{
    // Loading from a path whose folder is missing must not create it, so the folder is made by
    // hand before the corrupt file is written.
    FileRegistryStore(path()).load(); // creates nothing
    QDir().mkpath(m_dir.filePath(QStringLiteral("lexaro")));
    const QByteArray corrupt = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Lexaro]\r\n\"officefix\"=\"1\r\n\"other\"=\"\x90\"\r\n";
    writeFile(corrupt);
    FileRegistryStore store(path());
    const QString expected = QStringLiteral("A(z) „%1” registry fájl 3. sora hibás: hiányzik a záró idézőjel.").arg(path());
    // try/catch instead of EXPECT_THROW so the exact message text can be compared as well.
    try {
        store.load();
        FAIL() << "no error";
    } catch (const RegistryError& e) {
        EXPECT_EQ(e.message(), expected);
    }
    // A write through a store whose file fails to parse throws too, and the next check proves the
    // bad bytes stay byte for byte, so the file is never replaced by a tree built without them.
    EXPECT_THROW(setValue(store, QStringLiteral("officefix"), QStringLiteral("0")), RegistryError);
    EXPECT_EQ(fileBytes(), corrupt);
}

TEST_F(RegistryStoreTest, ErrorInsideChangeLeavesFile)
{
    FileRegistryStore store(path());
    setValue(store, QStringLiteral("a"), QStringLiteral("1"));
    const QByteArray before = fileBytes();
    // The change sets a value and then throws; the exception must come out with its own type, and
    // the file must keep its earlier bytes, so a half-applied tree is never saved.
    EXPECT_THROW(store.update([](RegistryTree& tree) -> bool {
        tree.setValue(Key, QStringLiteral("b"), RegValue::string(QStringLiteral("2")));
        throw std::runtime_error("közben hiba");
    }),
                 std::runtime_error);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(RegistryStoreTest, UnwritableFolderGivesClearError)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("lexaro")));
    const ReadOnlyFolder readOnly(m_dir.filePath(QStringLiteral("lexaro")));
    // When the account can write regardless of folder permissions, effective() is false and the
    // test is skipped rather than failed.
    if (!readOnly.effective())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    FileRegistryStore store(path());
    try {
        setValue(store, QStringLiteral("a"), QStringLiteral("1"));
        FAIL() << "no error";
    } catch (const RegistryError& e) {
        // The message must name the lock file beside the registry file, path plus ".lock", which
        // is the file a write cannot create in this folder.
        EXPECT_TRUE(e.message().contains(path() + QStringLiteral(".lock"))) << e.message().toStdString();
    }
}

// A registry in a folder that may only be read gives its values, also through the settings file,
// whatever lock file an earlier writer left; a write that changes nothing needs no write access, and
// one that changes a value is refused with the file's name and leaves the file whole.
TEST_F(RegistryStoreTest, ReadOnlyFolderIsReadWithoutWriteAccess)
{
    // A write leaves this lock file next to the registry file; each row puts it into a different
    // state before the folder is made read-only.
    const QString lockFile = path() + QStringLiteral(".lock");
    struct Row { const char* lock; std::function<void()> prepare; };
    const Row rows[] = {
        {"lock file of an earlier write", [] {}},
        {"lock file that may only be read", [&] { QFile::setPermissions(lockFile, QFile::ReadOwner); }},
        {"no lock file", [&] { QFile::remove(lockFile); }},
    };
    // Each row starts with a normal write, so the file holds officefix=0 and the lock file exists,
    // which the assert confirms before prepare changes it.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lock);
        FileRegistryStore writable(path());
        setValue(writable, QStringLiteral("officefix"), QStringLiteral("0"));
        ASSERT_TRUE(QFile::exists(lockFile));
        r.prepare();
        const QByteArray before = fileBytes();
        {
            const ReadOnlyFolder readOnly(m_dir.filePath(QStringLiteral("lexaro")));
            if (!readOnly.effective())
                GTEST_SKIP() << "running with rights that ignore folder permissions";
            // Routes every registry call in this block to a fresh store, so TRegIniFile below
            // reads and writes through the read-only folder.
            const ScopedStore installed(std::make_shared<FileRegistryStore>(path()));
            const RegistryTree tree = FileRegistryStore(path()).load();
            const RegValue* stored = tree.value(Key, QStringLiteral("officefix"));
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(stored->text, QStringLiteral("0"));
            TRegIniFile ini(QStringLiteral("Lexaro"));
            // With "0" stored and a default of true the result is false, proving the stored value
            // was read rather than the default used.
            EXPECT_FALSE(ini.ReadBool(QStringLiteral("setting"), QStringLiteral("officefix"), true));
            // Writing false where false is already stored changes nothing and so must succeed
            // without write access.
            EXPECT_NO_THROW(ini.WriteBool(QStringLiteral("setting"), QStringLiteral("officefix"), false));
            try {
                ini.WriteBool(QStringLiteral("setting"), QStringLiteral("officefix"), true);
                // ADD_FAILURE instead of FAIL so the loop goes on and the file check and cleanup
                // still run.
                ADD_FAILURE() << "no error";
            } catch (const RegistryError& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("A(z) „") + path())) << e.message().toStdString();
            }
        }
        EXPECT_EQ(fileBytes(), before);
        // Removes the lock file so every row starts alike; the next row's write creates it again.
        QFile::remove(lockFile);
    }
}

// What a store read is handed out again, unparsed, until the file changes: written by another program,
// edited in place by hand, or written by the store itself (whose own tree is then kept).
TEST_F(RegistryStoreTest, FileIsReadAgainOnlyWhenItChanged)
{
    FileRegistryStore store(path());
    setValue(store, QStringLiteral("a"), QStringLiteral("1"));
    FileRegistryStore reader(path());
    // snapshot hands out a shared pointer, so equal pointers mean the same parsed tree was
    // returned without the file being read again.
    const auto first = reader.snapshot();
    EXPECT_EQ(reader.snapshot(), first) << "an unchanged file is not read again";
    EXPECT_EQ(first->value(Key, QStringLiteral("a"))->text, QStringLiteral("1"));

    // A separate store on the same file here acts as another program.
    setValue(store, QStringLiteral("b"), QStringLiteral("2")); // another program
    const auto second = reader.snapshot();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->value(Key, QStringLiteral("b"))->text, QStringLiteral("2"));
    EXPECT_EQ(reader.snapshot(), second);

    QByteArray edited = fileBytes();
    // Swapping one digit keeps the file size the same, so the reader has to see the change by more
    // than the size.
    edited.replace("\"a\"=\"1\"", "\"a\"=\"9\""); // by hand, in place, the same size
    writeFile(edited);
    EXPECT_EQ(reader.snapshot()->value(Key, QStringLiteral("a"))->text, QStringLiteral("9"));

    // After the reader writes itself, its snapshot holds both the hand-edited a=9 and the new c=3,
    // stays the same pointer on the next call, and equals a fresh parse of the file.
    setValue(reader, QStringLiteral("c"), QStringLiteral("3"));
    const auto own = reader.snapshot();
    EXPECT_EQ(own->value(Key, QStringLiteral("a"))->text, QStringLiteral("9"));
    EXPECT_EQ(own->value(Key, QStringLiteral("c"))->text, QStringLiteral("3"));
    EXPECT_EQ(reader.snapshot(), own);
    EXPECT_EQ(reader.load(), FileRegistryStore(path()).load());

    QFile::remove(path());
    EXPECT_TRUE(reader.snapshot()->isEmpty()) << "a removed file is an empty registry";
}

TEST_F(RegistryStoreTest, TwoThreadsWithTheirOwnStoresLoseNothing)
{
    constexpr int Values = 40;
    std::vector<std::thread> writers;
    // Each thread uses its own store on one file; all 2 × 40 = 80 names must be present
    // afterwards, so no update may write over another's change.
    for (int w = 0; w < 2; ++w)
        writers.emplace_back([this, w] {
            FileRegistryStore store(path());
            for (int i = 0; i < Values; ++i)
                setValue(store, QStringLiteral("t%1_%2").arg(w).arg(i), QString::number(i));
        });
    for (auto& t : writers)
        t.join();
    const RegistryTree tree = FileRegistryStore(path()).load();
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < Values; ++i)
            EXPECT_TRUE(tree.value(Key, QStringLiteral("t%1_%2").arg(w).arg(i))) << w << " " << i;
}

TEST_F(RegistryStoreTest, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int Values = 40;
    const QString file = path();
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (int w = 0; w < 2; ++w)
        children.push_back(std::make_unique<ChildProcess>(
            [file, w] {
                FileRegistryStore store(file);
                for (int i = 0; i < Values; ++i)
                    setValue(store, QStringLiteral("p%1_%2").arg(w).arg(i), QString::number(i));
            },
            ChildProcess::Hold::ExitWhenDone));
    for (auto& child : children) {
        // Children are waited on in turn, and release is expected to give exit status 0 for each.
        ASSERT_TRUE(child->waitReady());
        EXPECT_EQ(child->release(), 0);
    }
    const RegistryTree tree = FileRegistryStore(path()).load();
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < Values; ++i)
            EXPECT_TRUE(tree.value(Key, QStringLiteral("p%1_%2").arg(w).arg(i))) << w << " " << i;
}

TEST(ScopedRegistryFile, RedirectsTheRegistryCallsForItsScope)
{
    ScopedRegistryFile outer;
    {
        // The inner scope redirects the write to its own file, so after it ends the outer file was
        // never created and reading gives back the default true.
        ScopedRegistryFile inner;
        TRegIniFile(QStringLiteral("Lexaro")).WriteBool(QStringLiteral("setting"), QStringLiteral("officefix"), false);
        EXPECT_TRUE(QFile::exists(inner.path()));
    }
    EXPECT_FALSE(QFile::exists(outer.path()));
    EXPECT_TRUE(TRegIniFile(QStringLiteral("Lexaro")).ReadBool(QStringLiteral("setting"), QStringLiteral("officefix"), true));
}

} // namespace
