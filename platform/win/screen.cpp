// The primary screen's size, from Qt's primary screen unless a test overrides it.
#include "win/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace win {

namespace {

// Set only by ScopedScreenSize; while present it wins over any real screen.
std::optional<std::pair<int, int>> sizeOverride;

QSize primarySize()
{
    if (sizeOverride)
        return QSize(sizeOverride->first, sizeOverride->second);
    // Without a QGuiApplication (none, or only a QCoreApplication) there is no screen to ask, so
    // the size is 0 x 0.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return QSize(0, 0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

} // namespace

int Screen::Width()
{
    return primarySize().width();
}

int Screen::Height()
{
    return primarySize().height();
}

// The earlier override is kept so nested scopes unwind in order: 1920 x 1080 inside 1024 x 768
// gives back 1024 x 768 on exit.
ScopedScreenSize::ScopedScreenSize(int width, int height) : m_previous(sizeOverride)
{
    sizeOverride = std::make_pair(width, height);
}

ScopedScreenSize::~ScopedScreenSize()
{
    sizeOverride = m_previous;
}

} // namespace win
