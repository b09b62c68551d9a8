// document.xml to the file layer's form. Elements that wrap runs (hyperlinks, content controls, smart
// tags, insertions, simple fields) or blocks (content controls, custom XML) are read through, and each
// item keeps the chain of them it stood in; a complex field is a wrapper of its result whose code is
// written before and after it. Elements that are no text (deletions, comment ranges, fields without a
// result) are kept whole at their place.
#include "bodyreader.h"

#include "stylesheet.h"
#include "xmlpart.h"

#include "word/documentmodel.h"

#include <QSet>

#include <cstring>
#include <algorithm>
#include <map>
#include <string_view>

namespace word::docx {

namespace {

bool is(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

bool isOneOf(pugi::xml_node node, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return is(node, n); });
}

// Elements around runs whose content stands in their parent's place.
bool isInlineWrapper(pugi::xml_node node)
{
    return isOneOf(node, {"w:hyperlink", "w:smartTag", "w:customXml", "w:ins", "w:moveTo", "w:fldSimple", "w:dir",
                          "w:bdo", "w:sdt"});
}

bool isBlockWrapper(pugi::xml_node node) { return isOneOf(node, {"w:sdt", "w:customXml"}); }

// Run children that the model cannot show but that must come back: pictures, symbols, note marks.
bool isObject(pugi::xml_node node)
{
    return isOneOf(node, {"w:drawing", "w:pict", "w:object", "w:sym", "mc:AlternateContent", "w:footnoteReference",
                          "w:endnoteReference", "w:commentReference", "w:ruby", "w:embedObject"});
}

bool isEquation(pugi::xml_node node) { return is(node, "m:oMath") || is(node, "m:oMathPara"); }

template <typename F>
void forEachElement(pugi::xml_node parent, F&& f)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            f(c);
}

pugi::xml_node contentOf(pugi::xml_node wrapper) { return is(wrapper, "w:sdt") ? wrapper.child("w:sdtContent") : wrapper; }

// Children that hold properties of their parent (w:pPr, w:sdtPr, w:smartTagPr, w:sectPr...), no content.
bool isProperties(pugi::xml_node node)
{
    const std::string_view name = node.name();
    return node.type() == pugi::node_element && (name.ends_with("Pr") || name == "w:fldData");
}

// The wrapper as an element of its attributes and property children alone.
Wrapper elementWrapper(pugi::xml_node node)
{
    pugi::xml_document holder;
    pugi::xml_node copy = holder.append_copy(node);
    for (pugi::xml_node c = copy.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (!isProperties(c))
            copy.remove_child(c);
        c = next;
    }
    return Wrapper{Wrapper::Kind::Element, newWrapperId(), XmlPart::raw(copy), {}};
}

void eraseWrapper(WrapperChain& chain, int id)
{
    std::erase_if(chain, [&](const Wrapper& w) { return w.id == id; });
}

Inline mark(pugi::xml_node node)
{
    Inline m;
    m.kind = is(node, "w:bookmarkStart") ? Inline::Kind::BookmarkStart : Inline::Kind::BookmarkEnd;
    m.id = XmlPart::attribute(node, "w:id");
    if (m.kind == Inline::Kind::BookmarkStart)
        m.name = XmlPart::attribute(node, "w:name");
    return m;
}

bool isMark(pugi::xml_node node) { return is(node, "w:bookmarkStart") || is(node, "w:bookmarkEnd"); }

Inline keptItem(const QByteArray& raw, const WrapperChain& chain = {})
{
    Inline k;
    k.kind = Inline::Kind::Kept;
    k.object = raw;
    k.wrappers = chain;
    return k;
}

// Reads the content of paragraphs. A complex field may run on from one paragraph into the next, so one
// reader serves a whole body.
class ContentReader {
public:
    void paragraph(pugi::xml_node p, std::vector<Inline>& out)
    {
        m_out = &out;
        m_contentAtParagraph = m_content;
        content(p);
        // A field's code that runs on into the next paragraph: what stands in this one is kept here.
        if (inCode() && !m_fields.back().wrapper.open.isEmpty()) {
            kept(m_fields.back().wrapper.open);
            m_fields.back().wrapper.open.clear();
        }
        m_out = nullptr;
    }

