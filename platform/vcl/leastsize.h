// Keeping a top-level window at no less than its least size, whatever the window manager gives it.
#pragma once

class QWidget;

namespace vcl {

// Some window managers (icewm) grant a resize below the least size the window asks for: `window` then
// takes its least size back in that direction.
void KeepLeastSize(QWidget* window);

} // namespace vcl
