// One ISCAS-85 circuit on both simulators: the Verilog netlist, test bench
// and vectors are written into the work folder, Icarus compiles them once,
// and then Korvat and Icarus run in turn; every run's readouts must agree.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "BenchDriver.h"
#include "Netlist.h"
#include "Readout.h"
#include "Vectors.h"
#include "VerilogWriter.h"

namespace {

constexpr unsigned seed = 1;
constexpr int maxFanIn = 8;  // as the netlist circuit builds its gates

// Vectors per circuit: the three large ones get the 300 of the reference
// measurement, the small ones enough for a time that stands out of the noise.
int defaultVectors(const std::string& circuit)
{
    static const std::map<std::string, int> vectors = {{"c17", 4096},  {"c432", 4096},
                                                       {"c880", 4096}, {"c3540", 300},
                                                       {"c6288", 300}, {"c7552", 300}};
    auto found = vectors.find(circuit);
    return found == vectors.end() ? 128 : found->second;
}

// A readout as the mismatch report shows it; the netlist circuit cuts a
// readout short where an output device reports an output not ZERO or ONE.
std::string shown(const std::string& readout, const Netlist& netlist)
{
    if (readout.size() == (netlist.outputs.size() + 3) / 4)
        return readout;
    return "'" + readout + "' (cut short: an output is not ZERO or ONE)";
}

// Writes the Verilog files into dir and compiles them into dir/bench.vvp.
void prepareIcarus(const Tools& tools, const Netlist& netlist, int vectors, int period,
                   const std::string& dir)
{
    std::ostringstream verilog, bench, vectorFile;
    writeVerilogNetlist(verilog, netlist);
    writeTestBench(bench, netlist, vectors, period, dir + "/vectors.hex");
    writeVectorFile(vectorFile, randomVectors(seed, vectors, netlist.inputs.size()));
    writeFile(dir + "/netlist.v", verilog.str());
    writeFile(dir + "/bench.v", bench.str());
    writeFile(dir + "/vectors.hex", vectorFile.str());
    ProcessRun compiled =
        runProcess({tools.iverilog, "-o", dir + "/bench.vvp", dir + "/netlist.v", dir + "/bench.v"},
                   {}, dir + "/iverilog.out", dir + "/iverilog.err");
    if (compiled.status != 0)
        fail("iverilog could not compile " + dir +
             "/netlist.v and bench.v: " + fileText(dir + "/iverilog.err"));
}

// Fails the benchmark at the first vector whose readouts differ.
void compareReadouts(const std::string& name, const Netlist& netlist, int vectors,
                     const std::string& dir)
{
    const auto mine = readouts(fileText(dir + "/korvat.err"));
    const auto theirs = readouts(fileText(dir + "/icarus.out"));
    int k = firstDifference(mine, theirs);
    if (k < 0 && static_cast<int>(mine.size()) != vectors)
        k = static_cast<int>(mine.size());
    if (k < 0)
        return;
    std::string a = k < static_cast<int>(mine.size()) ? mine[k] : "";
    std::string b = k < static_cast<int>(theirs.size()) ? theirs[k] : "";
    fail("MISMATCH in " + name + " at vector " + std::to_string(k) + ": Korvat " +
         shown(a, netlist) + ", Icarus " + shown(b, netlist) + "; outputs " +
         differingOutputs(netlist, a, b) + " (files in " + dir + ")");
}

}  // namespace

void printTableHeader()
{
    std::printf("%-7s %6s %7s %10s %11s %9s %9s %8s %10s %10s %7s %11s\n", "circuit", "gates",
                "vectors", "events", "events/s", "korvat_s", "icarus_s", "ic/korv", "cycles",
                "changes", "warps", "evaluations");
}

void compareCircuit(const Options& options, const Tools& tools, const std::string& name)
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
    prepareIcarus(tools, netlist, vectors, options.period, dir);

    const std::vector<std::string> env = {"BENCH_VECTORS=" + std::to_string(vectors),
                                          "BENCH_PERIOD=" + std::to_string(options.period),
                                          "BENCH_SEED=" + std::to_string(seed)};
    const unsigned long long end = static_cast<unsigned long long>(vectors) * options.period;
    std::vector<double> korvatSeconds, icarusSeconds;
    for (int r = 0; r < (options.check ? 1 : options.runs); ++r) {
        korvatSeconds.push_back(runKorvat(tools, dir, source, env, end).seconds);
        ProcessRun icarus = runProcess({tools.vvp, "-n", dir + "/bench.vvp"}, {},
                                       dir + "/icarus.out", dir + "/icarus.err");
        if (icarus.status != 0)
            fail("vvp on " + dir + "/bench.vvp ended with status " + std::to_string(icarus.status) +
                 ": " + fileText(dir + "/icarus.err"));
        icarusSeconds.push_back(icarus.seconds);
        compareReadouts(name, netlist, vectors, dir);
    }
    if (options.check) {
        std::cout << name << ": " << vectors << " vectors, Korvat and Icarus agree\n";
        return;
    }
    auto counters = kernelCounters(fileText(dir + "/korvat.err"));
    double k = median(korvatSeconds), i = median(icarusSeconds);
    double events = counters["queuedEvents"];
    std::printf("%-7s %6zu %7d %10.0f %11.0f %9.3f %9.3f %8.2f %10llu %10llu %7llu %11llu\n",
                name.c_str(), built.gates.size(), vectors, events, events / k, k, i, i / k,
                counters["cycles"], counters["appliedChanges"], counters["timeWarps"],
                counters["evaluations"]);
    std::fflush(stdout);
}
