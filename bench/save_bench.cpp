// The Save command's document calls on contracts of growing size, shown in a document view as the
// main window shows them: zoom 100 %, saveas, the speed bar's zoom again, and the view settled after it.
// Time should grow in step with the size. By default only the 1 MB and 5 MB contracts run (quick for
// CI); the whole range of 1 to 50 MB (main part's size) runs with LEXARO_BENCH_BIG_SAVE=1:
//   LEXARO_BENCH_BIG_SAVE=1 build/bench/bench_save
#include "benchmain.h"
#include "longcontract.h"

using automation::Arguments;

namespace {

void BM_SaveAtFullZoom(benchmark::State& state)
{
    OpenContract& c = openContract(static_cast<int>(state.range(0)));
    const QString target = c.dir.filePath(QStringLiteral("mentett.dot"));
    for (auto _ : state) {
        c.setZoom(100);
        c.document.call(QStringLiteral("saveas"), Arguments{Variant(target)});
        c.setZoom(SpeedBarZoom);
        c.settle();
    }
    state.counters["MB"] = static_cast<double>(state.range(0));
    state.counters["s/MB"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void sizes(benchmark::internal::Benchmark* b)
{
    const bool big = qEnvironmentVariableIntValue("LEXARO_BENCH_BIG_SAVE") != 0;
    for (int megabytes : {1, 5, 15, 30, 50})
        if (big || megabytes <= 5)
            b->Arg(megabytes);
}
BENCHMARK(BM_SaveAtFullZoom)->Apply(sizes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThen(argc, argv, [] { current.reset(); });
}
