// The field listing and the write-back of committed values (ENTER and in-place editing).
#include "tform1.h"

#include "copynumber.h"
#include "globals.h"
#include "paletteopendialog.h"
#include "writeback.h"

#include "vcl/application.h"
#include "vcl/heldinput.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <memory>

using automation::Variant;

namespace {

// Offers the user's clicks, keys and wheel turns in `window` to `hold`, which answers whether it kept one.
class InputOfTheWindow : public QObject {
public:
    InputOfTheWindow(QWidget* window, std::function<bool(QObject*, const QEvent*)> hold)
        : QObject(window), m_window(window), m_hold(std::move(hold))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!vcl::IsUserInput(event->type()))
            return false;
        // Input of the window's own controls only: a dialog or menu shown meanwhile is a window of its own.
        const auto* w = qobject_cast<const QWidget*>(watched);
        if (!w || (w != m_window && !m_window->isAncestorOf(w)))
            return false;
        return m_hold(watched, event);
    }

private:
    QWidget* m_window;
    std::function<bool(QObject*, const QEvent*)> m_hold;
};

} // namespace

void TForm1::SetFieldRowCount(int count)
{
    Mgrid1->SetRowCount(count);
    // A single row leaves no room for the header; once there is room again row 0 is the header.
    if (Mgrid1->RowCount() >= 2 && Mgrid1->FixedRows() < 1)
        Mgrid1->SetFixedRows(1);
}

void TForm1::Button3Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    // The rows the listing fills and moves to must not carry an open editor's text into the new document.
    EndEditingWithoutCommit();
    WordDocument.call(QStringLiteral("Select"));
    MaxCopyIndex = 1;
    const Variant list =
        WordDocument.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection")).get(QStringLiteral("Bookmarks"));
    const int count = list.get(QStringLiteral("Count")).toInt();
    // A document without fields leaves the first content as it was, though the grid shrinks to one row.
    const QString keptContent = Mgrid1->Cells(2, 1);
    SetFieldRowCount(count + 1);
    try {
        ListFields(list, count, keptContent);
    } catch (...) {
        // The grid stays as far as it was filled; only the caret goes home.
        CaretToDocumentStart();
    }
}

void TForm1::ListFields(const Variant& list, int count, const QString& keptContent)
{
    int k = 1;
    for (int i = 1; i <= count; ++i) {
        const QString name = list.get(QStringLiteral("Item"), {Variant(i)}).get(QStringLiteral("name")).toString();
        const int c = CopyNumber(name);
        MaxCopyIndex = std::max(MaxCopyIndex, c);
        if (c == 1) {
            Mgrid1->SetCells(0, k, QString::number(k) + QLatin1Char('.'));
            Mgrid1->SetCells(1, k, name.left(std::max<qsizetype>(0, name.size() - 2)));
            ++k;
        }
    }
    SetFieldRowCount(k);
    if (k == 1) {
        SetFieldRowCount(2);
        Mgrid1->SetCells(0, 1, QString());
        Mgrid1->SetCells(1, 1, QString());
        Mgrid1->SetCells(2, 1, keptContent);
        Edit4->setText(QString());
        RxLabel2->setCaption(QString());
        RxLabel3->setCaption(QString());
        RxLabel4->setCaption(QString());
        CaretToDocumentStart();
        Mgrid1->setFocus();
        return;
    }
    // A stub's fields take the contents by row position (loaded or left from before); a document has its own.
    if (QFileInfo(OpenDlg->FileName).suffix().toLower() != QLatin1String("sab")) {
        const Variant bookmarks = WordDocument.get(QStringLiteral("Bookmarks"));
        for (int r = 1; r <= k - 1; ++r) {
            const Variant copy1 = bookmarks.get(QStringLiteral("Item"), {Variant(CopyName(Mgrid1->Cells(1, r), 1))});
            Mgrid1->SetCells(2, r, copy1.get(QStringLiteral("Range")).get(QStringLiteral("Text")).toString());
        }
    }
    CaretToDocumentStart();
    Mgrid1->setFocus();
    Mgrid1->SetRow(1);
    ShowFieldRow(1);
    RxLabel4->setCaption(QString::number(k - 1) + QStringLiteral(" mező"));
    ScrollBox1->repaint();
}

