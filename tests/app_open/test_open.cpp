// The Open command: the first open against later ones, failures and the open after one, the question
// about unsaved changes, the parked clipboard, the progress window and the document-complete handler.
#include "../app_mainwindow/mainwindowfixture.h"

#include "commandline.h"
#include "paletteopendialog.h"
#include "tform2.h"

#include "browser/webbrowser.h"
#include "registry/registryaccess.h"
#include "vcl/filedialogscript.h"
#include "vcl/progresscyl.h"
#include "vcl/rxclock.h"
#include "win/folders.h"
#include "word/documenteditor.h"
#include "word/documentmodel.h"
#include "word/documentview.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

namespace {

using automation::Arguments;
using automation::Variant;

// The tests append the failed path to this text, so an expected box reads this line, a carriage
// return, then the path.
const QString OpenFailed = QStringLiteral("A megnyitás sikertelen !\r");
// The Yes/No question asked before an open replaces a changed document; its lines are separated by
// carriage returns.
const QString UnsavedQuestion = QStringLiteral(
    "Változtatásokat végzett a jelenlegi fájlon.\rÚj fájl megnyitásakor a változtatások elvesznek.\r\r"
    "Akarja előbb menteni a jelenlegi fájlt ?");

// Records every position the bar is painted with, each once in a row.
class PositionRecorder : public QObject {
public:
    // Parenting to the bar deletes the recorder along with the bar; the filter sees every event
    // sent to the bar, paints included.
    explicit PositionRecorder(vcl::TProgressCyl* bar) : QObject(bar), m_bar(bar) { bar->installEventFilter(this); }
    QList<int> positions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only a change from the last recorded value is kept: paints at 0, 0, 1, 1, 2 record 0, 1,
        // 2.
        if (event->type() == QEvent::Paint && (positions.isEmpty() || positions.last() != m_bar->Position()))
            positions << m_bar->Position();
        // Returning false lets the bar paint as usual, so recording changes nothing on screen.
        return false;
    }

private:
    vcl::TProgressCyl* m_bar;
};

class Opening : public MainWindow {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the copies below go into this fixture's own temporary
        // folder.
        MainWindow::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The stub and all four variants are copied, so a test can remove or replace one without
        // touching the samples.
        for (const char* name : {"adasveteli.sab", "adasveteli-egyesel-egyesvev.dot", "adasveteli-egyesel-tobbesvev.dot",
                                 "adasveteli-tobbesel-egyesvev.dot", "adasveteli-tobbesel-tobbesvev.dot"}) {
            const QString file = QString::fromLatin1(name);
            ASSERT_TRUE(QFile::copy(QStringLiteral(LEXARO_SAMPLES "/") + file, dir.filePath(file)));
        }
        // Each test starts from an empty clipboard; the clipboard tests set their own text before
        // the open.
        QApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        // The base tear-down runs first; the progress window that window() created is then
        // deleted, and the global is reset so no later test sees a dangling pointer.
        MainWindow::TearDown();
        delete Form2;
        Form2 = nullptr;
    }
    // The main window with its progress window, as start-up creates them.
    TForm1& window()
    {
        // The progress window is created after the main window, and the open code reaches it
        // through the Form2 global.
        TForm1& f = create();
        Form2 = new TForm2;
        return f;
    }
    // Opens `path` without the dialog, as the callers that set the file do.
    static void openDirect(TForm1& f, const QString& path)
    {
        // Setting the file name first and passing ce1 as the sender takes the path that opens the
        // given file without showing the dialog.
        OpenDlg->FileName = path;
        f.button1Click(f.ce1);
    }
    QString stub() const { return dir.filePath(QStringLiteral("adasveteli.sab")); }
    QString variant(const char* sellers, const char* buyers) const
    {
        // For example, variant("tobbesel", "egyesvev") gives the temporary folder's
        // adasveteli-tobbesel-egyesvev.dot.
        return dir.filePath(QStringLiteral("adasveteli-%1-%2.dot").arg(QLatin1String(sellers), QLatin1String(buyers)));
    }
    static QList<browser::TWebBrowser*> browsers(const TForm1& f)
    {
        // The search is recursive, so it finds a browser at any depth under the panel.
        return f.Panel1->findChildren<browser::TWebBrowser*>();
    }
    static Variant activeWindow() { return WordDocument.get(QStringLiteral("ActiveWindow")); }
    static QString fullName() { return WordDocument.get(QStringLiteral("FullName")).toString(); }

    // The word processor hosting the documents lists itself in the window table: a table of the test's own.
    win::ScopedRuntimeFolder runtime;
    vcl::FileDialogScript dialogs;
    QTemporaryDir dir;
};

