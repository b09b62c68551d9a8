// The word processor's automation objects: formats of mixed selections, clipboard with bookmarks,
// errors, the saved flag, view options and the application's window-table entry.
#include "wordtestsupport.h"

#include "automation/oleobject.h"
#include "win/windowtable.h"
#include "word/dialogs.h"

#include <QClipboard>
#include <QMimeData>
#include <QTextEdit>
#include <QTest>

using automation::Arguments;
using automation::Variant;

namespace {

// Both the document's active window and that window's selection are fetched again on every call,
// so each helper call goes through the automation layer afresh.
Variant selectionOf(const Variant& doc)
{
    return doc.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection"));
}

} // namespace

TEST(WordAutomation, MixedFormatsReportWordsUndefinedValueAndItsComplementApplies)
{
    HostedDocument h = hostDocument(QStringLiteral("félkövér normál"));
    // Only part of the text is made bold, so a selection over the whole text holds both bold and
    // non-bold characters.
    h.model->setBold(0, 8, true);
    // Only the first three characters get size 20, so the size is mixed as well as the bold state.
    h.model->setFontSize(0, 3, 20.0f);
    h.document.call(QStringLiteral("Select"));
    // Property names are given in varying case here and below ("font", "Size", "size"), and the
    // test expects them to resolve the same way.
    const Variant font = selectionOf(h.document).get(QStringLiteral("font"));
    const Variant bold = font.get(QStringLiteral("bold"));
    // For the mixed selection the test expects 9999999 from the bold property and 9999999.0f from
    // Size, not a true or false value.
    EXPECT_EQ(bold, Variant(9999999));
    EXPECT_EQ(font.get(QStringLiteral("Size")), Variant(9999999.0f));
    // Applying Not to the mixed value and writing it back is expected to make the whole selection
    // bold, which reads back as WordTrue.
    font.put(QStringLiteral("bold"), automation::Not(bold));
    EXPECT_EQ(font.get(QStringLiteral("bold")), Variant(automation::WordTrue));
    // A second Not turns WordTrue into WordFalse, so toggling works once the selection is uniform.
    font.put(QStringLiteral("bold"), automation::Not(font.get(QStringLiteral("bold"))));
    EXPECT_EQ(font.get(QStringLiteral("bold")), Variant(automation::WordFalse));
    font.put(QStringLiteral("italic"), Variant(true));
    // A fractional size of 11.5 is expected to be stored and read back unchanged, not rounded.
    font.put(QStringLiteral("Size"), Variant(11.5f));
    EXPECT_EQ(font.get(QStringLiteral("italic")), Variant(automation::WordTrue));
    EXPECT_EQ(font.get(QStringLiteral("size")), Variant(11.5f));
}

TEST(WordAutomation, CutBlockCarriesItsBookmarksAndOtherProgramsGetText)
{
    // In this fixture each {Name|text} puts a bookmark around its text: Blokk holds b1, the nested
    // Mezo_x and b2; Hely_1 holds h. The \r is a paragraph break.
    HostedDocument h = hostDocument(QStringLiteral("A{Blokk|b1 {Mezo_x|érték}\rb2}C{Hely_1|h}"));
    const Variant sel = selectionOf(h.document);
    h.document.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant("Blokk")}).call(QStringLiteral("Select"));
    sel.call(QStringLiteral("Cut"));
    // Cutting Blokk removes its text and the nested Mezo_x with it, leaving "ACh", and both names
    // leave the bookmark list.
    EXPECT_EQ(h.model->text(), QStringLiteral("ACh"));
    EXPECT_EQ(bookmarkNames(*h.model), QStringList{"Hely_1"});
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(clip, nullptr);
    // Plain text for other programs has the \r paragraph break turned into \n; the HTML checked
    // next is the form that carries the bookmarks back on paste.
    EXPECT_EQ(clip->text(), QStringLiteral("b1 érték\nb2"));
    EXPECT_TRUE(clip->hasHtml());

    // Selecting Hely_1 selects "h", so the paste replaces it, and Hely_1 is expected to disappear
    // from the bookmark list.
    h.document.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant("Hely_1")}).call(QStringLiteral("Select"));
    sel.call(QStringLiteral("Paste"));
    EXPECT_EQ(h.model->text(), QStringLiteral("ACb1 érték\rb2"));
    EXPECT_EQ(bookmarkNames(*h.model), (QStringList{"Blokk", "Mezo_x"}));
    // The nested bookmark is expected to come back around exactly its own text, not around the
    // whole pasted block.
    EXPECT_EQ(h.model->text(h.model->bookmark("Mezo_x")->start, h.model->bookmark("Mezo_x")->end), QStringLiteral("érték"));

    // A second paste of the same copy: the names the document holds stay where they are.
    sel.call(QStringLiteral("Paste"));
    EXPECT_EQ(h.model->text(), QStringLiteral("ACb1 érték\rb2b1 érték\rb2"));
    // "AC" is two characters long, so Blokk still starts at 2: the second paste does not move or
    // duplicate names the document already holds.
    EXPECT_EQ(h.model->bookmark("Blokk")->start, 2);
}

