// Packages written by other zip programs: local headers that differ from the central directory in a
// stamp or a version field open as every other reader opens them; a part whose data are damaged is
// refused by name.
#include "qtprint.h"

#include "word/documentfile.h"
#include "word/documentmodel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace word;

namespace {

struct PackageRow {
    const char* file;
    std::optional<QString> text; // none: refused
    const char* reason = "";
};

TEST(OtherProgramsPackages, OpenWhereEveryPartReadsAndAreRefusedByThePartThatDoesNot)
{
    const PackageRow rows[] = {
        {"zip-local-time.docx", QStringLiteral("Adásvételi szerződés")},
        {"zip-local-version.docx", QStringLiteral("Adásvételi szerződés")},
        {"zip-damaged-part.docx", std::nullopt, "a dokumentumcsomag sérült: a(z) \"word/document.xml\" rész nem bontható ki"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const PackageRow& row : rows) {
        SCOPED_TRACE(row.file);
        const QString file = QStringLiteral(LEXARO_TEST_DATA "/docx/") + QLatin1String(row.file);
        DocumentModel model;
        model.replaceText(0, 0, QStringLiteral("régi"));
        try {
            loadDocumentFile(file, model);
            if (!row.text)
                ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(file, QString::fromUtf8(row.reason)));
            EXPECT_FALSE(row.text) << e.message().toStdString();
        }
        EXPECT_EQ(model.text(), row.text.value_or(QStringLiteral("régi")));
        if (!row.text)
            continue;
        // Saved by the word processor, the document reads back the same.
        const QString saved = dir.filePath(QLatin1String(row.file));
        saveDocumentFile(model, saved);
        DocumentModel again;
        loadDocumentFile(saved, again);
        EXPECT_EQ(again.text(), *row.text);
    }
}

} // namespace
