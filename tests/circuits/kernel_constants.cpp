// Outputs on constant wires: Zero, One and a constant bundle, driven by a
// gate, a switch, a tri-state buffer and a register; a module box's output
// on One drives nothing. A probe watches Zero.
#include "Sim.h"

void simnet()
{
    Signal u(1, "u"), y(1, "y");
    Signal k(4, 5u, "k");

    Or(SD("aa", nullptr), One, Zero);
    Module(SD("ab", nullptr), "box", u, One);
    Switch(SD("ac", nullptr), One, 's', One, "");
    Tsb(SD("ad", nullptr), One, One, One);
    And(SD("ae", nullptr), u, y);
    Register(SD("af", "reg"), One, Zero, 4 * One, k);
    Probe(SD("ag", nullptr), Zero, "zero", 0, nullptr);
}