TEST(WordAutomation, FailingCallsGiveHungarianMessages)
{
    HostedDocument h = hostDocument(QStringLiteral("{Ar_1|a}"));
    const Variant doc = h.document;
    const Variant window = doc.get(QStringLiteral("ActiveWindow"));
    // Each case pairs a failing call with the exact message expected from errorOf, covering an
    // unknown name, an index past the end, an invalid bookmark name, a zoom above 500, an
    // unavailable dialog number, an empty range and an unknown command bar.
    const std::vector<std::pair<std::function<void()>, QString>> cases{
        {[&] { doc.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant("Ar_3")}); },
         QStringLiteral("A kért elem nem található a gyűjteményben: Ar_3")},
        {[&] { doc.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant(2)}); },
         QStringLiteral("A kért elem nem található a gyűjteményben: 2")},
        {[&] { doc.get(QStringLiteral("Bookmarks")).call(QStringLiteral("Add"), {Variant("Hasz.élvező_1")}); },
         QStringLiteral("Érvénytelen könyvjelzőnév: \"Hasz.élvező_1\"")},
        {[&] { window.get(QStringLiteral("View")).get(QStringLiteral("Zoom")).put(QStringLiteral("Percentage"), Variant(501)); },
         QStringLiteral("A nagyítás értéke 10 és 500 százalék között lehet: 501")},
        {[&] { doc.get(QStringLiteral("Application")).get(QStringLiteral("dialogs")).get(QStringLiteral("item"), {Variant(1)}).call(QStringLiteral("show")); },
         QStringLiteral("A(z) 1 számú párbeszédpanel nem érhető el")},
        {[&] {
             // A collapsed selection at position 0 gives the empty range that AddFromRange is
             // expected to reject.
             h.model->setSelection(0, 0);
             doc.get(QStringLiteral("Subdocuments")).call(QStringLiteral("AddFromRange"), Arguments().named(QStringLiteral("Range"), selectionOf(doc).get(QStringLiteral("Range"))));
         },
         QStringLiteral("Üres tartományból nem hozható létre aldokumentum")},
        {[&] { doc.get(QStringLiteral("CommandBars"), {Variant("Nincs")}); },
         QStringLiteral("A kért elem nem található a gyűjteményben: Nincs")},
    };
    for (const auto& [call, message] : cases)
        EXPECT_EQ(errorOf(call), message);

    // Selecting the whole document gives a non-empty range, so the first AddFromRange below
    // succeeds.
    doc.call(QStringLiteral("Select"));
    const Variant subdocs = doc.get(QStringLiteral("Subdocuments"));
    subdocs.call(QStringLiteral("AddFromRange"), Arguments().named(QStringLiteral("Range"), selectionOf(doc).get(QStringLiteral("Range"))));
    // The same range used a second time is expected to fail, because it already belongs to a
    // subdocument.
    EXPECT_EQ(errorOf([&] { subdocs.call(QStringLiteral("AddFromRange"), Arguments().named(QStringLiteral("Range"), selectionOf(doc).get(QStringLiteral("Range")))); }),
              QStringLiteral("A tartomány már aldokumentumhoz tartozik, nem hozható létre belőle új aldokumentum"));
}

