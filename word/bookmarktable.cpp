// Bookmark storage: a hash by lower-cased name over flat arrays of names and ranges. An edit moves the
// ranges in one pass over plain integers instead of the text engine walking a cursor per bookmark; a
// range set while an edit may still be unreported waits on a text cursor until the model settles it.
#include "word/bookmarktable.h"

#include <QTextDocument>

#include <algorithm>
#include <tuple>

namespace word {

BookmarkTable::~BookmarkTable() = default;

BookmarkTable::Range BookmarkTable::rangeAt(std::size_t index) const
{
    // A held cursor wins over the stored numbers: its anchor is the start and its position is the
    // end, as set() places them.
    if (const QTextCursor* held = m_entries[index].held.get())
        return {held->anchor(), held->position()};
    return {m_ends[2 * index], m_ends[2 * index + 1]};
}

std::optional<BookmarkInfo> BookmarkTable::find(const QString& name) const
{
    // Keys are lower-cased, so lookups ignore case, while infoAt reports the spelling last set.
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
    // Setting an existing name, in any case, reuses its slot: "Foo" after "foo" moves that
    // bookmark and renames it to "Foo".
    if (it != m_byName.constEnd()) {
        index = *it;
    } else {
        index = m_entries.size();
        m_entries.push_back({QString(), key, nullptr});
        m_ends.resize(m_ends.size() + 2);
        m_byName.insert(key, index);
    }
    Entry& entry = m_entries[index];
    entry.name = name;
    // A reversed range collapses at its start: (10, 4) becomes (10, 10).
    end = std::max(start, end);
    m_ends[2 * index] = start;
    m_ends[2 * index + 1] = end;
    // Each entry gets its cursor only once, so m_held lists each index at most once. The cursor
    // follows the text engine's edits until settle().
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
    // The removed index leaves m_held first, so that the renumbering below finds only the entry of
    // last.
    if (m_entries[index].held)
        m_held.erase(std::find(m_held.begin(), m_held.end(), index));
    // The last entry fills the gap, so that the arrays stay dense.
    const std::size_t last = m_entries.size() - 1;
    if (index != last) {
        if (m_entries[last].held)
            *std::find(m_held.begin(), m_held.end(), last) = index;
        m_entries[index] = std::move(m_entries[last]);
        m_ends[2 * index] = m_ends[2 * last];
        m_ends[2 * index + 1] = m_ends[2 * last + 1];
        m_byName[m_entries[index].key] = index;
    }
    m_entries.pop_back();
    m_ends.resize(m_ends.size() - 2);
    return true;
}

void BookmarkTable::clear()
{
    m_byName.clear();
    m_entries.clear();
    m_ends.clear();
    m_held.clear();
}

void BookmarkTable::swap(BookmarkTable& other)
{
    m_byName.swap(other.m_byName);
    m_entries.swap(other.m_entries);
    m_ends.swap(other.m_ends);
    m_held.swap(other.m_held);
}

std::pair<int, int> BookmarkTable::moved(int start, int end, int position, int removed, int added)
{
    // last is the first position after the replaced span.
    const int last = position + removed;
    const int delta = added - removed;
    // A range covering the whole replaced span keeps its start and takes the length change at its
    // end. For an insertion, with nothing removed, the point must fall strictly inside the range.
    const bool holds = removed > 0 ? (start <= position && end >= last) : (start < position && end > position);
    if (holds)
        return {start, end + delta};
    const auto map = [&](int p, bool isStart) {
        if (p < position)
            return p;
        if (p > last)
            return p + delta;
        // A point inside the replaced span goes after the new text when it is a start, and before
        // it when it is an end. Example: [5, 10] with 3 characters inserted at 5 becomes [8, 13],
        // an insertion at 10 leaves [5, 10], and removing 2 to 7 turns it into [2, 5].
        return isStart ? position + added : position;
    };
    // A collapsed bookmark maps as an end, so text inserted at its point goes after it.
    if (start == end) {
        const int p = map(start, false);
        return {p, p};
    }
    return {map(start, true), map(end, false)};
}

void BookmarkTable::replaced(int position, int removed, int added)
{
    // Held ranges are moved too; their cursors overwrite them on settle().
    const int last = position + removed;
    const int delta = added - removed;
    for (std::size_t i = 0; i + 1 < m_ends.size(); i += 2) {
        int& start = m_ends[i];
        int& end = m_ends[i + 1];
        // Ranges that end before the edit are skipped untouched; a range ending exactly at the
        // position still goes through moved().
        if (end < position) // the bulk of a long document, before the edit
            continue;
        // A range wholly after the replaced span shifts both ends by delta.
        if (start > last) {
            start += delta;
            end += delta;
            continue;
        }
        std::tie(start, end) = moved(start, end, position, removed, added);
    }
}

void BookmarkTable::changed(int position, int removed, int added)
{
    // A replacement of equal length leaves every range as it is, whereas replaced() would still
    // map points inside the span.
    if (removed == added)
        return;
    replaced(position, removed, added);
}

void BookmarkTable::settle()
{
    // Copies each cursor's range into the numbers and drops the cursor; from then on only
    // changed() and replaced() move those ranges.
    for (const std::size_t index : m_held) {
        const Range r = rangeAt(index);
        m_ends[2 * index] = r.start;
        m_ends[2 * index + 1] = r.end;
        m_entries[index].held.reset();
    }
    m_held.clear();
}

template<typename Visit>
void BookmarkTable::forEachRange(const Visit& visit) const
{
    const std::size_t count = m_entries.size();
    // Without held cursors, the numbers are read straight from the array; otherwise each entry
    // goes through rangeAt().
    if (m_held.empty()) {
        const int* ends = m_ends.data();
        for (std::size_t i = 0; i < count; ++i)
            visit(i, Range{ends[2 * i], ends[2 * i + 1]});
    } else {
        for (std::size_t i = 0; i < count; ++i)
            visit(i, rangeAt(i));
    }
}

std::vector<BookmarkInfo> BookmarkTable::touching(int start, int end) const
{
    std::vector<BookmarkInfo> out;
    // A bookmark counts when either end lies in [start, end], bounds included; one reaching past
    // both sides is left out. The result is in storage order, not sorted.
    forEachRange([&](std::size_t i, Range r) {
        if ((r.start >= start && r.start <= end) || (r.end >= start && r.end <= end))
            out.push_back({m_entries[i].name, r.start, r.end});
    });
    return out;
}

QList<BookmarkInfo> BookmarkTable::inside(int start, int end, bool includeHidden) const
{
    QList<BookmarkInfo> out;
    forEachRange([&](std::size_t i, Range r) {
        // Keeps only ranges wholly inside [start, end]; names that isHidden reports are left out
        // unless includeHidden asks for them.
        if (r.start >= start && r.end <= end && (includeHidden || !isHidden(m_entries[i].name)))
            out.push_back({m_entries[i].name, r.start, r.end});
    });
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
    // Earlier starts come first. For equal starts the longer range comes first, so [5, 20] comes
    // before a nested [5, 8]. Names break any remaining ties, ignoring case.
    if (a.start != b.start)
        return a.start < b.start;
    if (a.end != b.end)
        return a.end > b.end;
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
}

} // namespace word
