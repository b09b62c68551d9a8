// Paragraph layout as the document gives it: alignment, indents, spacing and the formats of paragraph
// styles (through basedOn and the document defaults) in the view and the printout, and written back
// as read when untouched and as shown when the user changed it.
#include "externaltool.h"
#include "qtprint.h"

#include "word/docx/lookmapping.h"
#include "word/docx/package.h"
#include "word/docx/skeleton.h"
#include "word/docx/stylesheet.h"
#include "word/documenteditor.h"
#include "word/documentfile.h"
#include "word/documentmodel.h"
#include "word/documentprinter.h"
#include "word/documentview.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

using namespace word;

namespace {

// WordprocessingML's main namespace. Both part wrappers below bind it to the w: prefix, so the
// fixture strings can use w: without declaring it.
const char* const wordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Wraps `inner` in a complete styles part whose root declares the w: prefix. An empty `inner`
// still yields a styles part, so the resolution test passes an empty QByteArray when it wants no
// styles part at all.
QByteArray stylesXml(const QByteArray& inner)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:styles xmlns:w=")") + wordNamespace + "\">"
        + inner + "</w:styles>";
}

// Normal text of 12 points with 6 points after each paragraph; a bold 16-point heading with 12 points
// before it; a title based on the heading, centred and in capitals.
const QByteArray fixtureStyles = stylesXml(
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="24"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault><w:pPr><w:spacing w:after="120"/></w:pPr></w:pPrDefault></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/>)"
    R"(<w:pPr><w:spacing w:before="240"/></w:pPr><w:rPr><w:b/><w:sz w:val="32"/></w:rPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Heading1"/>)"
    R"(<w:pPr><w:jc w:val="center"/></w:pPr><w:rPr><w:caps/></w:rPr></w:style>)");

// Appended to the justified and indented paragraphs so they wrap in the 700-pixel view. The view
// test asserts at least two lines before it measures a second line.
const char* const longText = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho "
                             "sigma tau upsilon phi chi psi omega alpha beta gamma delta epsilon zeta eta theta";

// One paragraph per property; the comment after each names its block number.
QByteArray fixtureBody()
{
    // Builds a single run of a distinct first word followed by `longText`. The printout test can
    // find each wrapped paragraph by that first word, because the words of `longText` repeat
    // across paragraphs.
    auto text = [](const char* first) { return QByteArray(R"(<w:r><w:t>)") + first + ' ' + longText + "</w:t></w:r>"; };
    // Paragraph 6 carries the Title style with a bookmark around its run. Paragraph 7 sets after
    // to 0, overriding the 120 from the document defaults. Paragraph 8 has no properties, so it
    // takes before 0 and after 120.
    return QByteArray(R"(<w:p><w:r><w:t>Left</w:t></w:r></w:p>)")                                             // 0
        + R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>Centred</w:t></w:r></w:p>)"                   // 1
        + R"(<w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:t>Righted</w:t></w:r></w:p>)"                    // 2
        + R"(<w:p><w:pPr><w:jc w:val="both"/></w:pPr>)" + text("Justified") + "</w:p>"                                        // 3
        + R"(<w:p><w:pPr><w:ind w:left="720" w:right="1440" w:firstLine="360"/></w:pPr>)" + text("Indented") + "</w:p>"      // 4
        + R"(<w:p><w:pPr><w:ind w:left="1440" w:hanging="720"/></w:pPr>)" + text("Hanging") + "</w:p>"                      // 5
        + R"(<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr><w:bookmarkStart w:id="0" w:name="Cim_1"/>)"
          R"(<w:r><w:t>Title</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"                                        // 6
        + R"(<w:p><w:pPr><w:spacing w:before="480" w:after="0"/></w:pPr><w:r><w:t>Spaced</w:t></w:r></w:p>)"   // 7
        + R"(<w:p><w:r><w:t>After</w:t></w:r></w:p>)";                                                           // 8
}

QByteArray documentXml(const QByteArray& body)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w=")") + wordNamespace
        + "\"><w:body>" + body + "</w:body></w:document>";
}

