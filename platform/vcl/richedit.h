// TRichEdit: a rich-text edit box with the clipboard calls the programs use.
#pragma once

#include <QTextEdit>

namespace vcl {

class TRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);

    // Inserts the clipboard's text or rich text at the cursor; a clipboard offering nothing inserts nothing.
    void PasteFromClipboard();
    void SelectAll() { selectAll(); }
    // Moves the selection to the clipboard.
    void CutToClipboard() { cut(); }
};

} // namespace vcl
