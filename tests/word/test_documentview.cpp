// The in-place document view: typing, its clipboard with bookmarks, undo, the saved flag and the
// window options that the automation objects set.
#include "wordtestsupport.h"

#include "word/documenteditor.h"
#include "word/documentview.h"
#include "word/ruler.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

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
    Variant window() const { return hosted.document.get(QStringLiteral("ActiveWindow")); }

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
    EXPECT_FALSE(hosted.model->hasBookmark(QStringLiteral("Ar_1")));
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
    EXPECT_GT(hosted.model->document()->documentLayout()->documentSize().height(), 1.6 * height100);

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
