// The field side on a generated contract of 2,000 bookmarks: the field listing (with the contents read
// back from the document), and the commit of a field with 99 copies, with and without the message
// processing before each pass; and a field-data file of 100,000 lines named on the command line.
#include "commandline.h"
#include "contracttext.h"
#include "globals.h"
#include "paletteopendialog.h"
#include "tform1.h"
#include "writeback.h"

#include "registry/scopedregistryfile.h"
#include "vcl/application.h"
#include "vcl/progresscyl.h"
#include "win/shell.h"
#include "word/application.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using automation::Variant;

namespace {

struct Contract {
    std::unique_ptr<registry::ScopedRegistryFile> registryFile;
    std::unique_ptr<win::ScopedDocumentsFolder> documents;
    std::shared_ptr<word::Application> app;
    std::shared_ptr<word::DocumentModel> model;
    std::unique_ptr<TForm1> form;
};

// 475 fields of 4 copies, the field "Ar" with copies 1 to 99 and one field of one copy: 2,000 bookmarks
// over a text of about 1,100 paragraphs.
Contract& contract()
{
    static Contract c = [] {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "bench_fields";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        Contract k;
        k.registryFile = std::make_unique<registry::ScopedRegistryFile>();
        k.documents = std::make_unique<win::ScopedDocumentsFolder>(QString());
        k.app = word::Application::create(false);
        k.model = std::make_shared<word::DocumentModel>();
        ContractText text;
        for (int copy = 1; copy <= 4; ++copy)
            for (int field = 0; field < 475; ++field)
                text.place(QStringLiteral("Mezo%1_%2").arg(field).arg(copy));
        for (int copy = 1; copy <= 99; ++copy)
            text.place(QStringLiteral("Ar_%1").arg(copy));
        text.place(QStringLiteral("Utolso_1"));
        text.fill(*k.model);
        vcl::Application.Title = QStringLiteral("Lexaro");
        k.form = std::make_unique<TForm1>();
        k.form->show();
        WordDocument = Variant(k.app->addDocument(k.model));
        OpenDlg->FileName = QStringLiteral("/tmp/szerzodes.doc");
        return k;
    }();
    return c;
}

void BM_ListFields(benchmark::State& state)
{
    TForm1& f = *contract().form;
    for (auto _ : state)
        f.Button3Click(&f);
    if (f.Mgrid1->RowCount() != 478 || MaxCopyIndex != 99)
        state.SkipWithError("unexpected listing");
}
BENCHMARK(BM_ListFields)->Unit(benchmark::kMillisecond);

// The commit's own work: 99 existence queries and 99 copies written, the bar advanced at every pass.
void BM_WriteBack99Copies(benchmark::State& state)
{
    TForm1& f = *contract().form;
    f.Button3Click(&f);
    for (auto _ : state)
        WriteBackCopies(WordDocument, QStringLiteral("Ar"), QStringLiteral("1.234.567,-Ft"), MaxCopyIndex, *f.pcyl1, [] {});
}
BENCHMARK(BM_WriteBack99Copies)->Unit(benchmark::kMillisecond);

// The same loop with a bar that is not shown: what the word processor's calls cost alone.
void BM_WriteBack99CopiesHiddenBar(benchmark::State& state)
{
    TForm1& f = *contract().form;
    f.Button3Click(&f);
    vcl::TProgressCyl bar;
    for (auto _ : state)
        WriteBackCopies(WordDocument, QStringLiteral("Ar"), QStringLiteral("1.234.567,-Ft"), MaxCopyIndex, bar, [] {});
}
BENCHMARK(BM_WriteBack99CopiesHiddenBar)->Unit(benchmark::kMillisecond);

// The whole ENTER commit on the field of 99 copies, the window's messages processed before each pass.
void BM_EnterCommit99Copies(benchmark::State& state)
{
    TForm1& f = *contract().form;
    f.Button3Click(&f);
    const int arRow = f.Mgrid1->RowCount() - 2;
    for (auto _ : state) {
        f.Mgrid1->SetRow(arRow);
        f.Edit4->setText(QStringLiteral("1.234.567,-Ft"));
        f.kitoltClick(&f);
    }
}
BENCHMARK(BM_EnterCommit99Copies)->Unit(benchmark::kMillisecond);

// A ".mza" of 100,000 lines named on the command line: read, the grid given a row per line and the
// content column filled (goal: well under a second).
void BM_CommandLineFieldData100000Lines(benchmark::State& state)
{
    TForm1& f = *contract().form;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nagy.mza"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no temporary file");
        return;
    }
    QByteArray bytes(" Mez\xF5 tartalma:\r\n");
    for (int line = 1; line < 100000; ++line)
        bytes += QByteArrayLiteral("Kiss P\xE9ter, 1054 Budapest, Szabads\xE1g t\xE9r ") + QByteArray::number(line) + "\r\n";
    file.write(bytes);
    file.close();
    ScopedCommandLine args({path});
    for (auto _ : state)
        f.FormShow(&f);
    if (f.Mgrid1->RowCount() != 100000 || f.Mgrid1->Cells(2, 99999).isEmpty())
        state.SkipWithError("unexpected grid");
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_CommandLineFieldData100000Lines)->Unit(benchmark::kMillisecond);

} // namespace
