// The field editor panel: cell styling, column fitting, navigation, dates and amounts.
#include "tform1.h"

#include "regionalformat.h"

#include "vcl/currencyedit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>
#include <functional>

namespace {

// The colour of the field names: a blue darker than clBlue.
constexpr vcl::TColor FieldNameBlue = 0xB00000;

// Claims Return and Enter for the focused control of `window` that takes them itself, before the
// window's shortcuts are asked, so that the key reaches that control (the calendar's year box confirms
// its year, say) instead of pressing ENTER.
class ReturnForTheControl : public QObject {
public:
    ReturnForTheControl(QWidget* window, std::function<bool(const QWidget*)> pressesEnter)
        : QObject(window), m_window(window), m_pressesEnter(std::move(pressesEnter))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The key goes to the focused control first and then up to its parents: the focus decides.
        const QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != m_window || m_pressesEnter(focus))
            return false;
        event->accept();
        return true;
    }

private:
    QWidget* m_window;
    std::function<bool(const QWidget*)> m_pressesEnter;
};

} // namespace

void TForm1::Mgrid1Setting(int ARow, int Acol, int& Fcolor, bool& Bold, bool& Italic, bool& underline)
{
    Q_UNUSED(underline);
    if (ARow == 0) {
        Fcolor = vcl::clBlack;
        Bold = true;
        Italic = true;
    } else if (Acol == 0) {
        Fcolor = vcl::clNavy;
        Bold = true;
    } else if (Acol == 1) {
        Fcolor = FieldNameBlue;
    } else {
        Fcolor = vcl::clBlack;
    }
}

void TForm1::FitContentColumn()
{
    // A grid narrower than the first two columns leaves the content column no width at all.
    const int rest = Mgrid1->width() - Mgrid1->ColWidths(1) - Mgrid1->ColWidths(0) - 24;
    Mgrid1->SetColWidths(2, std::max(0, rest));
}

void TForm1::Mgrid1Resize(QObject* Sender)
{
    Q_UNUSED(Sender);
    FitContentColumn();
}

void TForm1::Mgrid1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    FitContentColumn();
}

void TForm1::SetUpEnterKey()
{
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, enter1, [this] {
            if (enter1->isEnabled() && enter1->isVisible())
                enter1->click();
        });
    }
    new ReturnForTheControl(this, [this](const QWidget* focus) { return ReturnPressesEnter(focus); });
}

bool TForm1::ReturnPressesEnter(const QWidget* focus) const
{
    // A menu bar in its keyboard mode opens or runs its highlighted item.
    if (qobject_cast<const QMenuBar*>(focus))
        return false;
    if (!ScrollBox1->isAncestorOf(focus))
        return true;
    // The in-place editor, a child of the grid, gives Return to the grid, which ends the editing; so
    // does the grid itself while it edits with the editor scrolled out of view, so that the editor's
    // text is committed and not Edit4's.
    if (focus == Mgrid1)
        return !Mgrid1->EditorMode();
    // Of the calendar only the year box takes Return, to confirm its year; after a click on a day or a
    // closed month menu Return presses ENTER, which commits the date.
    if (mc1->isAncestorOf(focus))
        return !qobject_cast<const QAbstractSpinBox*>(focus);
    return focus == Edit4 || focus == enter1;
}

void TForm1::Mgrid1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    if (Mgrid1->EditorMode())
        return;
    if (Key == Qt::Key_Left || Key == Qt::Key_Home)
        Key = Qt::Key_Up;
    else if (Key == Qt::Key_Right || Key == Qt::Key_End)
        Key = Qt::Key_Down;
}

void TForm1::Mgrid1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    try {
        int col = -1;
        int row = -1;
        Mgrid1->MouseToCell(X, Y, col, row);
        if (col == 2) {
            Mgrid1->SetOptions(Mgrid1->Options() & ~vcl::goRowSelect);
            Mgrid1->SetOptions(Mgrid1->Options() | vcl::goEditing);
        } else {
            Mgrid1->SetOptions(Mgrid1->Options() | vcl::goRowSelect);
            Mgrid1->SetOptions(Mgrid1->Options() & ~vcl::goEditing);
        }
        Mgrid1->SetCol(col);
    } catch (...) {
        // A press outside the cells has no column to go to.
    }
}

void TForm1::ShowFieldRow(int ARow)
{
    Edit4->setText(Mgrid1->Cells(2, ARow));
    RxLabel2->setCaption(Mgrid1->Cells(0, ARow));
    RxLabel3->move(RxLabel2->x() + RxLabel2->width() + 4, RxLabel3->y());
    RxLabel3->setCaption(Mgrid1->Cells(1, ARow));
}

void TForm1::Mgrid1SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect)
{
    Q_UNUSED(Sender);
    Q_UNUSED(ACol);
    Q_UNUSED(CanSelect);
    ShowFieldRow(ARow);
}

void TForm1::Mgrid1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    Edit4->setFocus();
    Mgrid1->setFocus();
}

void TForm1::BackClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    try {
        Mgrid1->setFocus();
        Mgrid1->SetRow(std::max(1, Mgrid1->Row() - 1));
    } catch (...) {
        // A grid without a field row has nowhere to go.
    }
    RxLabel2->repaint();
    RxLabel3->repaint();
}

void TForm1::NextClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    try {
        Mgrid1->setFocus();
        Mgrid1->SetRow(std::min(Mgrid1->Row() + 1, Mgrid1->RowCount() - 1));
    } catch (...) {
        // A grid without a field row has nowhere to go.
    }
    RxLabel2->repaint();
    RxLabel3->repaint();
}

void TForm1::mc1DblClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    Edit4->setText(LongDateText(mc1->Date().date()));
}

void TForm1::BitBtn1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    try {
        const std::optional<double> number = RegionalNumber(Edit4->text());
        if (number) {
            ce1->setValue(*number);
            QString text = ce1->text();
            // The blank before "-Ft" becomes a comma: "1.234.567,-Ft".
            if (text.size() >= 4)
                text[text.size() - 4] = QLatin1Char(',');
            Edit4->setText(text);
        }
    } catch (...) {
        // Whatever cannot be shown as an amount stays as typed.
    }
    Edit4->setFocus();
    Edit4->deselect();
}

void TForm1::Edit4KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Sender);
    if (Key == Qt::Key_F && (Shift & Qt::ControlModifier)) {
        BitBtn1Click(this);
    } else if (Key == Qt::Key_Up) {
        BackClick(this);
        Edit4->setFocus();
    } else if (Key == Qt::Key_Down) {
        NextClick(this);
        Edit4->setFocus();
    }
}
