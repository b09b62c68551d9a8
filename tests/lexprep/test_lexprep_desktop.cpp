// The preparation tool under a window manager that draws frames: the framed window comes up centred,
// also where the window manager does not say beforehand which frame it will draw.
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
        // A window manager that does not say beforehand which frame it draws has the window centred again
        // once it has drawn it.
        const auto centred = [&] {
            const QRect frame = f.frameGeometry();
            return frame.topLeft()
                   == QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2);
        };
        EXPECT_TRUE(QTest::qWaitFor(centred, 5000))
            << "the frame stands at " << f.frameGeometry().x() << "," << f.frameGeometry().y() << ", "
            << f.frameGeometry().width() << " x " << f.frameGeometry().height();
        EXPECT_EQ(f.size(), QSize(386, 241));
        f.close();
    });
    EXPECT_TRUE(reached);
}

} // namespace
