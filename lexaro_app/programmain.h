// ProgramMain: the main program's start-up: the three guards, the two windows and the message loop.
#pragma once

#include <QString>

#include <functional>

class QApplication;

// The texts of the three start-up messages.
extern const QString ScreenTooSmallText;
extern const QString AlreadyRunningText;
extern const QString WordRunningText;

// Runs the start-up steps in order and returns the exit code, 0 on every road. `messageLoop` stands in for
// the framework's message loop once the main window is shown (tests drive the window there); by default
// the application's own loop runs until the main window has closed.
int ProgramMain(QApplication& app, const std::function<void()>& messageLoop = {});
