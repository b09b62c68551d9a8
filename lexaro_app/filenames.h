// The file-name functions the program uses on paths: folder part, name part and extension.
#pragma once

#include <QString>

// The part of a path up to and including its last separator; empty without one.
QString ExtractFilePath(const QString& path);
// The part of a path after its last separator.
QString ExtractFileName(const QString& path);
// The extension from the last "." after the last path separator, the dot included; empty without one.
QString ExtractFileExt(const QString& path);
