// The netlist circuit's own settings. The command line belongs to the
// simulator, so they come from the environment:
//   BENCH_NETLIST   path of the .bench file (required)
//   BENCH_VECTORS   vectors in the ROM, rounded up to a power of two (64)
//   BENCH_PERIOD    time units per vector, at least 100 (2000)
//   BENCH_SEED      seed of the vector generator (1)
//   BENCH_PROBES    1: a Probe on every primary output (0)
//   BENCH_IDLE      inverters on a constant input, beside the netlist (0)
//   BENCH_COUNTERS  0: no kernel counter line at exit (1)
#ifndef BENCH_SETTINGS_H
#define BENCH_SETTINGS_H

#include <cstdint>
#include <string>

struct BenchSettings {
    std::string netlist;
    int vectors = 64;
    int period = 2000;
    uint64_t seed = 1;
    bool probes = false;
    int idle = 0;
    bool counters = true;
};

// False, with one line in error, when a variable is missing or malformed.
bool readSettings(BenchSettings& settings, std::string& error);

#endif
