// Frame margins: Qt's own once the window is framed, the window manager's answer before that, and the
// frame it drew after mapping where it gives no answer (X11).
#include "vcl/framemargins.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vcl {

namespace {

// A window manager answers a frame request within milliseconds; one that has not answered by then
// never will, and the window is placed again once its frame is drawn.
constexpr int kFrameRequestWaitMs = 500;
// How often a shown window is looked at until its frame is drawn, and for how long at most.
constexpr int kFramePollMs = 10;
constexpr int kFrameDrawWaitMs = 3000;

// The window manager that left a frame request unanswered (its _NET_SUPPORTING_WM_CHECK window): it is
// not asked again, so that a start does not wait for it at every placement.
xcb_window_t silentManager = XCB_WINDOW_NONE;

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

// The window by which the running window manager announces itself on the root window; none without one.
xcb_window_t ManagerCheckWindow(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Asks the window manager which frame it will draw around the window once it is shown
// (_NET_REQUEST_FRAME_EXTENTS) and waits for its answer. No frame without a window manager; nothing
// where one runs and does not say.
std::optional<QMargins> RequestedFrameExtents(QWidget* window)
{
    xcb_connection_t* c = X11Connection();
    if (c == nullptr)
        return QMargins();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    QMargins margins;
    if (ReadFrameExtents(c, id, extents, margins))
        return margins;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t manager = ManagerCheckWindow(c, root);
    if (manager == XCB_WINDOW_NONE)
        return QMargins();
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (manager == silentManager || !WindowManagerSupports(c, root, request))
        return std::nullopt;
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
    silentManager = manager;
    return std::nullopt;
}

// Qt's frame of a shown window; an empty frame while Qt has not seen one.
QMargins QtFrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

void MoveWithMargins(QWidget* window, const QPoint& topLeft, const QMargins& margins)
{
    // move() takes the frame's corner where Qt knows the frame, also for a window not created yet, and
    // the client area's where it does not.
    const QMargins known = QtFrameMargins(window);
    window->move(topLeft + QPoint(margins.left() - known.left(), margins.top() - known.top()));
}

bool InNormalState(const QWidget* window)
{
    return (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
}

// The frame the window manager has set in _NET_FRAME_EXTENTS, when it has: what it draws now. Qt's own
// reading may lag behind it, or walk the window's parents while the frame is being built.
std::optional<QMargins> SetFrameExtents(QWidget* window)
{
    xcb_connection_t* c = X11Connection();
    QMargins margins;
    if (c != nullptr
        && ReadFrameExtents(c, static_cast<xcb_window_t>(window->winId()), Atom(c, "_NET_FRAME_EXTENTS"), margins))
        return margins;
    return std::nullopt;
}

// The frame the window manager has drawn around the mapped window: the one it has set, else Qt's (Qt may
// not see a frame drawn around a window that did not move); none without a window manager; nothing while
// it has not drawn one.
std::optional<QMargins> DrawnFrame(QWidget* window)
{
    if (const std::optional<QMargins> set = SetFrameExtents(window))
        return set;
    const QMargins known = QtFrameMargins(window);
    if (!known.isNull())
        return known;
    xcb_connection_t* c = X11Connection();
    if (c == nullptr)
        return QMargins();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (ManagerCheckWindow(c, root) == XCB_WINDOW_NONE)
        return QMargins();
    return std::nullopt;
}

// Runs the steps given for a window, in their order, once its frame is drawn.
class AfterFraming : public QObject {
public:
    static constexpr const char* kName = "vclAfterFraming";

    static AfterFraming* Of(QWidget* window)
    {
        auto* existing = window->findChild<AfterFraming*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
        return existing != nullptr ? existing : new AfterFraming(window);
    }
    void Add(std::function<void(const QMargins&)> step) { m_steps.push_back(std::move(step)); }

private:
    explicit AfterFraming(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QString::fromLatin1(kName));
        m_poll.setInterval(kFramePollMs);
        connect(&m_poll, &QTimer::timeout, this, &AfterFraming::Check);
        m_poll.start();
    }

    void Check()
    {
        if (m_window->windowHandle() == nullptr || !m_window->windowHandle()->isExposed())
            return;
        // The window manager draws the frame within milliseconds of the mapping; a window that has no
        // frame by the end of the wait is taken as it is.
        if (!m_waited.isValid())
            m_waited.start();
        const std::optional<QMargins> drawn = DrawnFrame(m_window);
        if (!drawn && m_waited.elapsed() < kFrameDrawWaitMs)
            return;
        m_poll.stop();
        const QMargins margins = drawn.value_or(FrameMargins(m_window));
        // Taken out first: a step may ask for more once the frame is drawn.
        std::vector<std::function<void(const QMargins&)>> steps;
        steps.swap(m_steps);
        setObjectName(QString());
        deleteLater();
        for (const auto& step : steps)
            step(margins);
    }

    QWidget* m_window;
    std::vector<std::function<void(const QMargins&)>> m_steps;
    QTimer m_poll;
    QElapsedTimer m_waited;
};

} // namespace

std::optional<QMargins> KnownFrameMargins(QWidget* window)
{
    window = window->window();
    if (!window->testAttribute(Qt::WA_WState_Created))
        return QMargins();
    if (const std::optional<QMargins> set = SetFrameExtents(window))
        return set;
    const QMargins known = QtFrameMargins(window);
    return known.isNull() ? RequestedFrameExtents(window) : known;
}

QMargins FrameMargins(QWidget* window)
{
    return KnownFrameMargins(window).value_or(QMargins());
}

void MoveFrameTo(QWidget* window, const QPoint& topLeft)
{
    PlaceFrame(window, [topLeft](const QMargins&) { return topLeft; });
}

void PlaceFrame(QWidget* window, std::function<QPoint(const QMargins&)> corner)
{
    window = window->window();
    const std::optional<QMargins> margins = KnownFrameMargins(window);
    MoveWithMargins(window, corner(margins.value_or(QMargins())), margins.value_or(QMargins()));
    if (margins)
        return;
    WhenFramed(window, [window, corner = std::move(corner)](const QMargins& drawn) {
        // A window the user maximised meanwhile keeps where the window manager put it.
        if (InNormalState(window))
            MoveWithMargins(window, corner(drawn), drawn);
    });
}

void WhenFramed(QWidget* window, std::function<void(const QMargins&)> then)
{
    AfterFraming::Of(window->window())->Add(std::move(then));
}

} // namespace vcl
