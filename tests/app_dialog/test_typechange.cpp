// The file type picked in the template dialog while a file is selected or a name is typed: the dialog
// moves folders, lists only files of the type and stays open.
#include "dialogfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

QListView* listView(TemplateDialogWindow& w)
{
    return w.FileView()->findChild<QListView*>(QStringLiteral("listView"));
}

// The names the file view lists, once the folder is read.
QStringList listed(TemplateDialogWindow& w)
{
    QListView* view = listView(w);
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

// A click on `name` in the file view, once the folder's listing has come in.
void clickFile(TemplateDialogWindow& w, const QString& name)
{
    QListView* view = listView(w);
    QModelIndex found;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const QModelIndex i = view->model()->index(row, 0, view->rootIndex());
            if (i.data().toString() == name)
                found = i;
        }
        return found.isValid();
    })) << "the view never listed " << name.toStdString();
    view->scrollTo(found);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found).center());
}

// Opens the file-type box with a click and clicks the type at `index` (0-based) in its list.
void pickType(TemplateDialogWindow& w, int index)
{
    auto* types = w.FileView()->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QTest::mouseClick(types, Qt::LeftButton);
    QAbstractItemView* popup = types->view();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    // The open list ignores a release that comes within a double-click time of its opening.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect item = popup->visualRect(popup->model()->index(index, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); })) << "the pick did not close the list";
}

// A click into the file-name box and the name typed there.
void typeName(TemplateDialogWindow& w, const char* name)
{
    auto* box = w.FileView()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(name));
}

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

struct TypeChangeRow {
    const char* name;
    int startFilter;
    // A file name preset by the caller, in the documents folder, as after a save ("" for none).
    const char* preset;
    // What the user does before picking the type: a file clicked in the view or a name typed in the box.
    const char* clicked;
    const char* typed;
    int picked;
    // Where the dialog stands afterwards ('T' templates, 'M' documents), what it lists, and the box.
    char endsIn;
    QStringList listed;
    // nullptr: the box is not looked at.
    const char* box;
};

void PrintTo(const TypeChangeRow& r, std::ostream* os)
{
    *os << r.name;
}

class TypeChange : public TemplateDialog, public testing::WithParamInterface<TypeChangeRow> {};

// The type change moves folders as the filter asks and never closes the dialog, whatever the file view
// holds; the view lists only files of the picked type.
TEST_P(TypeChange, MovesFoldersAndKeepsTheDialogOpen)
{
    const TypeChangeRow& r = GetParam();
    for (const char* name : {"regi.dot", "level.doc", "jegyzet.txt"})
        touch(docs() + QLatin1Char('/') + QString::fromLatin1(name));
    for (const char* name : {"adasveteli.sab", "minta.dot"})
        touch(templates() + QLatin1Char('/') + QString::fromLatin1(name));
    OpenDlg->FilterIndex = r.startFilter;
    if (*r.preset)
        OpenDlg->FileName = docs() + QLatin1Char('/') + QString::fromLatin1(r.preset);
    ShownRun run([&](TemplateDialogWindow& w) {
        if (r.clicked != nullptr)
            clickFile(w, QString::fromLatin1(r.clicked));
        if (r.typed != nullptr)
            typeName(w, r.typed);
        pickType(w, r.picked - 1);
        QTest::qWait(100);
        EXPECT_TRUE(w.isVisible()) << "the type change closed the dialog";
        EXPECT_EQ(w.result(), 0);
        EXPECT_EQ(w.SelectedFilterIndex(), r.picked);
        EXPECT_EQ(w.Folder(), r.endsIn == 'T' ? templates() : docs());
        // The view reads the new folder in the background.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed(w) == r.listed; })) << listed(w).join(',').toStdString();
        if (r.box != nullptr) {
            EXPECT_EQ(w.ControlText(TemplateDialogWindow::edt1), QString::fromLatin1(r.box));
        }
    });
    EXPECT_FALSE(OpenDlg->Execute());
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, TypeChange,
    testing::Values(
        TypeChangeRow{"NothingSelected", 1, "", nullptr, nullptr, 2, 'M', {"regi.dot"}, ""},
        TypeChangeRow{"AfterASaveTheSavedFileSelected", 2, "regi.dot", nullptr, nullptr, 1, 'T', {"adasveteli.sab"}, ""},
        TypeChangeRow{"AFileClickedIntoTheTemplates", 2, "regi.dot", "regi.dot", nullptr, 1, 'T', {"adasveteli.sab"}, ""},
        TypeChangeRow{"AFileClickedOutOfTheTemplates", 1, "", "adasveteli.sab", nullptr, 3, 'M', {"level.doc"}, ""},
        TypeChangeRow{"ANewNameTyped", 1, "", nullptr, "uj.sab", 2, 'M', {"regi.dot"}, ""},
        TypeChangeRow{"AnExistingNameTyped", 2, "regi.dot", nullptr, "regi.dot", 1, 'T', {"adasveteli.sab"}, ""},
        TypeChangeRow{"AFileClickedBetweenTheDocumentTypes", 2, "regi.dot", "regi.dot", nullptr, 3, 'M', {"level.doc"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
