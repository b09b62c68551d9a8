// The one QApplication of a test program, made on first use.
#pragma once

#include <QApplication>

inline QApplication& testApp()
{
    static int argc = 1;
    static char name[] = "lexaro_test";
    static char* argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
    return instance;
}
