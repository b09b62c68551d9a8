// The documents folder, the About box through the box presenter, and the screen size override.
#include "qtprint.h"
#include "win/messageboxscript.h"
#include "win/screen.h"
#include "win/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Points the XDG configuration (and with it user-dirs.dirs) at a temporary folder for the test.
class DocumentsFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_oldConfig); }

    void writeUserDirs(const QString& documents)
    {
        QFile f(m_config.filePath(QStringLiteral("user-dirs.dirs")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    }

    QTemporaryDir m_config;
    QTemporaryDir m_home;
    QByteArray m_oldConfig;
};

TEST_F(DocumentsFolderTest, XdgDocumentsFolder)
{
    const QString docs = m_home.filePath(QStringLiteral("Dokumentumok"));
    ASSERT_TRUE(QDir().mkpath(docs));
    writeUserDirs(docs);
    EXPECT_EQ(win::documentsFolder(), docs);
    char path[win::MAX_PATH];
    EXPECT_EQ(win::SHGetFolderPathA(nullptr, win::CSIDL_PERSONAL, 0, 0, path), win::S_OK);
    EXPECT_EQ(QString::fromUtf8(path), docs);
}

TEST_F(DocumentsFolderTest, MissingFolderGivesEmpty)
{
    writeUserDirs(m_home.filePath(QStringLiteral("nincs ilyen")));
    EXPECT_EQ(win::documentsFolder(), QString());
    char path[win::MAX_PATH] = "szemét";
    EXPECT_EQ(win::SHGetFolderPathA(nullptr, win::CSIDL_PERSONAL, 0, 0, path), win::E_FAIL);
    EXPECT_EQ(path[0], '\0');
}

TEST(DocumentsFolder, OverrideAndTooLongPath)
{
    {
        win::ScopedDocumentsFolder docs(QStringLiteral("/tmp/") + QString(300, QLatin1Char('x')));
        char path[win::MAX_PATH];
        EXPECT_EQ(win::SHGetFolderPathA(nullptr, win::CSIDL_PERSONAL, 0, 0, path), win::E_FAIL);
        EXPECT_EQ(path[0], '\0');
    }
    win::ScopedDocumentsFolder docs(QStringLiteral("/tmp/docs"));
    EXPECT_EQ(win::documentsFolder(), QStringLiteral("/tmp/docs"));
}

TEST(ShellAbout, GoesThroughTheBoxScript)
{
    win::MessageBoxScript boxes;
    boxes.answer(win::IDOK);
    EXPECT_TRUE(win::ShellAboutA(nullptr, QStringLiteral("Tervora 1.4# "), QStringLiteral("Lexaro szerződéskészítő")));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, win::BoxKind::About);
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Tervora 1.4# "));
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Lexaro szerződéskészítő"));
    EXPECT_TRUE(boxes.problems().isEmpty());
    EXPECT_EQ(win::GetVersion() & 0x80000000u, 0u);
}

TEST(Screen, OverrideForItsScope)
{
    const int width = win::Screen::Width();
    {
        win::ScopedScreenSize size(1024, 768);
        EXPECT_EQ(win::Screen::Width(), 1024);
        EXPECT_EQ(win::Screen::Height(), 768);
    }
    EXPECT_EQ(win::Screen::Width(), width);
}

} // namespace
