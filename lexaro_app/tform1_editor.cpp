// The field editor panel: cell styling, column fitting, navigation, dates and amounts.
#include "tform1.h"

void TForm1::Mgrid1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Mgrid1Resize(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::BackClick(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::NextClick(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::mc1DblClick(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::BitBtn1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Mgrid1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Key);
    Q_UNUSED(Shift);
}

void TForm1::Mgrid1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
}

void TForm1::Mgrid1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
}

void TForm1::Mgrid1SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect)
{
    Q_UNUSED(Sender);
    Q_UNUSED(ACol);
    Q_UNUSED(ARow);
    Q_UNUSED(CanSelect);
}

void TForm1::Mgrid1Setting(int ARow, int Acol, int& Fcolor, bool& Bold, bool& Italic, bool& underline)
{
    Q_UNUSED(ARow);
    Q_UNUSED(Acol);
    Q_UNUSED(Fcolor);
    Q_UNUSED(Bold);
    Q_UNUSED(Italic);
    Q_UNUSED(underline);
}

void TForm1::Edit4KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Key);
    Q_UNUSED(Shift);
}
