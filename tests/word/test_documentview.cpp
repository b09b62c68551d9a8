// The in-place document view: typing, its clipboard with bookmarks, undo, the saved flag and the
// window options that the automation objects set.
#include "wordtestsupport.h"

#include "word/documenteditor.h"
#include "word/documentfile.h"
#include "word/documentprinter.h"
#include "word/documentview.h"
#include "word/ruler.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>

using automation::Variant;

namespace {

struct ViewFixture : testing::Test {
    void open(const QString& markup)
    {
        hosted = hostDocument(markup);
        view = std::make_unique<word::DocumentView>(hosted.model);
        view->resize(600, 400);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->editor()->setFocus();
    }
    void select(int start, int end)
    {
        QTextCursor c = view->editor()->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        view->editor()->setTextCursor(c);
    }
    void caret(int position) { select(position, position); }
    Variant window() const { return hosted.document.get(QStringLiteral("ActiveWindow")); }
    Variant selection() const { return window().get(QStringLiteral("Selection")); }

    // Types as the keyboard does, one key event per character (Hungarian letters included).
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, view->editor(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(view->editor(), k, modifiers); }

    // Opens the view's context menu at the caret and picks the item `name` with the keyboard.
    void chooseFromContextMenu(const QString& name)
    {
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* action = menu ? menu->findChild<QAction*>(name) : nullptr;
            if (action && action->isEnabled()) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                chosen = true;
            } else if (menu) {
                menu->close();
            }
        });
        QWidget* surface = view->editor()->viewport();
        const QPoint at = view->editor()->cursorRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, surface->mapToGlobal(at));
        QApplication::sendEvent(surface, &event);
        ASSERT_TRUE(chosen) << name.toStdString();
    }

    // Paragraphs of one line in large letters, "vé" the last: taller than the text engine's page of
    // 8,388,607 pixels at 200 % and within the 33,554,431 pixels it can place lines at, at 500 %.
    void openTallText()
    {
        open(QString(QStringLiteral("ab\r")).repeated(32000) + QStringLiteral("vé"));
        view->resize(1000, 900);
        hosted.model->setFontSize(0, hosted.model->document()->characterCount() - 1, 100);
    }
    void zoom(int percent)
    {
        window().get(QStringLiteral("View")).get(QStringLiteral("Zoom")).put(QStringLiteral("Percentage"), Variant(percent));
        QTest::qWait(0); // the view's turn
    }
    static constexpr double EngineLimit = 8'388'607;

    // The text of the view's context menu item `name`, the menu closed again without a choice.
    QString contextMenuText(const QString& name)
    {
        QString text = QStringLiteral("(no item)");
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (QAction* action = menu ? menu->findChild<QAction*>(name) : nullptr)
                text = action->text();
            if (menu)
                menu->close();
        });
        QWidget* surface = view->editor()->viewport();
        const QPoint at = view->editor()->cursorRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, surface->mapToGlobal(at));
        QApplication::sendEvent(surface, &event);
        return text;
    }

    void inputMethodCommit(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(view->editor(), &event);
    }
    // A text still being composed by the input method, shown at the caret but not yet in the document.
    void inputMethodCompose(const QString& text)
    {
        QInputMethodEvent event(text, {});
        QApplication::sendEvent(view->editor(), &event);
    }

    // Drops `data` onto the view at `position` as a drag with the mouse would, as a move.
    void dropAt(const QMimeData* data, int position)
    {
        QTextCursor c(hosted.model->document());
        c.setPosition(position);
        const QPoint at = view->editor()->cursorRect(c).center();
        QWidget* surface = view->editor()->viewport();
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &enter);
        QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QDropEvent drop(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction); // what a drag started in the view proposes
        QApplication::sendEvent(surface, &drop);
    }

    // The write-back of a field value as the main program does it: select the bookmark, put the
    // selection's text, mark the selection again.
    void commit(const QString& name, const QString& value)
    {
        const Variant bookmarks = hosted.document.get(QStringLiteral("Bookmarks"));
        ASSERT_TRUE(bookmarks.call(QStringLiteral("Exists"), {name}).toBool()) << name.toStdString();
        bookmarks.get(QStringLiteral("Item"), {name}).call(QStringLiteral("Select"));
        selection().put(QStringLiteral("Text"), Variant(value));
        bookmarks.call(QStringLiteral("add"), {name});
    }

    // "name=text" for each listed bookmark, in document order.
    QStringList coverage() const { return coverageOf(*hosted.model); }
    static QStringList coverageOf(const word::DocumentModel& model)
    {
        QStringList out;
        for (const word::BookmarkInfo& b : model.bookmarks())
            out << b.name + QLatin1Char('=') + model.text(b.start, b.end);
        return out;
    }
    // The coverage of the document as the file saved by Word's SaveAs reads back.
    QStringList savedCoverage() const
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mentett.doc"));
        hosted.document.call(QStringLiteral("SaveAs"), {Variant(path)});
        word::DocumentModel saved;
        word::loadDocumentFile(path, saved);
        return coverageOf(saved);
    }

    HostedDocument hosted;
    std::unique_ptr<word::DocumentView> view;
};

} // namespace

