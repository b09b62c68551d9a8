// The application object: its title (the caption of the standard error box and the root of the
// per-user settings), message pumping, the application's message box and the program's own path.
#pragma once

#include "win/wintypes.h"

#include <QString>
#include <QStringList>

class QIcon;
class QTranslator;

namespace vcl {

class TApplication {
public:
    TApplication();

    // The application's title; until set, the running program's file name without its folder.
    QString Title;

    // Dispatches every pending event once, then returns.
    void ProcessMessages();
    // A message box owned by the application window: every window of the program is blocked while it
    // shows; returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
    int MessageBox(const QString& text, const QString& caption, win::UINT flags);
    // The full path of the running program.
    QString ExeName() const;
    // The folder of the running program, ending in "/".
    QString ProgramFolder() const;
};

// The one application object.
extern TApplication Application;

// Makes Hungarian the locale of Qt's own locale-dependent texts (file sizes, dates and file types in
// the file dialogs, the print dialog's units) whatever the user's environment says, and leaves that
// environment as it was; run before the QApplication exists, because Qt reads the system locale once.
void UseHungarianLocale();
// Sets the C library's locale to Hungarian, or to C.UTF-8 where the system has no Hungarian locale, so
// that its character set is UTF-8 either way; run after the QApplication exists, which sets the C
// library's locale from the environment.
void UseHungarianCLocale();
// The start-up both programs share, run once before their first window: the C library's locale
// (UseHungarianCLocale), Qt's own texts in Hungarian (the program's own translation filling the gaps of
// Qt's), the forms' font names served by fonts of the same metrics, and `icon` as every window's icon.
void SetUpProgram(const QIcon& icon);
// Installs Qt's Hungarian translation from Qt's translation folder, owned by the application; nullptr
// when it is not there.
QTranslator* InstallQtTranslation();
// Installs the program's own Hungarian translation of the texts that Qt's leaves in English (the file
// dialog's folder type, the print dialog's page and duplex settings), owned by the application. Run
// after InstallQtTranslation: the translation installed last is asked first.
QTranslator* InstallQtTranslationGaps();
// Adds the fonts that stand in for the forms' Windows fonts (Tahoma, MS Sans Serif) from `folder` and
// names metric-compatible fonts for Arial and Times New Roman; returns the families added.
QStringList InstallFormFonts(const QString& folder = QStringLiteral("/usr/share/wine/fonts"));

} // namespace vcl
