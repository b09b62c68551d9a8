// The file layer's form to document.xml.
#include "bodywriter.h"

#include "bodyreader.h"
#include "lookmapping.h"
#include "xmlpart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace word::docx {

namespace {


// Inserts the new child before `before` when that node is given; otherwise it appends it at the
// end of `parent`.
pugi::xml_node add(pugi::xml_node parent, const char* name, pugi::xml_node before)
{
    return before ? parent.insert_child_before(name, before) : parent.append_child(name);
}

// The order of run properties in the schema; Word refuses a document whose properties stand otherwise.
int runPropertyRank(const char* name)
{
    static const char* const order[] = {
        "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike",
        "w:dstrike", "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid",
        "w:vanish", "w:webHidden", "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz", "w:szCs",
        "w:highlight", "w:u", "w:effect", "w:bdr", "w:shd", "w:fitText", "w:vertAlign", "w:rtl", "w:cs",
        "w:em", "w:lang", "w:eastAsianLayout", "w:specVanish", "w:oMath", "w:rPrChange"};
    for (size_t i = 0; i < std::size(order); ++i)
        if (std::strcmp(order[i], name) == 0)
            return int(i);
    // A name not in the list ranks after every listed one. The stable sort in writeRunProperties
    // then keeps such names in the order they were read.
    return int(std::size(order));
}

// Drops every character XML 1.0 cannot hold: controls below U+0020 and U+FFFE, U+FFFF. A tab never
// reaches here because appendText turns it into an element first, but a line feed in the text is
// dropped.
QByteArray xmlText(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
            clean += c;
    return clean.toUtf8();
}

// Cuts the text at each tab, non-breaking hyphen and soft hyphen. For example, "a\tb" becomes w:t
// "a", w:tab, w:t "b".
void appendText(pugi::xml_node run, const QString& text)
{
    // Hyphens that Word keeps as elements of their own go back as those elements.
    QString chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        pugi::xml_node t = run.append_child("w:t");
        // Leading, trailing or doubled spaces survive only with xml:space="preserve".
        if (chunk.front().isSpace() || chunk.back().isSpace() || chunk.contains(QStringLiteral("  ")))
            t.append_attribute("xml:space") = "preserve";
        t.text().set(xmlText(chunk).constData());
        chunk.clear();
    };
    for (QChar c : text) {
        if (c.unicode() == 0x2011 || c.unicode() == 0x00AD || c == u'\t') {
            flush();
            run.append_child(c == u'\t' ? "w:tab" : c.unicode() == 0x2011 ? "w:noBreakHyphen" : "w:softHyphen");
        } else {
            chunk += c;
        }
    }
    flush();
}

// These are the kinds written inside a w:r, so neighbours of the same format may share one run;
// objects, kept elements and bookmark marks never do.
bool startsRun(Inline::Kind k)
{
    return k == Inline::Kind::Text || k == Inline::Kind::Tab || k == Inline::Kind::LineBreak
        || k == Inline::Kind::PageBreak || k == Inline::Kind::ColumnBreak;
}

} // namespace

// Starts from the kept property elements and reads the format they already express. It then sets
// only what differs from `format`, so a kept w:b with format.bold true is left as it was. Size and
// font are switched on only when they hold a value (size above 0, a non-empty font). No w:rPr is
// written when nothing remains; otherwise the children are sorted into schema order and prepended,
// so w:rPr is the run's first child.
void BodyWriter::writeRunProperties(const RunFormat& format, const QByteArray& kept, pugi::xml_node run)
{
    pugi::xml_document holder;
    pugi::xml_node props = holder.append_child("w:rPr");
    XmlPart::appendFragment(props, kept);
    const RunFormat was = BodyReader::readRunFormat(props);
    const RunLook look{format.bold, format.italic, format.underline, false, format.size, format.font};
    if (was.bold != format.bold)
        setRunProperty(props, RunProperty::Bold, look, format.bold);
    if (was.italic != format.italic)
        setRunProperty(props, RunProperty::Italic, look, format.italic);
    if (was.underline != format.underline)
        setRunProperty(props, RunProperty::Underline, look, format.underline);
    if (was.size != format.size)
        setRunProperty(props, RunProperty::Size, look, format.size > 0);
    if (was.font != format.font)
        setRunProperty(props, RunProperty::Font, look, !format.font.isEmpty());
    if (!props.first_child())
        return;
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node c = props.first_child(); c; c = c.next_sibling())
        children.push_back(c);
    std::stable_sort(children.begin(), children.end(),
                     [](pugi::xml_node a, pugi::xml_node b) { return runPropertyRank(a.name()) < runPropertyRank(b.name()); });
    pugi::xml_node target = run.prepend_child("w:rPr");
    for (pugi::xml_node c : children)
        target.append_copy(c);
}

