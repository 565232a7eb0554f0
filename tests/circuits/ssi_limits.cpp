// The edges of the small-scale interface, one case per run, chosen by the
// environment variable SSI_CASE: the widest probe row and keys that no key
// press can give. A run that gets past its case is ended by a PowerOn and
// Stop.
#include "ChosenCase.h"
#include "Signal.h"
#include "Schmtc.h"

void simnet()
{
    SD at("ea", nullptr);
    Signal o1(1, "o1"), p1(1, "p1"), w3(3, "w3"), w5(5, "w5");
    const CircuitCases cases = {
        {"row26", [&] { ProbeH(at, 26 * One, "w"); }},
        {"row27", [&] { ProbeH(at, 27 * One, "w"); }},
        {"row131", [&] { ProbeH(SD(at, "bc", nullptr), 131 * One, "w"); }},
        {"switchHighBit", [&] { Switch(at, o1, '\xE9', Zero, "acc"); }},
        {"switchReturn", [&] { Switch(at, o1, '\r', Zero, "ret"); }},
        {"switchNul", [&] { Switch(at, o1, '\0', Zero, "rst"); }},
        {"switchClimbsPast127", [&] { Switch(at, w5, '}', Zero, ""); }},
        {"switchClimbsOutOfControl", [&] { Switch(at, w3, '\x1e', Zero, "up"); }},
        {"pulserHighBit", [&] { Pulser(at, p1, '\xFF', 20, Zero); }},
        {"pulserTab", [&] { Pulser(SD("ea", "ring"), p1, '\t', 20, Zero); }},
        {"pressableEdges",
         [&] {
             Switch(at, o1, ' ', Zero, "");
             Switch(at, w3, '}', Zero, "");
             Pulser(at, p1, '\x7f', 20, Zero);
         }},
    };
    buildChosenCase("SSI_CASE", cases);
    Signal finish(1, "finish");
    PowerOn(SD("fa", nullptr), finish, 10, Zero);
    Stop(SD("fb", nullptr), finish);
}
