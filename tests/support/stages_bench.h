// Stimulus for the pipeline-stage test circuits: a processor-like clock and
// reset, words that change at the falling clock edge as a stage register's
// would, one-shot and pulse levels, constant and unknown bundles, probes.
#ifndef STAGES_BENCH_H
#define STAGES_BENCH_H
#include <string>
#include <vector>

#include "Datapath.h"
#include "Schmtc.h"
#include "Signal.h"

namespace bench {

// The clock is ONE from 1000 + 4018 k for 2004 units and ZERO from
// 3009 + 4018 k (a Clock with init ZERO, offset 981, duration 2000 and period
// 4000); reset is ONE from 10 to 4000, inside the ZERO phase after the first
// falling edge.
constexpr int clockOffset = 981, clockDuration = 2000, clockPeriod = 4000;
constexpr int resetEnd = 4000;

inline void clockAndReset(const Signal& clock, const Signal& reset)
{
    Clock(SD("za", nullptr), clock, clockDuration, clockOffset, clockPeriod, Zero);
    PowerOn(SD("za", nullptr), reset, resetEnd - 9, One);
}

// A level that is `from` until time t and its complement afterwards.
inline void step(const char* cell, const Signal& out, int t, const Signal& from)
{
    PowerOn(SD(cell, nullptr), out, t - 9, from);
}

// ONE from t1 to t2, ZERO before and after.
inline void pulse(const char* cell, const Signal& out, int t1, int t2)
{
    Signal up(1, "up"), down(1, "down");
    step(cell, up, t1, Zero);
    step(cell, down, t2, One);
    And(SD(cell, nullptr), (up, down), out);
}

// The constant bundle of `width` bits holding v.
inline Signal constant(unsigned v, int width)
{
    const Signal& top = (v >> (width - 1) & 1u) ? One : Zero;
    if (width == 1)
        return top[0];
    return (top[0], constant(v, width - 1));
}

// ZERO from 20 and XXX from 202 on: an inverter on a wire that nothing drives
// puts out XXX, passed on once the circuit has settled with determinate values
// (start-up transients through UNINITIALIZED could leave a gate's output HIZ).
inline void unknown(const char* cell, const Signal& out)
{
    Signal open(1, "open"), raw(1, "raw"), late(1, "late");
    Not(SD(cell, nullptr), open, raw);
    step(cell, late, 200, Zero);
    And(SD(cell, nullptr), (late, raw), out);
}

// The step counter of a circuit's word sources: 0 until the first falling
// clock edge, then one more at every falling edge.
inline void stepCounter(const Signal& clock, const Signal& count)
{
    Signal clear(1, "clear");
    step("zb", clear, 100, Zero);
    Counter(SD("zb", nullptr), (clear, clock), count);
}

// The clock, reset, inverted clock and step count every stage circuit starts
// with, created and driven in this order.
struct Timing {
    Signal clock{1, "clock"}, reset{1, "reset"}, nclock{1, "nclock"}, count{4, "count"};
    Timing()
    {
        clockAndReset(clock, reset);
        Not(SD("za", nullptr), clock, nclock);
        stepCounter(clock, count);
    }
};

// A 16-bit word that takes words[k] at the falling edge that ends step k, so
// that words[k] is there from the edge at 3009 + 4018 k to the next one: a
// register loaded when the clock falls, fed by a ROM read at the step count.
// Missing entries repeat the last word.
inline void words(const char* cell, const Signal& nclock, const Signal& count, const Signal& out,
                  const std::vector<unsigned>& values)
{
    std::vector<unsigned char> bytes;
    for (int k = 0; k < 16; ++k) {
        unsigned v = values[k < static_cast<int>(values.size()) ? k : values.size() - 1];
        bytes.push_back(static_cast<unsigned char>(v >> 8 & 0xFF));
        bytes.push_back(static_cast<unsigned char>(v & 0xFF));
    }
    Signal romOut(16, "romOut");
    Rom(SD(cell, nullptr), count, romOut, 16, 16, bytes.data());
    Reg16(SD(cell, nullptr), romOut, nclock, Zero, out);
}

// One-bit probes on every bit of `sig`, labelled by the bits' names.
inline void probe(const char* cell, const Signal& sig)
{
    Probe(SD(cell, nullptr), sig, "", 0, nullptr);
}

}  // namespace bench

#endif