namespace {

bool isMark(const Inline& i) { return i.kind == Inline::Kind::BookmarkStart || i.kind == Inline::Kind::BookmarkEnd; }

// This is the node new content goes into: the host of the innermost open wrapper, or `base` when
// none is open.
template <typename Stack>
pugi::xml_node hostOf(const Stack& stack, pugi::xml_node base) { return stack.empty() ? base : stack.back().host; }

// Counts the leading wrappers that the open stack and `chain` agree on, capped at `count`. For
// example, stack [A, B] and chain [A, C] give 1.
template <typename Stack>
size_t sharedWith(const Stack& stack, const WrapperChain& chain, size_t count)
{
    size_t n = 0;
    while (n < stack.size() && n < count && n < chain.size() && stack[n].wrapper == chain[n])
        ++n;
    return n;
}

} // namespace

// Fields are noted over the whole body first, so that a result spanning several paragraphs gets
// its end after its very last item. `before` is then moved to the container's end, after the
// written blocks.
void BodyWriter::write(const Body& body, pugi::xml_node container, pugi::xml_node before)
{
    noteFields(body.blocks);
    writeBlocks(body.blocks, container);
    if (before)
        container.append_move(before);
}

void BodyWriter::noteFields(const std::vector<Block>& blocks)
{
    for (const Block& b : blocks) {
        if (const auto* p = std::get_if<Paragraph>(&b.item)) {
            noteFields(*p);
            continue;
        }
        for (const Row& row : std::get<Table>(b.item).rows)
            for (const Cell& cell : row.cells)
                noteFields(cell.blocks);
    }
}

// For each field id, this records the last non-mark item standing in its result. Items are taken
// in document order, so a later item replaces an earlier one; bookmark marks never count.
void BodyWriter::noteFields(const Paragraph& p)
{
    for (const Inline& i : p.content)
        if (!isMark(i))
            for (const Wrapper& w : i.wrappers)
                if (w.kind == Wrapper::Kind::Field)
                    m_fieldLast.insert(w.id, &i);
}

// Pops wrappers down to `count`. An element wrapper needs nothing more because its element already
// holds what was written into it. A field is different: it gets its end run only once its last
// item has been written. Otherwise it is remembered as running, so that its next opening skips the
// begin code. Returns whether anything was popped.
bool BodyWriter::closeTo(Stack& stack, size_t count)
{
    const bool changed = stack.size() > count;
    while (stack.size() > count) {
        const Open o = stack.back();
        stack.pop_back();
        if (o.wrapper.kind != Wrapper::Kind::Field)
            continue;
        // A field's end goes after the last item of its result; until then its result runs on, into
        // the next paragraph too.
        if (m_fieldsDone.contains(o.wrapper.id))
            XmlPart::appendFragment(o.host, o.wrapper.close);
        else
            m_fieldsRunning.insert(o.wrapper.id);
    }
    return changed;
}

