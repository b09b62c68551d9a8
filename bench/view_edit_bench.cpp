// The document view in the main window as the user drives it, on generated contracts of 500, 2,000,
// 8,000 and 32,000 bookmarks opened through the Open command: a key typed into a field of the view and
// taken back with Backspace, and the ENTER commit of a field of 99 copies, each through the window's
// key handling and its event loop, the window repainted after every key.
//
// The contract of 32,000 bookmarks takes seconds to build and open: it runs only with
// LEXARO_BENCH_LARGE=1 in the environment, as in
//   LEXARO_BENCH_LARGE=1 build/bench/bench_view_edit
#include "benchmain.h"
#include "contracttext.h"
#include "globals.h"
#include "paletteopendialog.h"
#include "tform1.h"
#include "tform2.h"

#include "registry/scopedregistryfile.h"
#include "vcl/application.h"
#include "vcl/filedialogscript.h"
#include "win/folders.h"
#include "win/messageboxscript.h"
#include "win/shell.h"
#include "word/application.h"
#include "word/documenteditor.h"
#include "word/documentfile.h"
#include "word/documentmodel.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using automation::Variant;

namespace {

QApplication& app()
{
    static QApplication* instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_view_edit";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *instance;
}

// The fields of a contract of `count` bookmarks: fields of four copies, the field "Ar" with copies 1 to
// 99 and one field of one copy; a paragraph of text around every place, the places of one field spread
// over the whole text as party blocks spread them.
void buildContract(word::DocumentModel& model, int count)
{
    const int fields = (count - 100) / 4;
    ContractText text;
    const QString tail = QStringLiteral(" ") + ContractText::filler();
    for (int copy = 1; copy <= 99; ++copy) {
        for (int field = fields * (copy - 1) / 99; field < fields * copy / 99; ++field)
            for (int c = 1; c <= 4; ++c)
                text.place(QStringLiteral("Mezo%1_%2").arg(field).arg(c), tail);
        text.place(QStringLiteral("Ar_%1").arg(copy), tail);
    }
    text.place(QStringLiteral("Utolso_1"), tail);
    text.fill(model);
}

// The main window with a contract opened in place, as the user has it after the Open command.
class Window {
public:
    explicit Window(int bookmarks) : m_bookmarks(bookmarks)
    {
        app();
        ResetGlobals();
        word::registerDocumentServer();
        vcl::Application.Title = QStringLiteral("Lexaro");
        const QString path = m_dir.filePath(QStringLiteral("szerzodes.doc"));
        {
            word::DocumentModel model;
            buildContract(model, bookmarks);
            word::saveDocumentFile(model, path);
        }
        m_form = std::make_unique<TForm1>();
        Form2 = new TForm2;
        m_form->show();
        OpenDlg->FileName = path;
        m_form->button1Click(m_form->ce1);
        QTest::qWait(10); // the browser completes the document through the event queue
        // The Enter key presses the default button of the active window only.
        QApplication::setActiveWindow(m_form.get());
        m_active = QTest::qWaitForWindowActive(m_form.get());
        m_editor = m_form->findChild<word::DocumentEditor*>();
    }
    ~Window()
    {
        m_form.reset();
        delete Form2;
        Form2 = nullptr;
        WordDocument.clear();
        WordApplication.clear();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int bookmarks() const { return m_bookmarks; }
    TForm1& form() { return *m_form; }
    word::DocumentEditor* editor() const { return m_editor; }
    word::DocumentModel& model() const { return *word::documentModelOf(WordDocument.toDispatch()); }
    bool ready() const { return m_active && m_editor != nullptr && WordDocument.isDispatch() && MaxCopyIndex == 99; }

private:
    int m_bookmarks;
    QTemporaryDir m_dir;
    registry::ScopedRegistryFile m_registry;
    win::ScopedDocumentsFolder m_documents{QString()};
    win::ScopedRuntimeFolder m_runtime;
    win::MessageBoxScript m_boxes;
    vcl::FileDialogScript m_dialogs;
    std::unique_ptr<TForm1> m_form;
    word::DocumentEditor* m_editor = nullptr;
    bool m_active = false;
};

// One window at a time: the program's globals hold one main window. The benchmarks of one size run
// one after the other, so each contract is opened once. main closes the last one while Qt still stands.
std::unique_ptr<Window> current;

Window& window(int bookmarks)
{
    if (!current || current->bookmarks() != bookmarks) {
        current.reset();
        current = std::make_unique<Window>(bookmarks);
    }
    return *current;
}

// Lets the window repaint what the key changed, as the event loop does before the next key.
void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A letter typed into the field Mezo0_1 and taken back with Backspace, one key per iteration: every
// bookmark but a handful lies behind the caret and moves with each key.
void BM_ViewKeyInField(benchmark::State& state)
{
    Window& w = window(static_cast<int>(state.range(0)));
    if (!w.ready()) {
        state.SkipWithError("the contract did not open");
        return;
    }
    word::DocumentEditor* editor = w.editor();
    editor->setFocus();
    const std::optional<word::BookmarkInfo> field = w.model().bookmark(QStringLiteral("Mezo0_1"));
    const int at = field->start + 5;
    w.model().setSelection(at, at);
    settle();
    int round = 0;
    for (auto _ : state) {
        if (round++ % 2 == 0)
            QTest::keyClick(editor, Qt::Key_X);
        else
            QTest::keyClick(editor, Qt::Key_Backspace);
        settle();
        if (round % 512 == 0) {
            state.PauseTiming();
            w.model().clearUndo();
            state.ResumeTiming();
        }
    }
    if (round % 2 == 1)
        QTest::keyClick(editor, Qt::Key_Backspace);
    w.model().clearUndo();
    if (w.model().bookmark(QStringLiteral("Mezo0_1")) != field)
        state.SkipWithError("the field moved");
}

// The value of the field "Ar" typed into the field editor and committed with the Enter key: 99 copies
// written back, the window's messages processed before each pass.
void BM_EnterCommit99Copies(benchmark::State& state)
{
    Window& w = window(static_cast<int>(state.range(0)));
    if (!w.ready()) {
        state.SkipWithError("the contract did not open");
        return;
    }
    TForm1& f = w.form();
    int arRow = 1;
    while (arRow < f.Mgrid1->RowCount() && f.Mgrid1->Cells(1, arRow) != QLatin1String("Ar"))
        ++arRow;
    if (arRow == f.Mgrid1->RowCount()) {
        state.SkipWithError("no row Ar");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.Mgrid1->SetRow(arRow);
        f.Edit4->setFocus();
        f.Edit4->selectAll();
        settle();
        state.ResumeTiming();
        QTest::keyClicks(f.Edit4, round++ % 2 ? QStringLiteral("100.000,-Ft") : QStringLiteral("1.234.567,-Ft"));
        QTest::keyClick(f.Edit4, Qt::Key_Return);
        settle();
        if (round % 64 == 0) {
            state.PauseTiming();
            w.model().clearUndo();
            state.ResumeTiming();
        }
    }
    w.model().clearUndo();
    const QString last = (round - 1) % 2 ? QStringLiteral("100.000,-Ft") : QStringLiteral("1.234.567,-Ft");
    const std::optional<word::BookmarkInfo> copy = w.model().bookmark(QStringLiteral("Ar_99"));
    if (!copy || w.model().text(copy->start, copy->end) != last)
        state.SkipWithError("the commit did not reach copy 99");
}

// Sizes in order, both benchmarks of one size together.
const bool registered = [] {
    std::vector<int> sizes{500, 2000, 8000};
    if (qEnvironmentVariable("LEXARO_BENCH_LARGE") == QLatin1String("1"))
        sizes.push_back(32000);
    for (const int n : sizes) {
        benchmark::RegisterBenchmark("BM_ViewKeyInField", BM_ViewKeyInField)->Arg(n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_EnterCommit99Copies", BM_EnterCommit99Copies)->Arg(n)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThen(argc, argv, [] { current.reset(); });
}
