// The field-data commands: load, save and clear of the content column, and the "Adat" popup.
#include "tform1.h"

#include "fielddatafile.h"

#include "win/messagebox.h"

#include <QCursor>

namespace {

const QString ContentHeader = QStringLiteral(" Mező tartalma:");

} // namespace

void TForm1::adat1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    PopupMenu2->popup(QCursor::pos());
}

void TForm1::FillContentColumn(const QStringList& lines)
{
    // Every content is emptied, then filled line by line from row 0; an empty line comes back as one
    // blank and lines beyond the last row are dropped. Whatever line 0 held, row 0 is the header again.
    // Loaded contents reach the document only by a commit, so an open editor closes without one.
    EndEditingWithoutCommit();
    Mgrid1->Cols(2).Assign(lines);
    Mgrid1->SetCells(2, 0, ContentHeader);
}

void TForm1::ShowFirstLoadedRow()
{
    Mgrid1->setFocus();
    Mgrid1->SetRow(1);
    Edit4->setText(Mgrid1->Cells(2, 1));
    Edit4->setFocus();
}

void TForm1::load1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (!OpenDialog2->Execute())
        return;
    FillContentColumn(fielddata::ReadLines(OpenDialog2->FileName));
    ShowFirstLoadedRow();
    SaveDialog2->FileName = OpenDialog2->FileName;
}

void TForm1::save2Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (!SaveDialog2->Execute())
        return;
    fielddata::WriteLines(SaveDialog2->FileName, Mgrid1->Cols(2).Lines());
}

void TForm1::delClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (win::MessageBoxA(this, QStringLiteral("Biztos benne?"), QStringLiteral("Törlés megerősítése"),
                         win::MB_YESNO | win::MB_ICONQUESTION)
        != win::IDYES)
        return;
    try {
        // Clearing never touches the document: an open editor closes without committing its row.
        EndEditingWithoutCommit();
        Mgrid1->Cols(2).Clear();
        Mgrid1->SetCells(2, 0, ContentHeader);
        Mgrid1->setFocus();
        Mgrid1->SetRow(1);
        ShowFieldRow(1);
        ScrollBox1->repaint();
    } catch (...) {
        // A grid without a row 1 has nothing more to show.
    }
}
