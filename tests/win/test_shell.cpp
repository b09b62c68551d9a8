// The documents folder, the About box through the box presenter, and the screen size override.
#include "qtprint.h"
#include "win/messageboxscript.h"
#include "win/screen.h"
#include "win/shell.h"

#include "testapp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Points the XDG configuration (and with it user-dirs.dirs) at a temporary folder for the test.
class DocumentsFolderTest : public ::testing::Test {
protected:
    // Saves the current XDG_CONFIG_HOME so TearDown can put it back, then points it at the
    // temporary folder.
    void SetUp() override
    {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_oldConfig); }

    // Writes a user-dirs.dirs that holds only XDG_DOCUMENTS_DIR, replacing any earlier one.
    void writeUserDirs(const QString& documents)
    {
        QFile f(m_config.filePath(QStringLiteral("user-dirs.dirs")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    }

    QTemporaryDir m_config;
    // A separate folder to hold the documents folders the tests name.
    QTemporaryDir m_home;
    QByteArray m_oldConfig;
};

TEST_F(DocumentsFolderTest, XdgDocumentsFolder)
{
    const QString docs = m_home.filePath(QStringLiteral("Dokumentumok"));
    ASSERT_TRUE(QDir().mkpath(docs));
    writeUserDirs(docs);
    // documentsFolder and SHGetFolderPathA with CSIDL_PERSONAL must give the same path.
    EXPECT_EQ(win::documentsFolder(), docs);
    char path[win::MAX_PATH];
    EXPECT_EQ(win::SHGetFolderPathA(nullptr, win::CSIDL_PERSONAL, 0, 0, path), win::S_OK);
    EXPECT_EQ(QString::fromUtf8(path), docs);
}

TEST_F(DocumentsFolderTest, MissingFolderGivesEmpty)
{
    // The named folder is never created, so it is treated as missing.
    writeUserDirs(m_home.filePath(QStringLiteral("nincs ilyen")));
    EXPECT_EQ(win::documentsFolder(), QString());
    // The buffer starts out non-empty, so the check on `path[0]` proves that a failure clears it.
    char path[win::MAX_PATH] = "szemét";
    EXPECT_EQ(win::SHGetFolderPathA(nullptr, win::CSIDL_PERSONAL, 0, 0, path), win::E_FAIL);
    EXPECT_EQ(path[0], '\0');
}

TEST(DocumentsFolder, OverrideAndTooLongPath)
{
    {
        // 5 + 300 = 305 characters, too long for a buffer of win::MAX_PATH, so SHGetFolderPathA
        // fails with an empty string.
        win::ScopedDocumentsFolder docs(QStringLiteral("/tmp/") + QString(300, QLatin1Char('x')));
        char path[win::MAX_PATH];
        EXPECT_EQ(win::SHGetFolderPathA(nullptr, win::CSIDL_PERSONAL, 0, 0, path), win::E_FAIL);
        EXPECT_EQ(path[0], '\0');
    }
    // The override is returned as given; the test never creates this folder.
    win::ScopedDocumentsFolder docs(QStringLiteral("/tmp/docs"));
    EXPECT_EQ(win::documentsFolder(), QStringLiteral("/tmp/docs"));
}

// A small icon of one colour, to be told apart from any other.
QIcon plainIcon(QColor colour)
{
    // Ensures the application object exists before a QPixmap is made.
    testApplication();
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

TEST(ShellAbout, GoesThroughTheBoxScript)
{
    win::MessageBoxScript boxes;
    boxes.answer(win::IDOK);
    // The box script records the caption exactly as passed, trailing "# " included.
    EXPECT_TRUE(win::ShellAboutA(nullptr, QStringLiteral("Tervora 1.4# "), QStringLiteral("Lexaro szerződéskészítő")));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, win::BoxKind::About);
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Tervora 1.4# "));
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Lexaro szerződéskészítő"));
    EXPECT_TRUE(boxes.problems().isEmpty());
    const QIcon icon = plainIcon(Qt::blue);
    boxes.answer(win::IDOK);
    win::ShellAboutA(nullptr, QStringLiteral("Tervora 1.4"), QString(), icon);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    // Equal cache keys show that the very icon passed reaches the recorded box.
    EXPECT_EQ(boxes.boxes()[1].icon.cacheKey(), icon.cacheKey()) << "the program's icon reaches the box";
    // The high bit of GetVersion must be clear.
    EXPECT_EQ(win::GetVersion() & 0x80000000u, 0u);
}

// The production About box: title before "#", first line after it, the credit, and the program's icon
// (the one passed, else the application's).
TEST(ShellAbout, ShowsTitleLinesAndTheProgramsIcon)
{
    testApplication();
    struct Row {
        // The icon passed to ShellAboutA; a null icon means none.
        QIcon passed;
        QIcon application;
        // The colour expected at the centre of the icon the box shows.
        QColor shown;
    };
    // In the first row the passed icon wins over the application's; in the second the null icon
    // falls back to the application icon.
    for (const Row& row : {Row{plainIcon(Qt::darkBlue), plainIcon(Qt::red), Qt::darkBlue},
                           Row{QIcon(), plainIcon(Qt::darkGreen), Qt::darkGreen}}) {
        QApplication::setWindowIcon(row.application);
        QString title;
        QString text;
        QImage icon;
        // Runs once the modal box's event loop is going: it records what the box shows, then
        // closes it with Return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->iconPixmap().toImage();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QWidget owner;
        EXPECT_TRUE(win::ShellAboutA(&owner, QStringLiteral("Tervora 1.4# "), QStringLiteral("Szerződések összeállítása"),
                                     row.passed));
        // The part after "#" is dropped from the title, along with the space: "Tervora 1.4# "
        // becomes "Tervora 1.4".
        EXPECT_EQ(title, QStringLiteral("Tervora 1.4"));
        EXPECT_EQ(text, QStringLiteral("Szerződések összeállítása"));
        ASSERT_FALSE(icon.isNull());
        // Since each icon is a single colour, the centre pixel tells which icon the box used.
        EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2), row.shown);
    }
    // Resets the application icon so later tests do not see the one set here.
    QApplication::setWindowIcon(QIcon());
}

TEST(Screen, OverrideForItsScope)
{
    // The real width, to check that it comes back once the override's scope ends.
    const int width = win::Screen::Width();
    {
        win::ScopedScreenSize size(1024, 768);
        EXPECT_EQ(win::Screen::Width(), 1024);
        EXPECT_EQ(win::Screen::Height(), 768);
    }
    EXPECT_EQ(win::Screen::Width(), width);
}

} // namespace
