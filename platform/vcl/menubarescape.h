// Menu bars whose menus, closed by Escape, give the keyboard back at once.
#pragma once

class QMenuBar;

namespace vcl {

// When a menu of `bar` closes by Escape, the bar leaves its keyboard mode at once and the focus goes
// back to the control that had it before the menu opened, as after any other way of closing it: the
// keys typed next (letters, Return) reach that control, not the bar. Menus added to the bar later are
// covered too.
void ReturnFocusOnMenuEscape(QMenuBar* bar);

} // namespace vcl