// Gives an empty array when the file cannot be opened, so a missing file shows up as a failed
// comparison rather than an exception.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The w:pPr elements of a main part, in order.
QStringList paragraphProperties(const QByteArray& xml)
{
    // The pattern matches a whole w:pPr element or a bare `<w:p>` or `<w:p/>`. A `<w:p><w:pPr>`
    // start yields `<w:p>` and then the pPr, so every paragraph leaves a marker. Comparing two
    // lists therefore checks paragraph order as well as each property element byte for byte. The
    // lazy `.*?` stops at the first `</w:pPr>`, and `.` does not cross newlines.
    QStringList out;
    static const QRegularExpression pPr(QStringLiteral("<w:pPr>.*?</w:pPr>|<w:p>|<w:p/>"));
    for (auto it = pPr.globalMatch(QString::fromUtf8(xml)); it.hasNext();)
        out << it.next().captured();
    return out;
}

// The w:jc values, picked by the integer value of an alignment. Their order must follow
// docx::Alignment's, for both lookText and shown.
const char* const alignments[] = {"left", "center", "right", "both"};

// Lists run formats in a fixed order: b, i, u, caps, size, font. A size of 0 is left out as unset.
// The expected strings show size in points, so a w:sz of 32 half-points prints as "16".
QString runText(const docx::RunLook& r)
{
    QStringList run;
    if (r.bold) run << QStringLiteral("b");
    if (r.italic) run << QStringLiteral("i");
    if (r.underline) run << QStringLiteral("u");
    if (r.caps) run << QStringLiteral("caps");
    if (r.size > 0) run << QString::number(r.size);
    if (!r.font.isEmpty()) run << r.font;
    return QStringLiteral("(") + run.join(u',') + QStringLiteral(")");
}

// Renders a look as "alignment ind left/right/firstLine sp before/after (run)", with values in
// twips. A hanging indent of 240 appears as a firstLine of -240.
QString lookText(const docx::ParagraphLook& p, const docx::RunLook& r)
{
    return QStringLiteral("%1 ind %2/%3/%4 sp %5/%6 %7")
        .arg(QLatin1String(alignments[int(p.alignment)]))
        .arg(p.left).arg(p.right).arg(p.firstLine).arg(p.before).arg(p.after)
        .arg(runText(r));
}

// Converts twips to layout pixels with the same factor the mapping uses, so expectations follow
// the view's own scale.
double px(int twips) { return twips * docx::pixelsPerTwip(); }

