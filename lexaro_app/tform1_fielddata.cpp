// The field-data commands: load, save and clear of the content column.
#include "tform1.h"

void TForm1::adat1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::load1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::save2Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::delClick(QObject* Sender)
{
    Q_UNUSED(Sender);
}

