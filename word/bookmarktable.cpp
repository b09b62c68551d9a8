// Bookmark storage: a hash by lower-cased name and two position-ordered sets over text cursors. The
// text engine moves every cursor monotonically, so the sets stay ordered across edits; an entry whose
// ends are set explicitly is taken out of the sets first and put back afterwards.
#include "word/bookmarktable.h"

#include <QTextDocument>

#include <algorithm>

namespace word {

// One cursor per bookmark, its anchor the start and its position the end: the text engine walks every
// cursor at every edit, so one is half the cost of two. Where an edit meets a bookmark's ends, the
// model puts them explicitly where Word's rules say.
struct BookmarkTable::Entry {
    QString name;
    QTextCursor range;
    StartSet::iterator startIt;
    EndSet::iterator endIt;
    bool linked = false;

    int start() const { return range.anchor(); }
    int end() const { return range.position(); }
    BookmarkInfo info() const { return {name, start(), end()}; }
};

bool BookmarkTable::ByStart::operator()(const Entry* a, const Entry* b) const
{
    return a->start() < b->start();
}

bool BookmarkTable::ByStart::operator()(const Entry* a, int position) const
{
    return a->start() < position;
}

bool BookmarkTable::ByStart::operator()(int position, const Entry* b) const
{
    return position < b->start();
}

bool BookmarkTable::ByEnd::operator()(const Entry* a, const Entry* b) const
{
    return a->end() < b->end();
}

bool BookmarkTable::ByEnd::operator()(const Entry* a, int position) const
{
    return a->end() < position;
}

bool BookmarkTable::ByEnd::operator()(int position, const Entry* b) const
{
    return position < b->end();
}

BookmarkTable::~BookmarkTable() = default;

std::optional<BookmarkInfo> BookmarkTable::find(const QString& name) const
{
    const auto it = m_byName.constFind(name.toLower());
    if (it == m_byName.constEnd())
        return std::nullopt;
    return (*it)->info();
}

bool BookmarkTable::contains(const QString& name) const
{
    return m_byName.contains(name.toLower());
}

void BookmarkTable::unlink(Entry* entry)
{
    if (!entry->linked)
        return;
    m_byStart.erase(entry->startIt);
    m_byEnd.erase(entry->endIt);
    entry->linked = false;
}

void BookmarkTable::link(Entry* entry)
{
    entry->startIt = m_byStart.insert(entry);
    entry->endIt = m_byEnd.insert(entry);
    entry->linked = true;
}

void BookmarkTable::set(QTextDocument* document, const QString& name, int start, int end)
{
    std::shared_ptr<Entry>& slot = m_byName[name.toLower()];
    if (!slot) {
        slot = std::make_shared<Entry>();
        slot->range = QTextCursor(document);
    }
    Entry* entry = slot.get();
    unlink(entry);
    entry->name = name;
    entry->range.setPosition(start);
    entry->range.setPosition(std::max(start, end), QTextCursor::KeepAnchor);
    link(entry);
}

bool BookmarkTable::remove(const QString& name)
{
    const auto it = m_byName.find(name.toLower());
    if (it == m_byName.end())
        return false;
    unlink(it->get());
    m_byName.erase(it);
    return true;
}

void BookmarkTable::clear()
{
    m_byStart.clear();
    m_byEnd.clear();
    m_byName.clear();
}

void BookmarkTable::swap(BookmarkTable& other)
{
    m_byName.swap(other.m_byName);
    m_byStart.swap(other.m_byStart);
    m_byEnd.swap(other.m_byEnd);
}

std::vector<BookmarkInfo> BookmarkTable::touching(int start, int end) const
{
    std::vector<BookmarkInfo> out;
    for (auto it = m_byStart.lower_bound(start); it != m_byStart.end() && (*it)->start() <= end; ++it)
        out.push_back((*it)->info());
    for (auto it = m_byEnd.lower_bound(start); it != m_byEnd.end() && (*it)->end() <= end; ++it) {
        const int s = (*it)->start();
        if (s < start || s > end) // the ones starting inside are listed already
            out.push_back((*it)->info());
    }
    return out;
}

QList<BookmarkInfo> BookmarkTable::inside(int start, int end, bool includeHidden) const
{
    QList<BookmarkInfo> out;
    for (auto it = m_byStart.lower_bound(start); it != m_byStart.end() && (*it)->start() <= end; ++it) {
        const Entry* e = *it;
        if (e->end() <= end && (includeHidden || !isHidden(e->name)))
            out.push_back(e->info());
    }
    std::sort(out.begin(), out.end(), documentOrder);
    return out;
}

QList<BookmarkInfo> BookmarkTable::all(bool includeHidden) const
{
    QList<BookmarkInfo> out;
    out.reserve(m_byName.size());
    for (const Entry* e : m_byStart)
        if (includeHidden || !isHidden(e->name))
            out.push_back(e->info());
    std::sort(out.begin(), out.end(), documentOrder);
    return out;
}

bool BookmarkTable::documentOrder(const BookmarkInfo& a, const BookmarkInfo& b)
{
    if (a.start != b.start)
        return a.start < b.start;
    if (a.end != b.end)
        return a.end > b.end;
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
}

} // namespace word