// Each test gets a fresh temporary directory. `open` must run before any accessor, since they all
// go through `model` and `view`.
struct Look : testing::Test {
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes the fixture as a document file and opens it in a view of the model.
    void open(const QByteArray& body = fixtureBody(), const QByteArray& styles = fixtureStyles)
    {
        // Starts from the skeleton package and replaces only the styles and main parts. `written`
        // keeps the exact package that was zipped.
        docx::Package p = docx::Skeleton::package();
        p.setPart(QStringLiteral("word/styles.xml"), styles);
        p.setPart(QStringLiteral("word/document.xml"), documentXml(body));
        written = p;
        QFile f(path(QStringLiteral("in.dot")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.toZip());
        f.close();
        showFile(path(QStringLiteral("in.dot")));
    }

    void showFile(const QString& file)
    {
        // The old view is destroyed before the model is replaced. The model is then loaded from
        // disk, so calling showFile after save shows what the file holds, not what the editor had.
        view.reset();
        model = std::make_shared<DocumentModel>();
        loadDocumentFile(file, *model);
        view = std::make_unique<DocumentView>(model);
        // A fixed size fixes the column width that every layout expectation is measured against.
        view->resize(700, 600);
        view->show();
        // Waiting for exposure lets layout happen. Focusing the editor makes the later key clicks
        // reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->editor()->setFocus();
    }

    QTextDocument* doc() const { return model->document(); }
    QTextBlock block(int n) const { return doc()->findBlockByNumber(n); }
    QRectF rect(int n) const { return doc()->documentLayout()->blockBoundingRect(block(n)); }
    // The left edge of the text column and its width, as the view lays it out.
    double columnLeft() const { return doc()->documentMargin(); }
    // The text width less the document margin on both sides.
    double columnWidth() const { return doc()->textWidth() - 2 * doc()->documentMargin(); }
    // Where the first and the last character of line `line` of block `n` are drawn, from the column's left.
    std::pair<double, double> lineExtent(int n, int line) const
    {
        const QTextLine l = block(n).layout()->lineAt(line);
        const double x = rect(n).left() - columnLeft();
        return {x + l.cursorToX(l.textStart()), x + l.cursorToX(l.textStart() + l.textLength())};
    }
    // What block `n` shows: its alignment and each fragment's text and formats.
    QString shown(int n) const
    {
        // The alignment is mapped back from the block format. Each fragment then adds its text and
        // run formats, e.g. "center: Title(b,caps,16)". Capitals are a format here, so the text
        // stays "Title".
        QString out = QLatin1String(alignments[int(docx::paragraphLookOf(block(n).blockFormat()).alignment)]) + u':';
        for (auto it = block(n).begin(); !it.atEnd(); ++it)
            out += u' ' + it.fragment().text() + runText(docx::runLookOf(it.fragment().charFormat()));
        return out;
    }

    // Positions are absolute in the document; callers add an offset to a block's position.
    void caret(int position)
    {
        QTextCursor c = view->editor()->textCursor();
        c.setPosition(position);
        view->editor()->setTextCursor(c);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(view->editor(), k, m); }
    void clickTool(const char* name)
    {
        // Finds the toolbar action by its object name and clicks the widget that shows it.
        QAction* action = view->toolbar()->findChild<QAction*>(QString::fromLatin1(name));
        QTest::mouseClick(view->toolbar()->widgetForAction(action), Qt::LeftButton);
    }
    // Saves the model, then reads the main part back out of the written zip, so assertions see the
    // bytes on disk.
    QByteArray save(const QString& name)
    {
        saveDocumentFile(*model, path(name));
        return docx::Package::fromZip(readBytes(path(name)), name).part(QStringLiteral("word/document.xml"));
    }

    QTemporaryDir dir;
    docx::Package written;
    std::shared_ptr<DocumentModel> model;
    std::unique_ptr<DocumentView> view;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Styles resolved

namespace {

// One row of the resolution table. An empty `styles` means no styles part; `pPr` and `rPr` are the
// inner XML of the paragraph's and run's own properties.
struct Resolution {
    const char* name;
    const char* styles;   // inside w:styles
    const char* pPr;      // the paragraph's own properties
    const char* rPr;      // the run's own properties
    const char* expected; // lookText
};

// The defaults give Arial, 12 points, 120 after and justified. Normal adds a left indent of 100;
// Heading1 adds 240 before, bold and 16 points; Title adds centring and capitals. A and B are each
// based on the other, and Kiemeles is a character style that underlines.
const char* const chain =
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial"/><w:sz w:val="24"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault><w:pPr><w:spacing w:after="120"/><w:jc w:val="both"/></w:pPr></w:pPrDefault></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:pPr><w:ind w:left="100"/></w:pPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:before="240"/></w:pPr><w:rPr><w:b/><w:sz w:val="32"/></w:rPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Title"><w:basedOn w:val="Heading1"/><w:pPr><w:jc w:val="center"/></w:pPr><w:rPr><w:caps/></w:rPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="A"><w:basedOn w:val="B"/><w:rPr><w:i/></w:rPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="B"><w:basedOn w:val="A"/><w:pPr><w:jc w:val="right"/></w:pPr></w:style>)"
    R"(<w:style w:type="character" w:styleId="Kiemeles"><w:rPr><w:u w:val="single"/></w:rPr></w:style>)";

// Traced example: Title resolves to "center ind 100/0/0 sp 240/120 (b,caps,16,Arial)". Its own
// after=0 and jc left, plus a run with b=0 and sz 20, then give "left … sp 240/0 (caps,10,Arial)".
// The loop row ends with B's right and A's italic but an indent of 0, since Normal is never
// reached.
const Resolution resolutions[] = {
    {"no styles part", "", "", "", "left ind 0/0/0 sp 0/0 ()"},
    {"defaults and the default paragraph style", chain, "", "", "both ind 100/0/0 sp 0/120 (12,Arial)"},
    {"a basedOn chain two deep", chain, R"(<w:pStyle w:val="Title"/>)", "",
     "center ind 100/0/0 sp 240/120 (b,caps,16,Arial)"},
    {"own properties over the style", chain,
     R"(<w:pStyle w:val="Title"/><w:spacing w:after="0"/><w:jc w:val="left"/>)", R"(<w:b w:val="0"/><w:sz w:val="20"/>)",
     "left ind 100/0/0 sp 240/0 (caps,10,Arial)"},
    {"an unknown style is the default one", chain, R"(<w:pStyle w:val="Nincs"/>)", "", "both ind 100/0/0 sp 0/120 (12,Arial)"},
    {"a basedOn loop ends", chain, R"(<w:pStyle w:val="A"/>)", "", "right ind 0/0/0 sp 0/120 (i,12,Arial)"},
    {"start, end and hanging indents", chain, R"(<w:ind w:start="720" w:end="360" w:hanging="240"/>)", "",
     "both ind 720/360/-240 sp 0/120 (12,Arial)"},
    {"a character style over the paragraph's", chain, R"(<w:pStyle w:val="Heading1"/>)", R"(<w:rStyle w:val="Kiemeles"/>)",
     "both ind 100/0/0 sp 240/120 (b,u,16,Arial)"},
};

class StyleResolution : public ::testing::TestWithParam<Resolution> {};

} // namespace

TEST_P(StyleResolution, GivesWhatTheParagraphShows)
{
    const Resolution& row = GetParam();
    // An empty styles string parses an empty array. The first row expects plain left, zeros and no
    // run formats.
    const docx::StyleSheet styles = docx::StyleSheet::parse(*row.styles ? stylesXml(row.styles) : QByteArray());
    EXPECT_EQ(lookText(styles.paragraph(row.pPr), styles.run(row.pPr, row.rPr)), QString::fromUtf8(row.expected)) << row.name;
}

// Rows are named by index because the row names contain spaces, which gtest parameter names cannot
// hold.
INSTANTIATE_TEST_SUITE_P(Rows, StyleResolution, ::testing::ValuesIn(resolutions),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// ---------------------------------------------------------------------------------------------------
// The view

TEST_F(Look, ViewLaysOutAlignmentIndentsSpacingAndStyles)
{
    open();
    const double width = columnWidth();
    // Block 0 starts at the column edge. The centred line's midpoint sits at half the width, and
    // the right-aligned line ends at the width.
    EXPECT_NEAR(lineExtent(0, 0).first, 0, 0.5);
    const auto centred = lineExtent(1, 0);
    EXPECT_NEAR((centred.first + centred.second) / 2, width / 2, 0.5);
    EXPECT_NEAR(lineExtent(2, 0).second, width, 0.5);
    ASSERT_GE(block(3).layout()->lineCount(), 2);
    EXPECT_NEAR(lineExtent(3, 0).first, 0, 0.5);
    EXPECT_NEAR(lineExtent(3, 0).second, width, 0.5); // justified to both edges

    ASSERT_GE(block(4).layout()->lineCount(), 2);
    EXPECT_NEAR(lineExtent(4, 0).first, px(720 + 360), 0.5);
    EXPECT_NEAR(lineExtent(4, 1).first, px(720), 0.5);
    EXPECT_NEAR(block(4).layout()->lineAt(1).width(), width - px(720) - px(1440), 0.5);
    ASSERT_GE(block(5).layout()->lineCount(), 2);
    EXPECT_NEAR(lineExtent(5, 0).first, px(1440 - 720), 0.5);
    EXPECT_NEAR(lineExtent(5, 1).first, px(1440), 0.5);

    // The title: centred, bold, 16 points and capitals from its style and the style it is based on.
    const auto title = lineExtent(6, 0);
    EXPECT_NEAR((title.first + title.second) / 2, width / 2, 0.5);
    EXPECT_EQ(shown(6), QStringLiteral("center: Title(b,caps,16)"));
    EXPECT_EQ(shown(0), QStringLiteral("left: Left(12)"));

    // Space between paragraphs: the one's space after and the next one's space before, added.
    const int gaps[][2] = {{1, 120}, {6, 240 + 120}, {7, 480 + 120}, {8, 0}};
    for (const auto& [n, twips] : gaps)
        EXPECT_NEAR(rect(n).top() - rect(n - 1).bottom(), px(twips), 0.5) << "block " << n;
}

TEST_F(Look, PrintoutLaysOutAsTheView)
{
    // Skips the test when pdftotext is not installed.
    REQUIRE_EXTERNAL_TOOL(pdftotextProgram, "pdftotext");
    open();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("out.pdf")));
    printDocumentOn(*model, printer);

