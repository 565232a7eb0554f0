// Every gate kind over every pair of the five values, each output on a probe
// labelled with the gate and its inputs. The inputs are constant wires, so each
// gate's first request is already its final one. A PowerOn and Stop end the run.
#include <string>
#include "Signal.h"
#include "Schmtc.h"

namespace {

// Index order must match v[] in simnet (0 ZERO through 4 ONE), because every probe text looks up
// the name by the same index as the wire it reads; reordering one array without the other
// mislabels the probes.
const char* const valueName[5] = {"ZERO", "UNINITIALIZED", "XXX", "HIZ", "ONE"};

// Builds the probe text from a gate name and two value indexes, e.g. label("And", 0, 4) gives
// "And(ZERO,ONE)".
std::string label(const char* gate, int a, int b)
{
    return std::string(gate) + "(" + valueName[a] + "," + valueName[b] + ")";
}

// Every probe shares the cell "zz"; only the text tells them apart.
void watch(Signals s, const std::string& text) { Probe(SD("zz", nullptr), s, text, 0, nullptr); }

}  // namespace

void simnet()
{
    // One constant one-bit wire per value, each given its value when it is made, so every gate
    // sees its final inputs from the start.
    Signal vZ(1, ZERO, 1, "vZ"), vU(1, UNINITIALIZED, 1, "vU");
    Signal vX(1, XXX, 1, "vX"), vH(1, HIZ, 1, "vH"), vO(1, ONE, 1, "vO");
    const Signal* v[5] = {&vZ, &vU, &vX, &vH, &vO};
    SD at("aa", nullptr);

    // The index a is the first operand of each pair and the only operand of Not and Buf.
    for (int a = 0; a < 5; a++) {
        Signal notOut(1, "notOut"), bufOut(1, "bufOut");
        Not(at, *v[a], notOut);
        watch(notOut, std::string("Not(") + valueName[a] + ")");
        // Or with a single input is used as a plain buffer and probed as "Buf".
        Or(at, *v[a], bufOut);
        watch(bufOut, std::string("Buf(") + valueName[a] + ")");
        for (int b = 0; b < 5; b++) {
            const Signal& x = *v[a];
            const Signal& y = *v[b];
            // Twelve fresh outputs per pair, one per gate kind, so no two gates drive the same
            // wire; o[k] is the output of the k-th gate below.
            Signal o[12] = {{1, "o"}, {1, "o"}, {1, "o"}, {1, "o"}, {1, "o"}, {1, "o"},
                            {1, "o"}, {1, "o"}, {1, "o"}, {1, "o"}, {1, "o"}, {1, "o"}};
            And(at, x, y, o[0]);
            watch(o[0], label("And", a, b));
            Or(at, x, y, o[1]);
            watch(o[1], label("Or", a, b));
            // (x, y) joins both wires into one two-bit input, the form these gates take instead of
            // two operands.
            Nand(at, (x, y), o[2]);
            watch(o[2], label("Nand", a, b));
            Nor(at, (x, y), o[3]);
            watch(o[3], label("Nor", a, b));
            Xor(at, (x, y), o[4]);
            watch(o[4], label("Xor", a, b));
            Xnor(at, (x, y), o[5]);
            watch(o[5], label("Xnor", a, b));
            MultiLevelCompare(at, (x, y), o[6]);
            watch(o[6], label("MultiLevelCompare", a, b));
            Iand(at, x, y, o[7]);
            watch(o[7], label("Iand", a, b));
            Inand(at, x, y, o[8]);
            watch(o[8], label("Inand", a, b));
            CiOr(at, x, y, o[9]);
            watch(o[9], label("CiOr", a, b));
            CiNor(at, x, y, o[10]);
            watch(o[10], label("CiNor", a, b));
            // The operands are passed as (y, x), the tristate test's (driven value, enable) order,
            // so "Tsb(a,b)" reads as enable a, data b.
            Tsb(at, y, x, o[11]);
            watch(o[11], label("Tsb", a, b));
        }
    }

    // Gates over no inputs at all.
    Signal none(0, "none");
    // Same order as the switch cases below; default covers g = 9, CiNor.
    const char* emptyName[10] = {"And",  "Or",   "Nand",  "Nor",  "Xor",
                                 "Xnor", "Iand", "Inand", "CiOr", "CiNor"};
    for (int g = 0; g < 10; g++) {
        Signal e(1, "e");
        switch (g) {
        case 0: And(at, none, e); break;
        case 1: Or(at, none, e); break;
        case 2: Nand(at, none, e); break;
        case 3: Nor(at, none, e); break;
        case 4: Xor(at, none, e); break;
        case 5: Xnor(at, none, e); break;
        // The two-operand forms get the empty wire for both operands.
        case 6: Iand(at, none, none, e); break;
        case 7: Inand(at, none, none, e); break;
        case 8: CiOr(at, none, none, e); break;
        default: CiNor(at, none, none, e); break;
        }
        watch(e, std::string(emptyName[g]) + "()");
    }

    // Wider gates.
    Signal x3a(1, "x3a"), x3b(1, "x3b"), a3(1, "a3");
    // Two three-input parities that differ only in the middle bit.
    Xor(at, (vO, vO, vO), x3a);
    watch(x3a, "Xor(ONE,ONE,ONE)");
    Xor(at, (vO, vZ, vO), x3b);
    watch(x3b, "Xor(ONE,ZERO,ONE)");
    And(at, (vO, vH, vO), a3);
    watch(a3, "And(ONE,HIZ,ONE)");

    // Reduction forms: output bit 1 over input bits 7..4, bit 0 over 3..0.
    Signal andRed(2, "andRed"), orRed(2, "orRed");
    // The first listed wire is bit 7, so the lone vZ is bit 2: bit 1 ANDs bits 7..4 (all ONE), bit
    // 0 ANDs bits 3..0, which include the ZERO.
    And(at, (vO, vO, vO, vO, vO, vZ, vO, vO), andRed);
    watch(andRed[1], "AndReduce[1]");
    watch(andRed[0], "AndReduce[0]");
    // Mirror of the And case: the lone vO sits at bit 2, in the group that feeds bit 0.
    Or(at, (vZ, vZ, vZ, vZ, vZ, vO, vZ, vZ), orRed);
    watch(orRed[1], "OrReduce[1]");
    watch(orRed[0], "OrReduce[0]");

    // Nothing to share out: every output gate has no input.
    Signal andNone(2, "andNone");
    // The zero-width input with a two-bit output.
    And(at, none, andNone);
    watch(andNone[1], "AndNone[1]");
    watch(andNone[0], "AndNone[0]");

    // Vector Not and the two-operand forms with a one-bit operand.
    Signal notVec(3, "notVec"), andOne(4, "andOne"), orOne(4, "orOne");
    // notVec[2] is fed from vO, [1] from vZ and [0] from vX.
    Not(at, (vO, vZ, vX), notVec);
    // a4 holds bit 3 vO, bit 2 vZ, bit 1 vH, bit 0 vU.
    Signal a4 = (vO, vZ, vH, vU);
    // A four-bit operand paired with a one-bit one, on either side: vO second for And, vZ first
    // for Or.
    And(at, a4, vO, andOne);
    Or(at, vZ, a4, orOne);
    // Counts down so probes list the most significant bit first; notVec has only three bits, so
    // the i < 3 test skips notVec[3].
    for (int i = 3; i >= 0; i--) {
        if (i < 3)
            watch(notVec[i], "NotVec[" + std::to_string(i) + "]");
        watch(andOne[i], "AndOne[" + std::to_string(i) + "]");
        watch(orOne[i], "OrOne[" + std::to_string(i) + "]");
    }

    Signal finish(1, "finish");
    PowerOn(at, finish, 100, Zero);
    Stop(at, finish);
}
