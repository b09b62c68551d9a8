// Costs of the word processor's calls that the assembly editor makes, on a generated contract of about
// 100 pages with 2,000 bookmarks: existence queries, a write-back pass over 99 copy numbers, listing a
// selection's bookmarks, cut and paste of a block with 20 bookmarks, a single edit in front of all the
// bookmarks, a key typed and taken back in the view at a field's end, and the removal of section breaks.
#include "word/application.h"
#include "word/documenteditor.h"
#include "word/documentmodel.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

using automation::Arguments;
using automation::Variant;

namespace {

struct Contract {
    std::shared_ptr<word::Application> app;
    std::shared_ptr<word::DocumentModel> model;
    Variant doc;
    Variant bookmarks;
    Variant selection;
};

// 100 sections of 20 paragraphs; 1,900 field bookmarks (475 fields of 4 copies, one field with copy 99)
// and a block of 20 bookmarks per 20 sections.
Contract& contract()
{
    static Contract c = [] {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "bench_word_model";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        Contract k;
        k.app = word::Application::create(false);
        k.model = std::make_shared<word::DocumentModel>();
        const QString filler = QStringLiteral("A felek megállapodnak abban, hogy a szerződés tárgyát képező ingatlan ");
        QString text;
        std::vector<std::pair<int, int>> places;
        std::vector<int> breaks;
        for (int section = 0; section < 100; ++section) {
            for (int para = 0; para < 20; ++para) {
                text += filler + filler + filler;
                places.emplace_back(static_cast<int>(text.size()), static_cast<int>(text.size() + 8));
                text += QStringLiteral("[mezőhely] ") + filler + QLatin1Char('\r');
            }
            breaks.push_back(static_cast<int>(text.size()));
            text += QLatin1Char('x');
        }
        k.model->replaceText(0, 0, text);
        for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) {
            k.model->replaceText(*it, *it + 1, QString());
            k.model->insertSectionBreak(*it);
        }
        for (int i = 0; i < 1900; ++i) {
            const int field = i / 4;
            const int copy = i % 4 == 3 && field == 0 ? 99 : i % 4 + 1;
            k.model->addBookmark(QStringLiteral("Mezo%1_%2").arg(field).arg(copy), places[i].first, places[i].second);
        }
        // Blocks of 20 bookmarks each: the block and 19 fields over the first 19 places of its section.
        for (int b = 0; b < 5; ++b) {
            const int first = b * 400 + 1900 % 20;
            k.model->addBookmark(QStringLiteral("Blokk%1").arg(b), places[first].first, places[first + 18].second);
            for (int j = 0; j < 19; ++j)
                k.model->addBookmark(QStringLiteral("B%1Mezo_%2").arg(b).arg(j), places[first + j].first + 1, places[first + j].second - 1);
        }
        k.model->clearUndo();
        k.doc = Variant(k.app->addDocument(k.model));
        k.bookmarks = k.doc.get(QStringLiteral("Bookmarks"));
        k.selection = k.doc.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection"));
        return k;
    }();
    return c;
}

void BM_Exists(benchmark::State& state)
{
    Contract& c = contract();
    const Variant name(QStringLiteral("Mezo250_3"));
    for (auto _ : state)
        benchmark::DoNotOptimize(c.bookmarks.call(QStringLiteral("Exists"), {name}).toBool());
}
BENCHMARK(BM_Exists);

// One write-back as the field grid commits it: Exists for copies 1 to 99, and for each existing copy
// Item(name).Select, the selection's text and add.
void BM_WriteBackPass(benchmark::State& state)
{
    Contract& c = contract();
    int round = 0;
    for (auto _ : state) {
        const Variant value(round++ % 2 ? QStringLiteral("100.000,-Ft") : QStringLiteral("Kiss Péter"));
        for (int k = 1; k <= 99; ++k) {
            const Variant name(QStringLiteral("Mezo0_%1").arg(k));
            if (c.bookmarks.call(QStringLiteral("Exists"), {name}).toBool()) {
                c.bookmarks.get(QStringLiteral("Item"), {name}).call(QStringLiteral("Select"));
                c.selection.put(QStringLiteral("Text"), value);
                c.bookmarks.call(QStringLiteral("add"), {name});
            }
        }
        if (round % 64 == 0)
            c.model->clearUndo();
    }
    c.model->clearUndo();
}
BENCHMARK(BM_WriteBackPass)->Unit(benchmark::kMicrosecond);