    // The end run of each field whose result has text, by the field's id; the items read before its
    // end was met take it from here.
    const std::map<int, QByteArray>& fieldEnds() const { return m_ends; }

private:
    struct Field {
        Wrapper wrapper;
        int nested = 0;        // fields begun inside its code and not ended yet
        bool result = false;   // its separator has been read
        int contentAtResult = 0;
    };

    bool inCode() const { return !m_fields.empty() && !m_fields.back().result; }

    void code(pugi::xml_node node)
    {
        m_fields.back().wrapper.open += XmlPart::raw(node);
        ++m_codeRead;
    }

    void content(pugi::xml_node parent)
    {
        forEachElement(parent, [&](pugi::xml_node c) {
            if (isProperties(c))
                return;
            if (is(c, "w:r"))
                run(c);
            else if (inCode())
                code(c);
            else if (isMark(c))
                push(mark(c));
            else if (isInlineWrapper(c))
                wrapped(c);
            else if (isEquation(c))
                object(XmlPart::raw(c));
            else
                kept(XmlPart::raw(c));
        });
    }

    void wrapped(pugi::xml_node node)
    {
        const Wrapper w = elementWrapper(node);
        const int content = m_content;
        const int codeRead = m_codeRead;
        const size_t items = m_out->size();
        m_chain.push_back(w);
        this->content(contentOf(node));
        eraseWrapper(m_chain, w.id);
        if (m_content != content || m_codeRead != codeRead)
            return;
        // Nothing in it is text: the element is kept whole, or, where bookmarks stand in it, the empty
        // element before them.
        Inline whole = keptItem(m_out->size() == items ? XmlPart::raw(node) : w.open, m_chain);
        m_out->insert(m_out->begin() + qsizetype(items), std::move(whole));
        ++m_content;
    }

    void run(pugi::xml_node r)
    {
        if (pugi::xml_node f = r.child("w:fldChar")) {
            fieldChar(r, f.attribute("w:fldCharType").value());
            return;
        }
        if (inCode()) {
            code(r);
            return;
        }
        if (r.child("w:instrText") || r.child("w:delInstrText")) {
            kept(XmlPart::raw(r)); // a field code outside any field
            return;
        }
        const pugi::xml_node rPr = r.child("w:rPr");
        m_format = BodyReader::readRunFormat(rPr);
        m_kept.clear();
        forEachElement(rPr, [&](pugi::xml_node c) { m_kept += XmlPart::raw(c); });
        forEachElement(r, [&](pugi::xml_node c) {
            if (is(c, "w:t"))
                text(QString::fromUtf8(c.text().get()));
            else if (is(c, "w:tab") || is(c, "w:ptab"))
                piece(Inline::Kind::Tab);
            else if (is(c, "w:br"))
                piece(breakKind(c));
            else if (is(c, "w:cr"))
                piece(Inline::Kind::LineBreak);
            else if (is(c, "w:noBreakHyphen"))
                text(QString(QChar(0x2011)));
            else if (is(c, "w:softHyphen"))
                text(QString(QChar(0x00AD)));
            else if (isObject(c))
                runObject(rPr, c);
        });
    }

    void fieldChar(pugi::xml_node r, const char* type)
    {
        const QByteArray raw = XmlPart::raw(r);
        if (std::strcmp(type, "begin") == 0) {
            if (inCode()) {
                ++m_fields.back().nested;
                code(r);
            } else {
                m_fields.push_back(Field{Wrapper{Wrapper::Kind::Field, newWrapperId(), raw, {}}});
                ++m_codeRead;
            }
        } else if (std::strcmp(type, "separate") == 0 && inCode()) {
            Field& f = m_fields.back();
            if (f.nested > 0) {
                code(r);
                return;
            }
            f.wrapper.open += raw;
            f.result = true;
            f.contentAtResult = m_content;
            m_chain.push_back(f.wrapper);
        } else if (std::strcmp(type, "end") == 0 && !m_fields.empty()) {
            Field& f = m_fields.back();
            if (!f.result && f.nested > 0) {
                --f.nested;
                code(r);
                return;
            }
            const Field ended = std::move(f);
            m_fields.pop_back();
            eraseWrapper(m_chain, ended.wrapper.id);
            if (!ended.result || m_content == ended.contentAtResult) {
                kept(ended.wrapper.open + raw); // no result: the field is kept whole
            } else if (m_content == m_contentAtParagraph) {
                // The end stands in a paragraph after the result's last (a table of contents): it
                // stays in that paragraph.
                m_ends[ended.wrapper.id] = QByteArray();
                kept(raw);
            } else {
                m_ends[ended.wrapper.id] = raw;
            }
        } else {
            kept(raw);
        }
    }

