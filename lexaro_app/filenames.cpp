// The file-name functions the program uses on paths.
#include "filenames.h"

QString ExtractFilePath(const QString& path)
{
    // Only "/" counts as a separator.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString ExtractFileName(const QString& path)
{
    // Without a slash, lastIndexOf gives -1, so the whole path is returned.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFileExt(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder: "a.b/c" gives empty.
    return dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')) ? QString() : path.mid(dot);
}
