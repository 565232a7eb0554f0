// The probe lines of a headless run as each probe's values over time: what a
// probe, or every bit of a bundle of probes, showed at a given time.
#ifndef PROBETRACE_H
#define PROBETRACE_H
#include <map>
#include <string>
#include <utility>
#include <vector>

class ProbeTrace {
public:
    using Time = unsigned long long;
    using History = std::vector<std::pair<Time, std::string>>;

    explicit ProbeTrace(const std::string& err);

    // A probe's values in the order painted; empty for a label without lines.
    const History& history(const std::string& label) const;

    // The value a probe showed at time t: its last report at or before t.
    std::string bit(const std::string& label, Time t) const;

    // name[width-1] .. name[0] at time t as a number, or -1 when a bit is not
    // ZERO or ONE.
    long word(const std::string& name, Time t, int width = 16) const;

    // Whether every bit of name shows `value` at time t.
    bool all(const std::string& name, Time t, const std::string& value, int width = 16) const;

private:
    std::map<std::string, History> histories;
};

#endif
