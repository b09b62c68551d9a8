// ProgramMain: screen size, single instance, running Word, then the windows and the message loop.
#include "programmain.h"

#include "globals.h"
#include "tform1.h"
#include "tform2.h"

#include "browser/webbrowser.h"
#include "vcl/application.h"
#include "win/messagebox.h"
#include "win/mutex.h"
#include "win/process.h"
#include "win/screen.h"
#include "win/windowtable.h"
#include "word/application.h"
#include "word/documentprinter.h"
#include "word/documentview.h"
#include "word/standarddialogs.h"

#include <QApplication>

const QString ScreenTooSmallText = QStringLiteral("A program működéséhez szükséges legkisebb felbontás 1024x768 !");
const QString AlreadyRunningText =
    QStringLiteral("A Lexaro egy példánya már fut a rendszeren.\rEnnek ellenére folytatja ? ");
const QString WordRunningText = QStringLiteral(
    "A Word egy vagy több példánya jelenleg aktív. Ez problémákat okozhat.\rKérem eőbb zárja be a futó Word "
    "példányokat.\n\rEnnek ellenére folytatja ? ");

namespace {

const QString WarningCaption = QStringLiteral("Lexaro figyelmeztetés");

// Both sides count: a 1280x720 screen fails for its height.
bool ScreenLargeEnough()
{
    return win::Screen::Width() >= 1024 && win::Screen::Height() >= 768;
}

// A hidden Word left behind would fight over the documents the program hosts: it is ended silently.
void EndHiddenWord(win::HWND wordWindow)
{
    // The process id of the window's thread goes into the global WordPid.
    win::GetWindowThreadProcessId(wordWindow, &WordPid);
    const win::HANDLE process = win::OpenProcess(win::PROCESS_ALL_ACCESS, win::TRUE, WordPid);
    win::TerminateProcess(process, 0);
    win::CloseHandle(process);
    win::Sleep(10);
}

} // namespace

int ProgramMain(QApplication& app, const std::function<void()>& messageLoop)
{
    ResetGlobals();
    word::registerAutomationClasses();
    word::registerDocumentClasses();
    word::StandardDialogs::installAsWordDialogs();
    // The handler prints only when the browser shows a document view, asking first unless the
    // option is OLECMDEXECOPT_DONTPROMPTUSER.
    browser::SetBrowserPrintHandler([](browser::TWebBrowser& shown, int option) {
        if (const auto* view = qobject_cast<word::DocumentView*>(shown.View()))
            word::printDocument(view->model(), option != browser::OLECMDEXECOPT_DONTPROMPTUSER, &shown);
    });
    // The screen check comes after the registrations and before any window is created; failing it
    // ends with 0, like every refusal below.
    if (!ScreenLargeEnough()) {
        win::MessageBoxA(nullptr, ScreenTooSmallText, QStringLiteral("Lexaro Hiba"), win::MB_OK | win::MB_ICONSTOP);
        return 0;
    }
    // The handle is never kept: the mutex marks this process until it ends.
    win::CreateMutexA(nullptr, win::TRUE, "lexaro_app.exe");
    // The error read right after CreateMutexA tells whether another process already holds the
    // name.
    if (win::GetLastError() == static_cast<win::DWORD>(win::ERROR_ALREADY_EXISTS)) {
        AlreadyRunning = true;
        if (win::MessageBoxA(nullptr, AlreadyRunningText, WarningCaption, win::MB_YESNO | win::MB_ICONWARNING)
            != win::IDYES)
            return 0;
    }
    // A window of class OpusApp, taken as a running Word, whether visible or hidden.
    const win::HWND wordWindow = win::FindWindowA("OpusApp", nullptr);
    if (wordWindow != 0
        && win::MessageBoxA(nullptr, WordRunningText, WarningCaption, win::MB_YESNO | win::MB_ICONWARNING)
               != win::IDYES)
        return 0;
    // Only a hidden one is ended, and only by the first instance after the user chose to go on; a
    // second instance leaves it running.
    if (wordWindow != 0 && !win::IsWindowVisible(wordWindow) && !AlreadyRunning)
        EndHiddenWord(wordWindow);

    vcl::Application.Title = QStringLiteral("Lexaro");
    new TForm1; // fills Form1 while it is created
    Form2 = new TForm2;
    Form1->show();
    if (messageLoop)
        messageLoop();
    else
        app.exec();

    // Form2 goes before Form1, and the document and Word globals are emptied after both windows.
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    DocumentPath.clear();
    WordApplication.clear();
    WordDocument.clear();
    return 0;
}
