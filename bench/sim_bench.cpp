// Speed of the event queue and of whole headless processor runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Process.h"
#include "SkewHeap.h"

// Queue traffic as the run loop makes it: a steady population of pending
// events, each taken one and replaced by one a few time units later.
static void BM_SkewHeapSteadyState(benchmark::State& state)
{
    const int pending = static_cast<int>(state.range(0));
    SkewHeap heap;
    uint64_t now = 0;
    for (int i = 0; i < pending; ++i)
        heap.add(Event(now + 7 + (i * 13) % 17, signalChange, i, ONE));
    for (auto _ : state) {
        Event e = heap.min();
        heap.removeMin();
        now = e.time;
        heap.add(Event(now + 7 + (e.signalSerialNumber * 13) % 17, signalChange,
                       e.signalSerialNumber, ZERO));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SkewHeapSteadyState)->Arg(16)->Arg(256)->Arg(4096);

// The stored program on the free-running processor for the given number of
// time units (one clock cycle is about 4000).
static void BM_PipelineRun(benchmark::State& state)
{
    const std::string stop = std::to_string(state.range(0));
    for (auto _ : state)
        if (runProcess({BENCH_PIPE, "-X", "-T", stop}, {}, "/dev/null", "/dev/null").status != 0)
            state.SkipWithError("the circuit did not end normally");
    state.counters["timeUnits/s"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PipelineRun)->Arg(400000)->Arg(4000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
