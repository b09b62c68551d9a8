// The document model on its own: bookmark rules of edits, hidden names, content hand-over.
#include "wordtestsupport.h"

// One row: the range [start, end) that replaceText swaps for text, and what A and B cover
// afterwards.
struct EditCase {
    const char* name;
    int start;
    int end;
    const char* text;
    const char* expectA; // text of bookmark A after the edit, "-" = gone
    const char* expectB;
};

class BookmarkEdits : public testing::TestWithParam<EditCase> {};

// A = "bcd" at 1..4, B = "ef" at 4..6 right behind it, in "abcdefg".
TEST_P(BookmarkEdits, FollowWordsRules)
{
    word::DocumentModel m;
    buildDocument(m, QStringLiteral("a{A|bcd}{B|ef}g"));
    const EditCase c = GetParam();
    // In the row "tail cut", 3..5 removes "de", leaving A as "bc" at 1..3 and B as "f" at 3..4.
    m.replaceText(c.start, c.end, QString::fromUtf8(c.text));
    const auto textOf = [&](const char* name) {
        const auto b = m.bookmark(QString::fromLatin1(name));
        return b ? m.text(b->start, b->end) : QStringLiteral("-");
    };
    EXPECT_EQ(textOf("A"), QString::fromUtf8(c.expectA)) << c.name;
    EXPECT_EQ(textOf("B"), QString::fromUtf8(c.expectB)) << c.name;
    // A single undo brings back the text and both ranges, even those of a bookmark the edit
    // removed.
    m.undo();
    EXPECT_EQ(m.text(), QStringLiteral("abcdefg")) << c.name;
    EXPECT_EQ(textOf("A"), QStringLiteral("bcd")) << c.name;
    EXPECT_EQ(textOf("B"), QStringLiteral("ef")) << c.name;
}

// Row "insert between" puts XY at 4, where A ends and B starts, and neither bookmark grows;
// replacing all of A's text drops A.
INSTANTIATE_TEST_SUITE_P(Rows, BookmarkEdits,
                         testing::Values(EditCase{"whole text replaced", 1, 4, "XY", "-", "ef"},
                                         EditCase{"inside", 2, 3, "XY", "bXYd", "ef"},
                                         EditCase{"insert between", 4, 4, "XY", "bcd", "ef"},
                                         EditCase{"insert inside", 5, 5, "XY", "bcd", "eXYf"},
                                         EditCase{"tail cut", 3, 5, "", "bc", "f"},
                                         EditCase{"over both", 0, 7, "Z", "-", "-"}));

TEST(DocumentModel, HiddenBookmarksAreKeptButNotListedAndNamesIgnoreCase)
{
    word::DocumentModel m;
    // _GoBack is kept but left out of bookmarkNames and bookmarks(); bookmarks(true) lists both.
    buildDocument(m, QStringLiteral("{_GoBack|a}{Ár_1|b}"));
    EXPECT_EQ(bookmarkNames(m), QStringList{"Ár_1"});
    EXPECT_TRUE(m.hasBookmark(QStringLiteral("_goback")));
    EXPECT_TRUE(m.hasBookmark(QStringLiteral("ÁR_1")));
    EXPECT_EQ(m.bookmarks(true).size(), 2);
    m.addBookmark(QStringLiteral("ár_1"), 0, 2); // the same bookmark, moved
    // Adding under a name that differs only in case replaces the entry, which takes the new
    // spelling and range.
    EXPECT_EQ(m.bookmarks(), (QList<word::BookmarkInfo>{{QStringLiteral("ár_1"), 0, 2}}));
}

TEST(DocumentModel, TakeContentFromMovesEverythingAndReadsAsSaved)
{
    word::DocumentModel target;
    buildDocument(target, QStringLiteral("régi {R_1|r}"));
    word::DocumentModel source;
    // The trailing "§" comes out as word::SectionBreakChar, as the expected text below shows.
    buildDocument(source, QStringLiteral("új {U_1|u}§"));
    source.setSettings({QStringLiteral("/t/Normal2003.dot"), true});
    source.setFilePath(QStringLiteral("/t/a.doc"));
    source.addSubdocument(0, 2);
    // The target gets the text, bookmarks, settings, subdocuments and file path, with no undo and
    // reading as saved; the source is left without text or bookmarks.
    target.takeContentFrom(source);
    EXPECT_EQ(target.text(), QStringLiteral("új u") + word::SectionBreakChar);
    EXPECT_EQ(bookmarkNames(target), QStringList{"U_1"});
    EXPECT_EQ(target.settings(), (word::DocumentSettings{QStringLiteral("/t/Normal2003.dot"), true}));
    EXPECT_EQ(target.subdocuments(), (QList<word::SubdocumentRange>{{0, 2}}));
    EXPECT_EQ(target.filePath(), QStringLiteral("/t/a.doc"));
    EXPECT_TRUE(target.isSaved());
    EXPECT_FALSE(target.isUndoAvailable());
    EXPECT_EQ(source.text(), QString());
    EXPECT_TRUE(source.bookmarks(true).isEmpty());
    // Inserting at 0 shifts U_1 by one while it still covers "u".
    target.replaceText(0, 0, QStringLiteral("x")); // the new content edits normally
    EXPECT_EQ(target.text(target.bookmark("U_1")->start, target.bookmark("U_1")->end), QStringLiteral("u"));
}
