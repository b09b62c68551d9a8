// The application object: program path and folder, title default, and its message box.
#include "qtprint.h"
#include "vcl/application.h"
#include "win/messageboxscript.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The test binary is named test_vclbase, so ExeName must be the absolute path of the running
// executable, and ProgramFolder is its folder with a trailing slash: "/b/tests/test_vclbase" gives
// "/b/tests/".
TEST(Application, ProgramPathAndFolder)
{
    const QString exe = vcl::Application.ExeName();
    EXPECT_EQ(QFileInfo(exe).fileName(), QStringLiteral("test_vclbase"));
    EXPECT_TRUE(QFileInfo(exe).isAbsolute());
    EXPECT_EQ(vcl::Application.ProgramFolder(), QFileInfo(exe).absolutePath() + QStringLiteral("/"));
}

TEST(Application, TitleDefaultsToProgramName)
{
    // A fresh TApplication is used rather than the global one, so a Title set elsewhere cannot
    // hide the default.
    EXPECT_EQ(vcl::TApplication().Title, QStringLiteral("test_vclbase"));
}

TEST(Application, MessageBoxHasNoOwnerWindow)
{
    // One IDOK answer is scripted for the one expected box.
    win::MessageBoxScript boxes;
    boxes.answer(win::IDOK);
    EXPECT_EQ(vcl::Application.MessageBox(QStringLiteral("A mentés sikeresen megtörtént"), QStringLiteral("Mentés eredménye"),
                                          win::MB_OK | win::MB_ICONINFORMATION),
              win::IDOK);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].owner, nullptr);
    // The flags are compared as a raw number, which also pins the values the win constants combine
    // to.
    EXPECT_EQ(boxes.boxes()[0].flags, 0x40u);
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Mentés eredménye"));
}

} // namespace
