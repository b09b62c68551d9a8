// The system's reasons in Hungarian: by error number, by the texts the C library and Qt's file classes
// give, and inside the message of a shared file that cannot be locked or read.
#include "qtprint.h"
#include "win/lockedfile.h"
#include "win/systemerror.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

struct Reason {
    int code;
    const char* english; // the C library's text, as Qt's file classes pass it on
    const char* hungarian;
};

const Reason common[] = {
    {ENOTDIR, "Not a directory", "Nem mappa"},
    {EROFS, "Read-only file system", "Csak olvasható fájlrendszer"},
    {ENOSPC, "No space left on device", "Nincs több szabad hely az eszközön"},
    {EACCES, "Permission denied", "Hozzáférés megtagadva"},
    {ENOENT, "No such file or directory", "Nincs ilyen fájl vagy mappa"},
    {EEXIST, "File exists", "A fájl már létezik"},
    {EISDIR, "Is a directory", "Ez egy mappa"},
    {EMFILE, "Too many open files", "Túl sok a megnyitott fájl"},
    {EDQUOT, "Disk quota exceeded", "Elfogyott a lemezkvóta"},
    {ENAMETOOLONG, "File name too long", "Túl hosszú a fájlnév"},
};

// An empty regular file in `dir`, for paths that go on below it.
QString plainFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("sima"));
    QFile make(path);
    EXPECT_TRUE(make.open(QIODevice::WriteOnly));
    return path;
}

TEST(SystemError, CommonReasonsAreHungarianByNumberAndByText)
{
    for (const Reason& r : common) {
        SCOPED_TRACE(r.english);
        EXPECT_EQ(win::systemErrorText(r.code), QString::fromUtf8(r.hungarian));
        EXPECT_EQ(win::systemErrorText(QString::fromLatin1(r.english)), QString::fromUtf8(r.hungarian));
    }
}

TEST(SystemError, QtsOwnFileTextsAreHungarianAndUnknownOnesStayAsTheyAre)
{
    const struct {
        const char* given;
        const char* shown;
    } rows[] = {
        {"file to open is a directory", "A megnyitandó fájl egy mappa"},
        {"Filename refers to a directory", "A fájlnév egy mappát jelöl"},
        {"Existing file /tmp/a.reg is not writable", "A meglévő fájl nem írható"},
        {"Partial write. Partition full?", "A fájl csak részben íródott ki; megtelt a lemez?"},
        {"Valami egészen más", "Valami egészen más"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(win::systemErrorText(QString::fromUtf8(row.given)), QString::fromUtf8(row.shown)) << row.given;
    // A number the table does not hold keeps the system's own words.
    EXPECT_EQ(win::systemErrorText(ENOTSOCK), QString::fromLocal8Bit(std::strerror(ENOTSOCK)));
}

// What Qt's file classes really say when they fail, as it reaches the messages.
TEST(SystemError, FailuresOfQtsFileClassesComeOutHungarian)
{
    QTemporaryDir dir;
    const QString plain = plainFile(dir);

    QFile missing(dir.filePath(QStringLiteral("nincs")));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(win::systemErrorText(missing.errorString()), QStringLiteral("Nincs ilyen fájl vagy mappa"));
    QFile folder(dir.path());
    EXPECT_FALSE(folder.open(QIODevice::ReadOnly));
    EXPECT_EQ(win::systemErrorText(folder.errorString()), QStringLiteral("A megnyitandó fájl egy mappa"));
    QSaveFile below(plain + QStringLiteral("/a.reg"));
    EXPECT_FALSE(below.open(QIODevice::WriteOnly));
    EXPECT_EQ(win::systemErrorText(below.errorString()), QStringLiteral("Nem mappa"));
    QSaveFile overFolder(dir.path());
    EXPECT_FALSE(overFolder.open(QIODevice::WriteOnly));
    EXPECT_EQ(win::systemErrorText(overFolder.errorString()), QStringLiteral("A fájlnév egy mappát jelöl"));
}

// The registry's shared file placed below a regular file, and one whose name is taken by a folder.
TEST(SystemError, SharedFileMessagesGiveTheReasonInHungarian)
{
    QTemporaryDir dir;
    const QString plain = plainFile(dir);

    const QString below = plain + QStringLiteral("/registry.reg");
    try {
        win::LockedFile(below).update([](const auto&) { return QByteArray("REGEDIT4\r\n"); });
        ADD_FAILURE() << "no error";
    } catch (const win::FileAccessError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A(z) „%1.lock” zárolófájl nem nyitható meg: Nem mappa.").arg(below));
    }

    const QString folder = dir.filePath(QStringLiteral("registry.reg"));
    ASSERT_TRUE(QDir().mkpath(folder));
    try {
        win::LockedFile(folder).read();
        ADD_FAILURE() << "no error";
    } catch (const win::FileAccessError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A(z) „%1” fájl nem olvasható: A megnyitandó fájl egy mappa.").arg(folder));
    }
}

} // namespace
