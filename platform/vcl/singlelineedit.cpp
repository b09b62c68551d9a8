// Single-line edit boxes: line breaks made blanks on every change, Alt-modified keys kept from the text.
#include "vcl/singlelineedit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace vcl {

namespace {

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\v') ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Lives as the edit's child and watches its keys.
class AltKeysTypeNothing : public QObject {
public:
    explicit AltKeysTypeNothing(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A mnemonic that matched was taken as a shortcut before the key came here; what comes is a key
        // that nothing answers, and its letter must not reach the text.
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        return (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty() && key->text().at(0).isPrint();
    }
};

// The edit's text made one line, the cursor kept between the characters it stood between.
void MakeSingleLine(QLineEdit* edit)
{
    const QString text = edit->text();
    if (std::none_of(text.begin(), text.end(), IsLineBreak))
        return;
    const int cursor = edit->cursorPosition();
    const QString before = text.left(cursor);
    QString after = text.mid(cursor);
    // A CR LF that the cursor splits is still one line break.
    if (before.endsWith(QLatin1Char('\r')) && after.startsWith(QLatin1Char('\n')))
        after.remove(0, 1);
    const QString line = SingleLineText(before);
    edit->setText(line + SingleLineText(after));
    edit->setCursorPosition(static_cast<int>(line.size()));
}

} // namespace

QString SingleLineText(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        line += IsLineBreak(text[i]) ? QLatin1Char(' ') : text[i];
    }
    return line;
}

void KeepSingleLine(QLineEdit* edit)
{
    new AltKeysTypeNothing(edit);
    // Every change passes here, whichever road it took; a text already one line is left alone, so the
    // edit's own undo keeps its steps.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { MakeSingleLine(edit); });
}

} // namespace vcl
