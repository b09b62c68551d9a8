// Load and save of a generated 100-page contract with 2,000 bookmarks, through the file layer and the
// model, as the program opens and saves a finished document. Set LEXARO_DOCX_BENCH_FILE to keep the
// generated file there (to time another reader on the same file).
#include "word/docx/docxfile.h"

#include "word/documentfile.h"
#include "word/documentmodel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace word;

namespace {

// The text engine needs a GUI application; it lives until the process ends.
void ensureApplication()
{
    static QGuiApplication* app = nullptr;
    if (app)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_docx";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
}

docx::Inline text(const QString& t, bool bold = false)
{
    docx::Inline i;
    i.text = t;
    i.format.bold = bold;
    return i;
}

docx::Inline mark(docx::Inline::Kind kind, const QString& name)
{
    docx::Inline i;
    i.kind = kind;
    i.name = name;
    return i;
}

// About 100 pages: 1,000 paragraphs of some 300 characters, two field bookmarks in each, a heading
// every 20 paragraphs and a small table every 50.
QByteArray contract()
{
    docx::DocxFile file;
    const QString sentence = QStringLiteral("A felek megállapodnak abban, hogy a jelen szerződésben foglalt kötelezettségeiket "
                                            "határidőben és a jóhiszeműség elvének megfelelően teljesítik, ");
    int field = 0;
    for (int p = 0; p < 1000; ++p) {
        if (p % 20 == 0) {
            docx::Paragraph heading;
            heading.properties = R"(<w:pStyle w:val="Heading1"/>)";
            heading.content.push_back(text(QStringLiteral("%1. Fejezet").arg(p / 20 + 1), true));
            file.body.blocks.push_back(docx::Block{heading});
        }
        docx::Paragraph para;
        para.content.push_back(text(sentence));
        for (int k = 0; k < 2; ++k) {
            ++field;
            const QString name = QStringLiteral("Mezo%1_%2").arg(field / 10).arg(field % 10 + 1);
            para.content.push_back(mark(docx::Inline::Kind::BookmarkStart, name));
            para.content.push_back(text(QStringLiteral("***"), k == 1));
            para.content.push_back(mark(docx::Inline::Kind::BookmarkEnd, name));
            para.content.push_back(text(QStringLiteral(" és ")));
        }
        para.content.push_back(text(sentence));
        file.body.blocks.push_back(docx::Block{para});
        if (p % 50 == 49) {
            docx::Table table;
            for (int r = 0; r < 3; ++r) {
                docx::Row row;
                for (int c = 0; c < 2; ++c) {
                    docx::Paragraph cell;
                    cell.content.push_back(text(QStringLiteral("cella %1/%2").arg(r).arg(c)));
                    row.cells.push_back(docx::Cell{{}, {docx::Block{cell}}});
                }
                table.rows.push_back(row);
            }
            file.body.blocks.push_back(docx::Block{table});
        }
    }
    return file.write(QStringLiteral("bench.doc"));
}

class ContractFile {
public:
    ContractFile()
    {
        ensureApplication();
        const QString keep = qEnvironmentVariable("LEXARO_DOCX_BENCH_FILE");
        path = keep.isEmpty() ? dir.filePath(QStringLiteral("szerzodes.doc")) : keep;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(contract());
    }
    QTemporaryDir dir;
    QString path;
};

const ContractFile& contractFile()
{
    static const ContractFile file;
    return file;
}

void BM_LoadContract(benchmark::State& state)
{
    const ContractFile& file = contractFile();
    for (auto _ : state) {
        DocumentModel model;
        loadDocumentFile(file.path, model);
        benchmark::DoNotOptimize(model.length());
    }
}
BENCHMARK(BM_LoadContract)->Unit(benchmark::kMillisecond);

void BM_SaveContract(benchmark::State& state)
{
    const ContractFile& file = contractFile();
    DocumentModel model;
    loadDocumentFile(file.path, model);
    const QString target = file.dir.filePath(QStringLiteral("mentett.doc"));
    for (auto _ : state)
        saveDocumentFile(model, target);
}
BENCHMARK(BM_SaveContract)->Unit(benchmark::kMillisecond);

void BM_LoadAndSaveContract(benchmark::State& state)
{
    const ContractFile& file = contractFile();
    const QString target = file.dir.filePath(QStringLiteral("mentett.doc"));
    for (auto _ : state) {
        DocumentModel model;
        loadDocumentFile(file.path, model);
        saveDocumentFile(model, target);
    }
}
BENCHMARK(BM_LoadAndSaveContract)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A long document with `tables` tables of merged cells, as price lists and schedules are laid out: 180
// rows in each over five grid columns, every row two cells spanning two and three columns, with some
// 6,000 characters of paragraphs before each table. 21 tables give about 280,000 characters and 7,560
// merged cells.
QByteArray mergedTables(int tables)
{
    docx::DocxFile file;
    const QString sentence = QStringLiteral("Az ingatlan tartozékait és a leltár szerinti ingóságokat a vevő a birtokba "
                                            "adással egyidejűleg veszi át, ");
    for (int t = 0; t < tables; ++t) {
        for (int p = 0; p < 20; ++p) {
            docx::Paragraph para;
            para.content.push_back(text(sentence + sentence + sentence));
            file.body.blocks.push_back(docx::Block{para});
        }
        docx::Table table;
        for (int r = 0; r < 180; ++r) {
            docx::Row row;
            for (int span : {2, 3}) {
                docx::Paragraph cell;
                cell.content.push_back(text(QStringLiteral("tétel %1/%2, %3 oszlop").arg(t + 1).arg(r + 1).arg(span)));
                const QByteArray properties = "<w:tcPr><w:gridSpan w:val=\"" + QByteArray::number(span) + "\"/></w:tcPr>";
                row.cells.push_back(docx::Cell{properties, {docx::Block{cell}}});
            }
            table.rows.push_back(row);
        }
        file.body.blocks.push_back(docx::Block{table});
    }
    return file.write(QStringLiteral("bench.doc"));
}

// Loading grows with the document's size, merged cells and all.
void BM_LoadMergedTables(benchmark::State& state)
{
    ensureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("arlista.doc"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(mergedTables(int(state.range(0))));
    f.close();
    int length = 0;
    for (auto _ : state) {
        DocumentModel model;
        loadDocumentFile(path, model);
        length = model.length();
    }
    state.SetComplexityN(length);
    state.counters["characters"] = length;
}
BENCHMARK(BM_LoadMergedTables)->Arg(3)->Arg(7)->Arg(21)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
