// The body form into a QTextDocument through one cursor. Bookmarks are added once the whole text
// stands, from the positions met on the way.
#include "modelbuilder.h"

#include "bodyreader.h"
#include "lookmapping.h"
#include "modelproperties.h"

#include "automation/variant.h"
#include "word/textlook.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <map>
#include <optional>

namespace word::docx {

namespace {

// Characters that mean structure to the text engine become blanks inside a run's text.
QString plainText(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\v' || u == SectionBreakChar.unicode() || u == 0x2028 || u == 0x2029
            || u == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    return out;
}

class Builder {
public:
    Builder(DocumentModel& model, const StyleSheet& styles, BesideText* beside)
        : m_model(model), m_styles(styles), m_cursor(model.document()), m_beside(beside)
    {
    }

    // Room at the left of the text column for the paragraphs of `body` that reach left of it, in pixels.
    void makeRoomFor(const Body& body)
    {
        int reach = 0;
        for (const Block& b : body.blocks) {
            if (const auto* p = std::get_if<Paragraph>(&b.item)) {
                const ParagraphLook look = m_styles.paragraph(p->properties);
                reach = std::max({reach, -look.left, -(look.left + look.firstLine)});
            }
        }
        m_room = reach * pixelsPerTwip();
        QTextFrameFormat root = m_model.document()->rootFrame()->frameFormat();
        root.setProperty(TextRoomProperty, m_room);
        m_model.document()->rootFrame()->setFrameFormat(root);
    }

    void blocks(const std::vector<Block>& blocks)
    {
        for (const Block& b : blocks) {
            if (const auto* p = std::get_if<Paragraph>(&b.item))
                paragraph(*p);
            else
                table(std::get<Table>(b.item));
        }
    }

    std::vector<UnlistedBookmark> finish()
    {
        std::vector<UnlistedBookmark> unlisted;
        for (const Mark& mark : m_marks) {
            if (mark.end < 0)
                continue;
            try {
                if (mark.name.startsWith(subdocumentBookmarkPrefix(), Qt::CaseInsensitive))
                    m_model.addSubdocument(mark.start, mark.end);
                else
                    m_model.addBookmark(mark.name, mark.start, mark.end);
                continue;
            } catch (const automation::AutomationError&) {
                // A name the model does not take (or a subdocument that meets another one): the file
                // layer keeps it on the text, so that nothing of the file is lost by a save.
            }
            UnlistedBookmark b{mark.name, QTextCursor(m_model.document()), QTextCursor(m_model.document())};
            b.start.setPosition(mark.start);
            b.end.setPosition(mark.end);
            unlisted.push_back(std::move(b));
        }
        if (m_beside) {
            for (const Kept& k : m_kept) {
                KeptElement e{QTextCursor(m_model.document()), k.item->object, k.item->wrappers};
                e.at.setPosition(k.position);
                m_beside->elements.push_back(std::move(e));
            }
        }
        return unlisted;
    }

private:
    struct Mark {
        QString name;
        int start = 0;
        int end = -1;
    };

    struct Kept {
        const Inline* item;
        int position;
    };

    // The run's formats as its paragraph's styles and its own properties show them.
    QTextCharFormat charFormat(const Inline& i, const QByteArray& paragraphProperties) const
    {
        RunLook look = m_styles.run(paragraphProperties, i.keptProperties);
        // A body made in memory may give formats that no kept properties say.
        look.bold |= i.format.bold;
        look.italic |= i.format.italic;
        look.underline |= i.format.underline;
        if (i.format.size > 0)
            look.size = i.format.size;
        if (!i.format.font.isEmpty())
            look.font = i.format.font;
        QTextCharFormat f;
        setRunLook(f, look);
        if (!i.keptProperties.isEmpty())
            f.setProperty(RunPropertiesProperty, i.keptProperties);
        if (!i.wrappers.empty())
            f.setProperty(WrappersProperty, encodeWrappers(i.wrappers));
        return f;
    }

    void startBlock(const QTextBlockFormat& format)
    {
        if (m_blockFree) {
            m_cursor.setBlockFormat(format);
            m_blockFree = false;
        } else {
            m_cursor.insertBlock(format, QTextCharFormat());
        }
    }