TEST(WordAutomation, ClosedDocumentAndQuitApplicationRefuseCalls)
{
    HostedDocument h = hostDocument(QStringLiteral("abc"));
    // The selection and the application are fetched before closing, to check that objects obtained
    // earlier also refuse calls afterwards.
    const Variant selection = selectionOf(h.document);
    const Variant app = h.document.get(QStringLiteral("Application"));
    h.document.call(QStringLiteral("close"));
    EXPECT_EQ(errorOf([&] { h.document.get(QStringLiteral("saved")); }), QStringLiteral("A dokumentum be van zárva"));
    EXPECT_EQ(errorOf([&] { selection.put(QStringLiteral("Text"), Variant("x")); }), QStringLiteral("A dokumentum be van zárva"));
    // The application stays usable after the close, but asking for an active document is expected
    // to report that none is open.
    EXPECT_EQ(errorOf([&] { app.get(QStringLiteral("ActiveDocument")); }), QStringLiteral("Nincs megnyitott dokumentum"));
    app.call(QStringLiteral("quit"));
    // After quit, both property reads and method calls on the application are expected to fail
    // with the same message.
    EXPECT_EQ(errorOf([&] { app.get(QStringLiteral("displayscrollbars")); }), QStringLiteral("A Word alkalmazás már kilépett"));
    EXPECT_EQ(errorOf([&] { app.get(QStringLiteral("documents")).call(QStringLiteral("open"), Arguments().named(QStringLiteral("Filename"), Variant("/x.doc"))); }),
              QStringLiteral("A Word alkalmazás már kilépett"));
}

TEST(WordAutomation, SavedTurnsFalseAfterACallAndAfterTyping)
{
    HostedDocument h = hostDocument(QStringLiteral("abc"));
    EXPECT_TRUE(h.document.get(QStringLiteral("saved")).toBool());
    // Changing the rulers and the zoom changes only window options, so the saved flag set on
    // hosting is expected to stay true.
    h.document.get(QStringLiteral("ActiveWindow")).put(QStringLiteral("DisplayRulers"), Variant(false));
    h.document.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("View")).get(QStringLiteral("Zoom")).put(QStringLiteral("Percentage"), Variant(70));
    EXPECT_TRUE(h.document.get(QStringLiteral("saved")).toBool()); // window options are no change
    selectionOf(h.document).put(QStringLiteral("Text"), Variant("x"));
    EXPECT_FALSE(h.document.get(QStringLiteral("saved")).toBool());

    // Setting saved back to true clears the flag, so the following check shows typing alone makes
    // it false again.
    h.document.put(QStringLiteral("saved"), Variant(true));
    QTextEdit edit;
    // The editor shares the model's QTextDocument, so a keystroke changes the document from
    // outside the automation layer.
    edit.setDocument(h.model->document());
    QTest::keyClicks(&edit, "q");
    EXPECT_FALSE(h.document.get(QStringLiteral("saved")).toBool());
}

TEST(WordAutomation, ApplicationStandsInTheWindowTableWhileItLives)
{
    win::HWND window = 0;
    {
        // The application is created hidden, which the visibility check below confirms before
        // Visible is set.
        auto app = word::Application::create(false);
        window = app->window();
        ASSERT_NE(window, 0u);
        EXPECT_FALSE(win::IsWindowVisible(window));
        Variant(std::static_pointer_cast<automation::Dispatch>(app)).put(QStringLiteral("Visible"), Variant(true));
        EXPECT_TRUE(win::IsWindowVisible(window));
    }
    // After the application object goes out of scope, a lookup of its window is expected to return
    // 0, meaning the window is no longer in the table.
    EXPECT_EQ(win::GetWindowThreadProcessId(window, nullptr), 0u);

    // Registering the classes lets CreateOleObject find the application and document classes by
    // name.
    word::registerAutomationClasses();
    const Variant app = automation::CreateOleObject(QStringLiteral("Word.Application"));
    const win::HWND second = std::static_pointer_cast<word::Application>(app.toDispatch())->window();
    app.call(QStringLiteral("Quit"));
    // Quit is expected to remove the window even while the app variant still holds the
    // application.
    EXPECT_EQ(win::GetWindowThreadProcessId(second, nullptr), 0u);
    // The lower-case class name is expected to resolve to a document object too.
    EXPECT_TRUE(automation::CreateOleObject(QStringLiteral("word.document.8")).isDispatch());
}

