// The zoom commands on long contracts shown in a document view: from the speed bar's 70 % to each zoom
// the Zoom menu and the automation offer, the view laid out and painted again. Time should grow in
// step with the size at every zoom. By default only the 1 MB contract runs (quick for CI); 10, 15 and
// 30 MB run with LEXARO_BENCH_BIG_ZOOM=1:
//   LEXARO_BENCH_BIG_ZOOM=1 build/bench/bench_view_zoom
#include "benchmain.h"
#include "longcontract.h"

namespace {

void BM_ZoomLongContract(benchmark::State& state)
{
    OpenContract& c = openContract(static_cast<int>(state.range(0)));
    const int percent = static_cast<int>(state.range(1));
    for (auto _ : state) {
        c.setZoom(percent);
        c.settle();
        c.view->repaint();
        state.PauseTiming();
        // How tall the text is laid out at that zoom, in pixels.
        state.counters["height"] = c.view->model().document()->documentLayout()->documentSize().height();
        c.setZoom(SpeedBarZoom);
        c.settle();
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(state.range(0));
}

void sizesAndZooms(benchmark::internal::Benchmark* b)
{
    const bool big = qEnvironmentVariableIntValue("LEXARO_BENCH_BIG_ZOOM") != 0;
    for (int megabytes : {1, 10, 15, 30})
        if (big || megabytes == 1)
            for (int percent : {50, 80, 100, 150, 200, 500})
                b->Args({megabytes, percent});
}
BENCHMARK(BM_ZoomLongContract)->Apply(sizesAndZooms)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThen(argc, argv, [] { current.reset(); });
}
