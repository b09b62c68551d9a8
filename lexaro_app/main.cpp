// Entry of the main program.
#include "programmain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return ProgramMain(app);
}