    void paragraph(const Paragraph& p)
    {
        QTextBlockFormat format;
        if (!p.properties.isEmpty())
            format.setProperty(ParagraphPropertiesProperty, p.properties);
        if (!p.wrappers.empty())
            format.setProperty(BlockWrappersProperty, encodeWrappers(p.wrappers));
        const ParagraphLook look = m_styles.paragraph(p.properties);
        setParagraphLook(format, look, m_aboveAfter, m_depth == 0 ? m_room : 0);
        m_aboveAfter = look.after;
        if (p.properties.contains("w:pageBreakBefore") && !p.properties.contains("w:pageBreakBefore w:val=\"0\"")
            && !p.properties.contains("w:pageBreakBefore w:val=\"false\""))
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        startBlock(format);
        bool empty = true; // nothing written into this block yet
        for (const Inline& i : p.content) {
            switch (i.kind) {
            case Inline::Kind::Text:
                m_cursor.insertText(plainText(i.text), charFormat(i, p.properties));
                break;
            case Inline::Kind::Tab:
                m_cursor.insertText(QStringLiteral("\t"), charFormat(i, p.properties));
                break;
            case Inline::Kind::LineBreak:
                m_cursor.insertText(QString(QChar::LineSeparator), charFormat(i, p.properties));
                break;
            case Inline::Kind::PageBreak: {
                // A page break splits the paragraph: the text after it opens a paragraph of its own.
                QTextBlockFormat next = format;
                next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                if (empty)
                    m_cursor.setBlockFormat(next);
                else
                    m_cursor.insertBlock(next, QTextCharFormat());
                continue;
            }
            case Inline::Kind::ColumnBreak:
            case Inline::Kind::Object: {
                QTextCharFormat f = charFormat(i, p.properties);
                f.setProperty(ObjectProperty, i.kind == Inline::Kind::Object ? i.object
                                                                              : QByteArray("<w:r><w:br w:type=\"column\"/></w:r>"));
                m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), f);
                break;
            }
            case Inline::Kind::Kept:
                m_kept.push_back(Kept{&i, m_cursor.position()});
                continue;
            case Inline::Kind::BookmarkStart:
                notePlace(i, &BesideText::markStarts);
                m_open[markKey(i)] = m_marks.size();
                m_marks.push_back(Mark{i.name, m_cursor.position(), -1});
                continue;
            case Inline::Kind::BookmarkEnd: {
                notePlace(i, &BesideText::markEnds);
                auto it = m_open.find(markKey(i));
                if (it != m_open.end()) {
                    m_marks[it->second].end = m_cursor.position();
                    m_open.erase(it);
                }
                continue;
            }
            }
            empty = false;
        }
        if (!p.sectionProperties.isEmpty()) {
            QTextCharFormat f;
            f.setProperty(SectionBreakProperty, p.sectionProperties);
            m_cursor.insertText(QString(SectionBreakChar), f);
        }
    }