    QProcess pdftotext;
    // -bbox prints each word of page 1 with its box in points, written to standard output.
    pdftotext.start(pdftotextProgram, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                  QStringLiteral("-l"), QStringLiteral("1"), path(QStringLiteral("out.pdf")),
                                                  QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Each word once, by its first occurrence: left and right edge in points.
    QMap<QString, std::pair<double, double>> words;
    static const QRegularExpression word(QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!words.contains(m.captured(3)))
            words.insert(m.captured(3), {m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)")re"));
    const double pageWidth = page.match(html).captured(1).toDouble();
    ASSERT_TRUE(words.contains(QStringLiteral("Left")) && words.contains(QStringLiteral("Righted"))) << html.toStdString();
    // Block 0 is left-aligned with no indent, so the xMin of "Left" is the printout's left margin.
    const double left = words[QStringLiteral("Left")].first;
    const double right = pageWidth - left; // the printout's margins are alike on both sides
    const auto centre = [&](const QString& w) { return (words[w].first + words[w].second) / 2; };
    EXPECT_NEAR(centre(QStringLiteral("Centred")), pageWidth / 2, 1.0);
    EXPECT_NEAR(words[QStringLiteral("Righted")].second, right, 1.0);
    // pdftotext reads the printed glyphs, so the Title style's capitals appear as "TITLE".
    EXPECT_NEAR(centre(QStringLiteral("TITLE")), pageWidth / 2, 1.0); // in capitals, as its style says
    // The first words of the indented paragraphs, in points from the left margin.
    EXPECT_NEAR(words[QStringLiteral("Indented")].first - left, (720 + 360) / 20.0, 1.0);
    EXPECT_NEAR(words[QStringLiteral("Hanging")].first - left, (1440 - 720) / 20.0, 1.0);
}

