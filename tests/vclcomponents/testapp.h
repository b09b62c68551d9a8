// The one QApplication of a test program, made on first use.
#pragma once

#include <QApplication>

inline QApplication& testApp()
{
    static int argc = 1;
    static char name[] = "lexaro_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may go first at exit.
    static auto* instance = new QApplication(argc, argv);
    return *instance;
}