TEST_F(ViewFixture, TypingOverABookmarkedTextIsOneUndoableChange)
{
    open(QStringLiteral("Ár: {Ar_1|régi} Ft"));
    select(4, 8);
    EXPECT_EQ(hosted.model->selectionStart(), 4); // the view's selection is the window's selection
    EXPECT_EQ(window().get(QStringLiteral("Selection")).get(QStringLiteral("Text")).toString(), QStringLiteral("régi"));
    QTest::keyClicks(view->editor(), "uj");
    EXPECT_EQ(hosted.model->text(), QStringLiteral("Ár: uj Ft"));
    EXPECT_EQ(coverage(), QStringList{"Ar_1=uj"});
    EXPECT_FALSE(hosted.document.get(QStringLiteral("saved")).toBool());

    QTest::keyClick(view->editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(hosted.model->text(), QStringLiteral("Ár: régi Ft"));
    ASSERT_TRUE(hosted.model->hasBookmark(QStringLiteral("Ar_1")));
    EXPECT_EQ(hosted.model->bookmark(QStringLiteral("Ar_1"))->start, 4);
}

TEST_F(ViewFixture, ClipboardOfTheViewCarriesBookmarks)
{
    open(QStringLiteral("{Blokk|B {Nev_x|név}}|vége"));
    select(0, 5);
    QTest::keyClick(view->editor(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(hosted.model->text(), QStringLiteral("|vége"));
    EXPECT_TRUE(hosted.model->bookmarks(true).isEmpty());
    select(5, 5);
    QTest::keyClick(view->editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(hosted.model->text(), QStringLiteral("|végeB név"));
    EXPECT_EQ(hosted.model->bookmarks(), (QList<word::BookmarkInfo>{{"Blokk", 5, 10}, {"Nev_x", 7, 10}}));
}

TEST_F(ViewFixture, WindowOptionsReachTheView)
{
    open(QStringLiteral("Szöveg\tbehúzva§második szakasz"));
    const double height100 = hosted.model->document()->documentLayout()->documentSize().height();
    window().get(QStringLiteral("View")).get(QStringLiteral("Zoom")).put(QStringLiteral("Percentage"), Variant(200));
    // The view lays the text out for a new zoom at its next turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return hosted.model->document()->documentLayout()->documentSize().height() > 1.6 * height100; }));

    window().put(QStringLiteral("DisplayRulers"), Variant(false));
    EXPECT_TRUE(view->ruler()->isHidden());
    window().put(QStringLiteral("DisplayRulers"), Variant(true));
    EXPECT_FALSE(view->ruler()->isHidden());

    hosted.document.get(QStringLiteral("Application")).put(QStringLiteral("displayscrollbars"), Variant(false));
    EXPECT_EQ(view->editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    window().get(QStringLiteral("ActivePane")).get(QStringLiteral("View")).put(QStringLiteral("ShowAll"), Variant(true));
    EXPECT_TRUE(hosted.model->document()->defaultTextOption().flags() & QTextOption::ShowLineAndParagraphSeparators);
    EXPECT_FALSE(view->grab().isNull()); // paints the marks, the section break's included
    EXPECT_TRUE(hosted.document.get(QStringLiteral("saved")).toBool()); // none of it changes the document
}

// The whole text is laid out again only for a zoom that still stands when the view's turn comes: a
// zoom put back in the same stretch of calls (the save at 100 %) or a change of other window options
// leaves the layout as it was, which on a long document is what keeps the save from taking minutes.
TEST_F(ViewFixture, TextIsLaidOutAgainOnlyForAZoomThatStands)
{
    struct Row {
        const char* what;
        std::function<void(ViewFixture&)> calls;
        bool laidOut;
    };
    const auto zoom = [](ViewFixture& v, int percent) {
        v.window().get(QStringLiteral("View")).get(QStringLiteral("Zoom")).put(QStringLiteral("Percentage"), Variant(percent));
    };
    const Row rows[] = {
        {"100 % and back, as a save", [&](ViewFixture& v) { zoom(v, 100); zoom(v, 70); }, false},
        {"the same zoom again", [&](ViewFixture& v) { zoom(v, 70); }, false},
        {"rulers and scroll bars",
         [](ViewFixture& v) {
             v.window().put(QStringLiteral("DisplayRulers"), Variant(false));
             v.hosted.document.get(QStringLiteral("Application")).put(QStringLiteral("displayscrollbars"), Variant(false));
         },
         false},
        {"100 % then 140 %", [&](ViewFixture& v) { zoom(v, 100); zoom(v, 140); }, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open(QStringLiteral("Első bekezdés\rmásodik bekezdés\rharmadik"));
        QAbstractTextDocumentLayout* layout = hosted.model->document()->documentLayout();
        zoom(*this, 70);
        ASSERT_TRUE(QTest::qWaitFor([&] { return layout->paintDevice() != nullptr; }));
        const double height70 = layout->documentSize().height();
        QSignalSpy laidOut(layout, &QAbstractTextDocumentLayout::update);

        r.calls(*this);
        QTest::qWait(20);
        EXPECT_EQ(!laidOut.isEmpty(), r.laidOut);
        if (r.laidOut)
            EXPECT_GT(layout->documentSize().height(), 1.6 * height70);
        else
            EXPECT_EQ(layout->documentSize().height(), height70);
        view.reset();
    }
}

// The text engine lays an unpaged text out on one page of 8,388,607 pixels and never ended the line
// that reached below it. A short text in large letters is taller than that at the menu's zooms: each
// zoom ends with the whole text laid out in order, and the caret, a click, a selection by keys and the
// ruler follow the zoom down there.
TEST_F(ViewFixture, EveryZoomLaysATallTextOutWholeAndTheCaretClicksAndKeysFollowIt)
{
    openTallText();
    QTextDocument* doc = hosted.model->document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    word::DocumentEditor* editor = view->editor();
    const int last = doc->lastBlock().position();

    for (const int percent : {200, 150, 100, 80, 50, 500}) {
        SCOPED_TRACE(percent);
        zoom(percent);
        const double height = layout->documentSize().height();
        if (percent >= 200)
            ASSERT_GT(height, EngineLimit);
        // In order, no paragraph over another, the last one at the bottom.
        double bottom = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QRectF r = layout->blockBoundingRect(b);
            ASSERT_GE(r.top(), bottom - 0.5) << b.blockNumber();
            bottom = r.bottom();
        }
        EXPECT_LT(height - bottom, 50);
        EXPECT_EQ(view->ruler()->zoom(), percent);

        key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(hosted.model->selectionStart(), doc->characterCount() - 1);
        EXPECT_TRUE(editor->viewport()->rect().intersects(editor->cursorRect())) << "the caret is shown";

        caret(last);
        QTextCursor second(doc);
        second.setPosition(last + 1);
        const QRect at = editor->cursorRect(second);
        ASSERT_TRUE(editor->viewport()->rect().contains(at.center()));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at.center() + QPoint(1, 0));
        EXPECT_EQ(hosted.model->selectionStart(), last + 1) << "the click lands between v and é";
        key(Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(selection().get(QStringLiteral("Text")).toString(), QStringLiteral("é"));
    }
}

// A new width is laid out from the top, and the view comes back to the text it showed: scrolled below
// the engine's page of 8,388,607 pixels, the text edit's own layout for the width would never end.
TEST_F(ViewFixture, ANewWidthKeepsTheTextShownBelowTheEnginesPage)
{
    openTallText();
    zoom(200);
    word::DocumentEditor* editor = view->editor();
    caret(hosted.model->document()->findBlockByNumber(30000).position());
    const int shown = editor->cursorForPosition(QPoint(0, 0)).block().blockNumber();
    ASSERT_GT(editor->verticalScrollBar()->value(), EngineLimit);

    for (const QSize size : {QSize(800, 900), QSize(1000, 600)}) {
        view->resize(size);
        QTest::qWait(0);
        EXPECT_EQ(editor->cursorForPosition(QPoint(0, 0)).block().blockNumber(), shown);
        EXPECT_GT(hosted.model->document()->documentLayout()->documentSize().height(), EngineLimit);
    }
}

// The view's layout is its own: a contract shown zoomed prints as one that was never shown.
TEST_F(ViewFixture, AZoomedViewLeavesThePrintoutAsItWas)
{
    const QString markup = QString(QStringLiteral("Bekezdés a szerződésből.\r")).repeated(80) + QStringLiteral("vége");
    QTemporaryDir dir;
    const auto printed = [&](const word::DocumentModel& model, const QString& name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        word::printDocumentOn(model, printer);
        QFile pdf(dir.filePath(name));
        pdf.open(QIODevice::ReadOnly);
        return QString::fromLatin1(pdf.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
    };
    const int unshown = printed(*hostDocument(markup).model, QStringLiteral("egyszeru.pdf"));
    ASSERT_GT(unshown, 1);
    open(markup);
    zoom(150);
    EXPECT_EQ(printed(*hosted.model, QStringLiteral("nagyitott.pdf")), unshown);
}

// A write-back selects copy after copy with the window's messages processed in between; the view shows
// where the selection came to rest, and a caret moved by the user's keys at once.
TEST_F(ViewFixture, TheViewShowsTheRestingSelectionOfAWriteBackAndTheUsersCaretAtOnce)
{
    QString markup;
    for (int copy = 1; copy <= 3; ++copy)
        markup += QStringLiteral("{Nev_%1|név}").arg(copy) + QString(60, QLatin1Char('\r'));
    open(markup + QStringLiteral("vége"));
    word::DocumentEditor* editor = view->editor();
    const auto caretShown = [editor] { return editor->viewport()->rect().contains(editor->cursorRect()); };
    for (int copy = 1; copy <= 3; ++copy) {
        commit(QStringLiteral("Nev_%1").arg(copy), QStringLiteral("Kiss Péter"));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("Kiss Péter"));
    EXPECT_EQ(editor->textCursor().selectionStart(), hosted.model->bookmark(QStringLiteral("Nev_3"))->start);
    EXPECT_TRUE(QTest::qWaitFor(caretShown));

    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(caretShown());
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(caretShown());
}

TEST_F(ViewFixture, OwnToolbarBoldItalicUndoAndItsVisibility)
{
    open(QStringLiteral("abc"));
    select(0, 3);
    view->toolbar()->findChild<QAction*>(QStringLiteral("bold"))->trigger();
    EXPECT_EQ(hosted.model->bold(0, 3), word::FormatState::On);
    view->toolbar()->findChild<QAction*>(QStringLiteral("italic"))->trigger();
    EXPECT_EQ(hosted.model->italic(0, 3), word::FormatState::On);
    view->toolbar()->findChild<QAction*>(QStringLiteral("undo"))->trigger();
    EXPECT_EQ(hosted.model->italic(0, 3), word::FormatState::Off);
    EXPECT_TRUE(view->isToolbarVisible());
    view->setToolbarVisible(false);
    EXPECT_FALSE(view->isToolbarVisible());
}

TEST_F(ViewFixture, WordsTypedAtAFieldsEdgesStayOutsideAndInsideOnesGrowIt)
{
    open(QStringLiteral("Vételár: {Ar_1|100} Ft, eladó: {Nev_1|Kiss}."));
    commit(QStringLiteral("Ar_1"), QStringLiteral("250000"));
    const auto field = [&](const char* name) { return *hosted.model->bookmark(QString::fromLatin1(name)); };

    caret(field("Ar_1").end); // right after the committed value
    type(QStringLiteral(" (kétszázötvenezer)"));
    caret(field("Ar_1").start);
    type(QStringLiteral("összesen "));
    caret(field("Nev_1").start + 2); // strictly inside
    type(QStringLiteral("ő"));
    EXPECT_EQ(coverage(), (QStringList{"Ar_1=250000", "Nev_1=Kiőss"}));

    commit(QStringLiteral("Ar_1"), QStringLiteral("300000"));
    commit(QStringLiteral("Nev_1"), QStringLiteral("Nagy Éva"));
    EXPECT_EQ(hosted.model->text(), QStringLiteral("Vételár: összesen 300000 (kétszázötvenezer) Ft, eladó: Nagy Éva."));
    EXPECT_EQ(coverage(), (QStringList{"Ar_1=300000", "Nev_1=Nagy Éva"}));
}

namespace {

// One way of editing in the view, on "Az {Ar_1|ár} {Nev_1|Kiss Péter} úr." (Ar_1 = 3..5, Nev_1 = 6..16).
struct EditPath {
    const char* name;
    std::function<void(ViewFixture&)> edit;
    const char* text;     // the document's text after the edit
    const char* coverage; // what each bookmark covers after it, "name=text" joined by ";"
};

QMimeData* foreignData(const QString& text, const QString& html)
{
    auto* data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    return data;
}

const std::vector<EditPath>& editPaths()
{
    static const std::vector<EditPath> paths{
        {"typing at a field's end", [](ViewFixture& f) { f.caret(5); f.type(QStringLiteral("ő")); },
         "Az árő Kiss Péter úr.", "Ar_1=ár;Nev_1=Kiss Péter"},
        {"typing at a field's start", [](ViewFixture& f) { f.caret(6); f.type(QStringLiteral("dr. ")); },
         "Az ár dr. Kiss Péter úr.", "Ar_1=ár;Nev_1=Kiss Péter"},
        {"typing inside a field", [](ViewFixture& f) { f.caret(10); f.type(QStringLiteral("-Tóth")); },
         "Az ár Kiss-Tóth Péter úr.", "Ar_1=ár;Nev_1=Kiss-Tóth Péter"},
        {"Return at a field's end", [](ViewFixture& f) { f.caret(5); f.key(Qt::Key_Return); },
         "Az ár\r Kiss Péter úr.", "Ar_1=ár;Nev_1=Kiss Péter"},
        {"Backspace of a field's last character", [](ViewFixture& f) { f.caret(5); f.key(Qt::Key_Backspace); },
         "Az á Kiss Péter úr.", "Ar_1=á;Nev_1=Kiss Péter"},
        {"Delete of a field's first character", [](ViewFixture& f) { f.caret(6); f.key(Qt::Key_Delete); },
         "Az ár iss Péter úr.", "Ar_1=ár;Nev_1=iss Péter"},
        {"Backspace of a field's only text, one key at a time",
         [](ViewFixture& f) { f.caret(5); f.key(Qt::Key_Backspace); f.key(Qt::Key_Backspace); },
         "Az  Kiss Péter úr.", "Nev_1=Kiss Péter"},
        {"Ctrl+Delete of a word that starts a field", [](ViewFixture& f) { f.caret(6); f.key(Qt::Key_Delete, Qt::ControlModifier); },
         "Az ár Péter úr.", "Ar_1=ár;Nev_1=Péter"},
        {"Delete over two fields' edges", [](ViewFixture& f) { f.select(4, 8); f.key(Qt::Key_Delete); },
         "Az áss Péter úr.", "Ar_1=á;Nev_1=ss Péter"},
        {"typing over a field's whole text", [](ViewFixture& f) { f.select(3, 5); f.type(QStringLiteral("díj")); },
         "Az díj Kiss Péter úr.", "Ar_1=díj;Nev_1=Kiss Péter"},
        {"typing over a field's whole text, a Backspace and on",
         [](ViewFixture& f) { f.select(6, 16); f.type(QStringLiteral("Nagy Évx")); f.key(Qt::Key_Backspace); f.type(QStringLiteral("a")); },
         "Az ár Nagy Éva úr.", "Ar_1=ár;Nev_1=Nagy Éva"},
        {"typing over a field's whole text, the caret away and back",
         [](ViewFixture& f) { f.select(3, 5); f.type(QStringLiteral("díj")); f.key(Qt::Key_Left); f.key(Qt::Key_Right); f.type(QStringLiteral("a")); },
         "Az díja Kiss Péter úr.", "Ar_1=díj;Nev_1=Kiss Péter"},
        {"typing over a field's whole text, then Return",
         [](ViewFixture& f) { f.select(6, 16); f.type(QStringLiteral("Nagy")); f.key(Qt::Key_Return); f.type(QStringLiteral("x")); },
         "Az ár Nagy\rx úr.", "Ar_1=ár;Nev_1=Nagy"},
        {"typing over a field and the text beside it", [](ViewFixture& f) { f.select(2, 5); f.type(QStringLiteral("díj")); },
         "Azdíj Kiss Péter úr.", "Nev_1=Kiss Péter"},
        {"typing over a part of a field", [](ViewFixture& f) { f.select(6, 10); f.type(QStringLiteral("Nagy")); },
         "Az ár Nagy Péter úr.", "Ar_1=ár;Nev_1=Nagy Péter"},
        {"typing over all text", [](ViewFixture& f) { f.chooseFromContextMenu(QStringLiteral("select-all")); f.type(QStringLiteral("Ü")); },
         "Ü", ""},
        {"context menu Delete of a field", [](ViewFixture& f) { f.select(6, 16); f.chooseFromContextMenu(QStringLiteral("edit-delete")); },
         "Az ár  úr.", "Ar_1=ár"},
        {"context menu Delete over a field's end", [](ViewFixture& f) { f.select(4, 6); f.chooseFromContextMenu(QStringLiteral("edit-delete")); },
         "Az áKiss Péter úr.", "Ar_1=á;Nev_1=Kiss Péter"},
        {"context menu Cut of a field", [](ViewFixture& f) { f.select(3, 5); f.chooseFromContextMenu(QStringLiteral("edit-cut")); },
         "Az  Kiss Péter úr.", "Nev_1=Kiss Péter"},
        {"context menu Copy, then Paste at a field's end",
         [](ViewFixture& f) {
             f.select(0, 2);
             f.chooseFromContextMenu(QStringLiteral("edit-copy"));
             f.caret(16);
             f.chooseFromContextMenu(QStringLiteral("edit-paste"));
         },
         "Az ár Kiss PéterAz úr.", "Ar_1=ár;Nev_1=Kiss Péter"},
        {"context menu Paste of a cut field elsewhere",
         [](ViewFixture& f) {
             f.select(3, 5);
             f.chooseFromContextMenu(QStringLiteral("edit-cut"));
             f.caret(f.hosted.model->length() - 1);
             f.chooseFromContextMenu(QStringLiteral("edit-paste"));
         },
         "Az  Kiss Péter úrár.", "Nev_1=Kiss Péter;Ar_1=ár"},
        {"paste of another program's plain text at a field's end",
         [](ViewFixture& f) {
             QGuiApplication::clipboard()->setMimeData(foreignData(QStringLiteral(" (egyszáz)"), QString()));
             f.caret(5);
             f.key(Qt::Key_V, Qt::ControlModifier);
         },
         "Az ár (egyszáz) Kiss Péter úr.", "Ar_1=ár;Nev_1=Kiss Péter"},
        {"paste of another program's rich text over a field's part",
         [](ViewFixture& f) {
             QGuiApplication::clipboard()->setMimeData(foreignData(QStringLiteral("Nagy"), QStringLiteral("<b>Nagy</b>")));
             f.select(6, 10);
             f.chooseFromContextMenu(QStringLiteral("edit-paste"));
         },
         "Az ár Nagy Péter úr.", "Ar_1=ár;Nev_1=Nagy Péter"},
        {"paste of another program's text over a field's whole text",
         [](ViewFixture& f) {
             QGuiApplication::clipboard()->setMimeData(foreignData(QStringLiteral("Nagy Éva"), QString()));
             f.select(6, 16);
             f.key(Qt::Key_V, Qt::ControlModifier);
             f.type(QStringLiteral(" úr"));
         },
         "Az ár Nagy Éva úr úr.", "Ar_1=ár;Nev_1=Nagy Éva"},
        {"context menu Paste of a copied field over another's whole text",
         [](ViewFixture& f) {
             f.select(3, 5);
             f.chooseFromContextMenu(QStringLiteral("edit-copy"));
             f.select(6, 16);
             f.chooseFromContextMenu(QStringLiteral("edit-paste"));
         },
         "Az ár ár úr.", "Ar_1=ár;Nev_1=ár"},
        {"input method text at a field's end", [](ViewFixture& f) { f.caret(16); f.inputMethodCommit(QStringLiteral("né")); },
         "Az ár Kiss Péterné úr.", "Ar_1=ár;Nev_1=Kiss Péter"},
        {"input method text composed, then committed inside a field",
         [](ViewFixture& f) {
             f.caret(10);
             f.inputMethodCompose(QStringLiteral("n"));
             f.inputMethodCompose(QStringLiteral("né"));
             f.inputMethodCommit(QStringLiteral("né"));
         },
         "Az ár Kissné Péter úr.", "Ar_1=ár;Nev_1=Kissné Péter"},
        {"input method text over a field's whole text", [](ViewFixture& f) { f.select(3, 5); f.inputMethodCommit(QStringLiteral("díj")); },
         "Az díj Kiss Péter úr.", "Ar_1=díj;Nev_1=Kiss Péter"},
        {"drag of a field's text to the end",
         [](ViewFixture& f) {
             f.select(5, 16); // " Kiss Péter", the field inside it
             f.key(Qt::Key_C, Qt::ControlModifier); // the same data a drag of the selection carries
             f.dropAt(QGuiApplication::clipboard()->mimeData(), f.hosted.model->length() - 1);
         },
         "Az ár úr Kiss Péter.", "Ar_1=ár;Nev_1=Kiss Péter"},
    };
    return paths;
}

class EditPaths : public ViewFixture, public testing::WithParamInterface<std::size_t> {};

} // namespace

TEST_P(EditPaths, KeepEachBookmarkOverItsTextThroughUndoAndRedo)
{
    const EditPath& path = editPaths()[GetParam()];
    open(QStringLiteral("Az {Ar_1|ár} {Nev_1|Kiss Péter} úr."));
    const QList<word::BookmarkInfo> before = hosted.model->bookmarks();
    const QString text = hosted.model->text();
    const QStringList after = QString::fromUtf8(path.coverage).split(QLatin1Char(';'), Qt::SkipEmptyParts);

    path.edit(*this);
    EXPECT_EQ(hosted.model->text(), QString::fromUtf8(path.text)) << path.name;
    EXPECT_EQ(coverage(), after) << path.name;

    chooseFromContextMenu(QStringLiteral("edit-undo"));
    while (hosted.model->text() != text && hosted.model->isUndoAvailable()) // typing of several keys
        chooseFromContextMenu(QStringLiteral("edit-undo"));
    EXPECT_EQ(hosted.model->text(), text) << path.name;
    EXPECT_EQ(hosted.model->bookmarks(), before) << path.name;

    while (hosted.model->text() != QString::fromUtf8(path.text) && hosted.model->document()->isRedoAvailable())
        chooseFromContextMenu(QStringLiteral("edit-redo"));
    EXPECT_EQ(hosted.model->text(), QString::fromUtf8(path.text)) << path.name;
    EXPECT_EQ(coverage(), after) << path.name;
}

INSTANTIATE_TEST_SUITE_P(Gestures, EditPaths, testing::Range<std::size_t>(0, editPaths().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (const char c : std::string(editPaths()[info.param].name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Ctrl+Y redoes, as the platform's own redo key does, and the context menu's Redo names it.
TEST_F(ViewFixture, CtrlYRedoesAndTheContextMenuNamesIt)
{
    open(QStringLiteral("Az {Ar_1|ár} {Nev_1|Kiss Péter} úr."));
    const QStringList whole{"Ar_1=ár", "Nev_1=Kiss Péter"};
    select(6, 16);
    key(Qt::Key_Delete);
    ASSERT_EQ(hosted.model->text(), QStringLiteral("Az ár  úr."));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(coverage(), whole);

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(hosted.model->text(), QStringLiteral("Az ár  úr."));
    EXPECT_EQ(savedCoverage(), QStringList{"Ar_1=ár"});

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(contextMenuText(QStringLiteral("edit-redo")), QStringLiteral("&Redo\tCtrl+Y"));
    EXPECT_EQ(contextMenuText(QStringLiteral("edit-undo")), QStringLiteral("&Undo\tCtrl+Z")) << "the others as they were";
    chooseFromContextMenu(QStringLiteral("edit-redo"));
    EXPECT_EQ(hosted.model->text(), QStringLiteral("Az ár  úr."));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(savedCoverage(), whole);
}

TEST_F(ViewFixture, BoldOrItalicSetAtTheCaretIsTheFormatOfTheNextTypedText)
{
    open(QStringLiteral("Ár: Ft"));
    caret(4);
    // As the main program's speed items do: read the caret's state, put its negation.
    const Variant font = selection().get(QStringLiteral("Font"));
    for (const char* property : {"Bold", "Italic"}) {
        const QString name = QString::fromLatin1(property);
        EXPECT_EQ(font.get(name).toInt(), 0) << property;
        font.put(name, Variant(-1));
        EXPECT_EQ(font.get(name).toInt(), -1) << property; // the caret reports what typing will give
    }
    type(QStringLiteral("száz "));
    EXPECT_EQ(hosted.model->bold(4, 9), word::FormatState::On);
    EXPECT_EQ(hosted.model->italic(4, 9), word::FormatState::On);
    EXPECT_EQ(hosted.model->bold(0, 4), word::FormatState::Off);

    font.put(QStringLiteral("Bold"), Variant(0)); // off again at the caret: the next words are plain bold-wise
    type(QStringLiteral("ezer"));
    EXPECT_EQ(hosted.model->bold(9, 13), word::FormatState::Off);
    EXPECT_EQ(hosted.model->italic(9, 13), word::FormatState::On);
    EXPECT_EQ(hosted.model->text(), QStringLiteral("Ár: száz ezerFt"));

    // A format set at the caret does not follow the caret elsewhere.
    font.put(QStringLiteral("Bold"), Variant(-1));
    caret(1);
    type(QStringLiteral("x"));
    EXPECT_EQ(hosted.model->bold(1, 2), word::FormatState::Off);

    // Right in front of the bold "száz" (now at 5) the caret reads as the plain text before it, which
    // typing continues.
    ASSERT_EQ(hosted.model->text(5, 9), QStringLiteral("száz"));
    caret(5);
    EXPECT_EQ(font.get(QStringLiteral("Bold")).toInt(), 0);
    font.put(QStringLiteral("Bold"), Variant(-1));
    type(QStringLiteral("ö"));
    EXPECT_EQ(hosted.model->bold(5, 6), word::FormatState::On);
}