    static Inline::Kind breakKind(pugi::xml_node br)
    {
        const char* type = br.attribute("w:type").value();
        if (std::strcmp(type, "page") == 0)
            return Inline::Kind::PageBreak;
        if (std::strcmp(type, "column") == 0)
            return Inline::Kind::ColumnBreak;
        return Inline::Kind::LineBreak;
    }

    void push(Inline i)
    {
        i.wrappers = m_chain;
        if (i.kind != Inline::Kind::BookmarkStart && i.kind != Inline::Kind::BookmarkEnd)
            ++m_content;
        m_out->push_back(std::move(i));
    }

    Inline& piece(Inline::Kind kind)
    {
        Inline i;
        i.kind = kind;
        i.format = m_format;
        i.keptProperties = m_kept;
        push(std::move(i));
        return m_out->back();
    }

    void text(const QString& t)
    {
        if (t.isEmpty())
            return;
        if (!m_out->empty() && m_out->back().kind == Inline::Kind::Text && m_out->back().format == m_format
            && m_out->back().keptProperties == m_kept && m_out->back().wrappers == m_chain)
            m_out->back().text += t;
        else
            piece(Inline::Kind::Text).text = t;
    }

    void runObject(pugi::xml_node rPr, pugi::xml_node child)
    {
        pugi::xml_document holder;
        pugi::xml_node run = holder.append_child("w:r");
        if (rPr)
            run.append_copy(rPr);
        run.append_copy(child);
        piece(Inline::Kind::Object).object = XmlPart::raw(run);
    }

    void object(const QByteArray& raw)
    {
        Inline i;
        i.kind = Inline::Kind::Object;
        i.object = raw;
        push(std::move(i));
    }

    void kept(const QByteArray& raw) { push(keptItem(raw)); }

    std::vector<Inline>* m_out = nullptr;
    WrapperChain m_chain;          // the wrappers open where reading stands, outermost first
    std::vector<Field> m_fields;   // fields begun and not ended, innermost last
    std::map<int, QByteArray> m_ends;
    int m_content = 0;             // items of text, objects and kept elements read so far
    int m_codeRead = 0;            // elements taken into a field's code so far
    int m_contentAtParagraph = 0;  // m_content where the paragraph being read began
    RunFormat m_format;
    QByteArray m_kept;
};

// Reads the blocks of one container; `pending` holds block-level marks and kept elements until the
// next paragraph takes them at its start.
class BlockReader {
public:
    void readBlocks(pugi::xml_node container, std::vector<Block>& out)
    {
        forEachElement(container, [&](pugi::xml_node c) {
            if (is(c, "w:p"))
                paragraph(c, out);
            else if (is(c, "w:tbl"))
                table(c, out);
            else if (isMark(c))
                m_pending.push_back(mark(c));
            else if (isBlockWrapper(c))
                wrapped(c, m_chain, [&](pugi::xml_node content) { readBlocks(content, out); },
                        [&] { return out.size(); });
            else if (!isProperties(c)) // the last section's properties stay where the file has them
                m_pending.push_back(keptItem(XmlPart::raw(c)));
        });
    }

    // Marks after the last paragraph belong at the end of it.
    void finish(std::vector<Block>& blocks)
    {
        if (m_pending.empty())
            return;
        if (Paragraph* last = lastParagraph(blocks))
            last->content.insert(last->content.end(), m_pending.begin(), m_pending.end());
        m_pending.clear();
    }

