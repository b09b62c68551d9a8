// Loading a document file into the model and saving the model to a file: the package is read whole
// and checked before the model changes, and a save goes through a temporary file and a rename.
#include "word/documentfile.h"

#include "docxfile.h"
#include "fileerrors.h"
#include "modelbuilder.h"
#include "modelextractor.h"

#include "word/documentmodel.h"

#include "win/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace word {

// The file is checked for existence, openability and size before anything is read. The model is
// built into a fresh DocumentModel and only handed to `model` at the end, so a FileError thrown by
// the reader or the builder leaves `model` as it was.
void loadDocumentFile(const QString& path, DocumentModel& model)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw docx::readError(name, QStringLiteral("a fájl nem található"));
    if (!file.open(QIODevice::ReadOnly))
        throw docx::readError(name, QStringLiteral("a fájl nem nyitható meg olvasásra"));
    // The size is checked before readAll, so an oversized file is never loaded into memory. The
    // limit is reported in MiB by shifting the byte count right by 20.
    if (file.size() > docx::Package::MaxTotalSize)
        throw docx::readError(name, QStringLiteral("a fájl nagyobb a megengedett %1 MiB-nál").arg(docx::Package::MaxTotalSize >> 20));
    const QByteArray bytes = file.readAll();
    // A read that returns fewer bytes than the file's size is refused rather than parsed as a
    // truncated package.
    if (bytes.size() != file.size())
        throw docx::readError(name, QStringLiteral("a fájl nem olvasható végig"));

    const docx::DocxFile read = docx::DocxFile::read(bytes, name);
    DocumentModel fresh;
    // The builder returns the bookmarks the model cannot take. They are stored on the origin so
    // that a later save can write them back under their own names.
    read.origin->unlistedBookmarks = docx::ModelBuilder::build(read.body, fresh, *read.origin->styles, &read.origin->beside);
    fresh.setSettings(read.settings);
    fresh.setOrigin(read.origin);
    fresh.setFilePath(path);
    model.takeContentFrom(fresh);
}

void saveDocumentFile(const DocumentModel& model, const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    docx::DocxFile file;
    // A model that has no DocxOrigin gives null here. It is then extracted without unlisted
    // bookmarks or kept elements, and DocxFile::write falls back to the skeleton package.
    file.origin = std::dynamic_pointer_cast<docx::DocxOrigin>(model.origin());
    file.body = file.origin ? docx::ModelExtractor::extract(model, file.origin->unlistedBookmarks, &file.origin->beside)
                            : docx::ModelExtractor::extract(model);
    file.settings = model.settings();
    const QByteArray bytes = file.write(name);

    try {
        win::writeWholeFile(path, bytes);
    } catch (const win::WholeFileError& e) {
        // A WholeFileError that names a folder becomes the folder error. Any other becomes the
        // plain write error, and both keep the reason given.
        throw e.folder().isEmpty() ? docx::writeError(name, e.reason()) : docx::folderWriteError(name, e.folder(), e.reason());
    }
}

} // namespace word
