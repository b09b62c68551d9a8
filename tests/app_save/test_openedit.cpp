// Saving while a grid cell's in-place editor is still open: the typed value is committed first, as leaving
// the cell would commit it, whichever road the save takes.
#include "savefixture.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

const QString Typed = QStringLiteral("Szeged, Kossuth tér 2.");

class OpenEdit : public Saving {
protected:
    // The window shown and active again after an open, whose progress window took the activation.
    static void activate(TForm1& f)
    {
        f.show();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // The in-place editor opened on the content cell of `field` by two clicks, its text typed over.
    static QLineEdit* typeInPlace(TForm1& f, const QString& field, const QString& text)
    {
        int row = 1;
        while (row < f.Mgrid1->RowCount() && f.Mgrid1->Cells(1, row) != field)
            ++row;
        EXPECT_LT(row, f.Mgrid1->RowCount()) << "no field " << field.toStdString();
        QWidget* cells = f.Mgrid1->viewport();

        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(cells, Qt::LeftButton, {}, f.Mgrid1->CellRect(2, row).center());
        EXPECT_TRUE(f.Mgrid1->EditorMode());
        QLineEdit* editor = f.Mgrid1->InplaceEditor();
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        editor->selectAll();
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(editor->text(), text);
        return editor;
    }
};

// The speed bar's Save button, the menu item and "Igen" to the close question each write the typed
// value into every copy of its field before the file is written; the re-opened file shows it in the grid.
TEST_F(OpenEdit, SaveCommitsTheOpenInPlaceEditFirst)
{
    struct Road {
        const char* name;
        std::function<void(TForm1&, win::MessageBoxScript&)> save;
        bool closes;
    };
    const Road roads[] = {
        {"speed bar", [](TForm1& f, win::MessageBoxScript&) { QTest::mouseClick(f.SpeedItem7, Qt::LeftButton); }, false},
        {"Fájl > Kész dokumentum mentése",
         [](TForm1& f, win::MessageBoxScript&) {
             QTest::mouseClick(f.MainMenu1, Qt::LeftButton, {},
                               f.MainMenu1->actionGeometry(f.Fjl1->menuAction()).center());
             ASSERT_TRUE(QTest::qWaitFor([&] { return f.Fjl1->isVisible(); }));
             QTest::mouseClick(f.Fjl1, Qt::LeftButton, {}, f.Fjl1->actionGeometry(f.Ments1).center());
         },
         false},
        {"Igen to the close question",
         [](TForm1& f, win::MessageBoxScript& boxes) {
             boxes.answer(win::IDYES);
             f.close();
         },
         true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        win::MessageBoxScript own_boxes;
        vcl::FileDialogScript own_dialogs;
        TForm1& f = window();
        f.officefix->setChecked(false);
        openDirect(f, stub());
        activate(f);
        ASSERT_NE(typeInPlace(f, QStringLiteral("Cim"), Typed), nullptr);
        const QString target = inDocs(QStringLiteral("szerzodes.dot"));
        QFile::remove(target);
        own_dialogs.choose(target);

        road.save(f, own_boxes);
        own_boxes.answer(win::IDOK); // the result box comes after the question, when there is one

        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(target); }));
        const auto saved = readBack(target);
        for (const char* copy : {"Cim_1", "Cim_2", "Cim_3"})
            EXPECT_EQ(bookmarkText(*saved, QString::fromLatin1(copy)), Typed) << copy;
        EXPECT_EQ(f.isVisible(), !road.closes);
        if (!road.closes) {
            EXPECT_FALSE(f.Mgrid1->EditorMode());
            EXPECT_EQ(DocumentPath, target) << "the saved file is shown again";
            EXPECT_EQ(content(f, QStringLiteral("Cim")), Typed) << "read back from the saved file";
            EXPECT_TRUE(WordDocument.get(QStringLiteral("saved")).toBool());
        }
        EXPECT_TRUE(own_dialogs.problems().isEmpty()) << own_dialogs.problems().join('\n').toStdString();
        closeWindow();
    }
}

// A document with no change but the open edit: closing commits the edit, so the close question comes
// and "Igen" saves the typed value.
TEST_F(OpenEdit, ClosingASavedDocumentWithAnOpenEditAsksFirst)
{
    const QString file = inDocs(QStringLiteral("kesz.dot"));
    writeDocument(file, QStringLiteral("Cím: {Cim_1|régi}, {Cim_2|régi}."));
    TForm1& f = window();
    openDirect(f, file);
    activate(f);
    ASSERT_TRUE(WordDocument.get(QStringLiteral("saved")).toBool());
    ASSERT_NE(typeInPlace(f, QStringLiteral("Cim"), Typed), nullptr);
    boxes.answer(win::IDYES);
    dialogs.choose(file);
    boxes.answer(win::IDOK);

    f.close();

    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].flags, 0x23u);
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("A mentés sikeresen megtörtént"));
    EXPECT_EQ(readBack(file)->text(), QStringLiteral("Cím: ") + Typed + QStringLiteral(", ") + Typed + QLatin1Char('.'));
}

} // namespace
