// The Open command and the browser's document-complete handler.
#include "tform1.h"

void TForm1::button1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TForm1::WebBrowserDocumentComplete(QObject* Sender, const automation::Variant& pDisp, automation::Variant& URL)
{
    Q_UNUSED(Sender);
    Q_UNUSED(pDisp);
    Q_UNUSED(URL);
}
