// Frame margins: Qt's own once the window is framed, the window manager's answer before that (X11).
#include "vcl/framemargins.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vcl {

namespace {

// A window manager answers a frame request within milliseconds; one that has not answered by then
// never will, and the window is placed as if it had no frame.
constexpr int kFrameRequestWaitMs = 500;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply != nullptr ? reply->atom : XCB_ATOM_NONE;
}

// The property _NET_FRAME_EXTENTS of `window` (left, right, top, bottom), when it is set.
bool ReadFrameExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents, QMargins& margins)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return false;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    return true;
}

bool WindowManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (reply == nullptr || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// Asks the window manager which frame it will draw around the window once it is shown
// (_NET_REQUEST_FRAME_EXTENTS) and waits for its answer.
QMargins RequestedFrameExtents(QWidget* window)
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr)
        return {};
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    QMargins margins;
    if (ReadFrameExtents(c, id, extents, margins))
        return margins;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!WindowManagerSupports(c, root, request))
        return {};
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kFrameRequestWaitMs) {
        if (ReadFrameExtents(c, id, extents, margins))
            return margins;
        QThread::msleep(1);
    }
    return {};
}

// Qt's frame of a shown window; an empty frame while Qt has not seen one.
QMargins QtFrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

} // namespace

QMargins FrameMargins(QWidget* window)
{
    window = window->window();
    if (!window->testAttribute(Qt::WA_WState_Created))
        return {};
    const QMargins known = QtFrameMargins(window);
    return known.isNull() ? RequestedFrameExtents(window) : known;
}

void MoveFrameTo(QWidget* window, const QPoint& topLeft)
{
    window = window->window();
    const QMargins margins = FrameMargins(window);
    // move() takes the frame's corner where Qt knows the frame, also for a window not created yet, and
    // the client area's where it does not.
    const QMargins known = QtFrameMargins(window);
    window->move(topLeft + QPoint(margins.left() - known.left(), margins.top() - known.top()));
}

} // namespace vcl
