// The timing of one vector period P of the netlist circuit, which the
// Verilog test bench reproduces, computed from the delays of the stimulus:
// the clear and the clock (small scale; their timed edges come the
// alternative form's delays later), the counter (medium scale) and the ROM
// (large scale).
//
// The clear is ZERO from the small-scale lazy delay on, and the counter
// then puts out address 0. The clock falls at (k+1)*P + clockFalls, equally
// late, when the counter steps the address, so that every vector, vector 0
// included, reaches the primary inputs at vectorOnInputs in its period.
// Between a fall and then, the ROM sees its address in transition and its
// outputs read XXX, from zerosUnknown where they were ZERO and from
// onesUnknown where they were ONE. The clock rises readBeforeEnd before the
// next period's start, when the output devices read the settled outputs.
#ifndef BENCH_STIMULUS_TIMING_H
#define BENCH_STIMULUS_TIMING_H

#include "OutputDelays.h"

namespace timing {

constexpr int clearLength = 20;  // the clear's time parameter
constexpr int clockHigh = 20;    // the clock's duration parameter

constexpr int clockFalls = smallScaleDelays.lazy;  // after the period's start
constexpr int zerosUnknown = clockFalls + mediumScaleDelays.quick + largeScaleDelays.quick;
constexpr int onesUnknown = clockFalls + mediumScaleDelays.quick + largeScaleDelays.lazy;
constexpr int vectorOnInputs = clockFalls + mediumScaleDelays.lazy + largeScaleDelays.lazy;
constexpr int readBeforeEnd = clockHigh + defaultLazyTimeDelta - clockFalls;

// The clock's waveform period is its period parameter plus both timed
// edges' lazy delays; its first on edge comes the small-scale lazy delay,
// the offset and a timed edge's lazy delay after the start.
constexpr int clockPeriod(int period) { return period - 2 * defaultLazyTimeDelta; }
constexpr int clockOffset(int period)
{
    return period - readBeforeEnd - smallScaleDelays.lazy - defaultLazyTimeDelta;
}

// The shortest period the netlist circuit accepts: the clear must be
// released and a vector be on the inputs before the clock rises.
constexpr int minimumPeriod = 100;
static_assert(clearLength + defaultLazyTimeDelta < minimumPeriod - readBeforeEnd,
              "the clear is still held when the clock first rises");
static_assert(vectorOnInputs < minimumPeriod - readBeforeEnd,
              "a vector reaches the inputs after its outputs are read");

}  // namespace timing

#endif