// ---------------------------------------------------------------------------------------------------
// Written back

TEST_F(Look, UntouchedStylesAndParagraphPropertiesComeBackAsRead)
{
    open();
    const QByteArray saved = save(QStringLiteral("out.dot"));
    const docx::Package out = docx::Package::fromZip(readBytes(path(QStringLiteral("out.dot"))), QStringLiteral("out.dot"));
    // Styles that were never edited must come back byte-identical.
    EXPECT_EQ(out.part(QStringLiteral("word/styles.xml")), fixtureStyles);
    // Also checks that paragraphs without properties stay bare and that the bookmark still wraps
    // its run.
    EXPECT_EQ(paragraphProperties(saved), paragraphProperties(documentXml(fixtureBody())));
    EXPECT_TRUE(saved.contains(R"(<w:p><w:r><w:t>Left</w:t></w:r></w:p>)")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(R"(<w:bookmarkStart w:id="0" w:name="Cim_1"/><w:r><w:t>Title</w:t></w:r><w:bookmarkEnd w:id="0"/>)"))
        << saved.toStdString();
}

TEST_F(Look, BoldTakenOffAStyledTitleIsWrittenAsItsOwnFormat)
{
    open();
    // Selects the title from its start to its end, then toggles bold off. The bold came from the
    // style, so removing it has to be written as a direct run property.
    caret(block(6).position());
    key(Qt::Key_End, Qt::ShiftModifier);
    clickTool("bold");
    const QByteArray saved = save(QStringLiteral("out.dot"));
    EXPECT_TRUE(saved.contains(R"(<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr><w:bookmarkStart w:id="0" w:name="Cim_1"/>)"
                               R"(<w:r><w:rPr><w:b w:val="0"/></w:rPr><w:t>Title</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"))
        << saved.toStdString();

    // Reopened, the title keeps capitals and 16 points from its style but not bold, and its
    // bookmark keeps its name.
    showFile(path(QStringLiteral("out.dot")));
    EXPECT_EQ(shown(6), QStringLiteral("center: Title(caps,16)"));
    EXPECT_EQ(model->bookmarks().value(0).name, QStringLiteral("Cim_1"));
}

