// One commit of a field value is one step of the document's undo, whichever road starts it: Ctrl+Z in
// the view takes every copy's text and bookmark back at once, Ctrl+Y and Ctrl+Shift+Z put them back,
// and the saved file holds each field over its text.
#include "undofixture.h"

#include <QLineEdit>

namespace {

const QString Contract = QStringLiteral("Kelt: {Hely_1|***}, {Datum_1|***}\rEllenjegyzem {Hely_2|***}, {Datum_2|***}: ügyvéd");

enum class Road { EnterButton, ReturnKey, LeavingTheRow };

struct RoadRow {
    const char* name;
    Road road;
};

void PrintTo(const RoadRow& r, std::ostream* os)
{
    *os << r.name;
}

class CommitUndo : public Editing, public ::testing::WithParamInterface<RoadRow> {
protected:
    // Commits `value` on `row` by `road`, as the user does, and waits for the write-back.
    void commit(TForm1& f, Road road, int row, const QString& value)
    {
        if (road == Road::LeavingTheRow) {
            QWidget* cells = f.Mgrid1->viewport();
            for (int i = 0; i < 2; ++i) // the second click, on the current cell, opens the editor
                QTest::mouseClick(cells, Qt::LeftButton, {}, f.Mgrid1->CellRect(2, row).center());
            ASSERT_TRUE(f.Mgrid1->EditorMode());
            QLineEdit* editor = f.Mgrid1->InplaceEditor();
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            type(editor, value);
            QTest::mouseClick(cells, Qt::LeftButton, {}, f.Mgrid1->CellRect(0, row == 1 ? 2 : 1).center());
        } else {
            commitInValueBox(f, row, value, road == Road::EnterButton);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return model().text().count(value) == 2; })) << model().text().toStdString();
    }
};

TEST_P(CommitUndo, OneCtrlZTakesTheWholeCommitBackAndTheNextCommitFillsTheFields)
{
    TForm1& f = shownWithDocument(Contract);
    const int hely = rowOf(f, QStringLiteral("Hely"));
    const QString original = model().text();
    const QStringList fields = coverage(model());

    commit(f, GetParam().road, hely, QStringLiteral("AAA"));
    EXPECT_EQ(model().text(), QStringLiteral("Kelt: AAA, ***\rEllenjegyzem AAA, ***: ügyvéd"));

    keyInView(f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model().text(), original);
    EXPECT_EQ(coverage(model()), fields) << "every copy's bookmark over its old text";
    EXPECT_EQ(f.Mgrid1->Cells(2, hely), QStringLiteral("AAA")) << "undo changes only the document";
    keyInView(f, Qt::Key_Z, Qt::ControlModifier); // the open left nothing before the commit
    EXPECT_EQ(model().text(), original);

    commit(f, GetParam().road, hely, QStringLiteral("BBB"));
    const auto saved = save(f, QStringLiteral("kitoltve.doc"));
    EXPECT_EQ(saved->text(), QStringLiteral("Kelt: BBB, ***\rEllenjegyzem BBB, ***: ügyvéd"));
    EXPECT_EQ(coverage(*saved), (QStringList{"Hely_1=BBB", "Datum_1=***", "Hely_2=BBB", "Datum_2=***"}));
}

INSTANTIATE_TEST_SUITE_P(Roads, CommitUndo,
                         ::testing::Values(RoadRow{"the ENTER button", Road::EnterButton},
                                           RoadRow{"Return in the value box", Road::ReturnKey},
                                           RoadRow{"leaving the row edited in place", Road::LeavingTheRow}),
                         [](const auto& info) { return std::string("road") + std::to_string(info.index); });

// Undo and then Redo of a commit give back the very file the commit gave, with either redo key.
TEST_F(Editing, UndoThenRedoOfACommitGivesTheSameFileByteForByte)
{
    TForm1& f = shownWithDocument(Contract);
    commitInValueBox(f, rowOf(f, QStringLiteral("Hely")), QStringLiteral("Győr"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model().text().count(QStringLiteral("Győr")) == 2; }));
    const auto committed = save(f, QStringLiteral("kitoltve.doc"));
    EXPECT_EQ(coverage(*committed), (QStringList{"Hely_1=Győr", "Datum_1=***", "Hely_2=Győr", "Datum_2=***"}));

    struct Row { const char* redo; Qt::KeyboardModifiers modifiers; Qt::Key key; };
    const Row rows[] = {{"Ctrl+Y", Qt::ControlModifier, Qt::Key_Y},
                        {"Ctrl+Shift+Z", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.redo);
        keyInView(f, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(model().text().count(QStringLiteral("Győr")), 0);
        keyInView(f, r.key, r.modifiers);
        EXPECT_EQ(model().text().count(QStringLiteral("Győr")), 2) << "one redo puts every copy back";
        const QString name = QStringLiteral("ujra-%1.doc").arg(QString::fromLatin1(r.redo).remove(QLatin1Char('+')));
        save(f, name);
        EXPECT_EQ(bytes(inDocs(name)), bytes(inDocs(QStringLiteral("kitoltve.doc"))));
    }
}

} // namespace
