// The application object: its title (the caption of the standard error box and the root of the
// per-user settings), message pumping, the application's message box and the program's own path.
#pragma once

#include "win/wintypes.h"

#include <QString>

namespace vcl {

class TApplication {
public:
    TApplication();

    // The application's title; until set, the running program's file name without its folder.
    QString Title;

    // Dispatches every pending event once, then returns.
    void ProcessMessages();
    // A message box owned by the application window: every window of the program is blocked while it
    // shows; returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
    int MessageBox(const QString& text, const QString& caption, win::UINT flags);
    // The full path of the running program.
    QString ExeName() const;
    // The folder of the running program, ending in "/".
    QString ProgramFolder() const;
};

// The one application object.
extern TApplication Application;

} // namespace vcl
