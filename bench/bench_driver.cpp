// The benchmark: ISCAS-85 circuits on Korvat (the netlist circuit) and on
// Icarus Verilog with the same vectors at the same times; the settled
// outputs of every vector must agree. Whole processes are timed, Korvat and
// Icarus alternating, and the median of the runs is printed, followed by two
// scaling series of Korvat alone: start-up against circuit size and run cost
// against idle components.
//
//   bench_driver [--check] [--runs N] [--vectors N] [--period N] [--iscas DIR]
//                [--work DIR] [circuit ...]
//
// --check runs each circuit once on both simulators and only compares.
// --period sets the time units per vector of the circuits (2000); a period
// shorter than a circuit's settling time makes the comparison fail.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Netlist.h"
#include "Process.h"
#include "Readout.h"
#include "StimulusTiming.h"
#include "Vectors.h"
#include "VerilogWriter.h"

namespace {

constexpr unsigned seed = 1;
constexpr int maxFanIn = 8;  // as the netlist circuit builds its gates, for their count

struct Options {
    bool check = false;
    int runs = 3;
    int vectors = 0;  // 0: each circuit's own default
    int period = 2000;
    std::string iscas = ISCAS_DIR;
    std::string work;
    std::vector<std::string> circuits;
};

struct Tools {
    std::string korvat = BENCH_NETLIST_BIN;
    std::string iverilog, vvp;
};

// Vectors per circuit, so that each Korvat run takes a second or so.
int defaultVectors(const std::string& circuit)
{
    static const std::map<std::string, int> vectors = {
        {"c17", 64}, {"c432", 512}, {"c880", 512}, {"c3540", 256}, {"c6288", 64}, {"c7552", 256}};
    auto found = vectors.find(circuit);
    return found == vectors.end() ? 128 : found->second;
}

[[noreturn]] void fail(const std::string& line)
{
    std::cout << std::flush;
    std::cerr << "bench_driver: " << line << std::endl;
    std::exit(1);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The "Kernel counters:" line of the netlist circuit, name -> count.
std::map<std::string, unsigned long long> kernelCounters(const std::string& err)
{
    std::map<std::string, unsigned long long> counters;
    size_t at = err.rfind("Kernel counters:");
    if (at == std::string::npos)
        return counters;
    std::istringstream fields(err.substr(at + 16, err.find('\n', at) - at - 16));
    std::string field;
    while (fields >> field) {
        size_t equals = field.find('=');
        if (equals != std::string::npos)
            counters[field.substr(0, equals)] = std::stoull(field.substr(equals + 1));
    }
    return counters;
}

// A readout as the mismatch report shows it; the netlist circuit cuts a
// readout short where an output device reports an output not ZERO or ONE.
std::string shown(const std::string& readout, const Netlist& netlist)
{
    if (readout.size() == (netlist.outputs.size() + 3) / 4)
        return readout;
    return "'" + readout + "' (cut short: an output is not ZERO or ONE)";
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        fail("cannot write " + path);
}

class Driver {
public:
    Driver(const Options& options, const Tools& tools) : options(options), tools(tools) {}

    void circuit(const std::string& name);
    void startupSeries();
    void idleSeries();

private:
    const Options& options;
    const Tools& tools;
    bool headerPrinted = false;

    ProcessRun korvat(const std::string& dir, const std::string& netlist,
                      const std::vector<std::string>& environment, unsigned long long end);
    std::string benchFile(const std::string& name, const std::string& text);
};

ProcessRun Driver::korvat(const std::string& dir, const std::string& netlist,
                          const std::vector<std::string>& environment, unsigned long long end)
{
    std::vector<std::string> env = environment;
    env.push_back("BENCH_NETLIST=" + netlist);
    ProcessRun run = runProcess({tools.korvat, "-X", "-T", std::to_string(end)}, env,
                                dir + "/korvat.out", dir + "/korvat.err");
    if (run.status != 0)
        fail("Korvat on " + netlist + " ended with status " + std::to_string(run.status) +
             "; its standard error is in " + dir + "/korvat.err");
    return run;
}

std::string Driver::benchFile(const std::string& name, const std::string& text)
{
    std::string path = options.work + "/" + name + ".bench";
    writeFile(path, text);
    return path;
}

void Driver::circuit(const std::string& name)
{
    const std::string source = options.iscas + "/" + name + ".bench";
    Netlist netlist;
    std::string error;
    if (!readBenchFile(source, netlist, error))
        fail(error);
    // Icarus gets the gates as the file has them, so that the comparison
    // also checks the trees into which the netlist circuit splits wide gates.
    Netlist built = netlist;
    limitFanIn(built, maxFanIn);
    const int vectors = options.vectors ? options.vectors : defaultVectors(name);
    const std::string dir = options.work + "/" + name;
    std::filesystem::create_directories(dir);

    std::ostringstream verilog, bench, vectorFile;
    writeVerilogNetlist(verilog, netlist);
    writeTestBench(bench, netlist, vectors, options.period, dir + "/vectors.hex");
    writeVectorFile(vectorFile, randomVectors(seed, vectors, netlist.inputs.size()));
    writeFile(dir + "/netlist.v", verilog.str());
    writeFile(dir + "/bench.v", bench.str());
    writeFile(dir + "/vectors.hex", vectorFile.str());
    ProcessRun compiled = runProcess({tools.iverilog, "-o", dir + "/bench.vvp", dir + "/netlist.v",
                                      dir + "/bench.v"},
                                     {}, dir + "/iverilog.out", dir + "/iverilog.err");
    if (compiled.status != 0)
        fail("iverilog could not compile " + dir + "/netlist.v and bench.v: " +
             fileText(dir + "/iverilog.err"));

    const std::vector<std::string> env = {"BENCH_VECTORS=" + std::to_string(vectors),
                                          "BENCH_PERIOD=" + std::to_string(options.period),
                                          "BENCH_SEED=" + std::to_string(seed)};
    const int runs = options.check ? 1 : options.runs;
    std::vector<double> korvatSeconds, icarusSeconds;
    std::map<std::string, unsigned long long> counters;
    for (int r = 0; r < runs; ++r) {
        korvatSeconds.push_back(
            korvat(dir, source, env, static_cast<unsigned long long>(vectors) * options.period).seconds);
        ProcessRun icarus = runProcess({tools.vvp, "-n", dir + "/bench.vvp"}, {},
                                       dir + "/icarus.out", dir + "/icarus.err");
        if (icarus.status != 0)
            fail("vvp on " + dir + "/bench.vvp ended with status " +
                 std::to_string(icarus.status) + ": " + fileText(dir + "/icarus.err"));
        icarusSeconds.push_back(icarus.seconds);

        const std::string err = fileText(dir + "/korvat.err");
        const auto mine = readouts(err), theirs = readouts(fileText(dir + "/icarus.out"));
        int k = firstDifference(mine, theirs);
        if (k < 0 && static_cast<int>(mine.size()) != vectors)
            k = static_cast<int>(mine.size());
        if (k >= 0) {
            std::string a = k < static_cast<int>(mine.size()) ? mine[k] : "";
            std::string b = k < static_cast<int>(theirs.size()) ? theirs[k] : "";
            fail("MISMATCH in " + name + " at vector " + std::to_string(k) + ": Korvat " +
                 shown(a, netlist) + ", Icarus " + shown(b, netlist) + "; outputs " +
                 differingOutputs(netlist, a, b) + " (files in " + dir + ")");
        }
        counters = kernelCounters(err);
    }
    if (options.check) {
        std::cout << name << ": " << vectors << " vectors, Korvat and Icarus agree\n";
        return;
    }
    if (!headerPrinted) {
        std::printf("%-7s %6s %7s %10s %11s %9s %9s %8s %10s %10s %7s %11s\n", "circuit",
                    "gates", "vectors", "events", "events/s", "korvat_s", "icarus_s", "ic/korv",
                    "cycles", "changes", "warps", "evaluations");
        headerPrinted = true;
    }
    double k = median(korvatSeconds), i = median(icarusSeconds);
    double events = counters["queuedEvents"];
    std::printf("%-7s %6zu %7d %10.0f %11.0f %9.3f %9.3f %8.2f %10llu %10llu %7llu %11llu\n",
                name.c_str(), built.gates.size(), vectors, events, events / k, k, i, i / k,
                counters["cycles"], counters["appliedChanges"], counters["timeWarps"],
                counters["evaluations"]);
    std::fflush(stdout);
}

// Start-up alone (-X -T 1) of inverter chains, one cell designation each.
void Driver::startupSeries()
{
    std::printf("\nstart-up (-X -T 1) of an inverter chain, one cell designation per inverter\n");
    std::printf("%9s %9s %7s\n", "inverters", "seconds", "ratio");
    double previous = 0;
    for (int n : {5000, 10000, 20000, 40000}) {
        std::ostringstream chain;
        chain << "INPUT(n0)\nOUTPUT(n" << n << ")\n";
        for (int i = 1; i <= n; ++i)
            chain << "n" << i << " = NOT(n" << i - 1 << ")\n";
        std::string path = benchFile("chain" + std::to_string(n), chain.str());
        std::vector<double> seconds;
        for (int r = 0; r < options.runs; ++r)
            seconds.push_back(korvat(options.work, path, {}, 1).seconds);
        double s = median(seconds);
        if (previous > 0)
            std::printf("%9d %9.3f %7.2f\n", n, s, s / previous);
        else
            std::printf("%9d %9.3f %7s\n", n, s, "-");
        std::fflush(stdout);
        previous = s;
    }
}

// One inverter, fed by the vector ROM, beside idle inverters on a constant
// input: the run's cost is the whole run less the start-up (-T 1).
void Driver::idleSeries()
{
    constexpr int shortPeriod = 100;
    constexpr unsigned long long end = 2000000;
    std::printf("\nrun cost of one clocked inverter beside idle inverters, -T %llu, "
                "one vector every %d\n", end, shortPeriod);
    std::printf("%9s %9s %9s %9s %7s %10s\n", "idle", "whole_s", "startup_s", "run_s", "ratio",
                "cycles");
    std::string path = benchFile("inverter", "INPUT(a)\nOUTPUT(y)\ny = NOT(a)\n");
    double first = 0;
    for (int idle : {2000, 4000, 8000, 16000, 32000}) {
        const std::vector<std::string> env = {"BENCH_IDLE=" + std::to_string(idle),
                                              "BENCH_PERIOD=" + std::to_string(shortPeriod)};
        std::vector<double> whole, startup;
        for (int r = 0; r < options.runs; ++r) {
            startup.push_back(korvat(options.work, path, env, 1).seconds);
            whole.push_back(korvat(options.work, path, env, end).seconds);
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
        else if (!arg.empty() && arg[0] != '-')
            options.circuits.push_back(arg);
        else
            fail("unknown option " + arg +
                 "; use [--check] [--runs N] [--vectors N] [--period N] [--iscas DIR] "
                 "[--work DIR] [circuit ...]");
    }
    if (options.circuits.empty())
        options.circuits = {"c432", "c880", "c3540", "c6288", "c7552"};
    return options;
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

}  // namespace

int main(int argc, char** argv)
{
    Options options = parse(argc, argv);
    Tools tools;
    tools.iverilog = findOnPath("iverilog");
    tools.vvp = findOnPath("vvp");
    if (tools.iverilog.empty() || tools.vvp.empty())
        fail("Icarus Verilog (iverilog and vvp) is not installed: apt-get install iverilog");

    bool ownWork = options.work.empty();
    if (ownWork) {
        char pattern[] = "/tmp/korvat-bench.XXXXXX";
        if (!mkdtemp(pattern))
            fail("cannot make a work directory in /tmp");
        options.work = pattern;
    }
    std::filesystem::create_directories(options.work);

    Driver driver(options, tools);
    if (!options.check) {
        runProcess({tools.iverilog, "-V"}, {}, options.work + "/version.out",
                   options.work + "/version.err");
        std::printf("Korvat against %s: one vector every %d time units, whole processes, "
                    "median of %d runs\n\n",
                    firstLine(fileText(options.work + "/version.out")).c_str(), options.period,
                    options.runs);
    }
    for (const std::string& name : options.circuits)
        driver.circuit(name);
    if (!options.check) {
        driver.startupSeries();
        driver.idleSeries();
    }
    if (ownWork)
        std::filesystem::remove_all(options.work);
    return 0;
}
