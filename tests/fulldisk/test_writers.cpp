// Every writer of the layers below the programs on a real full filesystem and in the middle of a large
// write: the old file stays byte for byte, no temporary file is left, and the error names the file and
// the system's reason in Hungarian. A write that fits lands whole, with the old file's permissions.
#include "fulldisk.h"
#include "../win/qtprint.h"

#include "fielddatafile.h"

#include "registry/fileregistrystore.h"
#include "registry/registryerror.h"
#include "win/folders.h"
#include "win/lockedfile.h"
#include "win/wholefile.h"
#include "win/windowtable.h"
#include "word/documentfile.h"
#include "word/documentmodel.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// Bytes that no packer makes smaller, so a document holding them is as large on disk as in memory.
QString noise(int characters)
{
    QString text;
    text.reserve(characters);
    for (int i = 0; i < characters; ++i)
        text += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return text;
}

unsigned modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

QString errorOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(no error)");
}

// Ends file writes past `bytes` with EFBIG, as an I/O error in the middle of a write; restores the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

const QString NoRoom = QStringLiteral("Nincs több szabad hely az eszközön");

struct Writer {
    const char* what;
    const char* file;
    // Writes the file once while there is room (the old file), and again when the test wants it to fail.
    std::function<void(const QString& path, bool old)> write;
    // The error for `path` and the system's reason.
    std::function<QString(const QString& path, const QString& reason)> message;
    // Files the writer keeps beside its own (a lock file).
    QStringList companions;
};

const Writer writers[] = {
    {"whole file", "adat.bin",
     [](const QString& path, bool old) { win::writeWholeFile(path, old ? QByteArray("régi tartalom") : QByteArray(42, 'u')); },
     [](const QString& path, const QString& reason) { return QStringLiteral("A(z) „%1” fájl nem írható: %2.").arg(path, reason); },
     {}},
    {"registry store", "registry.reg",
     [](const QString& path, bool old) {
         registry::FileRegistryStore(path).update([&](registry::RegistryTree& tree) {
             tree.setValue(QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\setting"), QStringLiteral("officefix"),
                           registry::RegValue::string(old ? QStringLiteral("1") : QStringLiteral("0")));
             return true;
         });
     },
     [](const QString& path, const QString& reason) { return QStringLiteral("A(z) „%1” fájl nem írható: %2.").arg(path, reason); },
     {QStringLiteral("registry.reg.lock")}},
    {"document file", "szerzodes.dot",
     [](const QString& path, bool old) {
         word::DocumentModel model;
         model.replaceText(0, 0, old ? QStringLiteral("Régi szerződés") : QStringLiteral("Új szerződés"));
         word::saveDocumentFile(model, path);
     },
     [](const QString& path, const QString& reason) { return QStringLiteral("A(z) \"%1\" fájl nem írható: %2").arg(path, reason); },
     {}},
    {"field data", "adatok.mza",
     [](const QString& path, bool old) {
         fielddata::WriteLines(path, {QStringLiteral(" Mező tartalma:"), old ? QStringLiteral("régi") : QStringLiteral("új")});
     },
     [](const QString& path, const QString& reason) { return QStringLiteral("A(z) \"%1\" fájl nem hozható létre: %2").arg(path, reason); },
     {}},
};

TEST(FullDiskWriters, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    REQUIRE_FULL_DISK();
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        FullDisk disk;
        const QString path = disk.path(QString::fromLatin1(w.file));
        w.write(path, true);
        const QByteArray old = bytesOf(path);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        disk.fill();

        EXPECT_EQ(errorOf([&] { w.write(path, false); }), w.message(path, NoRoom));
        EXPECT_EQ(bytesOf(path), old);
        EXPECT_EQ(disk.files(), (QStringList{QString::fromLatin1(w.file)} << w.companions)) << "no temporary file left";

        // With room again the same write lands whole and keeps the file's permissions.
        disk.release();
        EXPECT_EQ(errorOf([&] { w.write(path, false); }), QStringLiteral("(no error)"));
        EXPECT_NE(bytesOf(path), old);
        EXPECT_EQ(modeOf(path), 0640u);
        EXPECT_EQ(disk.files(), (QStringList{QString::fromLatin1(w.file)} << w.companions));
    }
}

