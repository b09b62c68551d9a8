// Windows-1250 conversion through Qt's ICU-backed codec, with the code page's undefined bytes refused.
#include "win/codepage.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace win {

namespace {

// ICU maps the five bytes that Windows-1250 leaves undefined to the C1 controls of the same number
// instead of reporting them, so both directions refuse them here.
bool isUndefinedByte(unsigned char b)
{
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

bool isUndefinedChar(char32_t c)
{
    return c < 0x100 && isUndefinedByte(static_cast<unsigned char>(c));
}

QString describe(char32_t c)
{
    return QStringLiteral("„%1” (U+%2)")
        .arg(QString::fromUcs4(&c, 1), QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
}

// The first character of `text` that the code page cannot hold, or U+FFFFFFFF when all fit.
char32_t firstUnfitting(const QString& text)
{
    for (char32_t c : text.toUcs4()) {
        if (isUndefinedChar(c))
            return c;
        const QString one = QString::fromUcs4(&c, 1);
        QStringEncoder encoder("windows-1250");
        const QByteArray bytes = encoder.encode(one);
        if (encoder.hasError() || bytes.isEmpty())
            return c;
    }
    return 0xFFFFFFFFu;
}

} // namespace

bool fitsWindows1250(const QString& text)
{
    QStringEncoder encoder("windows-1250");
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    for (QChar c : text)
        if (isUndefinedChar(c.unicode()))
            return false;
    return true;
}

QByteArray toWindows1250(const QString& text)
{
    if (!fitsWindows1250(text)) {
        const char32_t c = firstUnfitting(text);
        throw EncodingError(QStringLiteral("A(z) %1 karakter nem írható Windows-1250 kódolással.")
                                .arg(c == 0xFFFFFFFFu ? QStringLiteral("?") : describe(c)));
    }
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

qsizetype firstUndefinedWindows1250Byte(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (isUndefinedByte(static_cast<unsigned char>(bytes[i])))
            return i;
    return -1;
}

QString fromWindows1250(const QByteArray& bytes)
{
    const qsizetype bad = firstUndefinedWindows1250Byte(bytes);
    if (bad >= 0)
        throw EncodingError(QStringLiteral("A szöveg Windows-1250 kódolásban nem értelmezhető bájtot tartalmaz "
                                           "(0x%1, a(z) %2. bájt).")
                                .arg(static_cast<unsigned char>(bytes[bad]), 2, 16, QLatin1Char('0'))
                                .arg(bad + 1));
    QStringDecoder decoder("windows-1250");
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw EncodingError(QStringLiteral("A szöveg Windows-1250 kódolásban nem értelmezhető."));
    return text;
}

QString fromWindows1250KeepingUndefined(const QByteArray& bytes)
{
    // ICU already gives each undefined byte as the C1 control of its own number; nothing is refused.
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

QByteArray toWindows1250KeepingUndefined(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype done = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isUndefinedChar(text[i].unicode()))
            continue;
        bytes += toWindows1250(text.mid(done, i - done));
        if (i < text.size())
            bytes += static_cast<char>(text[i].unicode());
        done = i + 1;
    }
    return bytes;
}

} // namespace win
