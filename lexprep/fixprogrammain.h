// FixProgramMain: the tool's start-up: the modules, its one window and the message loop.
#pragma once

#include <functional>

class QApplication;

// Initialises the modules, creates the main window Form1, shows it and runs the message loop; returns 0.
// `messageLoop` stands in for the framework's loop once the window is shown (tests drive the window
// there); by default the application's own loop runs until the window has closed. No application title
// is set, so the program's file name is the title.
int FixProgramMain(QApplication& app, const std::function<void()>& messageLoop = {});
