// The preparation tool under a window manager that draws frames: the framed window comes up centred.
#include "fixprogrammain.h"
#include "tform1.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(LexprepDesktop, TheFramedWindowIsCentredOnTheScreen)
{
    static int argc = 1;
    static char name[] = "test_lexprep_desktop";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    bool reached = false;
    FixProgramMain(app, [&] {
        reached = true;
        ASSERT_NE(Form1, nullptr);
        TForm1& f = *Form1;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.frameGeometry() != f.geometry(); }, 5000))
            << "the window manager drew no frame";
        const QRect screen = f.screen()->geometry();
        const QRect frame = f.frameGeometry();
        EXPECT_EQ(frame.topLeft(), QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));
        EXPECT_EQ(f.size(), QSize(386, 241));
        f.close();
    });
    EXPECT_TRUE(reached);
}

} // namespace
