// The template dialog's title, panel and folder as the user changes the file type and the folder: the
// moves into the template folder and back to the documents folder, and the folder changes they count.
#include "dialogfixture.h"

#include <QFileDialog>
#include <QTest>

namespace {

// A step of the user: a change of file type to filter 1 to 3, or a folder opened by hand.
struct Step {
    int filter = 0;
    const char* folder = nullptr;
};
Step type(int filter) { return Step{filter, nullptr}; }
Step open(const char* folder) { return Step{0, folder}; }

struct FolderRow {
    const char* name;
    int startFilter;
    // Where the run starts: the folder of a preset file name ("" for none).
    const char* startIn;
    std::vector<Step> steps;
    // The folder shown at the end, the count and the window's state.
    const char* endsIn;
    int count;
    bool templateTitle;
    // The text of the file-name box at the end.
    const char* box;
    // Which folders exist: the template folder and the documents folder.
    bool templatesExist = true;
    bool docsExist = true;
};

// Failure messages name the row.
void PrintTo(const FolderRow& r, std::ostream* os)
{
    *os << r.name;
}

} // namespace

class FolderMoves : public TemplateDialog, public testing::WithParamInterface<FolderRow> {
protected:
    QString folder(const char* name) const
    {
        const QString n = QString::fromUtf8(name);
        return n == QLatin1String("T") ? templates() : n == QLatin1String("M") ? docs() : other();
    }
};

TEST_P(FolderMoves, FollowTheFileTypeUnlessTheUserChoseAFolder)
{
    const FolderRow& r = GetParam();
    if (!r.templatesExist) {
        ASSERT_TRUE(QDir(templates()).removeRecursively());
    }
    if (!r.docsExist)
        MyDocsPath.clear();
    OpenDlg->FilterIndex = r.startFilter;
    if (*r.startIn)
        OpenDlg->FileName = folder(r.startIn) + QStringLiteral("/regi.dot");
    script.cancel([&](TemplateDialogWindow& w) {
        for (const Step& s : r.steps) {
            if (s.filter)
                w.SelectFilter(s.filter);
            else
                w.FileView()->setDirectory(folder(s.folder));
        }
        EXPECT_EQ(w.Folder(), folder(r.endsIn));
        EXPECT_EQ(OpenDlg->FolderChangeCount, r.count);
        EXPECT_EQ(w.windowTitle(), r.templateTitle ? QStringLiteral("Szerződés sablon megnyitása")
                                                    : QStringLiteral("Word állomány megnyitása"));
        EXPECT_EQ(OpenDlg->Panel1->isHidden(), !r.templateTitle);
        EXPECT_EQ(w.ControlText(TemplateDialogWindow::edt1), QString::fromUtf8(r.box)) << "a move leaves the box empty";
        EXPECT_EQ(OpenDlg->PrevFilterIndex, w.SelectedFilterIndex());
    });
    OpenDlg->Execute();
}

// The folder shown at the start is reported as the run's first folder change.
INSTANTIATE_TEST_SUITE_P(
    Dialog, FolderMoves,
    testing::Values(
        FolderRow{"ShowAtTheTemplateFilterCountsTheFirstFolder", 1, "", {}, "T", 1, true, ""},
        FolderRow{"LeavingTheTemplatesAfterOneFolderMovesToTheDocuments", 1, "", {type(2)}, "M", 1, false, ""},
        FolderRow{"TwoFoldersAndTheDialogStaysWhereTheUserWent", 1, "", {open("O"), type(2)}, "O", 2, false, ""},
        FolderRow{"BackToTheTemplatesCountsOneSoLeavingMovesAgain", 1, "", {type(2), type(1), type(2)}, "M", 1, false, ""},
        FolderRow{"AFolderChosenAfterTheMoveIntoTheTemplatesMakesTwo", 1, "", {type(2), type(1), open("O"), type(2)}, "O", 2, false, ""},
        FolderRow{"StartAtTheDotFilterShowsNoPanelAndMovesNowhere", 2, "O", {}, "O", 1, false, "regi.dot"},
        FolderRow{"BetweenTheTwoDocumentFiltersNothingMoves", 2, "O", {type(3), type(2)}, "O", 1, false, "regi.dot"},
        FolderRow{"EnteringTheTemplateFilterMovesIntoTheTemplates", 3, "O", {type(1)}, "T", 1, true, ""},
        FolderRow{"NoTemplateFolderMovesNowhereAndKeepsTheCount", 2, "O", {open("M"), type(1)}, "M", 2, true, "regi.dot", false},
        FolderRow{"NoDocumentsFolderKeepsTheTemplates", 1, "", {type(2)}, "T", 1, false, "", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateDialog, AShownWindowReportsItsFirstFolderOnceAndMovesOnTypeChanges)
{
    ShownRun shown([this](TemplateDialogWindow& w) {
        EXPECT_EQ(OpenDlg->Panel1->parentWidget(), w.Handle());
        EXPECT_TRUE(OpenDlg->Panel1->isVisible());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Szerződés sablon megnyitása"));
        EXPECT_EQ(OpenDlg->FolderChangeCount, 1);
        w.SelectFilter(2);
        EXPECT_EQ(w.Folder(), docs());
        EXPECT_FALSE(OpenDlg->Panel1->isVisible());
        w.SelectFilter(1);
        EXPECT_EQ(w.Folder(), templates());
        EXPECT_TRUE(OpenDlg->Panel1->isVisible());
    });
    EXPECT_FALSE(OpenDlg->Execute());
    EXPECT_EQ(OpenDlg->Panel1->parentWidget(), nullptr);
}