// The bookmarks of a selection: a block of 20 (argument 0) or the whole document (argument 1).
void BM_SelectionBookmarks(benchmark::State& state)
{
    Contract& c = contract();
    const bool whole = state.range(0) == 1;
    for (auto _ : state) {
        if (whole)
            c.doc.call(QStringLiteral("Select"));
        else
            c.bookmarks.get(QStringLiteral("Item"), {Variant("Blokk2")}).call(QStringLiteral("Select"));
        const Variant list = c.selection.get(QStringLiteral("Bookmarks"));
        const int count = list.get(QStringLiteral("Count")).toInt();
        for (int i = 1; i <= count; ++i)
            benchmark::DoNotOptimize(list.get(QStringLiteral("Item"), {Variant(i)}).get(QStringLiteral("Name")).toString());
    }
}
BENCHMARK(BM_SelectionBookmarks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CutPasteBlock(benchmark::State& state)
{
    Contract& c = contract();
    for (auto _ : state) {
        c.bookmarks.get(QStringLiteral("Item"), {Variant("Blokk3")}).call(QStringLiteral("Select"));
        c.selection.call(QStringLiteral("cut"));
        c.selection.call(QStringLiteral("paste"));
    }
    c.model->clearUndo();
}
BENCHMARK(BM_CutPasteBlock)->Unit(benchmark::kMicrosecond);

// One character typed near the start of the text and taken away again, as two calls: every bookmark
// lies behind the edit and moves with it.
void BM_TypeAndDeleteNearStart(benchmark::State& state)
{
    Contract& c = contract();
    int round = 0;
    for (auto _ : state) {
        c.model->replaceText(10, 10, QStringLiteral("x"));
        c.model->replaceText(10, 11, QString());
        if (++round % 256 == 0)
            c.model->clearUndo();
    }
    c.model->clearUndo();
}
BENCHMARK(BM_TypeAndDeleteNearStart)->Unit(benchmark::kMicrosecond);

// A key typed in the view right after the first field's text and taken back with Backspace, as the
// user does it: the text engine's edits with the bookmark bookkeeping of the view (the Backspace meets
// the field, so its undo step carries the field's place).
void BM_ViewTypeAndBackspaceAtField(benchmark::State& state)
{
    Contract& c = contract();
    word::DocumentEditor editor(*c.model);
    editor.resize(800, 600);
    const int at = c.model->bookmark(QStringLiteral("Mezo0_1"))->end;
    const auto press = [&](Qt::Key key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&editor, &event);
    };
    int round = 0;
    for (auto _ : state) {
        c.model->setSelection(at, at);
        press(Qt::Key_X, QStringLiteral("x"));
        press(Qt::Key_Backspace, QString());
        if (++round % 256 == 0)
            c.model->clearUndo();
    }
    c.model->clearUndo();
    if (c.model->bookmark(QStringLiteral("Mezo0_1"))->end != at)
        state.SkipWithError("the field moved");
}
BENCHMARK(BM_ViewTypeAndBackspaceAtField)->Unit(benchmark::kMicrosecond);

// Replace-all of "^b" over the whole document (100 section breaks); undone untimed after each round.
void BM_ReplaceSectionBreaks(benchmark::State& state)
{
    Contract& c = contract();
    for (auto _ : state) {
        c.doc.call(QStringLiteral("Select"));
        const Variant find = c.selection.get(QStringLiteral("Find"));
        find.put(QStringLiteral("Text"), Variant("^b"));
        find.get(QStringLiteral("Replacement")).put(QStringLiteral("Text"), Variant(""));
        find.call(QStringLiteral("Execute"), Arguments().named(QStringLiteral("Replace"), Variant(2)));
        state.PauseTiming();
        c.model->undo();
        state.ResumeTiming();
    }
    c.model->clearUndo();
}
BENCHMARK(BM_ReplaceSectionBreaks)->Unit(benchmark::kMillisecond);

} // namespace
