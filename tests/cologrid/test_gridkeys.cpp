// The keys of the grid: which open or close the editor, which move the current cell, and what OnKeyDown can do.
#include "gridfixture.h"

#include <QShortcut>

#include <functional>
#include <optional>

namespace {

using GridKeys = GridFixture;

// One row of the table that ActionsThatPassThroughShowAndHide runs. emodes lists only the emode
// flag of each notice in order, so a case checks the direction of each notification, not the row
// or text it carried. editorText, when set, is checked against both the open editor and cell (2,
// 1), because the editor's text reaches the cell at once. selected, when set, is compared with the
// editor's selected text.
struct KeyCase {
    const char* name;
    std::function<void(GridFixture&)> setup;  // before the notices are cleared
    std::function<void(GridFixture&)> action;
    std::vector<bool> emodes;                 // the notifications raised by the action
    // modeAfter and rowAfter are what EditorMode() and Row() must return once the action has run.
    bool modeAfter;
    int rowAfter;
    std::optional<QString> editorText = {};   // the editor's text and selection afterwards
    std::optional<QString> selected = {};
};

// Allows editing and moves to column 2, whose cell on row 1 holds "v1" in these tests, but leaves
// the editor closed.
void Editing(GridFixture& f)
{
    f.AllowEditing();
    f.grid->SetCol(2);
}

// As Editing, then F2 opens the editor. The true notice this raises is cleared by the loop before
// the action, so the action's emodes start empty.
void EditingOpen(GridFixture& f)
{
    Editing(f);
    GridFixture::Key(Qt::Key_F2);
}

// Leaves the grid as SetUp made it: without goEditing, so per the cases below a typed letter does
// nothing and Down moves the row.
void RowSelection(GridFixture&) {}

// What the main window does with the keys outside editing: the horizontal keys move the row.
void MapHorizontalKeys(GridFixture& f)
{
    // Starting on row 5 means that Left/Home show up as row 4, Right/End as row 6, and a consumed
    // PageDown as staying on 5.
    f.grid->SetRow(5);
    // Key comes by reference: whatever the handler leaves in it is the key the grid goes on to
    // handle, and 0 means it handles none.
    f.grid->OnKeyDown = [&f](int& Key, Qt::KeyboardModifiers) {
        // While editing, the keys are left as they are, so Left and Home still move the caret
        // inside the editor.
        if (f.grid->EditorMode())
            return;
        if (Key == Qt::Key_Left || Key == Qt::Key_Home)
            Key = Qt::Key_Up;
        else if (Key == Qt::Key_Right || Key == Qt::Key_End)
            Key = Qt::Key_Down;
        else if (Key == Qt::Key_PageDown)
            Key = 0;
    };
}

// Turns the recorded notices into their emode flags in order. For example, a show followed by a
// hide gives {true, false}.
std::vector<bool> Emodes(const std::vector<Notice>& notices)
{
    std::vector<bool> emodes;
    for (const Notice& n : notices)
        emodes.push_back(n.emode);
    return emodes;
}

TEST_F(GridKeys, ActionsThatPassThroughShowAndHide)
{
    const QString v1 = QStringLiteral("v1");
    // Builds actions from a key code or a UTF-8 string. Each returned lambda ignores its fixture
    // argument and goes through the static Key and Type helpers.
    const auto key = [](int k) { return [k](GridFixture&) { Key(k); }; };
    const auto type = [](const char* s) { return [s](GridFixture&) { Type(QString::fromUtf8(s)); }; };
    // Cases without editorText do not check EditorShown(). So "Enter under row selection" only
    // asserts that the mode switched, not that an editor appeared. Ctrl+End expects row 39 as the
    // last row of the grid these tests start from.
    const KeyCase cases[] = {
        {"Enter on the grid opens the editor, all text selected", Editing, key(Qt::Key_Return), {true}, true, 1, v1, v1},
        {"Enter in the editor closes it", EditingOpen, key(Qt::Key_Return), {false}, false, 1},
        {"Enter on the grid under row selection switches the mode all the same", RowSelection, key(Qt::Key_Enter),
         {true}, true, 1},
        {"Enter under goAlwaysShowEditor does nothing",
         [](GridFixture& f) { Editing(f); f.grid->SetOptions(f.grid->Options() | vcl::goAlwaysShowEditor); },
         key(Qt::Key_Return), {}, true, 1, v1},
        {"F2 opens the editor with its text deselected", Editing, key(Qt::Key_F2), {true}, true, 1, v1, QString()},
        {"a typed letter opens the editor and replaces its text", Editing, type("ő"), {true}, true, 1,
         QStringLiteral("ő")},
        {"Backspace opens the editor and deletes its text", Editing, key(Qt::Key_Backspace), {true}, true, 1,
         QString()},
        {"a typed letter without goEditing does nothing", RowSelection, type("a"), {}, false, 1},
        {"Left in the editor moves the caret only", EditingOpen, key(Qt::Key_Left), {}, true, 1, v1},
        {"Down in the editor moves the row and ends editing", EditingOpen, key(Qt::Key_Down), {false}, false, 2},
        {"Down under row selection moves the row", RowSelection, key(Qt::Key_Down), {}, false, 2},
        {"Ctrl+End goes to the last row", RowSelection, [](GridFixture&) { Key(Qt::Key_End, Qt::ControlModifier); },
         {}, false, 39},
        {"options gaining goAlwaysShowEditor open the editor", Editing,
         [](GridFixture& f) { f.grid->SetOptions(f.grid->Options() | vcl::goAlwaysShowEditor); }, {true}, true, 1, v1},
        {"other option changes outside edit mode raise nothing", Editing,
         [](GridFixture& f) { f.grid->SetOptions(f.grid->Options() | vcl::goRowSelect); }, {}, false, 1},
        {"OnKeyDown turns Left into Up", MapHorizontalKeys, key(Qt::Key_Left), {}, false, 4},
        {"OnKeyDown turns End into Down", MapHorizontalKeys, key(Qt::Key_End), {}, false, 6},
        {"OnKeyDown consumes a key by setting it to 0", MapHorizontalKeys, key(Qt::Key_PageDown), {}, false, 5},
    };
    // Each case calls SetUp first, so it starts from what SetUp builds rather than from the
    // options, row or open editor left by the previous case.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(*this);
        // Clearing here means notices raised by the setup (F2 in EditingOpen, for instance) are
        // not counted against the action.
        notices.clear();
        c.action(*this);
        EXPECT_EQ(Emodes(notices), c.emodes);
        EXPECT_EQ(grid->EditorMode(), c.modeAfter);
        EXPECT_EQ(grid->Row(), c.rowAfter);
        // The Backspace case expects an empty text here, so cell (2, 1) must be emptied too, not
        // just the editor.
        if (c.editorText) {
            ASSERT_TRUE(EditorShown());
            EXPECT_EQ(grid->InplaceEditor()->text(), *c.editorText);
            EXPECT_EQ(grid->Cells(2, 1), *c.editorText);
        }
        // Enter expects all of "v1" selected, F2 an empty selection, which is what makes typing
        // after F2 append.
        if (c.selected) {
            EXPECT_EQ(grid->InplaceEditor()->selectedText(), *c.selected);
        }
    }
}