TEST_F(Look, TitleTextMovedIntoPlainParagraphKeepsItsLookInTheFile)
{
    open();
    // Cuts the title's text and pastes it after "Left", 4 characters into block 0. That paragraph
    // has no Title style, so the file must carry b, caps and size 32 as direct run properties,
    // with the bookmark moving along.
    caret(block(6).position());
    key(Qt::Key_End, Qt::ShiftModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    caret(block(0).position() + 4);
    key(Qt::Key_V, Qt::ControlModifier);
    const QString before = shown(0);
    ASSERT_EQ(before, QStringLiteral("left: Left(12) Title(b,caps,16)"));
    const QByteArray saved = save(QStringLiteral("out.dot"));
    EXPECT_TRUE(saved.contains(R"(<w:p><w:r><w:t>Left</w:t></w:r><w:bookmarkStart w:id="0" w:name="Cim_1"/>)"
                               R"(<w:r><w:rPr><w:b/><w:caps/><w:sz w:val="32"/></w:rPr><w:t>Title</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"))
        << saved.toStdString();

    // Opened again, the paragraph shows what it showed before the save.
    showFile(path(QStringLiteral("out.dot")));
    EXPECT_EQ(shown(0), before);
    EXPECT_EQ(model->bookmarks().value(0).name, QStringLiteral("Cim_1"));
}

TEST_F(Look, ParagraphSplitByReturnKeepsItsAlignmentInBothHalves)
{
    open();
    // The caret goes after "Cen" and Return splits the paragraph. The former block 2 becomes block
    // 3, and both halves must be written with jc center.
    caret(block(1).position() + 3);
    key(Qt::Key_Return);
    ASSERT_EQ(block(2).text(), QStringLiteral("tred"));
    const auto second = lineExtent(2, 0);
    EXPECT_NEAR((second.first + second.second) / 2, columnWidth() / 2, 0.5);
    const QByteArray saved = save(QStringLiteral("out.dot"));
    EXPECT_TRUE(saved.contains(R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>Cen</w:t></w:r></w:p>)"
                               R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>tred</w:t></w:r></w:p>)"))
        << saved.toStdString();
}

TEST_F(Look, ParagraphPastedFromAnotherProgramIsWrittenWithTheLayoutItShows)
{
    open();
    // The clipboard takes ownership of the mime data. The HTML gives two paragraphs, the second
    // right-aligned with a 30-pixel left margin.
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral(R"(<p>Egy</p><p align="right" style="margin-left:30px">Kettő</p>)"));
    mime->setText(QStringLiteral("Egy\nKettő"));
    QApplication::clipboard()->setMimeData(mime);
    // Pastes after "After" (5 characters): "Egy" joins block 8 and "Kettő" becomes block 9.
    caret(block(8).position() + 5);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(block(9).text(), QStringLiteral("Kettő"));
    const docx::ParagraphLook shown = docx::paragraphLookOf(block(9).blockFormat());
    ASSERT_EQ(shown.alignment, docx::Alignment::Right);
    const QByteArray saved = save(QStringLiteral("out.dot"));

    showFile(path(QStringLiteral("out.dot")));
    ASSERT_EQ(block(9).text(), QStringLiteral("Kettő"));
    const docx::ParagraphLook again = docx::paragraphLookOf(block(9).blockFormat());
    EXPECT_EQ(again.alignment, docx::Alignment::Right);
    EXPECT_EQ(again.left, shown.left);
    // The 450 twips are the pasted 30 pixels at 15 twips each; spacing must also survive the round
    // trip as it was shown.
    EXPECT_EQ(again.left, 450) << saved.toStdString();
    EXPECT_EQ(again.before, shown.before);
    EXPECT_EQ(again.after, shown.after);
}
