// Windows-1250, the code page of registry strings and field-data files on disk, converted both ways.
#pragma once

#include "win/platformerror.h"

#include <QByteArray>
#include <QString>

namespace win {

// A text that Windows-1250 cannot hold, or bytes that are no Windows-1250 text; the message is Hungarian.
class EncodingError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// The Windows-1250 bytes of `text`; throws EncodingError naming the first character it cannot hold.
QByteArray toWindows1250(const QString& text);
// The text of Windows-1250 `bytes`; throws EncodingError for a byte the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98).
QString fromWindows1250(const QByteArray& bytes);

// As fromWindows1250, but a byte the code page leaves undefined becomes the character of the same number
// (U+0081 for 0x81), so that bytes kept as they stand in a file come back whole.
QString fromWindows1250KeepingUndefined(const QByteArray& bytes);
// As toWindows1250, but the characters U+0081, U+0083, U+0088, U+0090 and U+0098 are written as the
// undefined bytes of the same number: the other way of fromWindows1250KeepingUndefined.
QByteArray toWindows1250KeepingUndefined(const QString& text);

// Whether every character of `text` has a Windows-1250 byte.
bool fitsWindows1250(const QString& text);
// Index of the first byte of `bytes` that Windows-1250 leaves undefined, or -1.
qsizetype firstUndefinedWindows1250Byte(const QByteArray& bytes);

} // namespace win
