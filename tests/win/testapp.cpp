// The one QApplication of a test program.
#include "testapp.h"

#include <QApplication>

QApplication& testApplication()
{
    static int argc = 1;
    static char name[] = "lexaro-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics (the input devices of key events among them) may go first at exit.
    static auto* instance = new QApplication(argc, argv);
    return *instance;
}
