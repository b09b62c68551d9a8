// The frame that a window manager draws around a top-level window, and placing a window by its frame.
#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace vcl {

// The frame's widths around `window`'s client area: what Qt reads once the frame is drawn; before the
// window is first shown, what the window manager answers that it will draw; none without a window manager.
// Creates the native window of a window that has none yet.
QMargins FrameMargins(QWidget* window);

// Moves `window` so that the top left corner of its frame stands at `topLeft`, shown or not.
void MoveFrameTo(QWidget* window, const QPoint& topLeft);

} // namespace vcl
