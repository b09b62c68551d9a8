// The model's QTextDocument walked frame by frame into the body form. Bookmark and subdocument marks
// are events at positions; each paragraph takes the events that fall before its end.
#include "modelextractor.h"

#include "lookmapping.h"
#include "modelproperties.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <climits>

namespace word::docx {

namespace {

// Turns the model's QTextDocument back into the body form by walking the root frame: tables become
// Table blocks, other child frames are flattened into the same list, and each text block becomes a
// Paragraph. Bookmarks, subdocument ranges, unlisted bookmarks and kept elements are first turned
// into one sorted list of events at positions. A single index then moves through that list as
// blocks are read, so each event lands exactly once, in the paragraph whose text reaches its
// position. `frame` must run over the whole document before `finish`, which hands any events past
// the last paragraph to that paragraph.
struct Event {
    int position = 0;
    int rank = 0; // at one position: ends of bookmarks with text, kept elements, starts, ends of empty ones
    int length = 0;
    QString name;
    bool start = false;
    QString id; // pairs the marks of an unlisted bookmark; empty = paired by name
    const KeptElement* kept = nullptr; // a kept element instead of a mark
};

// Each range gives a start event of rank 2, and an end event of rank 0, or rank 3 when the range
// is empty; e.g. with A at [3,7) and B at [7,7), position 7 yields A's end, then B's start, then
// B's end.
std::vector<Event> eventsOf(const DocumentModel& model, const std::vector<UnlistedBookmark>& unlisted,
                            const BesideText* beside)
{
    std::vector<Event> events;
    auto add = [&](const QString& name, int start, int end, const QString& id = QString()) {
        const int length = end - start;
        events.push_back({start, 2, length, name, true, id});
        events.push_back({end, length == 0 ? 3 : 0, length, name, false, id});
    };
    // Kept elements whose cursor belongs to another document are left out.
    if (beside)
        for (const KeptElement& k : beside->elements)
            if (k.at.document() == model.document())
                events.push_back({k.at.position(), 1, 0, QString(), false, QString(), &k});
    // Subdocument-prefixed bookmarks are skipped here; the subdocuments come from the model's own
    // list below, under numbered names.
    for (const BookmarkInfo& b : model.bookmarks(true))
        if (!b.name.startsWith(subdocumentBookmarkPrefix(), Qt::CaseInsensitive))
            add(b.name, b.start, b.end);
    int n = 0;
    for (const SubdocumentRange& s : model.subdocuments())
        add(subdocumentBookmarkPrefix() + QString::number(++n), s.start, s.end);
    // `u` counts every unlisted bookmark, including skipped ones, so each id is its place in
    // `unlisted`; the end is clamped so that the length is never negative.
    int u = 0;
    for (const UnlistedBookmark& b : unlisted) {
        ++u;
        if (b.start.document() == model.document() && b.end.document() == model.document())
            add(b.name, b.start.position(), std::max(b.start.position(), b.end.position()), QString::number(u));
    }
    // Ties on position and rank fall back to length; stable_sort keeps equal items, and every kept
    // element, in insertion order.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.position != b.position)
            return a.position < b.position;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.kept || b.kept)
            return false; // kept elements stay in the order of the file
        // Enclosing bookmarks open first and close last.
        return a.start ? a.length > b.length : a.length < b.length;
    });
    return events;
}

// The styles the model's text was laid out with; a model made in memory has none.
std::shared_ptr<const StyleSheet> stylesOf(const DocumentModel& model)
{
    // Without a DocxOrigin that carries styles, an empty style sheet stands in, so every look is
    // compared against no styles.
    const auto origin = std::dynamic_pointer_cast<const DocxOrigin>(model.origin());
    return origin && origin->styles ? origin->styles : std::make_shared<StyleSheet>();
}

class Extractor {
public:
    Extractor(const DocumentModel& model, const std::vector<UnlistedBookmark>& unlisted, const BesideText* beside)
        : m_events(eventsOf(model, unlisted, beside)), m_beside(beside), m_styles(stylesOf(model)),
          m_defaultFont(model.document()->defaultFont())
    {
    }

