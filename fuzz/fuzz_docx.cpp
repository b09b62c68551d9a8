// Fuzz target of the document file reader. The first byte picks what the rest is: 0 a whole package
// (zip), written back as read and once more through the model laid out with its styles, 1 a
// document.xml alone read and written back, 2 a document.xml built into the model and written back
// out of it, so mutations reach the XML and the model mapping and not only the zip layer.
#include "word/docx/bodyreader.h"
#include "word/docx/bodywriter.h"
#include "word/docx/docxfile.h"
#include "word/docx/modelbuilder.h"
#include "word/docx/modelextractor.h"

#include "word/documentfile.h"
#include "word/documentmodel.h"

#include <QGuiApplication>

#include <cstdint>

namespace {

// The text engine needs a GUI application; it lives until the process ends and is never destroyed,
// since destroying it among the static destructors at exit crashes inside Qt.
void ensureApplication()
{
    static QGuiApplication* app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_docx";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
}

// With the `origin` of a whole package, its styles lay the text out and the extraction writes back
// against them.
void intoModelAndBack(const word::docx::Body& body, const std::shared_ptr<word::docx::DocxOrigin>& origin = nullptr)
{
    ensureApplication();
    word::DocumentModel model;
    word::docx::BesideText beside;
    const auto unlisted = word::docx::ModelBuilder::build(body, model, origin ? *origin->styles : word::docx::StyleSheet(), &beside);
    model.setOrigin(origin);
    word::docx::DocxFile file;
    file.origin = origin;
    file.body = word::docx::ModelExtractor::extract(model, unlisted, &beside);
    file.write(QStringLiteral("fuzz.doc"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QString name = QStringLiteral("fuzz.dot");
    try {
        switch (data[0] % 3) {
        case 0: {
            const word::docx::DocxFile file = word::docx::DocxFile::read(bytes, name);
            file.write(name);
            intoModelAndBack(file.body, file.origin);
            break;
        }
        case 1: {
            word::docx::DocxFile file;
            file.body = word::docx::DocxFile::readDocumentXml(bytes, name);
            file.write(name);
            break;
        }
        default:
            intoModelAndBack(word::docx::DocxFile::readDocumentXml(bytes, name));
            break;
        }
    } catch (const word::FileError&) {
        // Refused input is the expected outcome for most mutations.
    }
    return 0;
}
