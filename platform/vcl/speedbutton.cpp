// TRxSpeedButton: flat look and the repeat timing.
#include "vcl/speedbutton.h"

namespace vcl {

TRxSpeedButton::TRxSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setAutoRepeat(true);
    setAutoRepeatDelay(RepeatDelay);
    setAutoRepeatInterval(RepeatInterval);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

} // namespace vcl
