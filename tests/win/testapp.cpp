// The one QApplication of a test program.
#include "testapp.h"

#include <QApplication>

QApplication& testApplication()
{
    static int argc = 1;
    static char name[] = "lexaro-test";
    static char* argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
    return instance;
}
