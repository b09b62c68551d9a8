// Printing a document: the print dialog first, cancelling prints nothing, the text on the pages.
#include "externaltool.h"
#include "dialogsupport.h"

#include "word/documentmodel.h"
#include "word/documentprinter.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Each row runs the whole print path once, in its own temporary folder, so a file left by the
// accepted row cannot make the cancelled row pass.
TEST_F(DialogTest, PrintAsksFirstAndPrintsTheTextOrNothing)
{
    struct Row { const char* what; bool accept; };
    const Row rows[] = {{"accepted", true}, {"cancelled", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("szerzodes.pdf"));
        open(QStringLiteral("Adásvételi szerződés\r{Elado_1|Kiss Péter}\tbudapesti lakos"));
        // The scripted answer to the dialog that printDocument opens: it must be a QPrintDialog,
        // and on accepting, its own printer is switched to PDF output into the temporary folder.
        script.then([&](QDialog& d) {
            auto* dialog = qobject_cast<QPrintDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            if (!r.accept) {
                d.reject();
                return;
            }
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            d.done(QDialog::Accepted);
        });
        EXPECT_EQ(word::printDocument(*hosted.model, true), r.accept);
        EXPECT_EQ(script.titles().last(), QStringLiteral("Nyomtatás"));
        EXPECT_EQ(QFile::exists(pdf), r.accept);
        const QString pdftotext = externalTool("pdftotext");
        // Reading the pages back needs pdftotext; without it, or after cancelling, the row ends
        // with the file check.
        if (!r.accept || !externalToolPresent(pdftotext, "pdftotext"))
            continue;
        QProcess text;
        // The "-" argument sends the text to standard output, and simplified() folds the tab and
        // the layout's whitespace into single spaces.
        text.start(pdftotext, {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        // What the document holds and nothing else: no page numbers.
        EXPECT_EQ(printed, QStringLiteral("Adásvételi szerződés Kiss Péter budapesti lakos"));
    }
}

} // namespace