    void table(const Table& file)
    {
        const TableLook look = tableLookOf(file);
        // The text engine lays columns out from the left only: a table shown from right to left holds
        // each row's cells mirrored, and the file layer writes them back in the file's order.
        std::optional<Table> mirrored;
        if (look.rightToLeft) {
            mirrored = file;
            for (Row& row : mirrored->rows)
                std::reverse(row.cells.begin(), row.cells.end());
        }
        const Table& t = mirrored ? *mirrored : file;
        int columns = 0;
        for (const Row& row : t.rows) {
            int n = 0;
            for (const Cell& cell : row.cells)
                n += span(cell);
            columns = std::max(columns, n);
        }
        if (m_blockFree) {
            // The text engine keeps a block before a table; it is no paragraph of the file.
            QTextBlockFormat spacer = m_cursor.blockFormat();
            spacer.setProperty(SpacerProperty, true);
            m_cursor.setBlockFormat(spacer);
        }
        QTextTableFormat format = tableFormatOf(look);
        format.setProperty(TablePropertiesProperty, t.properties);
        if (m_depth == 0)
            format.setLeftMargin(m_room);
        if (!t.wrappers.empty())
            format.setProperty(TableWrappersProperty, encodeWrappers(t.wrappers));
        m_aboveAfter = 0; // a table's cells and the paragraph after it take no space from above it
        QTextTable* table = m_cursor.insertTable(int(t.rows.size()), std::max(columns, 1), format);
        for (int r = 0; r < int(t.rows.size()); ++r) {
            int c = 0;
            for (const Cell& cell : t.rows[size_t(r)].cells) {
                if (span(cell) > 1)
                    table->mergeCells(r, c, 1, std::min(span(cell), columns - c));
                c += span(cell);
            }
        }
        for (int r = 0; r < int(t.rows.size()); ++r) {
            const Row& row = t.rows[size_t(r)];
            int c = 0;
            for (size_t k = 0; k < row.cells.size() && c < columns; ++k) {
                QTextTableCell cell = table->cellAt(r, c);
                QTextCharFormat cellFormat = cell.format();
                cellFormat.setProperty(CellFromFileProperty, true);
                cellFormat.setProperty(CellPropertiesProperty, row.cells[k].properties);
                setCellLook(cellFormat, look);
                if (!row.cells[k].wrappers.empty())
                    cellFormat.setProperty(CellWrappersProperty, encodeWrappers(row.cells[k].wrappers));
                if (k == 0) {
                    cellFormat.setProperty(RowPropertiesProperty, row.properties);
                    if (!row.wrappers.empty())
                        cellFormat.setProperty(RowWrappersProperty, encodeWrappers(row.wrappers));
                }
                cell.setFormat(cellFormat);
                m_cursor = cell.firstCursorPosition();
                m_blockFree = true;
                m_aboveAfter = 0;
                ++m_depth;
                blocks(row.cells[k].blocks);
                --m_depth;
                c += span(row.cells[k]);
            }
        }
        m_cursor = table->lastCursorPosition();
        m_cursor.movePosition(QTextCursor::NextBlock);
        m_blockFree = true;
        m_aboveAfter = 0;
    }

    void notePlace(const Inline& mark, QHash<QString, WrapperChain> BesideText::*places)
    {
        if (m_beside && !mark.wrappers.empty())
            (m_beside->*places).insert(mark.name.toCaseFolded(), mark.wrappers);
    }

    static int span(const Cell& cell) { return BodyReader::gridSpan(cell); }

    // The reader gives every pair an id of its own; a body made otherwise pairs by name.
    static QString markKey(const Inline& i) { return i.id.isEmpty() ? i.name.toCaseFolded() : QLatin1Char('#') + i.id; }

    DocumentModel& m_model;
    const StyleSheet& m_styles;
    QTextCursor m_cursor;
    int m_aboveAfter = 0; // the space after the paragraph laid out last, in twentieths of a point
    double m_room = 0;    // the text column's room at the left, in pixels (TextRoomProperty)
    int m_depth = 0;      // how deep in table cells the cursor stands
    bool m_blockFree = true; // the cursor's block is empty and no paragraph has taken it yet
    std::vector<Mark> m_marks;              // in the order of their starts
    std::map<QString, std::size_t> m_open;  // marks started and not yet ended, by markKey
    BesideText* m_beside;
    std::vector<Kept> m_kept;               // elements that take no position, where they stand
};

// The text engine leaves out the space before a frame's first paragraph: at the top of the text the
// root frame's margin holds it.
void spaceAtTop(QTextDocument& doc)
{
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setTopMargin(doc.documentMargin() + doc.begin().blockFormat().topMargin());
    doc.rootFrame()->setFrameFormat(root);
}

} // namespace

std::vector<UnlistedBookmark> ModelBuilder::build(const Body& body, DocumentModel& model, const StyleSheet& styles,
                                                 BesideText* beside)
{
    QTextDocument* doc = model.document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    Builder builder(model, styles, beside);
    builder.makeRoomFor(body);
    // One edit for the whole body: the text engine rescans the document's frames after every edit that
    // touches a table, which made each cell merge cost the whole document; now it rescans them once.
    QTextCursor batch(doc);
    batch.beginEditBlock();
    builder.blocks(body.blocks);
    batch.endEditBlock();
    std::vector<UnlistedBookmark> unlisted = builder.finish();
    spaceAtTop(*doc);
    doc->setUndoRedoEnabled(undo);
    return unlisted;
}

} // namespace word::docx
