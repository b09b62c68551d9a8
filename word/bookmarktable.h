// The bookmarks of one document: found by name through a hash, their ranges kept as plain positions in
// one flat array that the model moves along with every edit of the text.
#pragma once

#include "word/documentmodel.h"

#include <QHash>
#include <QTextCursor>

#include <memory>
#include <vector>

class QTextDocument;

namespace word {

class BookmarkTable {
public:
    BookmarkTable() = default;
    BookmarkTable(const BookmarkTable&) = delete;
    BookmarkTable& operator=(const BookmarkTable&) = delete;
    ~BookmarkTable();

    // The bookmark of that name (without regard to case), or nothing.
    std::optional<BookmarkInfo> find(const QString& name) const;
    bool contains(const QString& name) const;
    // Adds or moves the bookmark `name` to [start, end) of `document`. The range is held by a text
    // cursor of `document` until settle(), so that edits of the text engine not yet reported move it.
    void set(QTextDocument* document, const QString& name, int start, int end);
    // Removes the bookmark; false when there was none.
    bool remove(const QString& name);
    void clear();
    // Exchanges the contents with `other` (the cursors stay on their documents).
    void swap(BookmarkTable& other);
    bool isEmpty() const { return m_byName.isEmpty(); }

    // Where the bookmark [start, end) goes when [position, position + removed) is replaced by `added`
    // characters, by the model's rule: a bookmark that holds the whole replaced range (an insertion
    // point strictly inside) grows or shrinks with it; otherwise ends before the range stay, ends
    // behind it move along, a start inside it goes behind the new text and an end inside it to the
    // range's start. So text put at a bookmark's start or right after its end stays outside it, and an
    // empty bookmark stays in front of the new text.
    static std::pair<int, int> moved(int start, int end, int position, int removed, int added);
    // Moves every bookmark as moved() says.
    void replaced(int position, int removed, int added);
    // Moves the ends after a change the text engine reported only as a whole: ends inside a range of
    // unchanged length stay (it may have been a change of formats alone), the others as replaced().
    void changed(int position, int removed, int added);
    // Takes the ranges held by cursors over as plain positions; all edits must have been reported.
    void settle();

    // Every bookmark with its start or its end inside [start, end].
    std::vector<BookmarkInfo> touching(int start, int end) const;
    // The bookmarks lying wholly inside [start, end], in document order.
    QList<BookmarkInfo> inside(int start, int end, bool includeHidden) const;
    // All bookmarks in document order.
    QList<BookmarkInfo> all(bool includeHidden) const;

    // Document order: by start, the longer first, then by name.
    static bool documentOrder(const BookmarkInfo& a, const BookmarkInfo& b);
    static bool isHidden(const QString& name) { return name.startsWith(QLatin1Char('_')); }

private:
    struct Range {
        int start = 0;
        int end = 0;
    };
    struct Entry {
        QString name;
        QString key; // the lower-cased name
        std::unique_ptr<QTextCursor> held; // set until settle(); then the range is the true one
    };

    Range rangeAt(std::size_t index) const;
    BookmarkInfo infoAt(std::size_t index) const { return {m_entries[index].name, rangeAt(index).start, rangeAt(index).end}; }
    // Calls visit(index, range) for every bookmark.
    template<typename Visit>
    void forEachRange(const Visit& visit) const;

    // m_ends[2 * i] and m_ends[2 * i + 1] are the start and end of m_entries[i]; they stay apart so that
    // moving them after an edit is one tight pass over plain integers.
    std::vector<int> m_ends;
    std::vector<Entry> m_entries;
    std::vector<std::size_t> m_held; // indexes of the entries held by a cursor
    QHash<QString, std::size_t> m_byName; // lower-cased name to index
};

} // namespace word
