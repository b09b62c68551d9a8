// Single-line edit boxes: a line break that comes in by any road becomes one blank, and a key held with
// Alt never types.
#pragma once

#include <QString>

class QLineEdit;

namespace vcl {

// `text` with every line break made one blank: CR LF, a lone CR or LF, the vertical tab (a document's
// manual line break) and the line and paragraph separators.
QString SingleLineText(const QString& text);

// Keeps `edit` one line whatever way its text comes (typing, pasting, dropping, an input method, the
// program itself), and makes a key held with Alt type nothing there: such a key is a menu mnemonic or
// nothing, as in the edit boxes of Windows. Event filters installed later still see every key first.
void KeepSingleLine(QLineEdit* edit);

} // namespace vcl
