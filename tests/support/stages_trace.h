// Reads the probe lines of a headless stage test circuit into value histories,
// and the clock timing that the circuits' bench (stages_bench.h)
// sets up.
#ifndef STAGES_TRACE_H
#define STAGES_TRACE_H
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RunProgram.h"

namespace stages {

// Clock ONE from rise(k), ZERO from fall(k); reset ONE until 4000.
inline long rise(int k) { return 1000 + 4018L * k; }
inline long fall(int k) { return 3009 + 4018L * k; }

class Trace {
public:
    explicit Trace(const std::string& err)
    {
        static const std::regex line("^Time = ([0-9]+)  Probe for (.+) at \\S+  Value = (\\S+)$");
        std::smatch m;
        for (const std::string& l : splitLines(err))
            if (std::regex_match(l, m, line))
                history_[m[2]].push_back({std::stol(m[1]), m[3]});
    }

    // The value a probe showed at time t: its last report at or before t.
    std::string bit(const std::string& label, long t) const
    {
        auto it = history_.find(label);
        if (it == history_.end())
            return "NO PROBE " + label;
        std::string v = "NOT YET";
        for (const auto& [time, value] : it->second)
            if (time <= t)
                v = value;
        return v;
    }

    // name[width-1] .. name[0] at time t as a number, or -1 when a bit is not
    // ZERO or ONE.
    long word(const std::string& name, long t, int width = 16) const
    {
        long w = 0;
        for (int k = width - 1; k >= 0; --k) {
            const std::string v = bit(name + "[" + std::to_string(k) + "]", t);
            if (v != "ZERO" && v != "ONE")
                return -1;
            w = w << 1 | (v == "ONE");
        }
        return w;
    }

    // Whether every bit of name shows `value` at time t.
    bool all(const std::string& name, long t, const std::string& value, int width = 16) const
    {
        for (int k = 0; k < width; ++k)
            if (bit(name + "[" + std::to_string(k) + "]", t) != value)
                return false;
        return true;
    }

private:
    std::map<std::string, std::vector<std::pair<long, std::string>>> history_;
};

// A test suite over one headless run of a stage circuit, made once for all
// its tests: Suite names the circuit and how far it runs.
template <class Suite>
class TraceSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RunResult r = runCircuit(Suite::circuit, {"-X", "-T", std::to_string(Suite::stopTime())});
        EXPECT_FALSE(r.timedOut) << Suite::circuit;
        EXPECT_EQ(r.status, 0) << Suite::circuit;
        trace = new Trace(r.err);
    }
    static void TearDownTestSuite()
    {
        delete trace;
        trace = nullptr;
    }
    static inline Trace* trace = nullptr;
};

}  // namespace stages

#endif
