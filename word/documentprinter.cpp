// Printing a document model through QPrinter, on the page of its last section.
#include "word/documentprinter.h"

#include "word/dialogrunner.h"
#include "word/documentfile.h"
#include "word/documentmodel.h"
#include "word/textlook.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>

#include <cmath>
#include <memory>

namespace word {

namespace {

PageSetup pageOf(const DocumentModel& document)
{
    const std::shared_ptr<DocumentOrigin> origin = document.origin();
    return origin ? origin->lastPage() : PageSetup();
}

// The printer's paper and margins as the section gives them; the text goes inside the margins, and
// the room the copy keeps at the text column's left (`room`, in points) into the left margin.
void setPage(QPrinter& printer, PageSetup page, double room = 0)
{
    page.margins.setLeft(std::max(0.0, page.margins.left() - room));
    const bool landscape = page.size.width() > page.size.height();
    printer.setFullPage(false);
    printer.setPageSize(QPageSize(landscape ? page.size.transposed() : page.size, QPageSize::Point));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(page.margins, QPageLayout::Point);
}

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

// The text engine leaves out the space before a frame's first paragraph. A line of no height before it
// gives the paragraph its space on the first page alone (a frame margin would stand on every page).
void giveFirstParagraphItsSpace(QTextDocument& copy)
{
    const QTextBlock first = copy.begin();
    if (first.blockFormat().topMargin() <= 0)
        return;
    QTextCursor c(&copy);
    c.insertBlock(first.blockFormat(), first.charFormat());
    QTextBlockFormat none;
    none.setLineHeight(0, QTextBlockFormat::FixedHeight);
    QTextCursor(copy.begin()).setBlockFormat(none);
}

// One page of the laid-out copy, its text column at the painter's origin.
void printPage(QPainter& painter, const QTextDocument& copy, int index, const QSizeF& body)
{
    painter.save();
    const QRectF view(QPointF(0, index * body.height()), body);
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    // A line that starts where the page ends belongs to the next page only, and one that ends there to
    // this page only.
    context.clip = view.adjusted(0, 0.5, 0, -0.5);
    context.palette.setColor(QPalette::Text, Qt::black);
    copy.documentLayout()->draw(&painter, context);
    drawSecondUnderlines(painter, copy, view, Qt::black);
    painter.restore();
}

} // namespace

bool printDocument(const DocumentModel& document, bool askUser, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(document.filePath()).fileName());
    setPage(printer, pageOf(document));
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
    const QTextDocument* shown = document.document();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double room = shown->rootFrame()->frameFormat().doubleProperty(TextRoomProperty) * 72.0
        / (screen ? std::round(screen->logicalDotsPerInchX()) : 96.0);
    setPage(printer, pageOf(document), room);
    const std::unique_ptr<QTextDocument> copy(shown->clone());
    copy->documentLayout()->setPaintDevice(&printer);
    scaleIndentsTo(*copy, printer);
    QTextOption option = copy->defaultTextOption();
    option.setFlags(option.flags()
                    & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
                        | QTextOption::ShowDocumentTerminator));
    copy->setDefaultTextOption(option);
    // The printer's margins are the page's; the view's room beside the text has no place on paper.
    QTextFrameFormat root = copy->rootFrame()->frameFormat();
    root.setMargin(0);
    copy->rootFrame()->setFrameFormat(root);
    giveFirstParagraphItsSpace(*copy);
    const QSizeF body(printer.width(), printer.height());
    copy->setPageSize(body);

    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    const int pages = copy->pageCount();
    int first = printer.fromPage() > 0 ? std::min(printer.fromPage(), pages) : 1;
    int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages) : pages;
    const bool backwards = printer.pageOrder() == QPrinter::LastPageFirst;
    if (backwards)
        std::swap(first, last);
    const int step = backwards ? -1 : 1;
    // A printer that cannot make copies by itself gets every copy sent.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    bool started = false;
    for (int n = 0; n < copies; ++n) {
        for (int page = first;; page += step) {
            if (started)
                printer.newPage();
            started = true;
            printPage(painter, *copy, page - 1, body);
            if (page == last)
                break;
        }
    }
}

} // namespace word
