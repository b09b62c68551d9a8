// Driving the window manager of a real X display as a user would: dragging a window by its title bar,
// resizing it, maximising it and giving it back its size, closing it with Alt+F4; and waiting until Qt has
// seen what the window manager did.
#pragma once

#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace windowmanager {

inline void Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(xdotool.waitForFinished(10000)) << arguments.join(' ').toStdString();
    ASSERT_EQ(xdotool.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                     << xdotool.readAllStandardError().toStdString();
}

inline QString WindowId(const QWidget& window)
{
    return QString::number(window.winId());
}

// Shown, framed by the window manager, active; Qt has read the frame.
inline void WaitUntilFramed(QWidget& window)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 5000))
        << "the window manager drew no frame";
}

// Presses the left button on the middle of the title bar, drags by `by` in steps and releases; waits
// until the window stands still where the window manager put it. The window managers follow the pointer
// each in its own way (fluxbox starts the move a few pixels late), so it ends within a few pixels of `by`:
// the tests take where it stands from there.
inline void DragTitleBar(QWidget& window, const QPoint& by)
{
    const QRect frame = window.frameGeometry();
    const QPoint grip(frame.center().x(), frame.top() + (window.geometry().top() - frame.top()) / 2);
    const QPoint halfway = grip + by / 2;
    const QPoint end = grip + by;
    const QPoint expected = window.pos() + by;
    Xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1", "sleep", "0.1",
             "mousemove", QString::number(grip.x() + 1), QString::number(grip.y()), "sleep", "0.1",
             "mousemove", QString::number(grip.x()), QString::number(grip.y()), "sleep", "0.1",
             "mousemove", QString::number(halfway.x()), QString::number(halfway.y()), "sleep", "0.1", "mousemove",
             QString::number(end.x()), QString::number(end.y()), "sleep", "0.1", "mouseup", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window.pos() - expected).manhattanLength() <= 4; }, 5000))
        << "the frame stands at " << window.pos().x() << "," << window.pos().y() << ", not near " << expected.x()
        << "," << expected.y();
    QPoint last = window.pos();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::qWait(150);
            const bool still = window.pos() == last;
            last = window.pos();
            return still;
        },
        5000));
}

// A double click on the middle of the title bar, which maximises a window or gives it back its size.
inline void DoubleClickTitleBar(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QPoint grip(frame.center().x(), frame.top() + (window.geometry().top() - frame.top()) / 2);
    Xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "click", "--repeat", "2",
             "--delay", "80", "1"});
}

// The window manager scripts/desktop.sh started: "openbox", "icewm", "fluxbox", ...
inline QString Manager()
{
    return qEnvironmentVariable("LEXARO_DESKTOP_WM");
}

// Maximises the active window, or gives a maximised one back its size, by the window manager's own
// gesture: a double click on the title bar in openbox, Alt+F10 in the others (a double click on
// fluxbox's title bar rolls the window up instead).
inline void ToggleMaximised(QWidget& window)
{
    if (Manager() == QLatin1String("openbox")) {
        DoubleClickTitleBar(window);
        return;
    }
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Xdotool({"key", "--clearmodifiers", "alt+F10"});
}

// Asks the window manager for a window of `size` (its client area), as a user's drag on the border ends;
// the window takes it within its least size.
inline void ResizeWindow(QWidget& window, const QSize& size)
{
    Xdotool({"windowsize", WindowId(window), QString::number(size.width()), QString::number(size.height())});
    const QSize bounded = size.expandedTo(window.minimumSize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == bounded; }, 5000))
        << "the window is " << window.width() << " x " << window.height();
    // The layout requests that the resize posted are handled before anyone looks.
    QTest::qWait(50);
}

// Alt+F4 on the active window, as the user closes it.
inline void CloseWithAltF4(QWidget& window)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Xdotool({"key", "--clearmodifiers", "alt+F4"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000)) << "the window is still open";
}

} // namespace windowmanager
