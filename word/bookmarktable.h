// The bookmarks of one document: found by name through a hash, by position through two ordered sets,
// their ends kept by a text cursor so that they move with every edit of the text engine.
#pragma once

#include "word/documentmodel.h"

#include <QHash>
#include <QTextCursor>

#include <memory>
#include <set>
#include <vector>

class QTextDocument;

namespace word {

class BookmarkTable {
public:
    struct Entry;

    BookmarkTable() = default;
    BookmarkTable(const BookmarkTable&) = delete;
    BookmarkTable& operator=(const BookmarkTable&) = delete;
    ~BookmarkTable();

    // The bookmark of that name (without regard to case), or nothing.
    std::optional<BookmarkInfo> find(const QString& name) const;
    bool contains(const QString& name) const;
    // Adds or moves the bookmark `name` to [start, end) of `document`.
    void set(QTextDocument* document, const QString& name, int start, int end);
    // Removes the bookmark; false when there was none.
    bool remove(const QString& name);
    void clear();
    // Exchanges the contents with `other` (the cursors stay on their documents).
    void swap(BookmarkTable& other);
    bool isEmpty() const { return m_byName.isEmpty(); }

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
    // Ordered by a live position; positions compare directly too, for lower_bound.
    struct ByStart {
        using is_transparent = void;
        bool operator()(const Entry* a, const Entry* b) const;
        bool operator()(const Entry* a, int position) const;
        bool operator()(int position, const Entry* b) const;
    };
    struct ByEnd {
        using is_transparent = void;
        bool operator()(const Entry* a, const Entry* b) const;
        bool operator()(const Entry* a, int position) const;
        bool operator()(int position, const Entry* b) const;
    };
    using StartSet = std::multiset<Entry*, ByStart>;
    using EndSet = std::multiset<Entry*, ByEnd>;

    void unlink(Entry* entry);
    void link(Entry* entry);

    QHash<QString, std::shared_ptr<Entry>> m_byName; // keyed by the lower-cased name
    StartSet m_byStart;
    EndSet m_byEnd;

    friend struct Entry;
};

} // namespace word
