// The Save command and the Office fix.
#include "tform1.h"

void TForm1::Button4Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

