// ReplaceDialog: the word processor's replace dialog ("Csere"): the find dialog with a replacement text,
// replacing the selected match and going on to the next, or every match at once.
#pragma once

#include "word/finddialog.h"

namespace word {

class ReplaceDialog : public FindDialog {
    Q_OBJECT
public:
    ReplaceDialog(DocumentModel& document, FindSettings& find, QWidget* parent = nullptr);

    // "Csere": replaces the selection when it is a match, then selects the next match.
    void replaceOne();
    // "Az összes cseréje": replaces every match of the document in one undoable step.
    void replaceEvery();

private:
    QLineEdit* m_replaceWith = nullptr;
};

} // namespace word
