// What the benchmark driver's parts share: its options, the programs it
// runs, and the helpers that run Korvat and read what it printed.
#ifndef BENCH_DRIVER_H
#define BENCH_DRIVER_H

#include <map>
#include <string>
#include <vector>

#include "Process.h"

struct Options {
    bool check = false;  // each circuit once on both simulators, compared only
    int runs = 3;
    int vectors = 0;    // 0: each circuit's own default
    int period = 2000;  // time units per vector
    std::string iscas = ISCAS_DIR;
    std::string work;
    std::vector<std::string> circuits;
    bool windowOnly = false;                 // the window section alone
    std::string windowProgram = KORVAT_BIN;  // the program whose window is measured
};

struct Tools {
    std::string korvat = BENCH_NETLIST_BIN;
    std::string iverilog, vvp;
};

// Ends the benchmark with one line on standard error and status 1.
[[noreturn]] void fail(const std::string& line);

double median(std::vector<double> values);

void writeFile(const std::string& path, const std::string& text);

// The netlist circuit on the .bench file with the extra environment, as
// -X -T end, printing into dir/korvat.out and dir/korvat.err; any exit
// status but 0 fails the benchmark.
ProcessRun runKorvat(const Tools& tools, const std::string& dir, const std::string& netlist,
                     const std::vector<std::string>& environment, unsigned long long end);

// The "Kernel counters:" line of the netlist circuit, name -> count.
std::map<std::string, unsigned long long> kernelCounters(const std::string& err);

// Korvat against Icarus on one ISCAS-85 circuit: compared, and unless
// options.check, timed and printed as one row of the table.
void compareCircuit(const Options& options, const Tools& tools, const std::string& name);
void printTableHeader();

// Korvat alone: start-up against the length of an inverter chain, and run
// cost against the number of idle inverters.
void startupSeries(const Options& options, const Tools& tools);
void idleSeries(const Options& options, const Tools& tools);

// The program's window under a private Xvfb: idle processor time, key to
// drawing, start to the first picture; one line and nothing else when
// Xvfb or the X extensions that it needs are missing.
void windowSection(const Options& options);

#endif
