// The main program's module-level state: the two windows, the template dialog, the Word references and
// the flags that start-up, opening, saving and closing share.
#pragma once

#include "automation/variant.h"

#include <QString>

#include <cstdint>

class TForm1;
class TForm2;
class tpaletteopendialog;

// The main window and the progress window; set while start-up creates them.
extern TForm1* Form1;
extern TForm2* Form2;
// The one template dialog, owned by the main window.
extern tpaletteopendialog* OpenDlg;
// The user's documents folder; empty when it cannot be found.
extern QString MyDocsPath;
// The width of the document panel in the split view.
extern int SplitWidth;
// Word's hosted document and Word itself; empty while no document is open.
extern automation::Variant WordDocument;
extern automation::Variant WordApplication;
// The path of the file the document panel shows.
extern QString DocumentPath;
// Word's ruler and scroll-bar options as found at the first open, given back at close.
extern bool SavedRulers;
extern bool SavedScrollBars;
// Whether another instance of the program held the single-instance mutex at start.
extern bool AlreadyRunning;
// The process of the hidden Word window found at start.
extern uint32_t WordPid;
// Whether the open under way found no document and no Word.
extern bool FirstOpen;
// The highest bookmark copy number of the open document.
extern int MaxCopyIndex;

// Gives every module variable its initial value (start-up step 1; tests call it between runs).
void ResetGlobals();
