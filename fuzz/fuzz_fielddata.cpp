// Fuzz target of the field-data file reader: any bytes split into lines without a crash, and the lines
// written back (when the code page holds them) read again as the same lines.
#include "fielddatafile.h"

#include "win/codepage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList lines;
    QByteArray written;
    try {
        lines = fielddata::SplitLines(bytes);
        written = fielddata::JoinLines(lines);
    } catch (const win::EncodingError&) {
        return 0; // a byte Windows-1250 leaves undefined: refused with a message, as it should be
    }
    QStringList expected;
    for (const QString& line : lines)
        expected << fielddata::OneLine(line);
    if (fielddata::SplitLines(written) != expected)
        std::abort();
    return 0;
}