    const std::map<int, QByteArray>& fieldEnds() const { return m_content.fieldEnds(); }

private:
    static Paragraph* lastParagraph(std::vector<Block>& blocks)
    {
        for (auto b = blocks.rbegin(); b != blocks.rend(); ++b) {
            if (auto* p = std::get_if<Paragraph>(&b->item))
                return p;
            auto& t = std::get<Table>(b->item);
            for (auto row = t.rows.rbegin(); row != t.rows.rend(); ++row)
                for (auto cell = row->cells.rbegin(); cell != row->cells.rend(); ++cell)
                    if (Paragraph* p = lastParagraph(cell->blocks))
                        return p;
        }
        return nullptr;
    }

    // A content control or custom XML element around blocks, rows or cells: what it holds is read
    // with it added to `chain`; one that holds none of them is kept whole for the next paragraph.
    template <typename Read, typename Count>
    void wrapped(pugi::xml_node node, WrapperChain& chain, Read&& read, Count&& count)
    {
        const Wrapper w = elementWrapper(node);
        const size_t before = count();
        const size_t pending = m_pending.size();
        chain.push_back(w);
        read(contentOf(node));
        eraseWrapper(chain, w.id);
        if (count() != before)
            return;
        m_pending.resize(pending);
        m_pending.push_back(keptItem(XmlPart::raw(node)));
    }

    void paragraph(pugi::xml_node p, std::vector<Block>& out)
    {
        Paragraph para;
        para.wrappers = m_chain;
        BodyReader::readParagraphProperties(p, para);
        m_content.paragraph(p, para.content);
        if (!m_pending.empty()) {
            para.content.insert(para.content.begin(), m_pending.begin(), m_pending.end());
            m_pending.clear();
        }
        out.push_back(Block{std::move(para)});
    }

    void table(pugi::xml_node tbl, std::vector<Block>& out)
    {
        Table t;
        t.wrappers = m_chain;
        WrapperChain rowChain;
        rows(tbl, t, rowChain);
        if (!t.rows.empty())
            out.push_back(Block{std::move(t)});
    }

    void rows(pugi::xml_node container, Table& t, WrapperChain& chain)
    {
        forEachElement(container, [&](pugi::xml_node c) {
            if (is(c, "w:tblPr") || is(c, "w:tblGrid"))
                t.properties += XmlPart::raw(c);
            else if (is(c, "w:tr"))
                t.rows.push_back(row(c, chain));
            else if (isMark(c))
                m_pending.push_back(mark(c));
            else if (isBlockWrapper(c))
                wrapped(c, chain, [&](pugi::xml_node content) { rows(content, t, chain); }, [&] { return t.rows.size(); });
            else if (!isProperties(c))
                m_pending.push_back(keptItem(XmlPart::raw(c)));
        });
    }

    Row row(pugi::xml_node tr, const WrapperChain& rowChain)
    {
        Row r;
        r.wrappers = rowChain;
        WrapperChain cellChain;
        cells(tr, r, cellChain);
        return r;
    }

    void cells(pugi::xml_node container, Row& r, WrapperChain& chain)
    {
        forEachElement(container, [&](pugi::xml_node c) {
            if (is(c, "w:tblPrEx") || is(c, "w:trPr"))
                r.properties += XmlPart::raw(c);
            else if (is(c, "w:tc"))
                r.cells.push_back(cell(c, chain));
            else if (isMark(c))
                m_pending.push_back(mark(c));
            else if (isBlockWrapper(c))
                wrapped(c, chain, [&](pugi::xml_node content) { cells(content, r, chain); }, [&] { return r.cells.size(); });
            else if (!isProperties(c))
                m_pending.push_back(keptItem(XmlPart::raw(c)));
        });
    }

    Cell cell(pugi::xml_node tc, const WrapperChain& cellChain)
    {
        Cell cell;
        cell.wrappers = cellChain;
        cell.properties = XmlPart::raw(tc.child("w:tcPr"));
        WrapperChain outer;
        std::swap(outer, m_chain); // the cell's blocks stand in wrappers of their own
        readBlocks(tc, cell.blocks);
        std::swap(outer, m_chain);
        if (cell.blocks.empty()) // every cell holds at least one paragraph
            cell.blocks.push_back(Block{Paragraph{}});
        return cell;
    }

    std::vector<Inline> m_pending;
    WrapperChain m_chain; // the block wrappers open where reading stands
    ContentReader m_content;
};