// The commands that the first open enables.
QList<QObject*> documentCommands(const TForm1& f)
{
    // Each of these is checked to be enabled after a first open.
    return {f.spb1,        f.Edit1,       f.Word1,       f.Save,        f.Print,       f.SpeedItem7,
            f.Ments1,      f.SpeedItem1,  f.Nyomtats1,   f.SpeedItem2,  f.SpeedItem3,  f.SpeedItem4,
            f.SpeedItem8,  f.SpeedItem9,  f.SpeedItem10, f.SpeedItem11, f.SpeedItem12, f.SpeedItem13};
}

bool enabled(QObject* o)
{
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isEnabled();
    // Anything that is not an action is taken to be a widget.
    return qobject_cast<QWidget*>(o)->isEnabled();
}

TEST_F(Opening, FirstOpenOfAStubShowsItsVariantInPlace)
{
    TForm1& f = window();
    f.show();
    // The scripted dialog answers the next Open request with the stub.
    dialogs.choose(stub());
    f.Open->trigger();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].kind, vcl::FileDialogKind::Open);
    EXPECT_TRUE(dialogs.problems().isEmpty()) << dialogs.problems().join('\n').toStdString();

    // The stub with its default counts leads to the one-seller, one-buyer variant: DocumentPath
    // names the variant while the caption names the stub.
    EXPECT_EQ(DocumentPath, variant("egyesel", "egyesvev"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tervora 1.4 - adasveteli.sab"));
    ASSERT_TRUE(WordDocument.isDispatch());
    EXPECT_EQ(fullName(), DocumentPath);
    // Word's application object and the document's Application refer to the same dispatch.
    EXPECT_EQ(WordApplication.toDispatch(), WordDocument.get(QStringLiteral("Application")).toDispatch());
    EXPECT_TRUE(FirstOpen);

    const QList<browser::TWebBrowser*> shown = browsers(f);
    ASSERT_EQ(shown.size(), 1);
    // Activating the layout runs any pending layout pass, so the browser's geometry is current
    // before it is compared with the panel's contents.
    f.Panel1->layout()->activate();
    EXPECT_EQ(shown[0]->geometry(), f.Panel1->contentsRect());
    ASSERT_NE(shown[0]->View(), nullptr);
    EXPECT_TRUE(shown[0]->View()->isVisible());

    // The first open removes the clock, both the member and the widget in the panel.
    EXPECT_EQ(f.RxClock1, nullptr);
    EXPECT_TRUE(f.Panel1->findChildren<vcl::TRxClock*>().isEmpty());
    for (QObject* command : documentCommands(f)) {
        SCOPED_TRACE(command->objectName().toStdString());
        EXPECT_TRUE(enabled(command));
    }
    // Word's options as found are kept; the open hides the rulers and shows the scroll bars.
    EXPECT_TRUE(SavedRulers);
    EXPECT_TRUE(SavedScrollBars);
    EXPECT_FALSE(activeWindow().get(QStringLiteral("DisplayRulers")).toBool());
    EXPECT_TRUE(WordApplication.get(QStringLiteral("DisplayScrollBars")).toBool());
    EXPECT_EQ(activeWindow().get(QStringLiteral("View")).get(QStringLiteral("Zoom")).get(QStringLiteral("Percentage")).toInt(),
              70);
    EXPECT_FALSE(f.SpeedItem4->Down());
    EXPECT_FALSE(f.Mindentmutat1->isChecked());
    EXPECT_TRUE(WordDocument.get(QStringLiteral("Saved")).toBool());
    EXPECT_EQ(WordDocument.get(QStringLiteral("Subdocuments")).get(QStringLiteral("Expanded")).toBool(), true);

    // Closing releases Word and the browser; the document was not changed, so nothing is asked.
    f.close();
    // Closing releases both automation objects and the browser; no box is shown because Saved is
    // still true.
    EXPECT_TRUE(WordDocument.isEmpty());
    EXPECT_TRUE(WordApplication.isEmpty());
    EXPECT_TRUE(browsers(f).isEmpty());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Opening, LaterOpenAsksNothingForAnUnchangedDocumentAndRepeatsNoFirstOpenStep)
{
    TForm1& f = window();
    openDirect(f, variant("egyesel", "egyesvev"));
    // A handle to the first document is kept so the test can show later that it stopped answering.
    const Variant first = WordDocument;
    // Marks that a later open would overwrite if it repeated the first open's steps.
    f.Save->setEnabled(false);
    SavedRulers = false;
    SavedScrollBars = false;

    openDirect(f, variant("tobbesel", "tobbesvev"));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(FirstOpen);
    EXPECT_FALSE(f.Save->isEnabled());
    EXPECT_FALSE(SavedRulers);
    EXPECT_FALSE(SavedScrollBars);
    EXPECT_EQ(fullName(), variant("tobbesel", "tobbesvev"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tervora 1.4 - adasveteli-tobbesel-tobbesvev.dot"));
    EXPECT_EQ(browsers(f).size(), 1);
    // Reading through the old handle throws, because the document went away when its browser was
    // replaced.
    EXPECT_THROW(first.get(QStringLiteral("Saved")), automation::AutomationError) << "the old document went with its browser";
    EXPECT_FALSE(activeWindow().get(QStringLiteral("DisplayRulers")).toBool());
}

TEST_F(Opening, OpenFailsWithoutAWordDocument)
{
    // What stands under the variant's name instead of the template.
    enum class Stands { Template, Nothing, Fifo, Folder };
    struct Row {
        const char* what;
        // Empty means the row leaves the registry untouched.
        std::optional<win::DWORD> browserFlags;
        int sellers;
        Stands stands;
        QString path;
        bool opens;
    };
    // Rows with two sellers make the stub point to the two-seller, one-buyer variant, which the
    // row then removes or replaces.
    const Row rows[] = {
        {"BrowserFlags 8 on the template class", 8u, 1, Stands::Template, variant("egyesel", "egyesvev"), false},
        {"BrowserFlags 0", 0u, 1, Stands::Template, variant("egyesel", "egyesvev"), true},
        {"variant missing", std::nullopt, 2, Stands::Nothing, variant("tobbesel", "egyesvev"), false},
        // Refused at once, without waiting for a process to write into it.
        {"variant a FIFO", std::nullopt, 2, Stands::Fifo, variant("tobbesel", "egyesvev"), false},
        {"variant a folder", std::nullopt, 2, Stands::Folder, variant("tobbesel", "egyesvev"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row gets a registry of its own, so the value written for one row is gone by the
        // next.
        registry::ScopedRegistryFile own;
        if (r.browserFlags)
            registry::access::setValue(QStringLiteral("HKEY_CLASSES_ROOT\\Word.Template.8"), QStringLiteral("BrowserFlags"),
                                       registry::RegValue::dword(*r.browserFlags));
        // Every row except Template removes the copied variant; the Fifo and Folder rows then put
        // a FIFO or a folder under its name.
        if (r.stands != Stands::Template) {
            ASSERT_TRUE(QFile::remove(r.path));
        }
        if (r.stands == Stands::Fifo) {
            // mkfifo returns 0 on success; mode 0600 gives the owner read and write access.
            ASSERT_EQ(::mkfifo(QFile::encodeName(r.path).constData(), 0600), 0);
        }
        if (r.stands == Stands::Folder) {
            ASSERT_TRUE(QDir().mkdir(r.path));
        }
        // The row's own script collects the boxes; an OK answer is queued only for rows that
        // expect the failure box.
        win::MessageBoxScript own_boxes;
        if (!r.opens)
            own_boxes.answer(win::IDOK);
        TForm1& f = window();
        // Two sellers and one buyer lead the stub to adasveteli-tobbesel-egyesvev.dot, the path
        // the row changed; one seller leads to the one-seller, one-buyer template.
        OpenDlg->SellerCount = r.sellers;
        OpenDlg->BuyerCount = 1;
        openDirect(f, stub());
        EXPECT_TRUE(own_boxes.problems().isEmpty()) << own_boxes.problems().join('\n').toStdString();
        // DocumentPath names the chosen variant whether or not the open succeeded.
        EXPECT_EQ(DocumentPath, r.path);
        EXPECT_EQ(WordDocument.isDispatch(), r.opens);
        if (!r.opens) {
            ASSERT_EQ(own_boxes.boxes().size(), 1u);
            EXPECT_EQ(own_boxes.boxes()[0].text, OpenFailed + r.path);
            EXPECT_EQ(own_boxes.boxes()[0].caption, QStringLiteral("Hiba"));
            EXPECT_EQ(own_boxes.boxes()[0].flags, 0x10u);
            // The failure box has no owner window, unlike the unsaved-changes question.
            EXPECT_EQ(own_boxes.boxes()[0].owner, nullptr);
            EXPECT_TRUE(WordApplication.isEmpty());
            EXPECT_TRUE(Form2->isHidden());
            // Nothing counts as opened: caption, clock and commands as at start; the browser stays.
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Tervora 1.4"));
            EXPECT_NE(f.RxClock1, nullptr);
            EXPECT_FALSE(f.Save->isEnabled());
            ASSERT_EQ(browsers(f).size(), 1);
            EXPECT_EQ(browsers(f)[0]->View(), nullptr);
        }
        // Every row builds a fresh main window, so the window, the progress window and both
        // automation globals are released before the next row.
        form.reset();
        delete Form2;
        Form2 = nullptr;
        WordDocument.clear();
        WordApplication.clear();
        // The FIFO or folder is removed and the sample copied back, so the next row finds the
        // template where it expects it.
        if (r.stands == Stands::Folder) {
            ASSERT_TRUE(QDir().rmdir(r.path));
        } else if (r.stands == Stands::Fifo) {
            ASSERT_TRUE(QFile::remove(r.path));
        }
        if (r.stands != Stands::Template) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(LEXARO_SAMPLES "/adasveteli-tobbesel-egyesvev.dot"), r.path));
        }
    }
}

TEST_F(Opening, OpenAfterAFailedOneIsAFirstOpenAgainButLeavesTheClockAlone)
{
    TForm1& f = window();
    openDirect(f, variant("egyesel", "egyesvev"));
    const QString missing = dir.filePath(QStringLiteral("nincs.dot"));
    // The OK answer is queued for the failure box of the second open.
    boxes.answer(win::IDOK);
    openDirect(f, missing);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, OpenFailed + missing);
    // After the failure Word is released, but the caption and the Save command still show the
    // earlier document.
    EXPECT_TRUE(WordDocument.isEmpty());
    EXPECT_TRUE(WordApplication.isEmpty());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tervora 1.4 - adasveteli-egyesel-egyesvev.dot"));
    EXPECT_TRUE(f.Save->isEnabled());

    // Reset so that reading the options again on the next open can be seen.
    SavedRulers = false;
    openDirect(f, variant("egyesel", "tobbesvev"));
    // Still a single box: after a failed open there is no document left to ask about.
    EXPECT_EQ(boxes.boxes().size(), 1u) << "no question after a failed open";
    EXPECT_TRUE(FirstOpen);
    EXPECT_TRUE(SavedRulers) << "the options are read again";
    EXPECT_EQ(f.RxClock1, nullptr);
    EXPECT_TRUE(f.Save->isEnabled());
    EXPECT_EQ(fullName(), variant("egyesel", "tobbesvev"));
    EXPECT_EQ(browsers(f).size(), 1);
}

TEST_F(Opening, UnsavedChangesQuestion)
{
    // Dialog means the Open command's path, which would show the file dialog; NoDialog opens the
    // caller's file directly.
    enum class Then { Dialog, DialogCancelled, NoDialog };
    struct Row { const char* what; int answer; Then then; bool opensNew; };
    const Row rows[] = {
        {"Yes saves instead of opening", win::IDYES, Then::Dialog, false},
        {"No, then the dialog cancelled", win::IDNO, Then::DialogCancelled, false},
        {"No, then the caller's file", win::IDNO, Then::NoDialog, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        vcl::FileDialogScript own_dialogs;
        win::MessageBoxScript own_boxes;
        TForm1& f = window();
        openDirect(f, variant("egyesel", "egyesvev"));
        // Marking the document unsaved is what makes the next open ask the question.
        WordDocument.put(QStringLiteral("saved"), false);
        const Variant old = WordDocument;
        // value(0) gives nullptr when the panel holds no browser.
        browser::TWebBrowser* oldBrowser = browsers(f).value(0);

        own_boxes.answer(r.answer);
        // The queued cancel answers the Open dialog that appears after No.
        if (r.then == Then::DialogCancelled)
            own_dialogs.cancel();
        if (r.then == Then::NoDialog)
            openDirect(f, variant("tobbesel", "egyesvev"));
        else
            f.button1Click(f.Open);

        ASSERT_EQ(own_boxes.boxes().size(), 1u);
        EXPECT_EQ(own_boxes.boxes()[0].text, UnsavedQuestion);
        EXPECT_EQ(own_boxes.boxes()[0].caption, QStringLiteral("Lexaro"));
        EXPECT_EQ(own_boxes.boxes()[0].flags, 0x24u);
        EXPECT_EQ(own_boxes.boxes()[0].owner, &f);
        const bool openDialogAsked = std::any_of(own_dialogs.requests().begin(), own_dialogs.requests().end(),
                                                 [](const vcl::FileDialogRequest& q) { return q.kind == vcl::FileDialogKind::Open; });
        // Only No on the dialog path reaches the Open dialog; Yes goes to saving instead of
        // opening.
        EXPECT_EQ(openDialogAsked, r.then == Then::DialogCancelled);
        if (r.opensNew) {
            EXPECT_EQ(fullName(), variant("tobbesel", "egyesvev"));
            EXPECT_TRUE(WordDocument.get(QStringLiteral("saved")).toBool());
        } else {
            // Where nothing new opened, the same document and browser remain and DocumentPath is
            // unchanged.
            EXPECT_EQ(WordDocument.toDispatch(), old.toDispatch());
            EXPECT_EQ(browsers(f).value(0), oldBrowser);
            EXPECT_EQ(DocumentPath, variant("egyesel", "egyesvev"));
        }
        if (r.then == Then::DialogCancelled) {
            EXPECT_FALSE(WordDocument.get(QStringLiteral("saved")).toBool()) << "still unsaved";
        }
        form.reset();
        delete Form2;
        Form2 = nullptr;
        WordDocument.clear();
        WordApplication.clear();
    }
}

TEST_F(Opening, AnErrorInAnUnguardedStepEndsTheOpenInTheStandardErrorBox)
{
    TForm1& f = window();
    // A text that is not a whole number makes a later step of the open fail with the conversion
    // error.
    f.Edit1->setText(QStringLiteral("sok"));
    boxes.answer(win::IDOK);
    dialogs.choose(variant("egyesel", "egyesvev"));
    f.Open->trigger();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("'sok' nem érvényes egész szám."));
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Lexaro"));
    EXPECT_EQ(boxes.boxes()[0].flags, 0x10u);
    // What was done stays done: the document is open, its fields were never listed.
    EXPECT_TRUE(WordDocument.isDispatch());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tervora 1.4 - adasveteli-egyesel-egyesvev.dot"));
    // The grid's first field cell stays empty because the step that lists the fields never ran.
    EXPECT_EQ(f.Mgrid1->Cells(1, 1), QString());
    // The progress bar stops at the position of the step before the one that failed.
    EXPECT_EQ(Form2->pcyl2->Position(), 3);
    EXPECT_TRUE(Form2->isVisible());
    // qWaitFor's default timeout applies; the handler runs after the error box has been answered.
    EXPECT_TRUE(QTest::qWaitFor([] { return Form2->isHidden(); })); // the document-complete event still closes it
}

// The listing puts the caret on the first character, which in an empty document is the final paragraph
// mark: the open runs to its end, with no box, nothing to undo and the document saved.
TEST_F(Opening, DocumentWithAnEmptyBodyOpensWhole)
{
    const QString path = dir.filePath(QStringLiteral("ures-torzs.dot"));
    // The empty-body document comes from the test data rather than the samples.
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEXARO_TEST_DATA "/docx/ures-torzs.dot"), path));
    const QString note = QStringLiteral("Ügyfél: Kovács Éva");
    QApplication::clipboard()->setText(note);
    TForm1& f = window();
    f.show();
    dialogs.choose(path);
    f.Open->trigger();
    // The box text is streamed only when the expectation fails, so the first element exists
    // whenever it is read.
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text.toStdString();
    ASSERT_EQ(fullName(), path);
    // Position 6 means every step of the progress ran.
    EXPECT_EQ(Form2->pcyl2->Position(), 6);
    EXPECT_TRUE(WordDocument.get(QStringLiteral("Saved")).toBool());
    // Undo reports false because the open left nothing to undo.
    EXPECT_FALSE(WordDocument.call(QStringLiteral("Undo")).toBool()) << "the undo list was cleared";
    // The text placed on the clipboard before the open is back after it.
    EXPECT_EQ(QApplication::clipboard()->text(), note);
    EXPECT_TRUE(f.RichEdit1->toPlainText().isEmpty());
    EXPECT_EQ(f.Mgrid1->Cells(1, 1), QString());

    // The user types into the document and takes it back.
    auto* view = qobject_cast<word::DocumentView*>(browsers(f).value(0)->View());
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view->editor(), Qt::Key_X);
    // One key stroke turns the empty body into a single character and clears Saved.
    EXPECT_EQ(view->model().text(), QStringLiteral("x"));
    EXPECT_FALSE(WordDocument.get(QStringLiteral("Saved")).toBool());
    // Ctrl+Z takes the stroke back, and the undo list then holds nothing more.
    QTest::keyClick(view->editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->model().text(), QString());
    EXPECT_FALSE(WordDocument.call(QStringLiteral("Undo")).toBool());
}

