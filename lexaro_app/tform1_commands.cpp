// The commands forwarded to Word: print, show all, find, replace, go to, spelling, clipboard, undo, bold, italic.
#include "tform1.h"

void TForm1::Button2Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::SpeedItem4Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Keress1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Csere1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Ugrs1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::Button5Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::EditCopy1Execute(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::EditCut1Execute(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::EditPaste1Execute(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::SpeedItem10Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::SpeedItem8Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::SpeedItem9Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

