// The Office fix pass: every ".doc" document of a folder opened in a separate Word, given a template
// whose styles it takes on open, saved over itself and closed.
#pragma once

#include "automation/variant.h"

#include <QString>
#include <QStringList>

namespace officefix {

// The names of the files of `folder` that match "*.doc" (letter case ignored, hidden files included),
// in name order. Folders and other entries that are no file are left out: they hold no document.
QStringList DocEntries(const QString& folder);

// Fixes one file with `word`: open, UpdateStylesOnOpen, AttachedTemplate := `templatePath`, save over
// itself, close. False when Word cannot open or save it; the file is then closed without saving, so it
// stays as it was.
bool FixDocument(const automation::Variant& word, const QString& path, const QString& templatePath);

// Fixes every entry of DocEntries(folder) with `word`, then quits `word`. A file that cannot be fixed
// does not stop the pass; the names of those files are given back.
QStringList FixFolder(const automation::Variant& word, const QString& folder, const QString& templatePath);

} // namespace officefix