TEST_F(Opening, ClipboardTextComesBackAfterTheOpen)
{
    TForm1& f = window();
    const QString note = QStringLiteral("Ügyfél: Kovács Éva, 1996");
    QApplication::clipboard()->setText(note);
    openDirect(f, variant("egyesel", "egyesvev"));
    // The open parks the clipboard and restores it, and none of the text reaches the rich edit.
    EXPECT_EQ(QApplication::clipboard()->text(), note);
    EXPECT_TRUE(f.RichEdit1->toPlainText().isEmpty());
}

TEST_F(Opening, ProgressRunsToKeszAndTheDocumentCompleteHandlerTidiesTheView)
{
    TForm1& f = window();
    f.show();
    // The recorder must be installed before the open to see the bar's first paint at 0.
    PositionRecorder recorder(Form2->pcyl2);
    openDirect(f, variant("egyesel", "egyesvev"));
    // The open itself does not hide the progress window; the document-complete handler hides it
    // later.
    EXPECT_TRUE(Form2->isVisible()) << "the open itself leaves the progress window to the handler";
    EXPECT_TRUE(QTest::qWaitFor([] { return Form2->isHidden(); }));
    EXPECT_EQ(recorder.positions, QList<int>({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Form2->pcyl2->Position(), 6) << "7 is taken as the maximum";
    EXPECT_EQ(Form2->pcyl2->DisplayText(), QStringLiteral("Kész"));

    browser::TWebBrowser* shown = browsers(f).value(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(qobject_cast<word::DocumentView*>(shown->View())->isToolbarVisible());
    // The Reviewing command bar is looked up by its name.
    const Arguments reviewing{Variant(QStringLiteral("Reviewing"))};
    EXPECT_FALSE(WordDocument.get(QStringLiteral("CommandBars"), reviewing).get(QStringLiteral("Visible")).toBool());
    // After the handler, focus is on Edit4.
    EXPECT_EQ(f.focusWidget(), f.Edit4);

    // A second event finds the tool bar latched and leaves it hidden.
    Variant url(DocumentPath);
    // The handler is called again by hand with the document's path as the URL, as a second
    // document-complete event would arrive.
    f.WebBrowserDocumentComplete(shown, Variant(), url);
    EXPECT_FALSE(qobject_cast<word::DocumentView*>(shown->View())->isToolbarVisible());
    EXPECT_TRUE(Form2->isHidden());
}

TEST_F(Opening, CommandLineDocumentShowsInPlace)
{
    const QString path = variant("egyesel", "egyesvev");
    // The path is given as a command-line argument, so creating the window opens it without any
    // file dialog.
    ScopedCommandLine args({path});
    TForm1& f = window();
    f.show();
    ASSERT_TRUE(WordDocument.isDispatch());
    EXPECT_EQ(fullName(), path);
    EXPECT_TRUE(dialogs.requests().empty());
    ASSERT_EQ(browsers(f).size(), 1);
    ASSERT_NE(browsers(f)[0]->View(), nullptr);
    EXPECT_TRUE(browsers(f)[0]->View()->isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tervora 1.4 - adasveteli-egyesel-egyesvev.dot"));
}

} // namespace
