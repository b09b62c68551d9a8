// The main of benchmarks that keep Qt windows between runs: what they keep is dropped after the runs,
// while Qt still stands, since a widget destroyed among the exit handlers would outlive Qt's statics.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

inline int RunBenchmarksThen(int argc, char** argv, const std::function<void()>& dropWhatIsKept)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    dropWhatIsKept();
    benchmark::Shutdown();
    return 0;
}
