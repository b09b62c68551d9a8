// Printing a document model through QPrinter.
#include "word/documentprinter.h"

#include "word/dialogrunner.h"
#include "word/documentmodel.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>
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

namespace {

// The text engine scales fonts and vertical margins to the printer's resolution but lays out the
// horizontal margins of blocks as they stand, in pixels of the screen: the copy to print gets them
// in the printer's pixels.
void scaleIndentsTo(QTextDocument& doc, const QPrinter& printer)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = printer.logicalDpiX() / (screen ? std::round(screen->logicalDotsPerInchX()) : 96.0);
    QTextCursor c(&doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (f.leftMargin() == 0 && f.rightMargin() == 0 && f.textIndent() == 0)
            continue;
        f.setLeftMargin(f.leftMargin() * scale);
        f.setRightMargin(f.rightMargin() * scale);
        f.setTextIndent(f.textIndent() * scale);
        c.setPosition(b.position());
        c.setBlockFormat(f);
    }
}

} // namespace

void printDocumentOn(const DocumentModel& document, QPrinter& printer)
{
    const std::unique_ptr<QTextDocument> copy(document.document()->clone());
    // The copy takes the page size of the view's layout, whose pages are the view's own: the printer's
    // pages come from the printer.
    copy->setPageSize(QSizeF());
    scaleIndentsTo(*copy, printer);
    QTextOption option = copy->defaultTextOption();
    option.setFlags(option.flags()
                    & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
                        | QTextOption::ShowDocumentTerminator));
    copy->setDefaultTextOption(option);
    copy->print(&printer);
}

} // namespace word
