// Printing of a document model: the print dialog through the dialog runner, then the text engine's
// pages drawn one by one.
#pragma once

class QPrinter;
class QWidget;

namespace word {

class DocumentModel;

// Prints `document`; with `askUser` the print dialog ("Nyomtatás") comes first and cancelling it prints
// nothing. Marks that only the screen shows (show all) are not printed. Gives whether it printed.
bool printDocument(const DocumentModel& document, bool askUser, QWidget* parent = nullptr);
// Prints `document` on `printer`, on the paper and inside the margins of the document's last section,
// the pages the printer asks for and nothing the document does not hold (no page numbers).
void printDocumentOn(const DocumentModel& document, QPrinter& printer);

} // namespace word