template <typename F>
void forEachParagraph(std::vector<Block>& blocks, F&& f)
{
    for (Block& b : blocks) {
        if (auto* p = std::get_if<Paragraph>(&b.item)) {
            f(*p);
            continue;
        }
        for (Row& row : std::get<Table>(b.item).rows)
            for (Cell& cell : row.cells)
                forEachParagraph(cell.blocks, f);
    }
}

} // namespace

RunFormat BodyReader::readRunFormat(pugi::xml_node rPr)
{
    RunLook look;
    StyleSheet::applyRun(rPr, look);
    return RunFormat{look.bold, look.italic, look.underline, look.size, look.font};
}

int BodyReader::gridSpan(const Cell& cell)
{
    const QByteArray key = "w:gridSpan w:val=\"";
    const int at = int(cell.properties.indexOf(key));
    if (at < 0)
        return 1;
    const int from = at + int(key.size());
    const int to = int(cell.properties.indexOf('"', from));
    return std::clamp(cell.properties.mid(from, to - from).toInt(), 1, 63);
}

void BodyReader::readParagraphProperties(pugi::xml_node p, Paragraph& para)
{
    forEachElement(p.child("w:pPr"), [&](pugi::xml_node c) {
        if (is(c, "w:sectPr"))
            para.sectionProperties = XmlPart::raw(c);
        else
            para.properties += XmlPart::raw(c);
    });
}

Paragraph BodyReader::readParagraph(pugi::xml_node p)
{
    Paragraph para;
    readParagraphProperties(p, para);
    ContentReader().paragraph(p, para.content);
    return para;
}

Body BodyReader::read(pugi::xml_node container)
{
    Body body;
    BlockReader reader;
    reader.readBlocks(container, body.blocks);
    reader.finish(body.blocks);
    if (!reader.fieldEnds().empty()) {
        forEachParagraph(body.blocks, [&](Paragraph& p) {
            for (Inline& i : p.content)
                for (Wrapper& w : i.wrappers)
                    if (w.kind == Wrapper::Kind::Field)
                        if (auto it = reader.fieldEnds().find(w.id); it != reader.fieldEnds().end())
                            w.close = it->second;
        });
    }
    resolveBookmarks(body);
    return body;
}

void BodyReader::resolveBookmarks(Body& body)
{
    std::map<QString, Inline*> open; // by id
    std::vector<Inline*> marks;
    std::vector<Inline*> starts;
    std::map<Inline*, Inline*> endOf;
    forEachParagraph(body.blocks, [&](Paragraph& p) {
        for (Inline& i : p.content) {
            if (i.kind == Inline::Kind::BookmarkStart) {
                marks.push_back(&i);
                starts.push_back(&i);
                if (!open.count(i.id))
                    open[i.id] = &i;
            } else if (i.kind == Inline::Kind::BookmarkEnd) {
                marks.push_back(&i);
                auto it = open.find(i.id);
                if (it == open.end())
                    continue;
                endOf[it->second] = &i;
                open.erase(it);
            }
        }
    });
    // Word keeps, of one name, the bookmark that starts first. A name Word refuses is never listed or
    // found by name, so bookmarks of such a name are kept side by side.
    std::vector<std::pair<Inline*, Inline*>> kept;
    QSet<QString> seen;
    for (Inline* start : starts) {
        auto it = endOf.find(start);
        if (it == endOf.end())
            continue;
        if (DocumentModel::isValidBookmarkName(start->name)) {
            const QString key = start->name.toCaseFolded();
            if (seen.contains(key))
                continue;
            seen.insert(key);
        }
        kept.emplace_back(start, it->second);
    }
    // The ids of the file have done their work: every kept pair gets one of its own, which pairs its
    // marks from here on whatever their name (an empty one too), and every other mark goes.
    for (Inline* m : marks)
        m->id.clear();
    int next = 0;
    for (auto [start, end] : kept) {
        start->id = end->id = QString::number(++next);
        end->name = start->name;
    }
    forEachParagraph(body.blocks, [](Paragraph& p) {
        std::erase_if(p.content, [](const Inline& i) {
            return (i.kind == Inline::Kind::BookmarkStart || i.kind == Inline::Kind::BookmarkEnd) && i.id.isEmpty();
        });
    });
}

} // namespace word::docx
