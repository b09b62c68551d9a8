// The frame that a window manager draws around a top-level window, and placing a window by its frame.
#pragma once

#include <QMargins>
#include <QPoint>

#include <functional>
#include <optional>

class QWidget;

namespace vcl {

// The frame's widths around `window`'s client area: what Qt reads once the frame is drawn; before the
// window is first shown, what the window manager answers that it will draw; none without a window manager,
// or when the window manager gives no answer. Creates the native window of a window that has none yet.
QMargins FrameMargins(QWidget* window);

// The frame's widths as far as they are known: Qt's, or the window manager's answer; none without a
// window manager or a native window; nothing while a window manager runs that has not said.
std::optional<QMargins> KnownFrameMargins(QWidget* window);

// Moves `window` so that the top left corner of its frame stands at `topLeft`, shown or not.
void MoveFrameTo(QWidget* window, const QPoint& topLeft);

// Puts the top left corner of `window`'s frame at `corner(frame)`, shown or not. Where the window manager
// did not say beforehand which frame it will draw, the window is placed once more with the frame it drew,
// as soon as it has drawn it, unless the window is maximised or minimised by then.
void PlaceFrame(QWidget* window, std::function<QPoint(const QMargins&)> corner);

// Runs `then` with the frame's widths once `window` is shown and the window manager has drawn its frame
// (at once on being shown without a window manager; after a few seconds with what is known by then).
// Steps given for one window run in the order they were given.
void WhenFramed(QWidget* window, std::function<void(const QMargins&)> then);

} // namespace vcl
