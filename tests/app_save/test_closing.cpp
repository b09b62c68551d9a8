// Closing with unsaved changes: after "Igen" the window closes only over a written file.
#include "savefixture.h"

namespace {

using automation::Variant;

// A cancelled or failed save keeps the window open with the contract as it was, the failure in its
// error box, and the window still closes when asked again; a save that wrote the file closes it.
TEST_F(Saving, CloseQuestionYesClosesOnlyAfterTheSaveWroteTheFile)
{
    struct Row { const char* what; const char* target; bool written; };
    const Row rows[] = {
        {"save dialog cancelled", nullptr, false},
        {"save fails", "nincs/szerzodes.dot", false},
        {"save succeeds", "szerzodes.dot", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        win::MessageBoxScript own_boxes;
        vcl::FileDialogScript own_dialogs;
        TForm1& f = window();
        f.officefix->setChecked(false);
        f.show();
        openDirect(f, stub());
        fill(f, QStringLiteral("Cim"), QStringLiteral("Budapest, Fő utca 1."));
        const Variant shown = WordDocument;
        const QString target = r.target ? inDocs(QString::fromUtf8(r.target)) : QString();
        own_boxes.answer(win::IDYES);
        if (r.target) {
            own_dialogs.choose(target);
            own_boxes.answer(win::IDOK);
        } else {
            own_dialogs.cancel();
        }
        f.close();

        EXPECT_EQ(f.isVisible(), !r.written);
        ASSERT_EQ(own_boxes.boxes().size(), r.target ? 2u : 1u);
        EXPECT_EQ(own_boxes.boxes()[0].flags, 0x23u);
        EXPECT_EQ(own_dialogs.requests().size(), 1u);
        if (r.written) {
            EXPECT_EQ(own_boxes.boxes()[1].text, QStringLiteral("A mentés sikeresen megtörtént"));
            EXPECT_TRUE(QFile::exists(target));
            EXPECT_TRUE(WordDocument.isEmpty()) << "closing releases the document";
        } else {
            if (r.target) {
                const win::BoxRequest& error = own_boxes.boxes()[1];
                EXPECT_TRUE(error.text.contains(target)) << error.text.toStdString();
                EXPECT_EQ(error.caption, QStringLiteral("Lexaro"));
                EXPECT_EQ(error.flags, 0x10u);
            }
            EXPECT_EQ(WordDocument.toDispatch(), shown.toDispatch());
            EXPECT_FALSE(WordDocument.get(QStringLiteral("saved")).toBool());
            EXPECT_EQ(content(f, QStringLiteral("Cim")), QStringLiteral("Budapest, Fő utca 1."));
            own_boxes.answer(win::IDNO);
            f.close();
            EXPECT_FALSE(f.isVisible()) << "No closes without saving";
        }
        EXPECT_TRUE(own_boxes.problems().isEmpty()) << own_boxes.problems().join('\n').toStdString();
        EXPECT_TRUE(own_dialogs.problems().isEmpty()) << own_dialogs.problems().join('\n').toStdString();
        closeWindow();
    }
}

} // namespace
