// TRichEdit: accepts rich text so that a parked clipboard keeps its formatting.
#include "vcl/richedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vcl {

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
}

void TRichEdit::PasteFromClipboard()
{
    // Qt's text edit fails on an X clipboard that offers no format at all; there is nothing to take then.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (offered != nullptr && !offered->formats().isEmpty())
        paste();
}

} // namespace vcl
