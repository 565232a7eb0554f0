// The timing of one vector period P of the netlist circuit, which the
// Verilog test bench reproduces. A clock rises at (k+1)*P - 19, when the
// output devices read vector k's outputs, and falls at (k+1)*P + 10, when
// the counter steps the ROM's address. With the counter's and the ROM's
// delays, vector k + 1 then reaches the primary inputs at (k+1)*P + 50; in
// between, the ROM sees its address in transition and its outputs read XXX,
// from (k+1)*P + 40 where they were ZERO and from (k+1)*P + 46 where they
// were ONE. Vector 0 is on the inputs from time 50.
#ifndef BENCH_STIMULUS_TIMING_H
#define BENCH_STIMULUS_TIMING_H

namespace timing {

constexpr int minimumPeriod = 100;
constexpr int clearLength = 20;   // the counter's clear, released at 29
constexpr int clockHigh = 20;     // the clock's duration parameter
constexpr int zerosUnknown = 40;  // from the period's start
constexpr int onesUnknown = 46;
constexpr int vectorOnInputs = 50;
constexpr int readBeforeEnd = 19;  // before the next period's start

// A clock's waveform period is its period parameter plus 18.
constexpr int clockPeriod(int period) { return period - 18; }
constexpr int clockOffset(int period) { return period - 38; }

}  // namespace timing

#endif
