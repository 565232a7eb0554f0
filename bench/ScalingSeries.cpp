// Korvat alone on netlists written by the driver: how start-up grows with
// the circuit, and whether a run's cost grows with components that never
// change.
#include <cstdio>
#include <sstream>

#include "BenchDriver.h"

namespace {

std::string benchFile(const Options& options, const std::string& name, const std::string& text)
{
    std::string path = options.work + "/" + name + ".bench";
    writeFile(path, text);
    return path;
}

}  // namespace

// Start-up alone (-X -T 1) of inverter chains, one cell designation each.
void startupSeries(const Options& options, const Tools& tools)
{
    std::printf("\nstart-up (-X -T 1) of an inverter chain, one cell designation per inverter\n");
    std::printf("%9s %9s %7s\n", "inverters", "seconds", "ratio");
    double previous = 0;
    for (int n : {5000, 10000, 20000, 40000}) {
        std::ostringstream chain;
        chain << "INPUT(n0)\nOUTPUT(n" << n << ")\n";
        for (int i = 1; i <= n; ++i)
            chain << "n" << i << " = NOT(n" << i - 1 << ")\n";
        std::string path = benchFile(options, "chain" + std::to_string(n), chain.str());
        std::vector<double> seconds;
        for (int r = 0; r < options.runs; ++r)
            seconds.push_back(runKorvat(tools, options.work, path, {}, 1).seconds);
        double s = median(seconds);
        if (previous > 0)
            std::printf("%9d %9.3f %7.2f\n", n, s, s / previous);
        else
            std::printf("%9d %9.3f %7s\n", n, s, "-");
        std::fflush(stdout);
        previous = s;
    }
}

// One inverter fed by the clocked vector ROM, beside idle inverters on a
// constant input: the run's cost is the whole run less its start-up (-T 1).
void idleSeries(const Options& options, const Tools& tools)
{
    constexpr int shortPeriod = 100;
    constexpr unsigned long long end = 10000000;
    std::printf("\nrun cost of one clocked inverter beside idle inverters, -T %llu, "
                "one vector every %d\n",
                end, shortPeriod);
    std::printf("%9s %9s %9s %9s %7s %10s\n", "idle", "whole_s", "startup_s", "run_s", "ratio",
                "cycles");
    std::string path = benchFile(options, "inverter", "INPUT(a)\nOUTPUT(y)\ny = NOT(a)\n");
    double first = 0;
    for (int idle : {2000, 4000, 8000, 16000, 32000}) {
        const std::vector<std::string> env = {"BENCH_IDLE=" + std::to_string(idle),
                                              "BENCH_PERIOD=" + std::to_string(shortPeriod)};
        std::vector<double> whole, startup;
        for (int r = 0; r < options.runs; ++r) {
            startup.push_back(runKorvat(tools, options.work, path, env, 1).seconds);
            whole.push_back(runKorvat(tools, options.work, path, env, end).seconds);
        }
        auto counters = kernelCounters(fileText(options.work + "/korvat.err"));
        double w = median(whole), s = median(startup), run = w - s;
        if (first == 0)
            first = run;
        std::printf("%9d %9.3f %9.3f %9.3f %7.2f %10llu\n", idle, w, s, run, run / first,
                    counters["cycles"]);
        std::fflush(stdout);
    }
}
