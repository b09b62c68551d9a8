// TRichEdit: accepts rich text so that a parked clipboard keeps its formatting.
#include "vcl/richedit.h"

namespace vcl {

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
}

} // namespace vcl
