// Writes the sample template family (the ".sab" stub, its four ".dot" variants) and "Normal2003.dot"
// from a readable source text. The markup of the source text:
//   // comment               a line left out
//   [tobbesel,egyesvev] ...  a line only in the variants that have every listed suffix
//   = text   a title     # text   a heading     ~ text   a centred line in 9 points (signatures)
//   |a|b|    a table row; consecutive rows make one table
//   {Name} ... {/Name}       a bookmark over the text between
//   {el:one|more}  {vev:one|more}   the text for one seller or more, one buyer or more
//   \t       a tab
// Usage: make_sample_templates SOURCE.txt OUTPUT_FOLDER
#include "word/docx/docxfile.h"
#include "win/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstring>

using namespace word::docx;

namespace {

// One of the four combinations of one or more sellers and one or more buyers that the tool writes
// a template for.
struct Variant {
    bool moreSellers;
    bool moreBuyers;
    QString suffix() const
    {
        // The suffix names both choices; for example Variant{true, false} gives
        // "-tobbesel-egyesvev", so its file becomes BASE-tobbesel-egyesvev.dot.
        return QString(moreSellers ? "-tobbesel" : "-egyesel") + (moreBuyers ? "-tobbesvev" : "-egyesvev");
    }
    bool has(const QString& condition) const
    {
        // The word is trimmed so that "[tobbesel, egyesvev]", with spaces after the commas, still
        // matches. A word that is none of the four makes has() false for every variant, so its
        // line appears in no file.
        const QString c = condition.trimmed();
        return (c == "egyesel" && !moreSellers) || (c == "tobbesel" && moreSellers) || (c == "egyesvev" && !moreBuyers)
            || (c == "tobbesvev" && moreBuyers);
    }
};

// Turns one source line into inlines. Plain characters gather in m_text and are flushed as one
// text run whenever a tab or a bookmark mark must come next, so the inlines keep the source order.
// m_out is never cleared, so each builder serves a single line, which is how paragraph() uses it.
class LineBuilder {
public:
    // The size goes into every text run and tab of the line; paragraph() passes 9 only for "~"
    // lines.
    LineBuilder(const Variant& v, double size) : m_variant(v) { m_format.size = size; }

    std::vector<Inline> build(const QString& line)
    {
        for (int i = 0; i < line.size();) {
            // Looks for the two characters backslash and "t" written in the source text, not for a
            // real tab character.
            if (line.mid(i, 2) == "\\t") {
                flush();
                Inline tab;
                tab.kind = Inline::Kind::Tab;
                tab.format = m_format;
                m_out.push_back(tab);
                i += 2;
            } else if (line[i] == u'{') {
                // The text between the braces goes to markup(), and scanning resumes just after
                // the closing brace.
                const int close = int(line.indexOf(u'}', i));
                markup(line.mid(i + 1, close - i - 1));
                i = close + 1;
            } else {
                // Any other character, a lone "}" included, is copied as text.
                m_text += line[i++];
            }
        }
        flush();
        return m_out;
    }

private:
    void markup(const QString& inner)
    {
        if (inner.startsWith("el:") || inner.startsWith("vev:")) {
            const bool sellers = inner.startsWith("el:");
            // Example: "{el:A|B}" gives the list [A, B]. A missing form comes back from value() as
            // an empty string, so "{el:A}" prints nothing when there are several sellers.
            const QStringList forms = inner.mid(inner.indexOf(u':') + 1).split(u'|');
            const bool more = sellers ? m_variant.moreSellers : m_variant.moreBuyers;
            // The chosen form joins m_text without a flush, so it merges with the text around it
            // into one run.
            m_text += forms.value(more ? 1 : 0);
            return;
        }
        // Any other brace content is a bookmark mark; flushing first puts the text before it ahead
        // of the mark.
        flush();
        Inline mark;
        const bool end = inner.startsWith(u'/');
        mark.kind = end ? Inline::Kind::BookmarkEnd : Inline::Kind::BookmarkStart;
        // The name is kept as written, without trimming, so "{/Name}" must repeat the start's name
        // exactly to close it.
        mark.name = end ? inner.mid(1) : inner;
        m_out.push_back(mark);
    }

    void flush()
    {
        // This makes no empty runs: marks or tabs that follow each other leave nothing between
        // them.
        if (m_text.isEmpty())
            return;
        Inline t;
        t.text = m_text;
        t.format = m_format;
        m_out.push_back(t);
        m_text.clear();
    }

