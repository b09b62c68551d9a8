// The whole-file writer on what a user's folders hold: chains of symbolic links, temporary files left by
// a write that was killed, names as long as the system allows, and a folder that takes no new file.
#include "childprocess.h"
#include "qtprint.h"
#include "readonlyfolder.h"
#include "win/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class WholeFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray bytesOf(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Everything in the folder, links and hidden files included.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString errorOf(const QString& name, const QByteArray& bytes) const
    {
        try {
            win::writeWholeFile(path(name), bytes);
        } catch (const win::WholeFileError& e) {
            return e.message();
        }
        return QStringLiteral("(no error)");
    }

    QTemporaryDir dir;
};

// Each link of a chain stays a link, relative or absolute, and the file at its end gets the bytes.
TEST_F(WholeFile, ChainOfLinksReplacesTheFileAtItsEnd)
{
    writeBytes(QStringLiteral("valodi.dot"), "régi");
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("al"))));
    ASSERT_EQ(::symlink("../valodi.dot", QFile::encodeName(path(QStringLiteral("al/link2.dot"))).constData()), 0);
    ASSERT_TRUE(QFile::link(path(QStringLiteral("al/link2.dot")), path(QStringLiteral("link1.dot"))));
    ASSERT_EQ(::symlink("link1.dot", QFile::encodeName(path(QStringLiteral("link0.dot"))).constData()), 0);

    win::writeWholeFile(path(QStringLiteral("link0.dot")), "új tartalom");
    EXPECT_EQ(bytesOf(QStringLiteral("valodi.dot")), QByteArray("új tartalom"));
    for (const char* link : {"link0.dot", "link1.dot", "al/link2.dot"})
        EXPECT_TRUE(QFileInfo(path(QString::fromUtf8(link))).isSymLink()) << link;
    EXPECT_EQ(entries(), (QStringList{"al", "link0.dot", "link1.dot", "valodi.dot"}));
    EXPECT_EQ(QDir(path(QStringLiteral("al"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("link2.dot")});
}

// A chain that ends at no file, or comes back to itself, is refused and nothing is made.
TEST_F(WholeFile, DanglingOrLoopingChainIsRefused)
{
    ASSERT_TRUE(QFile::link(path(QStringLiteral("link2.dot")), path(QStringLiteral("link1.dot"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nincs.dot")), path(QStringLiteral("link2.dot"))));
    EXPECT_EQ(errorOf(QStringLiteral("link1.dot"), "új"),
              QStringLiteral("A(z) „%1” fájl nem írható: A szimbolikus hivatkozás célja („%2”) nem létezik.")
                  .arg(path(QStringLiteral("link1.dot")), path(QStringLiteral("nincs.dot"))));
    EXPECT_EQ(entries(), (QStringList{"link1.dot", "link2.dot"}));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link2.dot"))).isSymLink());

    ASSERT_TRUE(QFile::link(path(QStringLiteral("kor2.dot")), path(QStringLiteral("kor1.dot"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("kor1.dot")), path(QStringLiteral("kor2.dot"))));
    EXPECT_EQ(errorOf(QStringLiteral("kor1.dot"), "új"),
              QStringLiteral("A(z) „%1” fájl nem írható: Túl sok szimbolikus hivatkozás egymás után.").arg(path(QStringLiteral("kor1.dot"))));
    EXPECT_EQ(entries(), (QStringList{"kor1.dot", "kor2.dot", "link1.dot", "link2.dot"}));
}

// A temporary file that a killed write left beside its target goes at the next write of that target;
// one that a running write holds stays, and so does every file of other naming.
TEST_F(WholeFile, NextWriteRemovesTemporaryFilesThatNoRunningWriteHolds)
{
    writeBytes(QStringLiteral("c.dot"), "régi");
    const QStringList abandoned{"c.dot.5k8jb.tmp", "c.dot.0.tmp", "c.dot.zz09ab.tmp"};
    const QStringList others{"c.dot.old-copy.tmp", "c.dot.ABCDE.tmp", "c.dot.1234567.tmp", "c.dot.5k8jb.tmp.bak",
                             "c.dotx.5k8jb.tmp", "d.dot.5k8jb.tmp", "c.dot..tmp", "x.c.dot.5k8jb.tmp"};
    for (const QString& name : abandoned + others)
        writeBytes(name, QByteArray(1000, 'x'));
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("c.dot.mappa1.tmp"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("d.dot.5k8jb.tmp")), path(QStringLiteral("c.dot.link1.tmp"))));

    // A write in another program: it holds the lock on its temporary file until its rename.
    const QString held = path(QStringLiteral("c.dot.h0ld1n.tmp"));
    ChildProcess writer([&] {
        const int fd = ::open(QFile::encodeName(held).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            throw std::runtime_error("no lock");
    }, ChildProcess::Hold::UntilReleased);
    ASSERT_TRUE(writer.waitReady());

    win::writeWholeFile(path(QStringLiteral("c.dot")), "új");
    EXPECT_EQ(bytesOf(QStringLiteral("c.dot")), QByteArray("új"));
    QStringList expected = others + QStringList{"c.dot", "c.dot.h0ld1n.tmp", "c.dot.link1.tmp", "c.dot.mappa1.tmp"};
    expected.sort();
    EXPECT_EQ(entries(), expected);

    // Killed in the middle of its write: its lock goes with it, and so does its file at the next write.
    ::kill(writer.pid(), SIGKILL);
    writer.reapSignal();
    win::writeWholeFile(path(QStringLiteral("c.dot")), "újabb");
    expected.removeAll(QStringLiteral("c.dot.h0ld1n.tmp"));
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(bytesOf(QStringLiteral("c.dot")), QByteArray("újabb"));
}

// Names up to the system's limit of 255 bytes are written, in one or more bytes a character, and the
// temporary file of each goes with its rename.
TEST_F(WholeFile, NameAsLongAsTheSystemAllowsIsWritten)
{
    const QStringList names{QString(246, QLatin1Char('a')) + QStringLiteral(".dot"),
                            QString(251, QLatin1Char('b')) + QStringLiteral(".dot"),
                            QString(125, QChar(u'ő')) + QStringLiteral(".doc"),
                            QStringLiteral("xy") + QString(83, QChar(u'€')) + QStringLiteral(".doc")};
    for (const QString& name : names) {
        ASSERT_LE(QFile::encodeName(name).size(), 255);
        win::writeWholeFile(path(name), "első");
        win::writeWholeFile(path(name), "második");
        EXPECT_EQ(bytesOf(name), QByteArray("második")) << name.size();
    }
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(errorOf(QString(252, QLatin1Char('c')) + QStringLiteral(".dot"), "x"),
              QStringLiteral("A(z) „%1” fájl nem írható: Túl hosszú a fájlnév.").arg(path(QString(252, QLatin1Char('c')) + QStringLiteral(".dot"))));
}

// A writable file (or a new one) in a folder that takes no new file, and a read-only file in a writable
// folder: the message names the one that cannot be written, and the file stays as it was.
TEST_F(WholeFile, MessageNamesTheFileOrTheFolderThatCannotBeWritten)
{
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("zart"))));
    writeBytes(QStringLiteral("zart/c.dot"), "régi");
    writeBytes(QStringLiteral("c.dot"), "régi");
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("c.dot")), QFile::ReadOwner));
    {
        const ReadOnlyFolder readOnly(path(QStringLiteral("zart")));
        if (!readOnly.effective())
            GTEST_SKIP() << "running with rights that ignore folder permissions";
        const QString folderRefuses =
            QStringLiteral("A(z) „%1” fájl nem menthető, mert a(z) „%2” mappa nem írható: Hozzáférés megtagadva.");
        EXPECT_EQ(errorOf(QStringLiteral("zart/c.dot"), "új"), folderRefuses.arg(path(QStringLiteral("zart/c.dot")), path(QStringLiteral("zart"))));
        EXPECT_EQ(errorOf(QStringLiteral("zart/uj.dot"), "új"), folderRefuses.arg(path(QStringLiteral("zart/uj.dot")), path(QStringLiteral("zart"))));
        EXPECT_EQ(errorOf(QStringLiteral("c.dot"), "új"),
                  QStringLiteral("A(z) „%1” fájl nem írható: Hozzáférés megtagadva.").arg(path(QStringLiteral("c.dot"))));
    }
    EXPECT_EQ(bytesOf(QStringLiteral("zart/c.dot")), QByteArray("régi"));
    EXPECT_EQ(bytesOf(QStringLiteral("c.dot")), QByteArray("régi"));
    EXPECT_EQ(QDir(path(QStringLiteral("zart"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("c.dot")});
    EXPECT_EQ(entries(), (QStringList{"c.dot", "zart"}));
}

} // namespace
