// Under a window manager that draws frames: the first start centres the framed window, and every later
// start puts the frame back exactly where the user left it, with the size it had.
#include "mainwindowfixture.h"
#include "windowmanager.h"

#include <QScreen>

namespace {

QPoint StoredCorner()
{
    registry::TRegIniFile ini(QStringLiteral("Lexaro"));
    return QPoint(ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("Left"), -1),
                  ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("Top"), -1));
}

TEST_F(MainWindow, FramedWindowComesBackExactlyWhereTheUserLeftIt)
{
    struct Start {
        const char* name;
        QPoint drag; // what the user does with the window before closing it
    };
    const Start starts[] = {{"first, dragged", {-40, 30}}, {"second, left alone", {}},
                            {"third, dragged again", {25, -15}}, {"fourth, left alone", {}}, {"fifth", {}}};
    QPoint left;
    QSize size;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        TForm1& f = create();
        f.show();
        ASSERT_NO_FATAL_FAILURE(windowmanager::WaitUntilFramed(f));
        const QRect frame = f.frameGeometry();
        if (size.isEmpty()) {
            const QRect screen = f.screen()->geometry();
            EXPECT_EQ(frame.topLeft(), QPoint((screen.width() - frame.width()) / 2,
                                              (screen.height() - frame.height()) / 2));
            size = f.size();
        } else {
            EXPECT_EQ(frame.topLeft(), left);
            EXPECT_EQ(f.size(), size);
        }
        if (!start.drag.isNull())
            ASSERT_NO_FATAL_FAILURE(windowmanager::DragTitleBar(f, start.drag));
        left = f.frameGeometry().topLeft();
        ASSERT_NO_FATAL_FAILURE(windowmanager::CloseWithAltF4(f));
        form.reset();
        EXPECT_EQ(StoredCorner(), left);
    }
}

// Maximised when it was closed: it comes back maximised, and its normal size and place are where the
// user left them.
TEST_F(MainWindow, MaximisedWindowComesBackMaximisedOverItsNormalPlace)
{
    QRect normalFrame;
    {
        TForm1& f = create();
        f.show();
        ASSERT_NO_FATAL_FAILURE(windowmanager::WaitUntilFramed(f));
        ASSERT_NO_FATAL_FAILURE(windowmanager::DragTitleBar(f, {30, 20}));
        normalFrame = f.frameGeometry();
        ASSERT_NO_FATAL_FAILURE(windowmanager::DoubleClickTitleBar(f));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isMaximized(); }, 5000));
        ASSERT_NO_FATAL_FAILURE(windowmanager::CloseWithAltF4(f));
        form.reset();
    }
    registry::TRegIniFile ini(QStringLiteral("Lexaro"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("WindowState"), -1), 2);
    EXPECT_EQ(StoredCorner(), normalFrame.topLeft());

    TForm1& f = create();
    f.show();
    ASSERT_NO_FATAL_FAILURE(windowmanager::WaitUntilFramed(f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isMaximized(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(windowmanager::DoubleClickTitleBar(f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.isMaximized() && f.frameGeometry() == normalFrame; }, 5000))
        << "the frame stands at " << f.frameGeometry().x() << "," << f.frameGeometry().y() << " "
        << f.frameGeometry().width() << " x " << f.frameGeometry().height();
}

} // namespace
