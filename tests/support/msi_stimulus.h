// Stimulus of the medium- and large-scale test circuits: a component that,
// in the first cycle after a reset, queues every change of the wires it
// drives, each at its own time and without intermediate values.
#ifndef MSI_STIMULUS_H
#define MSI_STIMULUS_H
#include <vector>
#include "Ph2.h"
#include "Ph4.h"
#include "addStCmp.h"
#include "iconData.h"

namespace msiTest {

// Integer parameters: (time, wire, value) for every change.
inline void script(int cind)
{
    if (phaseTwo->state[cind] != 0)
        return;
    phaseTwo->state[cind] = 1;
    const int* p = phaseTwo->integerParameters[cind];
    for (int k = 0; k + 2 < phaseTwo->numberOfIntegerParameters[cind]; k += 3)
        phaseFour->skewHeap.add(
            Event(phaseFour->time + p[k], signalChange, p[k + 1], SignalValue(p[k + 2])));
}

class Script {
public:
    // Every bit of s becomes v at time t.
    void set(int t, const Signal& s, SignalValue v)
    {
        for (int k = 0; k < s.length; k++)
            add(t, s.serialNumber[k], v);
    }

    // s is ONE from time t until t + width, then ZERO.
    void pulse(int t, const Signal& s, int width)
    {
        set(t, s, ONE);
        set(t + width, s, ZERO);
    }

    // s takes the number value at time t, bit 0 the least significant.
    void word(int t, const Signal& s, unsigned long long value)
    {
        for (int k = 0; k < s.length; k++)
            add(t, s.serialNumber[k], (value >> k) & 1 ? ONE : ZERO);
    }

    // Registers the component; driven must hold every wire named above.
    void place(const SD& sd, const Signal& driven) const
    {
        SecondaryEvaluatePointer none{};
        Signal empty(0, "UnNamed");
        addStandardComponent(script, none, rectIcon, nullptr, nullptr, nullptr, 0, 0, "Script", sd,
                             empty, empty, driven, int(params.size()), params.data(), 0, nullptr, 0,
                             0, 0);
    }

private:
    void add(int t, int wire, SignalValue v)
    {
        params.push_back(t);
        params.push_back(wire);
        params.push_back(int(v));
    }
    std::vector<int> params;
};

// One-bit probes over every bit of s, named after the bits.
inline void watch(const Signal& s) { Probe(SD("zz", nullptr), s, "", 0, nullptr); }

}  // namespace msiTest

#endif
