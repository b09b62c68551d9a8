// The edit-mode notification: raised before the flag changes, only on a real change, following the flag.
#include "gridfixture.h"

#include <functional>

using vcl::TStringGrid;

namespace {

using EditMode = GridFixture;

TEST_F(EditMode, RaisedOnlyOnRealChangeAndBeforeTheFlag)
{
    AllowEditing();
    grid->SetRow(5);
    grid->SetCol(2);
    grid->ShowEditor();
    EXPECT_TRUE(EditorShown());
    grid->ShowEditor();
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("v5"));
    grid->HideEditor();
    EXPECT_FALSE(EditorShown());
    grid->HideEditor();
    EXPECT_EQ(notices, (std::vector<Notice>{{true, false, 5, {}}, {false, true, 5, QStringLiteral("v5")}}));
}

// Where no editor can be shown, switching the mode still raises both notifications.
TEST_F(EditMode, FollowsTheFlagNotTheEditor)
{
    struct Case {
        const char* name;
        std::function<void(GridFixture&)> setup;
    };
    const Case cases[] = {
        {"row selection with editing", [](GridFixture& f) { f.grid->SetOptions(f.grid->Options() | vcl::goEditing); }},
        {"grid without focus", [](GridFixture& f) { f.AllowEditing(); f.other->setFocus(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(*this);
        grid->SetEditorMode(true);
        EXPECT_TRUE(grid->EditorMode());
        EXPECT_FALSE(EditorShown());
        grid->SetEditorMode(false);
        EXPECT_EQ(notices, (std::vector<Notice>{{true, false, 1, {}}, {false, true, 1, QStringLiteral("v1")}}));
    }
}

// Editing row 5 and moving away: the current cell moves first, so Emode False sees the new row, and the
// edited cell already holds the typed text.
TEST_F(EditMode, MovingTheCurrentCellEndsEditingAfterTheMove)
{
    struct Case {
        const char* name;
        std::function<void(GridFixture&)> move;
        std::vector<Notice> after; // notices after the move
    };
    const QString typed = QStringLiteral("Árvíztűrő");
    const Case cases[] = {
        {"click on row 8", [](GridFixture& f) { f.Click(2, 8); }, {{false, true, 8, typed}}},
        {"Down key in the editor", [](GridFixture&) { Key(Qt::Key_Down); }, {{false, true, 6, typed}}},
        {"setting Row", [](GridFixture& f) { f.grid->SetRow(8); }, {{false, true, 8, typed}}},
        {"setting Col", [](GridFixture& f) { f.grid->SetCol(1); }, {{false, true, 5, typed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AllowEditing();
        grid->SetRow(5);
        grid->SetCol(2);
        Click(2, 5);
        ASSERT_TRUE(EditorShown());
        Type(typed);
        EXPECT_EQ(grid->Cells(2, 5), typed); // every change of the editor's text reaches the cell at once
        notices.clear();
        c.move(*this);
        EXPECT_EQ(notices, c.after);
    }
}

TEST_F(EditMode, FocusLeavingTheGridEndsEditingUnlessTheEditorAlwaysShows)
{
    for (const bool alwaysShow : {false, true}) {
        SCOPED_TRACE(alwaysShow ? "goAlwaysShowEditor" : "plain");
        SetUp();
        AllowEditing();
        grid->SetCol(2);
        if (alwaysShow)
            grid->SetOptions(grid->Options() | vcl::goAlwaysShowEditor);
        else
            Key(Qt::Key_F2); // opens the editor with its text deselected: typing appends
        Type(QStringLiteral("x"));
        notices.clear();
        other->setFocus();
        EXPECT_EQ(grid->EditorMode(), alwaysShow);
        const std::vector<Notice> expected =
            alwaysShow ? std::vector<Notice>{} : std::vector<Notice>{{false, true, 1, QStringLiteral("v1x")}};
        EXPECT_EQ(notices, expected);
    }
}

// A press hides the editor's window without touching the mode; the release shows it again. Neither notifies.
TEST_F(EditMode, PressOnlyHidesTheEditorWindow)
{
    AllowEditing();
    grid->SetCol(2);
    grid->SetRow(5);
    grid->OnSelectCell = [](int, int ARow, bool& CanSelect) { CanSelect = ARow != 9; };
    Click(2, 5);
    notices.clear();
    for (const int row : {5, 9}) {
        SCOPED_TRACE(row);
        QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, row));
        EXPECT_FALSE(EditorShown());
        EXPECT_TRUE(grid->EditorMode());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, row));
        EXPECT_TRUE(EditorShown());
        EXPECT_EQ(grid->Row(), 5);
    }
    EXPECT_EQ(notices, std::vector<Notice>{});
}

// A cell written from code while the editor stands on it (field data loaded meanwhile, say): the editor
// takes the new text, so closing it does not bring the old one back.
TEST_F(EditMode, CellWrittenUnderTheOpenEditorKeepsTheNewText)
{
    AllowEditing();
    grid->SetRow(5);
    grid->SetCol(2);
    Key(Qt::Key_F2);
    Type(QStringLiteral("x"));
    grid->SetCells(2, 5, QStringLiteral("betöltött"));
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("betöltött"));
    grid->SetRow(1);
    EXPECT_EQ(grid->Cells(2, 5), QStringLiteral("betöltött"));
    EXPECT_EQ(notices.back(), (Notice{false, true, 1, QStringLiteral("betöltött")}));
}

// With the main window's handlers: a press picks the editing mode by column, a click moves the focus to
// another control and back. A click on a content cell that is not the current cell only moves the
// current cell; a click on the current cell opens the editor; a click in another row's number column ends
// editing with the new row current and goes back to row selection.
TEST_F(EditMode, OnlyAClickOnTheCurrentCellEditsWithTheMainWindowsHandlers)
{
    grid->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
        int col = -1;
        int row = -1;
        grid->MouseToCell(X, Y, col, row);
        if (col == 2) {
            grid->SetOptions(grid->Options() & ~vcl::goRowSelect);
            grid->SetOptions(grid->Options() | vcl::goEditing);
        } else {
            grid->SetOptions(grid->Options() | vcl::goRowSelect);
            grid->SetOptions(grid->Options() & ~vcl::goEditing);
        }
        grid->SetCol(col);
    };
    grid->OnClick = [this] {
        other->setFocus();
        grid->setFocus();
    };
    struct Step { const char* name; int col; int row; bool editorAfter; };
    const Step steps[] = {
        {"another row's content cell", 2, 5, false},
        {"the current cell", 2, 5, true},
        {"another row's number cell", 0, 8, false},
        {"the content cell of the current row", 2, 8, false},
        {"the current cell again", 2, 8, true},
        {"another row's content cell while editing", 2, 3, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Click(s.col, s.row);
        EXPECT_EQ(grid->Row(), s.row);
        EXPECT_EQ(grid->Col(), s.col);
        EXPECT_EQ(EditorShown(), s.editorAfter);
        EXPECT_EQ(grid->EditorMode(), s.editorAfter);
        if (s.editorAfter)
            Type(QStringLiteral("ő"));
    }
    EXPECT_EQ(notices, (std::vector<Notice>{{true, false, 5, {}}, {false, true, 8, QStringLiteral("ő")},
                                            {true, false, 8, {}}, {false, true, 3, QStringLiteral("ő")}}));
}

// The notification runs outside any protection: a handler that fails leaves the flag as it was.
TEST_F(EditMode, FailingHandlerLeavesTheFlag)
{
    grid->OnEditModeChange = [](TStringGrid*, bool) { throw std::runtime_error("handler"); };
    EXPECT_THROW(grid->ShowEditor(), std::runtime_error);
    EXPECT_FALSE(grid->EditorMode());
}

} // namespace
