// Entry of the main program.
#include "programmain.h"

#include "vcl/application.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    vcl::UseHungarianLocale();
    QApplication app(argc, argv);
    // The icon lives in a static library: its resource is pulled in by name.
    Q_INIT_RESOURCE(lexaro_icons);
    vcl::SetUpProgram(QIcon(QStringLiteral(":/icons/lexaro.png")));
    return ProgramMain(app);
}