void TForm1::CaretToDocumentStart()
{
    WordDocument.get(QStringLiteral("Characters")).get(QStringLiteral("Item"), {Variant(1)}).call(QStringLiteral("Select"));
    WordDocument.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection")).call(QStringLiteral("MoveLeft"));
}

void TForm1::kitoltClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    InCommitOrder([this] { CommitEdit4(); });
}

void TForm1::CommitEdit4()
{
    try {
        const int r = Mgrid1->Row();
        Mgrid1->SetCells(2, r, Edit4->text());
        const QString value = Edit4->text();
        const QString fieldName = Mgrid1->Cells(1, r);
        NextClick(this);
        Edit4->setFocus();
        WriteBack(fieldName, value);
    } catch (...) {
        // Without a document the value stays in the grid only.
    }
}

void TForm1::Mgrid1EditModeChange(QObject* Sender, bool Emode)
{
    Q_UNUSED(Sender);
    if (m_editEndsWithoutCommit)
        return;
    if (Emode) {
        const int row = Mgrid1->Row();
        InCommitOrder([this, row] { EditRow = row; });
        return;
    }
    InCommitOrder([this] { CommitEditedRow(); });
}

void TForm1::CommitEditedRow()
{
    try {
        const QString value = Mgrid1->Cells(2, EditRow);
        const QString fieldName = Mgrid1->Cells(1, EditRow);
        // Editing may end because another row was selected: the panel shows the row now current.
        Edit4->setText(Mgrid1->Cells(2, Mgrid1->Row()));
        WriteBack(fieldName, value);
    } catch (...) {
        // Without a document the value stays in the grid only.
    }
}

void TForm1::InCommitOrder(std::function<void()> step)
{
    // A commit processes the window's messages before each pass; a click, key or ENTER handled there
    // waits here until the commit has ended, so that no row is committed inside another commit.
    if (m_committing) {
        m_heldSteps.push_back(std::move(step));
        return;
    }
    m_committing = true;
    try {
        step();
        while (!m_heldSteps.empty()) {
            const std::function<void()> next = std::move(m_heldSteps.front());
            m_heldSteps.pop_front();
            next();
        }
    } catch (...) {
        // The steps catch their own errors; should one escape, later commits must not wait for ever.
        m_heldSteps.clear();
        m_committing = false;
        throw;
    }
    m_committing = false;
}

bool TForm1::HoldWhileCommitting(QObject* target, const QEvent* event)
{
    // Keys typed into Edit4 while ENTER's commit runs would reach the row shown before the commits held
    // before them have moved on: they wait in the same line as those commits.
    if (!m_committing)
        return false;
    auto input = std::make_shared<vcl::THeldInput>(target, event);
    m_heldSteps.push_back([this, input] {
        // What the input starts (ENTER's commit, say) runs at once, in its place in the line.
        m_committing = false;
        input->Replay();
        m_committing = true;
    });
    return true;
}

void TForm1::SetUpInputHold()
{
    new InputOfTheWindow(this, [this](QObject* target, const QEvent* event) {
        return HoldWhileCommitting(target, event);
    });
}

void TForm1::CommitOpenEdit()
{
    if (Mgrid1->EditorMode())
        Mgrid1->HideEditor();
}

void TForm1::EndEditingWithoutCommit()
{
    m_editEndsWithoutCommit = true;
    Mgrid1->HideEditor();
    m_editEndsWithoutCommit = false;
}

void TForm1::WriteBack(const QString& fieldName, const QString& value)
{
    WriteBackCopies(WordDocument, fieldName, value, MaxCopyIndex, *pcyl1, [] { vcl::Application.ProcessMessages(); });
}
