// The field listing and the write-back of committed values.
#include "tform1.h"

void TForm1::Button3Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::kitoltClick(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Mgrid1EditModeChange(QObject* Sender, bool Emode)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Emode);
}
