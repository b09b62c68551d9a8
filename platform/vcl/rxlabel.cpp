// TRxLabel: caption and self-sizing.
#include "vcl/rxlabel.h"

namespace vcl {

TRxLabel::TRxLabel(QWidget* parent) : QLabel(parent)
{
    // With a translucent background and no auto-fill, the parent shows through around the text.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void TRxLabel::setCaption(const QString& caption)
{
    setText(caption);
    if (m_autoSize)
        resize(sizeHint());
}

void TRxLabel::setAutoSize(bool value)
{
    // Turning AutoSize on resizes the label at once; turning it off keeps the present size.
    m_autoSize = value;
    if (m_autoSize)
        resize(sizeHint());
}

} // namespace vcl