// The grid leaves Return to the window (the form's default button); the editor keeps it for the grid.
TEST_F(GridKeys, ReturnGoesToTheWindowShortcutOutsideTheEditor)
{
    int pressed = 0;
    // A Return shortcut on the window stands in for a dialog's default button. It lives until the
    // end of the test.
    QShortcut defaultButton(QKeySequence(Qt::Key_Return), window.get());
    QObject::connect(&defaultButton, &QShortcut::activated, [&pressed] { ++pressed; });
    AllowEditing();
    grid->SetCol(2);
    // With the editor closed, Return reaches the window shortcut and raises no notice, so the grid
    // neither opens the editor nor keeps the key.
    Key(Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(notices.empty());
    // Once F2 has opened the editor, Return is kept by the editor and closes it: the shortcut
    // count stays at 1 and the notices are show then hide.
    Key(Qt::Key_F2);
    Key(Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(Emodes(notices), (std::vector<bool>{true, false}));
}

// A key held with Alt is the window's (a menu mnemonic): it never types into a cell nor opens the editor,
// with the grid itself or its open editor focused.
TEST_F(GridKeys, AltLettersGoToTheWindowNeverIntoACell)
{
    struct Case { const char* name; std::function<void(GridFixture&)> setup; bool editorOpen; };
    const Case cases[] = {
        {"row selection", RowSelection, false},
        {"editing allowed, editor closed", Editing, false},
        {"editor open", EditingOpen, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The shortcut is made after SetUp in each pass, so it belongs to the window that SetUp
        // built for this case. It is destroyed at the end of the pass.
        int mnemonic = 0;
        QShortcut info(QKeySequence(Qt::ALT | Qt::Key_I), window.get());
        QObject::connect(&info, &QShortcut::activated, [&mnemonic] { ++mnemonic; });
        c.setup(*this);
        notices.clear();
        // The key goes to whatever has focus, the grid or its open editor, so each case checks the
        // widget a user would actually be typing into.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(mnemonic, 1);
        EXPECT_TRUE(notices.empty());
        EXPECT_EQ(grid->EditorMode(), c.editorOpen);
        EXPECT_EQ(EditorShown(), c.editorOpen);
        EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("v1"));
    }
}

// Keys typed in the editor reach OnKeyDown too, with the mode already on.
TEST_F(GridKeys, OnKeyDownSeesTheEditorsKeys)
{
    std::vector<std::pair<int, bool>> seen;
    // Records each key together with the mode at the moment the handler ran, to show whether the
    // editor was already open.
    grid->OnKeyDown = [&](int& Key, Qt::KeyboardModifiers) { seen.emplace_back(Key, grid->EditorMode()); };
    AllowEditing();
    grid->SetCol(2);
    Key(Qt::Key_F2);
    Key(Qt::Key_Home);
    // F2 is seen with the mode still off, since the handler runs before the grid opens the editor.
    // Home comes from the editor with the mode on.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{Qt::Key_F2, false}, {Qt::Key_Home, true}}));
    // The handler leaves Key unchanged, so Home still reaches the editor and moves the caret to
    // the start.
    EXPECT_EQ(grid->InplaceEditor()->cursorPosition(), 0);
}

} // namespace
