// Entry of the environment preparation tool.
#include "fixprogrammain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return FixProgramMain(app);
}