// Keeps the shared leading wrappers, closes the rest, and opens chain[shared] up to chain[count].
// A field's code is appended to the current host, and the field keeps that host because its runs
// are siblings of the code. An element wrapper's new element becomes the host; for w:sdt this is a
// fresh w:sdtContent after its properties. The return value tells writeContent that the current
// run no longer stands in the right place.
bool BodyWriter::open(Stack& stack, pugi::xml_node base, const WrapperChain& chain, size_t count)
{
    const size_t shared = sharedWith(stack, chain, count);
    bool changed = closeTo(stack, shared);
    for (size_t k = shared; k < count; ++k) {
        const Wrapper& w = chain[k];
        pugi::xml_node host = hostOf(stack, base);
        if (w.kind == Wrapper::Kind::Field) {
            // A field still running from earlier content already has its begin code in the file.
            if (!m_fieldsRunning.remove(w.id))
                XmlPart::appendFragment(host, w.open);
        } else if (XmlPart::appendFragment(host, w.open) && host.last_child()) {
            host = host.last_child();
            if (std::strcmp(host.name(), "w:sdt") == 0)
                host = host.append_child("w:sdtContent");
        }
        stack.push_back(Open{w, host});
        changed = true;
    }
    return changed;
}

// A bookmark mark stands in the wrappers it stood in when the file was read, as far as the items
// beside it still stand in them; the wrappers the next item needs are never closed for it.
void BodyWriter::placeMark(Stack& stack, pugi::xml_node base, const WrapperChain& where, const WrapperChain* next)
{
    // Example: the stack is [H], the mark stood in [H], and the next item stands in none. That
    // gives kept 0, before 1, after 0, so only wrappers past H close and the mark stays inside H.
    // When `after` is larger, the next item's wrappers are opened early so that the mark stands
    // inside them.
    const size_t kept = next ? sharedWith(stack, *next, next->size()) : 0;
    const size_t before = sharedWith(stack, where, where.size());
    const size_t after = next ? commonWrappers(*next, where) : 0;
    if (after > std::max(kept, before))
        open(stack, base, *next, after);
    else
        closeTo(stack, std::max(kept, before));
}

void BodyWriter::writeBlocks(const std::vector<Block>& blocks, pugi::xml_node container)
{
    Stack stack;
    for (const Block& b : blocks) {
        const auto* p = std::get_if<Paragraph>(&b.item);
        const WrapperChain& chain = p ? p->wrappers : std::get<Table>(b.item).wrappers;
        // Neighbouring blocks that share leading wrappers end up inside one wrapper element.
        open(stack, container, chain, chain.size());
        if (p)
            writeParagraph(*p, hostOf(stack, container));
        else
            writeTable(std::get<Table>(b.item), hostOf(stack, container));
    }
    closeTo(stack, 0);
}

void BodyWriter::writeTable(const Table& t, pugi::xml_node container)
{
    pugi::xml_node tbl = container.append_child("w:tbl");
    XmlPart::appendFragment(tbl, t.properties);
    // A table is given an empty w:tblGrid when its properties hold none. Rows and cells each track
    // their own wrappers on a stack of their own.
    if (!tbl.child("w:tblGrid"))
        tbl.append_child("w:tblGrid");
    Stack rows;
    for (const Row& row : t.rows) {
        open(rows, tbl, row.wrappers, row.wrappers.size());
        pugi::xml_node tr = hostOf(rows, tbl).append_child("w:tr");
        XmlPart::appendFragment(tr, row.properties);
        Stack cells;
        for (const Cell& cell : row.cells) {
            open(cells, tr, cell.wrappers, cell.wrappers.size());
            pugi::xml_node tc = hostOf(cells, tr).append_child("w:tc");
            XmlPart::appendFragment(tc, cell.properties);
            writeBlocks(cell.blocks, tc);
            // A cell left with no paragraph, content control or custom XML gets an empty w:p.
            if (!tc.child("w:p") && !tc.child("w:sdt") && !tc.child("w:customXml"))
                tc.append_child("w:p");
        }
        closeTo(cells, 0);
    }
    closeTo(rows, 0);
}

// A start takes the next number and files it under its key. An end takes the number of the latest
// start with the same key, or -1 when no such start was written; writeContent then drops that end.
int BodyWriter::idFor(const Inline& mark, bool start)
{
    // A pair's own id where it has one (names Word refuses may repeat or be empty), else its name; no
    // name Word takes holds '#'.
    const QString key = mark.id.isEmpty() ? mark.name.toCaseFolded() : QLatin1Char('#') + mark.id;
    if (start) {
        m_ids.insert(key, m_nextId);
        return m_nextId++;
    }
    return m_ids.value(key, -1);
}