    // Nested frames that are not tables add their blocks straight into `out`, at the same level as
    // the surrounding blocks.
    void frame(QTextFrame::iterator it, std::vector<Block>& out)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child))
                    this->table(*table, out);
                else
                    frame(child->begin(), out);
            } else {
                block(it.currentBlock(), out);
            }
        }
    }

    // Marks past the last paragraph mark end the last paragraph.
    void finish(std::vector<Block>& out)
    {
        // Nothing is added when every event has already been placed.
        if (m_next >= m_events.size())
            return;
        // The last paragraph may sit in a table's last cell; a body with no paragraph at all gets
        // an empty one to hold the events.
        Paragraph* last = lastParagraph(out);
        if (!last) {
            out.push_back(Block{Paragraph{}});
            last = &std::get<Paragraph>(out.back().item);
        }
        emitUpTo(INT_MAX, *last);
    }

private:
    // Searches backwards, entering tables from their last row and last cell, so it finds the
    // paragraph that comes last in document order.
    static Paragraph* lastParagraph(std::vector<Block>& blocks)
    {
        for (auto b = blocks.rbegin(); b != blocks.rend(); ++b) {
            if (auto* p = std::get_if<Paragraph>(&b->item))
                return p;
            auto& rows = std::get<Table>(b->item).rows;
            for (auto row = rows.rbegin(); row != rows.rend(); ++row)
                for (auto cell = row->cells.rbegin(); cell != row->cells.rend(); ++cell)
                    if (Paragraph* p = lastParagraph(cell->blocks))
                        return p;
        }
        return nullptr;
    }

    // True also for a paragraph with no content at all.
    static bool onlyMarks(const Paragraph& p)
    {
        return std::all_of(p.content.begin(), p.content.end(), [](const Inline& i) {
            return i.kind == Inline::Kind::BookmarkStart || i.kind == Inline::Kind::BookmarkEnd || i.kind == Inline::Kind::Kept;
        });
    }

    // Inclusive of `position`; because `m_next` is shared across all blocks, an event taken by one
    // paragraph is never emitted again.
    void emitUpTo(int position, Paragraph& p)
    {
        for (; m_next < m_events.size() && m_events[m_next].position <= position; ++m_next) {
            const Event& e = m_events[m_next];
            Inline item;
            if (e.kept) {
                item.kind = Inline::Kind::Kept;
                item.object = e.kept->raw;
                item.wrappers = e.kept->wrappers;
                p.content.push_back(std::move(item));
                continue;
            }
            item.kind = e.start ? Inline::Kind::BookmarkStart : Inline::Kind::BookmarkEnd;
            item.name = e.name;
            item.id = e.id;
            if (m_beside) {
                const auto& places = e.start ? m_beside->markStarts : m_beside->markEnds;
                // Wrapper places are keyed by case-folded name, so a mark finds its wrappers
                // whatever the case of its name.
                if (auto it = places.find(e.name.toCaseFolded()); it != places.end())
                    item.wrappers = *it;
            }
            p.content.push_back(std::move(item));
        }
    }

    // Events strictly before `position` (they fall on marks of frames and table cells before a block).
    void emitBefore(int position, Paragraph& p) { emitUpTo(position - 1, p); }

    // Reads one block into a paragraph, placing each event before the first character at or after
    // its position.
    void block(const QTextBlock& block, std::vector<Block>& out)
    {
        const QTextBlockFormat format = block.blockFormat();
        // A spacer that holds only its block separator is skipped; its pending events stay in the
        // list for the next paragraph.
        if (format.boolProperty(SpacerProperty) && block.length() == 1)
            return; // its marks go to the next paragraph
        Paragraph p;
        p.properties = format.property(ParagraphPropertiesProperty).toByteArray();
        p.wrappers = decodeWrappers(format.property(BlockWrappersProperty).toByteArray());
        // The kept properties are rewritten only where the block's shown look differs from what
        // they and the styles give.
        p.properties = paragraphPropertiesFor(p.properties, m_styles->paragraph(p.properties), paragraphLookOf(format));
        const bool pageBreak = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        // This runs before any events are emitted, so an added page break comes ahead of the marks
        // at the paragraph's start.
        p.properties = pageBreakBefore(p.properties, pageBreak, p);
        // Catches events at positions before this block, which belong to frame and table-cell
        // boundaries.
        emitBefore(block.position(), p);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            const QTextCharFormat cf = fragment.charFormat();
            Inline piece;
            piece.keptProperties = cf.property(RunPropertiesProperty).toByteArray();
            piece.wrappers = decodeWrappers(cf.property(WrappersProperty).toByteArray());
            directFormat(cf, p.properties, piece);
            for (int k = 0; k < text.size(); ++k) {
                const int position = fragment.position() + k;
                // For a character at position 10, every event at a position of 10 or less is
                // emitted before it.
                emitBefore(position + 1, p);
                character(text[k], cf, piece, p, out);
            }
        }
        // block.position() + length - 1 is the block separator's position, so marks at the
        // paragraph's end stay in this paragraph.
        emitUpTo(block.position() + block.length() - 1, p);
        // `out.back()` is the paragraph that `character` pushed at the section break.
        if (m_split && onlyMarks(p)) {
            // A section break that ends its block leaves no paragraph behind it.
            Paragraph& ended = std::get<Paragraph>(out.back().item);
            ended.content.insert(ended.content.end(), p.content.begin(), p.content.end());
        } else {
            out.push_back(Block{std::move(p)});
        }
        // The flag covers only the block just read.
        m_split = false;
    }

    // The run's own formats: what its paragraph's styles show already is left to them.
    void directFormat(const QTextCharFormat& cf, const QByteArray& paragraphProperties, Inline& piece) const
    {
        // `base` is the look the styles give and `shown` the look with the kept properties added.
        const StyleSheet::Looks looks = m_styles->runLooks(paragraphProperties, piece.keptProperties);
        RunLook wanted = runLookOf(cf);
        // Text without a size or font of its own shows the model's default font.
        if (wanted.size <= 0 && (looks.base.size > 0 || looks.shown.size > 0))
            wanted.size = m_defaultFont.pointSizeF();
        if (wanted.font.isEmpty() && (!looks.base.font.isEmpty() || !looks.shown.font.isEmpty()))
            wanted.font = m_defaultFont.family();
        setDirectRun(piece, looks, wanted);
    }

    // A page break before the paragraph is kept in its properties when the file had it there, and
    // written as a break at its start otherwise.
    static QByteArray pageBreakBefore(const QByteArray& properties, bool pageBreak, Paragraph& p)
    {
        // Only the exact empty-element form counts as kept; a pageBreakBefore carrying a w:val is
        // not matched here.
        const bool kept = properties.contains("<w:pageBreakBefore/>");
        if (pageBreak && !kept) {
            Inline br;
            br.kind = Inline::Kind::PageBreak;
            p.content.push_back(br);
        }
        if (!pageBreak && kept) {
            QByteArray without = properties;
            without.replace("<w:pageBreakBefore/>", "");
            return without;
        }
        return properties;
    }

    void character(QChar c, const QTextCharFormat& cf, Inline& piece, Paragraph& p, std::vector<Block>& out)
    {
        // Tabs and line breaks carry the run's formats, kept properties and wrappers.
        auto simple = [&](Inline::Kind kind) {
            Inline i = piece;
            i.kind = kind;
            p.content.push_back(i);
        };
        if (c == u'\t') {
            simple(Inline::Kind::Tab);
        } else if (c == QChar::LineSeparator) {
            simple(Inline::Kind::LineBreak);
        } else if (c == QChar::ObjectReplacementCharacter) {
            // An object character without raw XML on its format produces nothing.
            const QByteArray raw = cf.property(ObjectProperty).toByteArray();
            if (!raw.isEmpty()) {
                Inline i = piece;
                i.kind = Inline::Kind::Object;
                i.object = raw;
                p.content.push_back(i);
            }
        } else if (c == SectionBreakChar) {
            // The paragraph ends its section here; what follows in the block is a paragraph of its own.
            QByteArray section = cf.property(SectionBreakProperty).toByteArray();
            // A missing or malformed stored section becomes an empty w:sectPr.
            p.sectionProperties = section.startsWith("<w:sectPr") ? section : QByteArray("<w:sectPr/>");
            Paragraph rest;
            rest.properties = p.properties;
            rest.wrappers = p.wrappers;
            // The paragraph so far is pushed as it stands; `rest` carries on with the same
            // properties and wrappers.
            out.push_back(Block{std::move(p)});
            p = std::move(rest);
            m_split = true;
        } else {
            // Consecutive characters join one text run while format, kept properties and wrappers
            // all match; any other item between them starts a new run.
            if (!p.content.empty() && p.content.back().kind == Inline::Kind::Text && p.content.back().format == piece.format
                && p.content.back().keptProperties == piece.keptProperties && p.content.back().wrappers == piece.wrappers)
                p.content.back().text += c;
            else {
                Inline i = piece;
                i.kind = Inline::Kind::Text;
                i.text = QString(c);
                p.content.push_back(i);
            }
        }
    }

    void table(QTextTable& table, std::vector<Block>& out)
    {
        Table t;
        const QTextTableFormat format = table.format();
        // Only tables with stored properties count as read from the file.
        const bool fromFile = format.hasProperty(TablePropertiesProperty);
        t.properties = format.property(TablePropertiesProperty).toByteArray();
        const bool mirrored = isRightToLeft(t.properties); // the model holds its cells as shown
        t.wrappers = decodeWrappers(format.property(TableWrappersProperty).toByteArray());
        for (int r = 0; r < table.rows(); ++r) {
            Row row;
            for (int c = 0; c < table.columns(); ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                // A cell covered by a horizontal merge reports the anchor of its merge, so it is
                // skipped and the merged cell is read once.
                if (cell.row() != r || cell.column() != c)
                    continue;
                const QTextCharFormat cf = cell.format();
                // In a file table, cells that the builder did not mark as its own are left out.
                if (fromFile && !cf.boolProperty(CellFromFileProperty))
                    continue;
                // Row properties come from the leftmost cell in the model, where the builder
                // stored them.
                if (row.cells.empty()) {
                    row.properties = cf.property(RowPropertiesProperty).toByteArray();
                    row.wrappers = decodeWrappers(cf.property(RowWrappersProperty).toByteArray());
                }
                Cell out;
                out.properties = cf.property(CellPropertiesProperty).toByteArray();
                out.wrappers = decodeWrappers(cf.property(CellWrappersProperty).toByteArray());
                frame(cell.begin(), out.blocks);
                // Every cell keeps at least one paragraph.
                if (out.blocks.empty())
                    out.blocks.push_back(Block{Paragraph{}});
                row.cells.push_back(std::move(out));
            }
            // A right-to-left table is held mirrored in the model, so its cells are reversed back
            // into the file's order.
            if (mirrored)
                std::reverse(row.cells.begin(), row.cells.end());
            // Rows and tables with no cells left are dropped.
            if (!row.cells.empty())
                t.rows.push_back(std::move(row));
        }
        if (!t.rows.empty())
            out.push_back(Block{std::move(t)});
    }

    std::vector<Event> m_events;
    const BesideText* m_beside;
    std::shared_ptr<const StyleSheet> m_styles;
    QFont m_defaultFont;
    // Index of the next event not yet placed in a paragraph.
    size_t m_next = 0;
    bool m_split = false; // the current block has been split at a section break
};

} // namespace

Body ModelExtractor::extract(const DocumentModel& model, const std::vector<UnlistedBookmark>& unlisted,
                             const BesideText* beside)
{
    Body body;
    Extractor extractor(model, unlisted, beside);
    // `finish` must follow the full walk, since it places only the events that no block took.
    extractor.frame(model.document()->rootFrame()->begin(), body.blocks);
    extractor.finish(body.blocks);
    return body;
}

} // namespace word::docx