TEST(WordAutomation, OpenWithoutReadableFileFailsWithTheFilesMessage)
{
    // No hosted document is created here, so the Qt application is ensured directly before the
    // Word application is made.
    ensureQtApplication();
    auto app = word::Application::create(false);
    const Variant docs = Variant(std::static_pointer_cast<automation::Dispatch>(app)).get(QStringLiteral("documents"));
    const QString message = errorOf([&] { docs.call(QStringLiteral("open"), Arguments().named(QStringLiteral("Filename"), Variant("/nincs/ilyen.doc"))); });
    // Only the path is checked, since the rest of the message comes from the failed file read; on
    // failure the message itself is printed.
    EXPECT_TRUE(message.contains(QStringLiteral("/nincs/ilyen.doc"))) << message.toStdString();
}

namespace {

// Replaces every dialog with a recorder, so a test can see which dialog was asked for and for
// which document without opening a window.
class RecordingDialogs : public word::WordDialogs {
public:
    void showFind(word::DocumentModel& d, word::FindSettings&) override { record(QStringLiteral("find"), d); }
    void showReplace(word::DocumentModel& d, word::FindSettings&) override { record(QStringLiteral("replace"), d); }
    void showGoTo(word::DocumentModel& d) override { record(QStringLiteral("goto"), d); }
    void checkGrammar(word::DocumentModel& d) override { record(QStringLiteral("grammar"), d); }
    // Each entry is the dialog's short name, a colon and the document text at the time of the
    // call.
    QStringList calls;

private:
    void record(const QString& what, word::DocumentModel& d) { calls << what + QLatin1Char(':') + d.text(); }
};

} // namespace

TEST(WordAutomation, DialogsAndGrammarCheckGoThroughTheInstalledDialogs)
{
    HostedDocument h = hostDocument(QStringLiteral("szöveg"));
    auto dialogs = std::make_shared<RecordingDialogs>();
    word::WordDialogs::install(dialogs);
    const Variant app = h.document.get(QStringLiteral("Application"));
    // The expected list below shows numbers 112, 117 and 896 reaching find, replace and go-to, in
    // that order.
    for (const int number : {112, 117, 896})
        app.get(QStringLiteral("dialogs")).get(QStringLiteral("item"), {Variant(number)}).call(QStringLiteral("show"));
    h.document.call(QStringLiteral("CheckGrammar"));
    // Installing nullptr restores the default dialogs, so the next grammar check must not reach
    // the recorder.
    word::WordDialogs::install(nullptr);
    h.document.call(QStringLiteral("CheckGrammar")); // the default does nothing
    // Exactly four entries are expected; a fifth would mean the call after uninstalling still
    // reached the recorder.
    EXPECT_EQ(dialogs->calls, (QStringList{"find:szöveg", "replace:szöveg", "goto:szöveg", "grammar:szöveg"}));

    // The bar is named "Reviewing" here and "reviewing" below, so the name lookup is expected to
    // ignore case, and the hidden state is expected to persist between lookups.
    const Variant bar = h.document.get(QStringLiteral("commandbars"), {Variant("Reviewing")});
    bar.put(QStringLiteral("visible"), Variant(false));
    EXPECT_FALSE(h.document.get(QStringLiteral("CommandBars"), {Variant("reviewing")}).get(QStringLiteral("Visible")).toBool());
}
