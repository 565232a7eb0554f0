/*
 * Reads the netlist circuit's settings from the environment into BenchSettings. BENCH_NETLIST is
 * required. Each numeric variable is parsed and range-checked into a local copy, and the numeric
 * fields of settings change only after every variable passes, so the first bad variable leaves
 * them as they were.
 */
#include "BenchSettings.h"

#include <cerrno>
#include <cstdlib>

#include "StimulusTiming.h"

namespace {

// The variable's value as a whole number within [low, high]; an unset or
// empty variable leaves value as it is.
bool number(const char* variable, unsigned long long low, unsigned long long high,
            unsigned long long& value, std::string& error)
{
    // An unset variable and an empty one are treated alike, so both keep the default already in
    // value.
    const char* text = std::getenv(variable);
    if (!text || !*text)
        return true;
    char* end = nullptr;
    errno = 0;
    unsigned long long read = std::strtoull(text, &end, 10);
    // strtoull would negate a leading '-' rather than reject it, hence the explicit check. A
    // non-empty *end rejects trailing text such as "12x", and errno catches values beyond unsigned
    // long long.
    if (*text == '-' || *end || errno || read < low || read > high) {
        error = std::string(variable) + " must be a whole number from " + std::to_string(low) +
                " to " + std::to_string(high) + ", not '" + text + "'";
        return false;
    }
    value = read;
    return true;
}

}  // namespace

bool readSettings(BenchSettings& settings, std::string& error)
{
    const char* path = std::getenv("BENCH_NETLIST");
    if (!path || !*path) {
        error = "BENCH_NETLIST must name the .bench file to simulate";
        return false;
    }
    settings.netlist = path;
    unsigned long long vectors = settings.vectors, period = settings.period;
    unsigned long long probes = settings.probes, idle = settings.idle;
    unsigned long long counters = settings.counters, seed = settings.seed;
    // The checks run in this order and stop at the first failure, so error names only one
    // variable. BENCH_VECTORS is capped at 1 << 20 = 1048576.
    if (!number("BENCH_VECTORS", 1, 1 << 20, vectors, error) ||
        !number("BENCH_PERIOD", timing::minimumPeriod, 1000000000, period, error) ||
        !number("BENCH_SEED", 0, ~0ull, seed, error) ||
        !number("BENCH_PROBES", 0, 1, probes, error) ||
        !number("BENCH_IDLE", 0, 200000, idle, error) ||
        !number("BENCH_COUNTERS", 0, 1, counters, error))
        return false;
    // The bounds above keep every narrowed value within int range. PROBES and COUNTERS are limited
    // to 0 or 1 before they become bools.
    settings.vectors = static_cast<int>(vectors);
    settings.period = static_cast<int>(period);
    settings.seed = seed;
    settings.probes = probes;
    settings.idle = static_cast<int>(idle);
    settings.counters = counters;
    return true;
}
