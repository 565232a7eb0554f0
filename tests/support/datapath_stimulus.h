// Inputs of the datapath test circuits: each bit of an input bundle is held
// by top-level sources and gates at values taken from the -u flags.
#ifndef DATAPATH_STIMULUS_H
#define DATAPATH_STIMULUS_H
#include "Schmtc.h"
#include "Signal.h"
#include "cmdLine.h"

namespace stimulus {

// -u flag k, or 0 when it was not given.
inline unsigned flag(int k)
{
    return userRunTimeFlag[k] < 0 ? 0u : static_cast<unsigned>(userRunTimeFlag[k]);
}

// What an input carries: bit k is bit k of `before` until t1, of `between`
// until t2 and of `after` from then on. `xxx` bits are ZERO until
// `indeterminateAt` and XXX from then on, `hiz` bits likewise HIZ: a wire that
// leaves UNINITIALIZED late, while its neighbours have settled, can keep a
// passing HIZ, so indeterminate values come only once the circuit has settled.
struct Waveform {
    unsigned before = 0, between = 0, after = 0;
    unsigned xxx = 0, hiz = 0;
    int indeterminateAt = 0;
};

inline Waveform constant(unsigned value, unsigned xxx = 0, unsigned hiz = 0,
                         int indeterminateAt = 0)
{
    Waveform w;
    w.before = w.between = w.after = value;
    w.xxx = xxx;
    w.hiz = hiz;
    w.indeterminateAt = indeterminateAt;
    return w;
}

inline const Signal& level(unsigned word, int k) { return (word >> k & 1u) ? One : Zero; }

// A PowerOn puts out init and, `time` units into the run, its complement.
inline void drive(const char* cell, const Signal& in, const Waveform& w, int t1, int t2)
{
    const SD sd(cell, nullptr);
    for (int k = in.length - 1; k >= 0; --k) {
        const bool v0 = w.before >> k & 1u, v1 = w.between >> k & 1u, v2 = w.after >> k & 1u;
        if (w.xxx >> k & 1u) {
            // A flip-flop that is never clocked shows XXX.
            Signal arm(1, "arm"), unknown(1, "unknown");
            PowerOn(sd, arm, w.indeterminateAt, Zero);
            Dff(sd, (Zero, Zero, Zero, Zero), unknown);
            And(sd, (arm, unknown), in[k]);
        } else if (w.hiz >> k & 1u) {
            Signal drives(1, "drives");
            PowerOn(sd, drives, w.indeterminateAt, One);
            Tsb(sd, Zero, drives, in[k]);
        } else if (v0 == v1 && v1 == v2) {
            Or(sd, level(w.before, k), in[k]);
        } else if (v0 == v1) {
            PowerOn(sd, in[k], t2, level(w.before, k));
        } else if (v1 == v2) {
            PowerOn(sd, in[k], t1, level(w.before, k));
        } else {
            // A pulse: one source leaves v0 at t1, the other returns to it at t2.
            Signal first(1, "first"), second(1, "second");
            PowerOn(sd, first, t1, level(w.before, k));
            PowerOn(sd, second, t2, level(w.between, k));
            if (v0)
                Or(sd, (first, second), in[k]);
            else
                And(sd, (first, second), in[k]);
        }
    }
}

// One-bit probes over every bit of `out`, labelled by the bits' names.
inline void probe(const char* cell, const Signal& out)
{
    Probe(SD(cell, nullptr), out, "", 0, nullptr);
}

}

#endif
