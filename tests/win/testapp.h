// The one QApplication of a test program that drives widgets, created on first use.
#pragma once

class QApplication;

// Creates the application object (offscreen in the tests) the first time it is called.
QApplication& testApplication();
