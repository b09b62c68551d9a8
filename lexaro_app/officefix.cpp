// The Office fix pass over the ".doc" files of a folder, driven through a separate Word.
#include "officefix.h"

#include <QDir>

#include <exception>

namespace officefix {

using automation::Arguments;
using automation::Variant;

QStringList DocEntries(const QString& folder)
{
    // The folder is taken as it is named: only the mask below is a pattern, so characters such as "*"
    // or "[" in a folder name chosen by the user never widen the search. FIFOs and devices are no
    // files to QDir here, so nothing is opened that could block.
    return QDir(folder).entryList({QStringLiteral("*.doc")}, QDir::Files | QDir::Hidden,
                                  QDir::Name | QDir::IgnoreCase);
}

bool FixDocument(const Variant& word, const QString& path, const QString& templatePath)
{
    try {
        word.get(QStringLiteral("documents")).call(QStringLiteral("open"), Arguments().named(QStringLiteral("Filename"), path));
    } catch (const std::exception&) {
        return false; // not a document Word can read: nothing was opened, nothing is written
    }
    bool written = false;
    try {
        word.get(QStringLiteral("ActiveDocument")).put(QStringLiteral("UpdateStylesOnOpen"), true);
        word.get(QStringLiteral("ActiveDocument")).put(QStringLiteral("AttachedTemplate"), templatePath);
        word.get(QStringLiteral("activedocument")).call(QStringLiteral("saveas"));
        written = true;
        word.get(QStringLiteral("activedocument")).call(QStringLiteral("close"));
        return true;
    } catch (const std::exception&) {
        // The document must not stay open in Word, where the next file's calls would reach it; closed
        // without saving, the file keeps what it held (Word writes through a temporary file).
        try {
            word.get(QStringLiteral("activedocument"))
                .call(QStringLiteral("close"), Arguments().named(QStringLiteral("SaveChanges"), 0));
        } catch (const std::exception&) {
            // Word no longer answers; quitting it below ends the document as well.
        }
        return written;
    }
}

QStringList FixFolder(const Variant& word, const QString& folder, const QString& templatePath)
{
    QStringList unchanged;
    const QDir dir(folder);
    for (const QString& name : DocEntries(folder))
        if (!FixDocument(word, dir.filePath(name), templatePath))
            unchanged << name;
    word.call(QStringLiteral("quit"));
    return unchanged;
}

} // namespace officefix
