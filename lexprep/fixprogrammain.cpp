// FixProgramMain: module set-up, the main window and the message loop.
#include "fixprogrammain.h"

#include "tform1.h"

#include "word/application.h"

#include <QApplication>

int FixProgramMain(QApplication& app, const std::function<void()>& messageLoop)
{
    // The word processor's classes take the place of an installed Word's: the Word test creates one, and
    // the class keys it writes to are there as an installation leaves them.
    word::registerAutomationClasses();
    word::registerDocumentClasses();
    Form1 = new TForm1;
    Form1->show();
    if (messageLoop)
        messageLoop();
    else
        app.exec();
    delete Form1;
    Form1 = nullptr;
    return 0;
}
