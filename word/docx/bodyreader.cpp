// document.xml to the file layer's form. Elements that only wrap runs (hyperlinks, smart tags, content
// controls, insertions, simple fields) are read through; deletions and field codes are left out, field
// results stay as text.
#include "bodyreader.h"

#include "stylesheet.h"
#include "xmlpart.h"

#include "word/documentmodel.h"

#include <QSet>

#include <cstring>
#include <algorithm>
#include <map>

namespace word::docx {

namespace {

bool is(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// Elements that hold runs or paragraphs to be read as if they stood in their parent's place.
bool isTransparent(pugi::xml_node node)
{
    static const char* const names[] = {"w:hyperlink", "w:smartTag", "w:customXml", "w:ins", "w:moveTo",
                                        "w:fldSimple", "w:dir", "w:bdo", "w:sdtContent"};
    for (const char* n : names)
        if (is(node, n))
            return true;
    return false;
}

// Run children that the model cannot show but that must come back: pictures, symbols, note marks.
bool isObject(pugi::xml_node node)
{
    static const char* const names[] = {"w:drawing", "w:pict", "w:object", "w:sym", "mc:AlternateContent",
                                        "w:footnoteReference", "w:endnoteReference", "w:commentReference",
                                        "w:ruby", "w:embedObject"};
    for (const char* n : names)
        if (is(node, n))
            return true;
    return false;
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

class RunReader {
public:
    explicit RunReader(std::vector<Inline>& out) : m_out(out) {}

    void read(pugi::xml_node r)
    {
        const pugi::xml_node rPr = r.child("w:rPr");
        m_format = BodyReader::readRunFormat(rPr);
        m_kept.clear();
        for (pugi::xml_node c = rPr.first_child(); c; c = c.next_sibling())
            m_kept += XmlPart::raw(c);
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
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
                object(rPr, c);
        }
    }

private:
    static Inline::Kind breakKind(pugi::xml_node br)
    {
        const char* type = br.attribute("w:type").value();
        if (std::strcmp(type, "page") == 0)
            return Inline::Kind::PageBreak;
        if (std::strcmp(type, "column") == 0)
            return Inline::Kind::ColumnBreak;
        return Inline::Kind::LineBreak;
    }

    Inline& piece(Inline::Kind kind)
    {
        Inline i;
        i.kind = kind;
        i.format = m_format;
        i.keptProperties = m_kept;
        m_out.push_back(std::move(i));
        return m_out.back();
    }

    void text(const QString& t)
    {
        if (t.isEmpty())
            return;
        if (!m_out.empty() && m_out.back().kind == Inline::Kind::Text && m_out.back().format == m_format
            && m_out.back().keptProperties == m_kept)
            m_out.back().text += t;
        else
            piece(Inline::Kind::Text).text = t;
    }

    void object(pugi::xml_node rPr, pugi::xml_node child)
    {
        pugi::xml_document holder;
        pugi::xml_node run = holder.append_child("w:r");
        if (rPr)
            run.append_copy(rPr);
        run.append_copy(child);
        piece(Inline::Kind::Object).object = XmlPart::raw(run);
    }

    std::vector<Inline>& m_out;
    RunFormat m_format;
    QByteArray m_kept;
};

void readParagraphContent(pugi::xml_node parent, std::vector<Inline>& out)
{
    RunReader runs(out);
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (is(c, "w:r"))
            runs.read(c);
        else if (isMark(c))
            out.push_back(mark(c));
        else if (is(c, "w:sdt"))
            readParagraphContent(c.child("w:sdtContent"), out);
        else if (isTransparent(c))
            readParagraphContent(c, out);
    }
}

// Reads the blocks of one container; `pending` holds block-level marks until the next paragraph takes
// them at its start.
class BlockReader {
public:
    void readBlocks(pugi::xml_node container, std::vector<Block>& out)
    {
        for (pugi::xml_node c = container.first_child(); c; c = c.next_sibling()) {
            if (is(c, "w:p"))
                paragraph(c, out);
            else if (is(c, "w:tbl"))
                table(c, out);
            else if (isMark(c))
                m_pending.push_back(mark(c));
            else if (is(c, "w:sdt"))
                readBlocks(c.child("w:sdtContent"), out);
            else if (is(c, "w:customXml"))
                readBlocks(c, out);
        }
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

    void paragraph(pugi::xml_node p, std::vector<Block>& out)
    {
        Paragraph para = BodyReader::readParagraph(p);
        if (!m_pending.empty()) {
            para.content.insert(para.content.begin(), m_pending.begin(), m_pending.end());
            m_pending.clear();
        }
        out.push_back(Block{std::move(para)});
    }

    void table(pugi::xml_node tbl, std::vector<Block>& out)
    {
        Table t;
        for (pugi::xml_node c = tbl.first_child(); c; c = c.next_sibling()) {
            if (is(c, "w:tblPr") || is(c, "w:tblGrid"))
                t.properties += XmlPart::raw(c);
            else if (is(c, "w:tr"))
                t.rows.push_back(row(c));
            else if (isMark(c))
                m_pending.push_back(mark(c));
        }
        if (!t.rows.empty())
            out.push_back(Block{std::move(t)});
    }

    Row row(pugi::xml_node tr)
    {
        Row r;
        for (pugi::xml_node c = tr.first_child(); c; c = c.next_sibling()) {
            if (is(c, "w:tblPrEx") || is(c, "w:trPr"))
                r.properties += XmlPart::raw(c);
            else if (is(c, "w:tc"))
                r.cells.push_back(cell(c));
            else if (isMark(c))
                m_pending.push_back(mark(c));
        }
        return r;
    }

    Cell cell(pugi::xml_node tc)
    {
        Cell cell;
        cell.properties = XmlPart::raw(tc.child("w:tcPr"));
        readBlocks(tc, cell.blocks);
        if (cell.blocks.empty()) // every cell holds at least one paragraph
            cell.blocks.push_back(Block{Paragraph{}});
        return cell;
    }

    std::vector<Inline> m_pending;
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

Paragraph BodyReader::readParagraph(pugi::xml_node p)
{
    Paragraph para;
    for (pugi::xml_node c = p.child("w:pPr").first_child(); c; c = c.next_sibling()) {
        if (is(c, "w:sectPr"))
            para.sectionProperties = XmlPart::raw(c);
        else
            para.properties += XmlPart::raw(c);
    }
    readParagraphContent(p, para.content);
    return para;
}

Body BodyReader::read(pugi::xml_node container)
{
    Body body;
    BlockReader reader;
    reader.readBlocks(container, body.blocks);
    reader.finish(body.blocks);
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
