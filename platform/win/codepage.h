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

// Whether every character of `text` has a Windows-1250 byte.
bool fitsWindows1250(const QString& text);
// Index of the first byte of `bytes` that Windows-1250 leaves undefined, or -1.
qsizetype firstUndefinedWindows1250Byte(const QByteArray& bytes);

} // namespace win