    // This is a reference, so the Variant must outlive the builder; the temporaries that
    // paragraph() makes meet this.
    const Variant& m_variant;
    RunFormat m_format;
    QString m_text;
    std::vector<Inline> m_out;
};

Paragraph paragraph(QString line, const Variant& v)
{
    Paragraph p;
    double size = 0;
    // A marker counts only when it is followed by a space, and both characters are cut off; "=x"
    // stays plain text.
    if (line.startsWith("= ")) {
        p.properties = R"(<w:pStyle w:val="Title"/>)";
        line = line.mid(2);
    } else if (line.startsWith("# ")) {
        p.properties = R"(<w:pStyle w:val="Heading1"/>)";
        line = line.mid(2);
    } else if (line.startsWith("~ ")) {
        // Raw WordprocessingML for the paragraph's properties: no spacing after the paragraph, and
        // centred.
        p.properties = R"(<w:spacing w:after="0"/><w:jc w:val="center"/>)";
        size = 9;
        line = line.mid(2);
    }
    p.content = LineBuilder(v, size).build(line);
    return p;
}

// Builds the body of one variant. table points at the table that the next "|" row joins, or is
// null when a new table must start.
Body body(const QStringList& lines, const Variant& v)
{
    Body b;
    Table* table = nullptr;
    for (QString line : lines) {
        // Only a "//" in the first column marks a comment. Blank, comment and filtered-out lines
        // leave table as it is, so the rows on both sides of such a line still join one table.
        if (line.trimmed().isEmpty() || line.startsWith("//"))
            continue;
        if (line.startsWith(u'[')) {
            const int close = int(line.indexOf(u']'));
            // Example: "[tobbesel,egyesvev] text" gives the conditions tobbesel and egyesvev and
            // the rest "text". Every condition must hold, and the rest is then handled like any
            // other line, so a table row can be conditional too.
            const QStringList conditions = line.mid(1, close - 1).split(u',');
            line = line.mid(close + 1).trimmed();
            if (!std::all_of(conditions.begin(), conditions.end(), [&](const QString& c) { return v.has(c); }))
                continue;
        }
        if (!line.startsWith(u'|')) {
            // A paragraph ends the current table, so the next row starts a new one.
            b.blocks.push_back(Block{paragraph(line, v)});
            table = nullptr;
            continue;
        }
        if (!table) {
            // A new table with single borders on every edge and a grid of two columns, 3400 and
            // 5600 wide; rows are added to it below.
            b.blocks.push_back(Block{Table{R"(<w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders>)"
                                           R"(<w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
                                           R"(<w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
                                           R"(<w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
                                           R"(</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="3400"/><w:gridCol w:w="5600"/></w:tblGrid>)",
                                           {}}});
            // The pointer is taken from the last block right after the push. It stays valid
            // because b.blocks grows again only on a paragraph line, which also resets table, or
            // on a new table, which replaces it.
            table = &std::get<Table>(b.blocks.back().item);
        }
        Row row;
        // The first and last characters are cut before splitting: "|a|b|" gives "a|b" and so the
        // cells "a" and "b".
        const QStringList cells = line.mid(1, line.size() - 2).split(u'|');
        // Each cell becomes one paragraph of its trimmed text, so markers, forms and bookmarks
        // work inside cells.
        for (const QString& c : cells)
            row.cells.push_back(Cell{R"(<w:tcPr><w:tcW w:w="0" w:type="auto"/></w:tcPr>)", {Block{paragraph(c.trimmed(), v)}}});
        table->rows.push_back(std::move(row));
    }
    return b;
}

// Reports a failed write on stderr with the text for the error's code. It returns false instead of
// stopping, so the other files are still written.
bool save(const QString& path, const QByteArray& bytes)
{
    try {
        win::writeWholeFile(path, bytes);
    } catch (const win::WholeFileError& e) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), std::strerror(e.code()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The exit code is 2 for wrong usage, and 1 for an unreadable source or any failed write.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE.txt OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The whole source is read as UTF-8 and split on "\n"; each variant parses these same lines
    // again.
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // Output names come from the source's name without its last extension: "contract.txt" gives
    // "contract.sab", "contract-egyesel-egyesvev.dot" and so on.
    const QString base = QFileInfo(source.fileName()).completeBaseName();
    bool ok = save(out.filePath(base + ".sab"), "Lexaro sablon: Ingatlan adásvételi szerződés\r\n");
    for (const Variant v : {Variant{false, false}, Variant{false, true}, Variant{true, false}, Variant{true, true}}) {
        DocxFile file;
        file.body = body(lines, v);
        // save() is called before "&& ok" so that an earlier failure does not skip this write.
        ok = save(out.filePath(base + v.suffix() + ".dot"), file.write(base + v.suffix() + ".dot")) && ok;
    }
    DocxFile normal;
    // Normal2003.dot holds a single empty paragraph.
    normal.body.blocks.push_back(Block{Paragraph{}});
    ok = save(out.filePath("Normal2003.dot"), normal.write("Normal2003.dot")) && ok;
    return ok ? 0 : 1;
}
