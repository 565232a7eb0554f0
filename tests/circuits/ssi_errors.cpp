// Build-time and first-paint errors of the small-scale components, one case
// per run, chosen by the environment variable SSI_CASE. A run that gets past
// its case is ended by a PowerOn and Stop.
#include <climits>
#include "ChosenCase.h"
#include "Signal.h"
#include "Schmtc.h"

void simnet()
{
    // Every case is built at this one place, so each diagnostic names the same location.
    SD at("ea", nullptr);
    // Wires of widths 0 to 3 for the width tests; none stands for an empty bundle.
    Signal none(0, "UnNamed"), a1(1, "a1"), b1(1, "b1"), o1(1, "o1");
    Signal a2(2, "a2"), b2(2, "b2"), o2(2, "o2"), a3(3, "a3"), o3(3, "o3");
    // Wider inputs: 5 bits cannot be split evenly over the 2-bit output in andNotDivisible, and 16
    // bits give probePartition its two rows.
    Signal a4(4, "a4"), a5(5, "a5"), a7(7, "a7"), a9(9, "a9"), a16(16, "a16");
    // Each lambda captures these locals by reference, so only the case named by SSI_CASE uses
    // them. The clock cases pair INT_MAX - 8 with INT_MAX - 9 as a boundary, and probeByteDeep
    // repeats probeByte one place level deeper.
    const CircuitCases cases = {
        {"tsb", [&] { Tsb(at, a2, b1, o1); }},
        {"tsbControl", [&] { Tsb(at, a1, none, o1); }},
        {"andEmptyOut", [&] { And(at, a4, none); }},
        {"andNotDivisible", [&] { And(at, a5, o2); }},
        {"andOperands", [&] { And(at, a3, b2, o3); }},
        {"andOperandsOut", [&] { And(at, a2, b2, o3); }},
        {"andOneBitOut", [&] { And(at, a1, a3, o2); }},
        {"orEmptyOut", [&] { Or(at, a4, none); }},
        {"orNotDivisible", [&] { Or(at, a5, o2); }},
        {"orOperands", [&] { Or(at, a3, b2, o3); }},
        {"notWidths", [&] { Not(at, a1, o2); }},
        {"notNarrow", [&] { Not(at, a2, o1); }},
        {"notEmpty", [&] { Not(at, none, none); }},
        {"probePartition", [&] { Probe(at, a16, "", 2, nullptr); }},
        {"probeByte", [&] { ProbeByte(at, a7, ""); }},
        {"probeByteH", [&] { ProbeByteH(at, a9, ""); }},
        {"probeByteDeep", [&] { ProbeByte(SD(at, "aa", nullptr), a7, ""); }},
        {"nandEmptyOut", [&] { Nand(at, a2, none); }},
        {"norEmptyOut", [&] { Nor(at, a2, none); }},
        {"xorEmptyOut", [&] { Xor(at, a2, none); }},
        {"xnorEmptyOut", [&] { Xnor(at, a2, none); }},
        {"compareShort", [&] { MultiLevelCompare(at, a1, o1); }},
        {"compareEmptyOut", [&] { MultiLevelCompare(at, a2, none); }},
        {"iandEmptyOut", [&] { Iand(at, a1, b1, none); }},
        {"inandEmptyOut", [&] { Inand(at, a1, b1, none); }},
        {"ciorEmptyOut", [&] { CiOr(at, a1, b1, none); }},
        {"cinorEmptyOut", [&] { CiNor(at, a1, b1, none); }},
        {"stopEmpty", [&] { Stop(at, none); }},
        {"switchEmptyOut", [&] { Switch(at, none, 'a', Zero, ""); }},
        {"switchEmptyInit", [&] { Switch(at, o1, 'a', none, "x"); }},
        {"pulserEmptyOut", [&] { Pulser(at, none, 'p', 5, Zero); }},
        {"pulserNegative", [&] { Pulser(at, o1, 'p', -5, Zero); }},
        {"powerOnEmptyInit", [&] { PowerOn(at, o1, 5, none); }},
        {"powerOnNegative", [&] { PowerOn(at, o1, -1, Zero); }},
        {"powerOnHuge", [&] { PowerOn(at, o1, INT_MAX, Zero); }},
        {"clockEmptyOut", [&] { Clock(at, none, 30, 20, 100, Zero); }},
        {"clockShortPeriod", [&] { Clock(at, o1, 30, 20, 10, Zero); }},
        {"clockNegativeOffset", [&] { Clock(at, o1, 30, -20, 100, Zero); }},
        {"clockNegativeDuration", [&] { Clock(at, o1, -30, 20, 100, Zero); }},
        {"clockHugePeriod", [&] { Clock(at, o1, 30, 20, INT_MAX - 8, Zero); }},
        {"clockLongest", [&] { Clock(at, o1, 30, 20, INT_MAX - 9, Zero); }},
    };
    // A case whose error does not end the build falls through to the finishing circuit below.
    buildChosenCase("SSI_CASE", cases);
    // Built only after the chosen case, so its wire comes after any wire the case creates.
    Signal finish(1, "finish");
    // Drives finish ZERO after 10 time units.
    PowerOn(SD("fa", nullptr), finish, 10, Zero);
    // Stop watches finish, so a run that survives its case still ends on its own.
    Stop(SD("fb", nullptr), finish);
}
