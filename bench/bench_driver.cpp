// The benchmark: ISCAS-85 circuits on Korvat (the netlist circuit) and on
// Icarus Verilog with the same vectors at the same times; the settled
// outputs of every vector must agree. Whole processes are timed, Korvat and
// Icarus alternating, and the median of the runs is printed, followed by two
// scaling series of Korvat alone and the measurements of the processor's
// window.
//
//   bench_driver [--check] [--runs N] [--vectors N] [--period N] [--iscas DIR]
//                [--work DIR] [--window] [--korvat PATH] [circuit ...]
//
// --check runs each circuit once on both simulators and only compares.
// --period sets the time units per vector of the circuits (2000); a period
// shorter than a circuit's settling time makes the comparison fail.
// --window runs the window measurements alone, --korvat names the program
// whose window they measure (the processor test bench of this build).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "BenchDriver.h"
#include "StimulusTiming.h"

namespace {

Options parse(int argc, char** argv)
{
    Options options;
    for (int a = 1; a < argc; ++a) {
        std::string arg = argv[a];
        bool hasValue = a + 1 < argc;
        if (arg == "--check")
            options.check = true;
        else if (arg == "--runs" && hasValue)
            options.runs = std::max(1, std::atoi(argv[++a]));
        else if (arg == "--vectors" && hasValue)
            options.vectors = std::max(1, std::atoi(argv[++a]));
        else if (arg == "--period" && hasValue)
            options.period = std::max(timing::minimumPeriod, std::atoi(argv[++a]));
        else if (arg == "--iscas" && hasValue)
            options.iscas = argv[++a];
        else if (arg == "--work" && hasValue)
            options.work = argv[++a];
        else if (arg == "--window")
            options.windowOnly = true;
        else if (arg == "--korvat" && hasValue)
            options.windowProgram = argv[++a];
        else if (!arg.empty() && arg[0] != '-')
            options.circuits.push_back(arg);
        else
            fail("unknown option " + arg +
                 "; use [--check] [--runs N] [--vectors N] [--period N] [--iscas DIR] "
                 "[--work DIR] [--window] [--korvat PATH] [circuit ...]");
    }
    if (options.circuits.empty())
        options.circuits = {"c432", "c880", "c3540", "c6288", "c7552"};
    return options;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The circuits on both simulators, then (unless only checking) the series
// of Korvat alone and the window.
void runComparisons(const Options& options, const Tools& tools)
{
    if (!options.check) {
        runProcess({tools.iverilog, "-V"}, {}, options.work + "/version.out",
                   options.work + "/version.err");
        std::printf("Korvat against %s: one vector every %d time units, whole processes, "
                    "median of %d runs\n\n",
                    firstLine(fileText(options.work + "/version.out")).c_str(), options.period,
                    options.runs);
        printTableHeader();
    }
    for (const std::string& name : options.circuits)
        compareCircuit(options, tools, name);
    if (!options.check) {
        startupSeries(options, tools);
        idleSeries(options, tools);
        windowSection(options);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Options options = parse(argc, argv);
    Tools tools;
    tools.iverilog = findOnPath("iverilog");
    tools.vvp = findOnPath("vvp");
    if (!options.windowOnly && (tools.iverilog.empty() || tools.vvp.empty()))
        fail("Icarus Verilog (iverilog and vvp) is not installed: apt-get install iverilog");

    // A work folder of its own is removed at the end; after a failure it
    // stays, for the files that the failure names.
    bool ownWork = options.work.empty();
    if (ownWork) {
        char pattern[] = "/tmp/korvat-bench.XXXXXX";
        if (!mkdtemp(pattern))
            fail("cannot make a work folder in /tmp");
        options.work = pattern;
    }
    std::filesystem::create_directories(options.work);

    if (options.windowOnly)
        windowSection(options);
    else
        runComparisons(options, tools);
    if (ownWork)
        std::filesystem::remove_all(options.work);
    return 0;
}