// A large write that fails part-way, for want of room or for an I/O error, leaves nothing of itself.
TEST(FullDiskWriters, LargeWriteFailingInTheMiddleKeepsTheOldFile)
{
    REQUIRE_FULL_DISK();
    struct Row {
        const char* what;
        bool fullDisk; // else the file-size limit stops the write
        QString reason;
    };
    const Row rows[] = {
        {"room for part of it", true, NoRoom},
        {"I/O error part-way", false, QStringLiteral("Túl nagy a fájl")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        FullDisk disk;
        const QString path = disk.path(QStringLiteral("nagy.dot"));
        word::DocumentModel model;
        model.replaceText(0, 0, QStringLiteral("Régi szerződés"));
        word::saveDocumentFile(model, path);
        const QByteArray old = bytesOf(path);
        model.replaceText(0, model.length(), noise(2 * 1024 * 1024));

        QString error;
        if (r.fullDisk) {
            disk.fill(512 * 1024);
            error = errorOf([&] { word::saveDocumentFile(model, path); });
        } else {
            const FileSizeLimit limit(512 * 1024);
            error = errorOf([&] { word::saveDocumentFile(model, path); });
        }
        EXPECT_EQ(error, QStringLiteral("A(z) \"%1\" fájl nem írható: %2").arg(path, r.reason));
        EXPECT_EQ(bytesOf(path), old);
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("nagy.dot")});
    }
}

// A file reached through a symbolic link is replaced where the link points; the link stays a link.
TEST(WholeFile, LinkKeepsPointingAtTheFileItNames)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("valodi.reg"));
    const QString link = dir.filePath(QStringLiteral("registry.reg"));
    win::writeWholeFile(target, "régi");
    ASSERT_TRUE(QFile::link(target, link));
    win::writeWholeFile(link, "új tartalom");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(target), QByteArray("új tartalom"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("registry.reg"), QStringLiteral("valodi.reg")}));
}

// The window table: a change that cannot be written leaves the table of the other programs as it was.
TEST(FullDiskWriters, WindowTableStaysWholeWhenItCannotBeWritten)
{
    REQUIRE_FULL_DISK();
    FullDisk disk;
    const auto runtime = runtimeFolderOn(disk);
    const win::HWND word = win::RegisterTopLevelWindow(QStringLiteral("OpusApp"), false);
    const win::HWND other = win::RegisterTopLevelWindow(QStringLiteral("Masik"), true);
    const QString table = runtime->path() + QStringLiteral("/windows.tbl");
    const QByteArray before = bytesOf(table);
    disk.fill();
    const QString full = QStringLiteral("A(z) „%1” fájl nem írható: %2.").arg(table, NoRoom);
    EXPECT_EQ(errorOf([] { win::RegisterTopLevelWindow(QStringLiteral("Harmadik"), true); }), full);
    EXPECT_EQ(errorOf([&] { win::SetTopLevelWindowVisible(word, true); }), full);
    EXPECT_EQ(errorOf([&] { win::UnregisterTopLevelWindow(other); }), full);
    EXPECT_EQ(bytesOf(table), before);
    EXPECT_EQ(win::FindWindowA("OpusApp", nullptr), word);
    EXPECT_FALSE(win::IsWindowVisible(word));
    EXPECT_EQ(QDir(runtime->path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("windows.tbl"), QStringLiteral("windows.tbl.lock")}));
    disk.release();
    win::UnregisterTopLevelWindow(word);
    win::UnregisterTopLevelWindow(other);
}

} // namespace
