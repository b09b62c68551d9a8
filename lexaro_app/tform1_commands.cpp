// The commands forwarded to Word: print, show all, find, replace, go to, spelling, clipboard, undo, bold, italic.
#include "tform1.h"

#include "globals.h"

namespace {

using automation::Arguments;
using automation::Variant;

// Word's selection in the document's window.
Variant Selection()
{
    return WordDocument.get(QStringLiteral("activewindow")).get(QStringLiteral("selection"));
}

// Runs one Word request whose failure the user is not told about: without a document it does nothing.
template <typename Request>
void Quietly(Request request)
{
    try {
        request();
    } catch (...) {
        // No document, or Word refused: the command does nothing.
    }
}

// One of Word's own dialogs by its number in Word's dialog list; nothing is read back.
void ShowWordDialog(int number)
{
    WordApplication.get(QStringLiteral("dialogs")).get(QStringLiteral("item"), Arguments{Variant(number)})
        .call(QStringLiteral("show"));
}

// Puts the negation of an on/off font property of the selection back: a Boolean inverted, Word's
// whole-number True and False (and its value for mixed formatting) complemented.
void ToggleSelectionFont(const QString& property)
{
    const Variant font = Selection().get(QStringLiteral("font"));
    font.put(property, automation::Not(font.get(property)));
}

} // namespace

void TForm1::Button2Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Quietly([this] {
        if (WebBrowser == nullptr)
            return;
        Variant out;
        WebBrowser->ExecWB(browser::OLECMDID_PRINT, browser::OLECMDEXECOPT_PROMPTUSER, Variant(), &out);
    });
}

void TForm1::SpeedItem4Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    const Variant view =
        WordDocument.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("ActivePane")).get(QStringLiteral("View"));
    view.put(QStringLiteral("ShowAll"), automation::Not(view.get(QStringLiteral("ShowAll"))));
    // The two mirrors follow their own previous state, not Word's value.
    Mindentmutat1->setChecked(!Mindentmutat1->isChecked());
    SpeedItem4->setDown(Mindentmutat1->isChecked());
}

void TForm1::Keress1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    ShowWordDialog(112);
}

void TForm1::Csere1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    ShowWordDialog(117);
}

void TForm1::Ugrs1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    ShowWordDialog(896);
}

void TForm1::Button5Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    WordDocument.call(QStringLiteral("CheckGrammar"));
}

void TForm1::EditCopy1Execute(QObject* Sender)
{
    Q_UNUSED(Sender);
    Quietly([] { Selection().call(QStringLiteral("copy")); });
}

void TForm1::EditCut1Execute(QObject* Sender)
{
    Q_UNUSED(Sender);
    Quietly([] { Selection().call(QStringLiteral("cut")); });
}

void TForm1::EditPaste1Execute(QObject* Sender)
{
    Q_UNUSED(Sender);
    Quietly([] { Selection().call(QStringLiteral("paste")); });
}

void TForm1::SpeedItem10Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Quietly([] { WordDocument.call(QStringLiteral("undo")); });
}

void TForm1::SpeedItem8Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    ToggleSelectionFont(QStringLiteral("bold"));
}

void TForm1::SpeedItem9Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    ToggleSelectionFont(QStringLiteral("italic"));
}
