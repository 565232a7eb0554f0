// A netlist with known counts and undriven inputs: 5 components, 10 wires.
// Registered directly, with no behaviour: only elaboration is looked at.
#include "Sim.h"
#include "addStCmp.h"

void simnet()
{
    Signal a(3, "a");  // wires 2..4, driven by component 0
    Signal b(2, "b");  // wires 5, 6, undriven
    Signal c(1, "c");  // wire 7, undriven
    Signal d(1, "d");  // wire 8, undriven
    Signal e(1, "e");  // wire 9, driven only by an overloadable component
    Signal none(0, "UnNamed");

    addStandardComponent(nullptr, nullptr, "drv", SD("aa", nullptr), none, none, a);
    addStandardComponent(nullptr, nullptr, "use", SD("ab", "L1"), (b, a), c, none);
    addStandardComponent(nullptr, nullptr, "L2", SD(SD("ac", nullptr), "bb", nullptr),
                         (One, Zero, d), none, none);
    addStandardComponent(nullptr, SecondaryEvaluatePointer{nullptr}, nullptr, nullptr, nullptr,
                         nullptr, 1, 0, "box", SD("ad", nullptr), none, none, e, 0, nullptr, 0,
                         nullptr, 0, 0, 0);
    addStandardComponent(nullptr, nullptr, "rd", SD("ae", nullptr), e, e, none);
}
