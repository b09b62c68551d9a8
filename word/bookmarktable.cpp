// Bookmark storage: a hash by lower-cased name over flat arrays of names and ranges. An edit moves the
// ranges in one pass over plain integers instead of the text engine walking a cursor per bookmark; a
// range set while an edit may still be unreported waits on a text cursor until the model settles it.
#include "word/bookmarktable.h"

#include <QTextDocument>

#include <algorithm>

namespace word {

BookmarkTable::~BookmarkTable() = default;

BookmarkTable::Range BookmarkTable::rangeAt(std::size_t index) const
{
    if (const QTextCursor* held = m_entries[index].held.get())
        return {held->anchor(), held->position()};
    return m_ranges[index];
}

std::optional<BookmarkInfo> BookmarkTable::find(const QString& name) const
{
    const auto it = m_byName.constFind(name.toLower());
    if (it == m_byName.constEnd())
        return std::nullopt;
    return infoAt(*it);
}

bool BookmarkTable::contains(const QString& name) const
{
    return m_byName.contains(name.toLower());
}

void BookmarkTable::set(QTextDocument* document, const QString& name, int start, int end)
{
    const QString key = name.toLower();
    const auto it = m_byName.constFind(key);
    std::size_t index = 0;
    if (it != m_byName.constEnd()) {
        index = *it;
    } else {
        index = m_entries.size();
        m_entries.push_back({QString(), key, nullptr});
        m_ranges.push_back({});
        m_byName.insert(key, index);
    }
    Entry& entry = m_entries[index];
    entry.name = name;
    end = std::max(start, end);
    m_ranges[index] = {start, end};
    if (!entry.held) {
        entry.held = std::make_unique<QTextCursor>(document);
        m_held.push_back(index);
    }
    entry.held->setPosition(start);
    entry.held->setPosition(end, QTextCursor::KeepAnchor);
}

bool BookmarkTable::remove(const QString& name)
{
    const auto it = m_byName.find(name.toLower());
    if (it == m_byName.end())
        return false;
    const std::size_t index = *it;
    m_byName.erase(it);
    if (m_entries[index].held)
        m_held.erase(std::find(m_held.begin(), m_held.end(), index));
    // The last entry fills the gap, so that the arrays stay dense.
    const std::size_t last = m_entries.size() - 1;
    if (index != last) {
        if (m_entries[last].held)
            *std::find(m_held.begin(), m_held.end(), last) = index;
        m_entries[index] = std::move(m_entries[last]);
        m_ranges[index] = m_ranges[last];
        m_byName[m_entries[index].key] = index;
    }
    m_entries.pop_back();
    m_ranges.pop_back();
    return true;
}

void BookmarkTable::clear()
{
    m_byName.clear();
    m_entries.clear();
    m_ranges.clear();
    m_held.clear();
}

void BookmarkTable::swap(BookmarkTable& other)
{
    m_byName.swap(other.m_byName);
    m_entries.swap(other.m_entries);
    m_ranges.swap(other.m_ranges);
    m_held.swap(other.m_held);
}

template<typename Map>
void BookmarkTable::moveEnds(const Map& map)
{
    // Held ranges are moved too; their cursors overwrite them on settle().
    for (Range& r : m_ranges) {
        r.start = map(r.start);
        r.end = map(r.end);
    }
}

void BookmarkTable::replaced(int position, int removed, int added)
{
    const int last = position + removed;
    const int delta = added - removed;
    const int behind = position + added;
    moveEnds([=](int p) { return p < position ? p : (p <= last ? behind : p + delta); });
}

void BookmarkTable::changed(int position, int removed, int added)
{
    if (removed == added)
        return;
    replaced(position, removed, added);
}

void BookmarkTable::settle()
{
    for (const std::size_t index : m_held) {
        m_ranges[index] = rangeAt(index);
        m_entries[index].held.reset();
    }
    m_held.clear();
}

std::vector<BookmarkInfo> BookmarkTable::touching(int start, int end) const
{
    std::vector<BookmarkInfo> out;
    const bool anyHeld = !m_held.empty();
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        const Range r = anyHeld ? rangeAt(i) : m_ranges[i];
        if ((r.start >= start && r.start <= end) || (r.end >= start && r.end <= end))
            out.push_back({m_entries[i].name, r.start, r.end});
    }
    return out;
}

QList<BookmarkInfo> BookmarkTable::inside(int start, int end, bool includeHidden) const
{
    QList<BookmarkInfo> out;
    const bool anyHeld = !m_held.empty();
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        const Range r = anyHeld ? rangeAt(i) : m_ranges[i];
        if (r.start >= start && r.end <= end && (includeHidden || !isHidden(m_entries[i].name)))
            out.push_back({m_entries[i].name, r.start, r.end});
    }
    std::sort(out.begin(), out.end(), documentOrder);
    return out;
}

QList<BookmarkInfo> BookmarkTable::all(bool includeHidden) const
{
    QList<BookmarkInfo> out;
    out.reserve(static_cast<qsizetype>(m_entries.size()));
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (includeHidden || !isHidden(m_entries[i].name))
            out.push_back(infoAt(i));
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
