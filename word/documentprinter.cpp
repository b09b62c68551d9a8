// Printing a document model through QPrinter.
#include "word/documentprinter.h"

#include "word/dialogrunner.h"
#include "word/documentmodel.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include <memory>

namespace word {

bool printDocument(const DocumentModel& document, bool askUser, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(document.filePath()).fileName());
    if (askUser) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Nyomtatás"));
        if (runModal(dialog) != QDialog::Accepted)
            return false;
    }
    printDocumentOn(document, printer);
    return true;
}

void printDocumentOn(const DocumentModel& document, QPrinter& printer)
{
    const std::unique_ptr<QTextDocument> copy(document.document()->clone());
    QTextOption option = copy->defaultTextOption();
    option.setFlags(option.flags()
                    & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
                        | QTextOption::ShowDocumentTerminator));
    copy->setDefaultTextOption(option);
    copy->print(&printer);
}

} // namespace word
