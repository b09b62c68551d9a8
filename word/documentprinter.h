// Printing of a document model: the print dialog through the dialog runner, then the text engine's
// own paged printing.
#pragma once

class QPrinter;
class QWidget;

namespace word {

class DocumentModel;

// Prints `document`; with `askUser` the print dialog ("Nyomtatás") comes first and cancelling it prints
// nothing. Marks that only the screen shows (show all) are not printed. Gives whether it printed.
bool printDocument(const DocumentModel& document, bool askUser, QWidget* parent = nullptr);
// Prints `document` on `printer` as it is set up.
void printDocumentOn(const DocumentModel& document, QPrinter& printer);

} // namespace word