void BodyWriter::writeParagraph(const Paragraph& p, pugi::xml_node container, pugi::xml_node before)
{
    // Only reached when a paragraph is written alone, outside write(); its own fields are noted so
    // that their ends can still be placed.
    if (m_fieldLast.isEmpty())
        noteFields(p);
    pugi::xml_node para = add(container, "w:p", before);
    // Section properties go after the other paragraph properties.
    if (!p.properties.isEmpty() || !p.sectionProperties.isEmpty()) {
        pugi::xml_node pPr = para.append_child("w:pPr");
        XmlPart::appendFragment(pPr, p.properties);
        XmlPart::appendFragment(pPr, p.sectionProperties);
    }
    writeContent(p, para);
}

void BodyWriter::writeContent(const Paragraph& p, pugi::xml_node para)
{
    Stack stack;
    pugi::xml_node run;
    const Inline* runOwner = nullptr;
    for (size_t k = 0; k < p.content.size(); ++k) {
        const Inline& i = p.content[k];
        if (isMark(i)) {
            const bool start = i.kind == Inline::Kind::BookmarkStart;
            const int id = idFor(i, start);
            if (id < 0)
                continue;
            // Finds the wrappers of the next item that is not a mark, so the mark is not put
            // outside wrappers that item would reopen at once.
            const WrapperChain* next = nullptr;
            for (size_t j = k + 1; j < p.content.size() && !next; ++j)
                if (!isMark(p.content[j]))
                    next = &p.content[j].wrappers;
            placeMark(stack, para, i.wrappers, next);
            pugi::xml_node m = hostOf(stack, para).append_child(start ? "w:bookmarkStart" : "w:bookmarkEnd");
            m.append_attribute("w:id") = id;
            if (start)
                m.append_attribute("w:name") = i.name.toUtf8().constData();
            // Later text must not be appended to a run that now stands before the mark, or the
            // order would change.
            run = pugi::xml_node();
            continue;
        }
        // Once wrappers open or close, the host changes, so the old run cannot take more text.
        if (open(stack, para, i.wrappers, i.wrappers.size()))
            run = pugi::xml_node();
        // When this item is its field's last, the field's end is written as soon as closeTo leaves
        // it.
        for (const Wrapper& w : i.wrappers)
            if (w.kind == Wrapper::Kind::Field && m_fieldLast.value(w.id) == &i)
                m_fieldsDone.insert(w.id);
        pugi::xml_node host = hostOf(stack, para);
        if (i.kind == Inline::Kind::Object || i.kind == Inline::Kind::Kept) {
            XmlPart::appendFragment(host, i.object);
            run = pugi::xml_node();
            continue;
        }
        // Consecutive run pieces of equal format share one run. For example, Text "a", Tab, Text
        // "b" become one w:r holding w:t, w:tab, w:t.
        if (!run || !startsRun(i.kind) || runOwner->format != i.format || runOwner->keptProperties != i.keptProperties) {
            run = host.append_child("w:r");
            runOwner = &i;
            writeRunProperties(i.format, i.keptProperties, run);
        }
        switch (i.kind) {
        case Inline::Kind::Text:
            appendText(run, i.text);
            break;
        case Inline::Kind::Tab:
            run.append_child("w:tab");
            break;
        case Inline::Kind::LineBreak:
            run.append_child("w:br");
            break;
        case Inline::Kind::PageBreak:
            run.append_child("w:br").append_attribute("w:type") = "page";
            break;
        case Inline::Kind::ColumnBreak:
            run.append_child("w:br").append_attribute("w:type") = "column";
            break;
        default:
            break;
        }
    }
    // Fields whose last item is already written get their end here; any other field keeps running
    // into the next paragraph.
    closeTo(stack, 0);
}

} // namespace word::docx
