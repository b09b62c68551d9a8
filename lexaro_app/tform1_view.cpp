// Zoom, the three views, the speed bar's zoom controls, the splitter, Exit, the About box and the Office-fix switch.
#include "tform1.h"

void TForm1::spe1Change(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::spb1TopClick(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::spb1BottomClick(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::N2001Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::N1501Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::N1001Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::N751Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::N501Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Dokumentum1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Bevitelimezk1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Osztott1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::SpeedItem5Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::SpeedBar1PosChanged(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::RxSplitter1PosChanged(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::ScrollBox1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Nvjegy1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::ScrollBox1MouseWheel(QObject* Sender, Qt::KeyboardModifiers Shift, int WheelDelta, QPoint MousePos,
                                  bool& Handled)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    Q_UNUSED(WheelDelta);
    Q_UNUSED(MousePos);
    Q_UNUSED(Handled);
}

void TForm1::ExitExecute(QObject* Sender)
{
    Q_UNUSED(Sender);
    close();
}

void TForm1::officefixClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    // The item is a check item: choosing it has flipped its check mark already.
}
