// The main program's module-level state and its initial values.
#include "globals.h"

// These pointers own nothing; ResetGlobals only nulls them.
TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
tpaletteopendialog* OpenDlg = nullptr;
QString MyDocsPath;
int SplitWidth = 0;
automation::Variant WordDocument;
automation::Variant WordApplication;
QString DocumentPath;
bool SavedRulers = false;
bool SavedScrollBars = false;
bool AlreadyRunning = false;
uint32_t WordPid = 0;
bool FirstOpen = false;
int MaxCopyIndex = 0;

// Sets each variable back to the value of its definition above; clearing the two Variants drops
// their Word references.
void ResetGlobals()
{
    Form1 = nullptr;
    Form2 = nullptr;
    OpenDlg = nullptr;
    MyDocsPath.clear();
    SplitWidth = 0;
    WordDocument.clear();
    WordApplication.clear();
    DocumentPath.clear();
    SavedRulers = false;
    SavedScrollBars = false;
    AlreadyRunning = false;
    WordPid = 0;
    FirstOpen = false;
    MaxCopyIndex = 0;
}
