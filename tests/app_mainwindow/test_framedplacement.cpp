// Under a window manager that draws frames: the first start centres the framed window, and every later
// start puts the frame back exactly where the user left it, with the size it had; a window closed
// maximised comes back maximised, and gives back the normal window the user last saw.
#include "mainwindowfixture.h"
#include "windowmanager.h"

#include <QScreen>

#include <ostream>
#include <vector>

namespace {

QPoint StoredCorner()
{
    registry::TRegIniFile ini(QStringLiteral("Lexaro"));
    return QPoint(ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("Left"), -1),
                  ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("Top"), -1));
}

QSize StoredSize()
{
    registry::TRegIniFile ini(QStringLiteral("Lexaro"));
    return QSize(ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("Width"), -1),
                 ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("Height"), -1));
}

int StoredState()
{
    registry::TRegIniFile ini(QStringLiteral("Lexaro"));
    return ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("WindowState"), -1);
}

std::string Shown(const QRect& r)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

std::string Shown(const QWidget& window)
{
    return Shown(window.frameGeometry()) + (window.isMaximized() ? " (maximised)" : "");
}

// Maximised as the window manager shows it: Qt counts a window as maximised as soon as it asks for it.
bool IsShownMaximised(const QWidget& window)
{
    return window.isMaximized() && window.frameGeometry().width() >= window.screen()->availableGeometry().width();
}

bool IsCentred(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    return frame.topLeft() == QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2);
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
        if (size.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return IsCentred(f); }, 5000))
                << "the frame stands at " << Shown(f);
            size = f.size();
        } else {
            // A window manager that does not say beforehand which frame it draws has the window placed
            // again once it has drawn it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.frameGeometry().topLeft() == left; }, 5000))
                << "the frame stands at " << Shown(f);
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return IsCentred(f); }, 5000));
        ASSERT_NO_FATAL_FAILURE(windowmanager::DragTitleBar(f, {30, 20}));
        normalFrame = f.frameGeometry();
        ASSERT_NO_FATAL_FAILURE(windowmanager::ToggleMaximised(f));
        ASSERT_TRUE(QTest::qWaitFor([&] { return IsShownMaximised(f); }, 5000));
        ASSERT_NO_FATAL_FAILURE(windowmanager::CloseWithAltF4(f));
        form.reset();
    }
    EXPECT_EQ(StoredState(), 2);
    EXPECT_EQ(StoredCorner(), normalFrame.topLeft());

    TForm1& f = create();
    f.show();
    ASSERT_NO_FATAL_FAILURE(windowmanager::WaitUntilFramed(f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsShownMaximised(f); }, 5000));
    ASSERT_NO_FATAL_FAILURE(windowmanager::ToggleMaximised(f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.isMaximized() && f.frameGeometry() == normalFrame; }, 5000))
        << "the frame stands at " << Shown(f);
}

// What the user does with the window in one run, in order.
enum class Gesture { DragBy, Maximise, GiveBackSize };

struct Step {
    Gesture gesture;
    QPoint by; // for DragBy
};

struct CycleRow {
    const char* name;
    std::vector<std::vector<Step>> runs; // one list of gestures per start, each run ended with Alt+F4
};

void PrintTo(const CycleRow& r, std::ostream* os)
{
    *os << r.name;
}

class MaximisedCycles : public MainWindow, public testing::WithParamInterface<CycleRow> {};

// Start, maximise or give back the size through the window manager, move, close, start again: each start
// shows the window as it was closed, and the stored normal placement is the one the user last saw
// unmaximised, never the maximised rectangle.
TEST_P(MaximisedCycles, TheNormalWindowIsTheOneLastSeenUnmaximised)
{
    QRect normal;          // the frame the user last saw unmaximised
    QSize size;            // its client area
    bool maximised = false;
    int run = 0;
    for (const std::vector<Step>& steps : GetParam().runs) {
        SCOPED_TRACE("start " + std::to_string(++run));
        TForm1& f = create();
        f.show();
        ASSERT_NO_FATAL_FAILURE(windowmanager::WaitUntilFramed(f));
        if (maximised) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return IsShownMaximised(f); }, 5000)) << "not maximised";
        } else if (normal.isValid()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return f.frameGeometry() == normal && f.size() == size; }, 5000))
                << "the frame stands at " << Shown(f) << ", not at " << Shown(normal);
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return IsCentred(f); }, 5000))
                << "the frame stands at " << Shown(f);
            normal = f.frameGeometry();
            size = f.size();
        }
        for (const Step& step : steps) {
            switch (step.gesture) {
            case Gesture::DragBy:
                ASSERT_FALSE(f.isMaximized());
                ASSERT_NO_FATAL_FAILURE(windowmanager::DragTitleBar(f, step.by));
                normal = f.frameGeometry();
                break;
            case Gesture::Maximise:
                ASSERT_NO_FATAL_FAILURE(windowmanager::ToggleMaximised(f));
                ASSERT_TRUE(QTest::qWaitFor([&] { return IsShownMaximised(f); }, 5000)) << "not maximised";
                maximised = true;
                break;
            case Gesture::GiveBackSize:
                ASSERT_NO_FATAL_FAILURE(windowmanager::ToggleMaximised(f));
                ASSERT_TRUE(QTest::qWaitFor([&] { return !f.isMaximized() && f.frameGeometry() == normal; }, 5000))
                    << "the frame stands at " << Shown(f) << ", not at " << Shown(normal);
                EXPECT_EQ(f.size(), size);
                maximised = false;
                break;
            }
        }
        ASSERT_NO_FATAL_FAILURE(windowmanager::CloseWithAltF4(f));
        form.reset();
        EXPECT_EQ(StoredState(), maximised ? 2 : 0);
        EXPECT_EQ(StoredCorner(), normal.topLeft());
        EXPECT_EQ(StoredSize(), size);
    }
}

const Step Maximise{Gesture::Maximise, {}};
const Step GiveBackSize{Gesture::GiveBackSize, {}};
Step DragBy(int dx, int dy)
{
    return Step{Gesture::DragBy, {dx, dy}};
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MaximisedCycles,
    testing::Values(
        CycleRow{"ClosedMaximisedThenGivenBackItsSize", {{DragBy(30, 20), Maximise}, {GiveBackSize}, {}}},
        CycleRow{"ClosedMaximisedTwiceInARow", {{Maximise}, {}, {GiveBackSize, DragBy(-25, 15)}, {}}},
        CycleRow{"MaximisedAndGivenBackBeforeTheClose", {{Maximise, GiveBackSize, DragBy(-20, -10)}, {}}},
        CycleRow{"MovedWhileNormalBetweenTwoMaximisings",
                 {{Maximise, GiveBackSize, DragBy(40, 25), Maximise}, {GiveBackSize}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
