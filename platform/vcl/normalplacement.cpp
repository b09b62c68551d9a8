// TNormalPlacement: the normal placements a window went through, and the one that was the user's.
#include "vcl/normalplacement.h"

#include "vcl/framemargins.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vcl {

namespace {

// Enough for the steps of a few maximisings between two normal placements.
constexpr int kPlacementsKept = 16;

constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;


// Some window managers (fluxbox) give a window its normal state back by deleting _NET_WM_STATE, which
// Qt's X11 platform does not take as a change: the window would count as maximised from then on. The
// property is written back empty, which says the same and which Qt reads; the window manager is asked
// nothing, so its own idea of the window stays as it is.
class DeletedWindowStateFilter : public QAbstractNativeEventFilter {
public:
    DeletedWindowStateFilter(xcb_connection_t* connection, xcb_atom_t state) : m_connection(connection), m_state(state) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->state != XCB_PROPERTY_DELETE || notify->atom != m_state)
            return false;
        const auto windows = QApplication::topLevelWidgets();
        for (const QWidget* w : windows) {
            if (w->internalWinId() == notify->window && (w->windowState() & kEnlarged) != 0) {
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, notify->window, m_state, XCB_ATOM_ATOM, 32,
                                    0, nullptr);
                xcb_flush(m_connection);
            }
        }
        return false;
    }

private:
    xcb_connection_t* m_connection;
    xcb_atom_t m_state;
};

void FollowDeletedWindowState()
{
    static bool installed = false;
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform offers the interface too, without a connection.
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (installed || c == nullptr)
        return;
    installed = true;
    const char name[] = "_NET_WM_STATE";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (reply == nullptr)
        return;
    // Lives as long as the application, which holds it.
    qGuiApp->installNativeEventFilter(new DeletedWindowStateFilter(c, reply->atom));
    std::free(reply);
}

} // namespace

TNormalPlacement::TNormalPlacement(QWidget* window) : QObject(window), m_window(window)
{
    FollowDeletedWindowState();
    window->installEventFilter(this);
}

void TNormalPlacement::Seed(const QRect& placement)
{
    m_seen = {placement};
}

QRect TNormalPlacement::Normal() const
{
    if (m_window == nullptr)
        return {};
    QList<QRect> seen = m_seen;
    // Many window managers (icewm, fluxbox, xfwm4) first resize the window to its maximised size, then
    // move it, and only then say that it is maximised: what the window went through at the maximised
    // size was never the user's normal placement.
    if ((m_window->windowState() & kEnlarged) != 0) {
        while (seen.size() > 1 && seen.last().size() == m_window->size())
            seen.removeLast();
    }
    return seen.isEmpty() ? QRect() : seen.last();
}

bool TNormalPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            Note();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TNormalPlacement::Note()
{
    if (!m_window->isVisible() || (m_window->windowState() & kNotNormal) != 0)
        return;
    // Where the frame is not known yet, the window's corner is not either.
    const std::optional<QMargins> frame = KnownFrameMargins(m_window);
    if (!frame)
        return;
    const QRect placement(m_window->geometry().topLeft() - QPoint(frame->left(), frame->top()), m_window->size());
    if (!m_seen.isEmpty() && m_seen.last() == placement)
        return;
    m_seen.append(placement);
    if (m_seen.size() > kPlacementsKept)
        m_seen.removeFirst();
}

} // namespace vcl
