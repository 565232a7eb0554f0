// What each stage module adds to the netlist: component and wire counts, its
// own wires in declaration order, and its box and direct children in call
// order, with their cells and pins.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace {

using Names = std::vector<std::string>;

// Bits 0 .. width-1 of a bundle, in pin order.
Names w(const std::string& name, int width = 1)
{
    Names n;
    // Example: w("PC", 3) gives PC[0] PC[1] PC[2]; a width of 0 or less gives an empty list.
    for (int k = 0; k < width; ++k)
        n.push_back(name + "[" + std::to_string(k) + "]");
    return n;
}

// Bits hi down to lo of a bundle, as a concatenation of single bits gives them
// to a pin group (lo on the lowest pin).
Names r(const std::string& name, int hi, int lo)
{
    Names n;
    // Counts up from lo, so r("IR", 5, 3) gives IR[3] IR[4] IR[5], and r("IR", 2, 2) gives the
    // single bit IR[2]; hi below lo gives nothing.
    for (int k = lo; k <= hi; ++k)
        n.push_back(name + "[" + std::to_string(k) + "]");
    return n;
}

// A concatenation written left to right: the rightmost operand takes the low pins.
Names cat(std::initializer_list<Names> operands)
{
    Names n;
    // Walks the operands backwards but keeps each operand's own order: cat({w("a"), w("b", 2)})
    // gives b[0] b[1] a[0], so b takes pins 0 and 1.
    for (auto it = std::rbegin(operands); it != std::rend(operands); ++it)
        n.insert(n.end(), it->begin(), it->end());
    return n;
}

// Bundles in the order given.
Names seq(std::initializer_list<Names> bundles)
{
    Names n;
    // Unlike cat, the first operand comes first; the own-wire lists are built this way because
    // they follow declaration order, not pin order.
    for (const Names& p : bundles)
        n.insert(n.end(), p.begin(), p.end());
    return n;
}

// The names of v, repeated the given number of times: rep(3, r("IR", 2, 2)) gives IR[2] three
// times, and a count of 0 or less gives nothing.
Names rep(int times, const Names& v)
{
    Names n;
    for (int k = 0; k < times; ++k)
        n.insert(n.end(), v.begin(), v.end());
    return n;
}

std::string join(const Names& n)
{
    std::string s;
    // Names are separated by one space, the form in which a pin group is compared; an empty group
    // joins to an empty string.
    for (const std::string& x : n)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

// One expected row: index is the component's number within the module, with 0 for the module's own
// box, and data, control and out are pin groups listed from pin 0.
struct Child {
    int index;
    std::string decal, cell;
    Names data, control, out;
};

// Built once from the circuit's standard error by dump(); every map is keyed by module name.
struct Dump {
    std::map<std::string, std::string> counts;  // module -> "components|wires"
    // module -> its own wire names, in the order the W line gives them
    std::map<std::string, std::vector<std::string>> ownWires;
    std::map<std::string, std::map<int, std::string>> children;  // module -> index -> row
};

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(s);
    while (std::getline(in, field, sep))
        fields.push_back(field);
    // std::getline yields no field after a final separator, so one is added: "W|PSR|" splits into
    // W, PSR and an empty field, which keeps a module without own wires at three fields; an empty
    // s gives no fields.
    if (!s.empty() && s.back() == sep)
        fields.push_back("");
    return fields;
}

const Dump& dump()
{
    // The statics make the circuit run once per test process; done is set before the run, so a
    // failed run is not repeated and every later test sees whatever was parsed from it.
    static Dump d;
    static bool done = false;
    if (done)
        return d;
    done = true;
    RunResult res = runCircuit("stages_structure", {"-X", "-E"});
    // These expectations count against whichever test calls dump() first.
    EXPECT_FALSE(res.timedOut);
    EXPECT_EQ(res.status, 0);
    // Lines read M|module|components|wires, W|module|space-separated wires and
    // C|module|index|level|decal|cell|data|control|out; lines of any other shape are skipped, and
    // a repeated module or index keeps its last line.
    for (const std::string& line : splitLines(res.err)) {
        std::vector<std::string> f = split(line, '|');
        if (f.size() == 4 && f[0] == "M")
            d.counts[f[1]] = f[2] + "|" + f[3];
        if (f.size() == 3 && f[0] == "W")
            d.ownWires[f[1]] = split(f[2], ' ');
        // Fields 3 to 8 are joined back with | into the level|decal|cell|data|control|out form
        // that expectChildren builds, so each row is compared as one string.
        if (f.size() == 9 && f[0] == "C")
            d.children[f[1]][std::stoi(f[2])] =
                f[3] + "|" + f[4] + "|" + f[5] + "|" + f[6] + "|" + f[7] + "|" + f[8];
    }
    return d;
}

// Checks the module's box (index 0, level 1) and its direct children (level 2).
void expectChildren(const std::string& module, const std::vector<Child>& rows)
{
    const auto it = dump().children.find(module);
    // An ASSERT in a void helper returns only from the helper; the calling test goes on with its
    // next check.
    ASSERT_NE(it, dump().children.end()) << module;
    // The size check makes the listed indices the module's whole set of rows, so any unlisted row
    // fails, even though the indices skip numbers.
    EXPECT_EQ(it->second.size(), rows.size()) << module;
    for (const Child& c : rows) {
        // Only the box is expected at level 1; every other listed index is expected at level 2.
        const std::string level = c.index == 0 ? "1" : "2";
        const std::string expected = level + "|" + c.decal + "|" + c.cell + "|" + join(c.data) +
                                     "|" + join(c.control) + "|" + join(c.out);
        const auto row = it->second.find(c.index);
        ASSERT_NE(row, it->second.end()) << module << " component " << c.index;
        EXPECT_EQ(row->second, expected) << module << " component " << c.index;
    }
}

void expectOwnWires(const std::string& module, const Names& first)
{
    const auto it = dump().ownWires.find(module);
    ASSERT_NE(it, dump().ownWires.end()) << module;
    // Only a prefix of the module's wires is checked; this assertion keeps begin() + first.size()
    // below inside the list.
    ASSERT_GE(it->second.size(), first.size()) << module;
    EXPECT_EQ(Names(it->second.begin(), it->second.begin() + first.size()), first) << module;
}

Names decoderOuts(const std::string& alu, const std::string& ld, const std::string& st,
                  const std::string& branch, const std::string& sethi, const std::string& setlo,
                  const std::string& hilo, const std::string& psr, const std::string& immediate)
{
    // cat puts immediate on pin 0 and alu on pin 8, so from pin 0 the outputs are immediate, psr,
    // hilo, setlo, sethi, branch, st, ld and alu, each named as the calling stage names it.
    return cat(
        {w(alu), w(ld), w(st), w(branch), w(sethi), w(setlo), w(hilo), w(psr), w(immediate)});
}

TEST(StageStructure, ComponentAndWireCountsPerInstance)
{
    // Each value is "components|wires"; the whole map is compared, so a missing module or an extra
    // M line fails as well.
    const std::map<std::string, std::string> expected = {
        {"IF", "154|98"},
        {"ID", "112|53"},
        {"EX", "380|313"},
        {"PSR", "3|0"},
        {"MEM", "90|24"},
        {"WB", "17|19"},
        {"BranchDecision", "14|19"},
        {"Stall_IF", "12|19"},
        {"Stall_ID", "2|0"},
        {"Stall_EX", "2|0"},
        {"Stall_MEM", "2|0"},
    };
    EXPECT_EQ(dump().counts, expected);
}

TEST(StageStructure, Fetch)
{
    // Checks the first 34 own wires, from update through PCPlus1[15]; wires declared after them
    // are not checked.
    expectOwnWires("IF", seq({w("update"), w("NextInstr", 16), w("_clock"), w("PCPlus1", 16)}));
    // In the Mux at 22, cat puts PCPlus1 on pins 0..15 and branchAddr on 16..31, with branch as
    // control; each Reg16 has reset on pin 0, update on pin 1 and its 16 data bits on pins 2..17.
    expectChildren(
        "IF",
        {
            {0,
             "IF",
             "ba",
             cat({w("reset"), w("clock"), w("stall"), w("branch"), w("branchAddr", 16),
                  w("dataIn", 16)}),
             {},
             cat({w("memory"), w("read"), w("PC", 16), w("PCtmp", 16), w("instruction", 16)})},
            {1, "Not", "ba.aa", w("clock"), {}, w("_clock")},
            {2, "Or", "ba.aa", cat({w("_clock"), w("stall")}), {}, w("update")},
            {3, "Not", "ba.aa", w("update"), {}, w("memory")},
            {4, "Or", "ba.aa", w("One"), {}, w("read")},
            {5, "Link16", "ba.aa", w("dataIn", 16), {}, w("instruction", 16)},
            {22, "Mux", "ba.ca-cp", cat({w("branchAddr", 16), w("PCPlus1", 16)}), w("branch"),
             w("NextInstr", 16)},
            {23,
             "Reg16",
             "ba.da-dp",
             cat({w("NextInstr", 16), w("update"), w("reset")}),
             {},
             w("PC", 16)},
            {40, "Plus1", "ba.cq-ds", w("PC", 16), {}, w("PCPlus1", 16)},
            {137,
             "Reg16",
             "ba.da-dp",
             cat({w("PC", 16), w("update"), w("reset")}),
             {},
             w("PCtmp", 16)},
        });
}

TEST(StageStructure, Decode)
{
    expectOwnWires("ID", seq({w("constant", 16), w("update"), w("sethi"), w("ld"), w("alu"),
                              w("_clock"), w("immediate"), w("setlo"), w("inter", 16), w("st"),
                              w("branch"), w("psr"), w("hilo")}));
    // cat reverses this to reset, then update; as the last operand of each Reg16 group it fills
    // pins 0 and 1, below the data bits.
    const Names regIn = cat({w("update"), w("reset")});
    // Mux 25 takes IR[0], IR[1] and fourteen copies of IR[2] on pins 0..15, and IR[0..7] with
    // eight Zero on pins 16..31, under hilo. Mux 26 takes inter on pins 0..15, IR[0..9] on 16..25
    // and IR[10] six times on 26..31, under branch. Each Link3 maps three IR bits, lowest first,
    // to a select group, such as IR[3..5] to src1_sel[0..2].
    expectChildren(
        "ID",
        {
            {0,
             "ID",
             "bb",
             cat({w("reset"), w("clock"), w("stall"), w("IR", 16), w("PCtmp", 16), w("src1", 16),
                  w("src2", 16), w("src3", 16)}),
             {},
             cat({w("src1_sel", 3), w("src2_sel", 3), w("src3_sel", 3), w("PC1", 16), w("A", 16),
                  w("B", 16), w("IR1", 16), w("D", 16)})},
            {1,
             "InstructionDecoder",
             "bb.aa",
             w("IR", 16),
             {},
             decoderOuts("alu", "ld", "st", "branch", "sethi", "setlo", "hilo", "psr",
                         "immediate")},
            {11, "Not", "bb.aa", w("clock"), {}, w("_clock")},
            {12, "Or", "bb.aa", cat({w("_clock"), w("stall")}), {}, w("update")},
            {13, "Link3", "bb.aa", r("IR", 5, 3), {}, w("src1_sel", 3)},
            {17, "Link3", "bb.aa", r("IR", 2, 0), {}, w("src2_sel", 3)},
            {21, "Link3", "bb.aa", r("IR", 13, 11), {}, w("src3_sel", 3)},
            {25, "Mux", "bb.db-fb",
             cat({rep(8, w("Zero")), r("IR", 7, 0), rep(14, r("IR", 2, 2)), r("IR", 1, 0)}),
             w("hilo"), w("inter", 16)},
            {26, "Mux", "bb.db-fb", cat({rep(6, r("IR", 10, 10)), r("IR", 9, 0), w("inter", 16)}),
             w("branch"), w("constant", 16)},
            {27, "Reg16", "bb.ad", cat({w("PCtmp", 16), regIn}), {}, w("PC1", 16)},
            {44, "Reg16", "bb.bd", cat({w("src1", 16), regIn}), {}, w("A", 16)},
            {61, "Reg16", "bb.dd", cat({w("src2", 16), regIn}), {}, w("B", 16)},
            {78, "Reg16", "bb.ed", cat({w("constant", 16), regIn}), {}, w("IR1", 16)},
            {95, "Reg16", "bb.gd", cat({w("src3", 16), regIn}), {}, w("D", 16)},
        });
}

TEST(StageStructure, ExecuteAndFlags)
{
    expectOwnWires("EX", seq({w("update"), w("ld"), w("alu_output"), w("psrSignal"), w("updatePSR"),
                              w("sethi"), w("Zi"), w("Ni"), w("_clock"), w("alu", 16), w("st"),
                              w("operation", 3), w("_psr"), w("psr")}));
    const Names regIn = cat({w("update"), w("reset")});
    // Mux 19 has IR[7], IR[8] and IR[9] on pins 0..2 and Zero on 3..5, under exBranch. The ALU
    // takes operation on pins 0..2, alu2 on 3..18 and alu1 on 19..34, and gives Zi on pin 0, Ni on
    // pin 1 and alu above them. Or 12 has _psr on pin 0, with stall and clock above it.
    expectChildren(
        "EX", {
                  {0,
                   "EX",
                   "bc",
                   cat({w("reset"), w("clock"), w("stall"), w("IR", 16), w("alu1", 16),
                        w("alu2", 16), w("D", 16)}),
                   {},
                   cat({w("exBranch"), w("exSetlo"), w("exHilo"), w("exImmediate"), w("N"), w("Z"),
                        w("ALUo", 16), w("DMAR", 16), w("SMDR", 16)})},
                  {1,
                   "InstructionDecoder",
                   "bc.aa",
                   w("IR", 16),
                   {},
                   decoderOuts("alu_output", "ld", "st", "exBranch", "sethi", "exSetlo", "exHilo",
                               "psr", "exImmediate")},
                  {11, "Not", "bc.aa", w("psr"), {}, w("_psr")},
                  {12, "Or", "bc.aa", cat({w("clock"), w("stall"), w("_psr")}), {}, w("updatePSR")},
                  {13, "Or", "bc.aa", w("updatePSR"), {}, w("psrSignal")},
                  {14,
                   "PSR",
                   "bc.dd",
                   cat({w("reset"), w("psrSignal"), w("Ni"), w("Zi")}),
                   {},
                   cat({w("N"), w("Z")})},
                  {17, "Not", "bc.aa", w("clock"), {}, w("_clock")},
                  {18, "Or", "bc.aa", cat({w("_clock"), w("stall")}), {}, w("update")},
                  {19, "Mux", "bc.ab", cat({w("Zero"), w("Zero"), w("Zero"), r("IR", 9, 7)}),
                   w("exBranch"), w("operation", 3)},
                  {20,
                   "ALU",
                   "bc.ac",
                   cat({w("alu1", 16), w("alu2", 16), w("operation", 3)}),
                   {},
                   cat({w("alu", 16), w("Ni"), w("Zi")})},
                  {329, "Reg16", "bc.ad", cat({w("alu", 16), regIn}), {}, w("ALUo", 16)},
                  {346, "Reg16", "bc.bd", cat({w("alu", 16), regIn}), {}, w("DMAR", 16)},
                  {363, "Reg16", "bc.cd", cat({w("D", 16), regIn}), {}, w("SMDR", 16)},
              });
    // The PSR module under its own port names, where EX's row 14 shows the wires that EX connects
    // to it; each Dff has reset, update, its flag and Zero from pin 0 up.
    expectChildren(
        "PSR",
        {
            {0,
             "PSR",
             "bd",
             cat({w("reset"), w("update"), w("Ni"), w("Zi")}),
             {},
             cat({w("N"), w("Z")})},
            {1, "Dff", "bd.ba", cat({w("Zero"), w("Ni"), w("update"), w("reset")}), {}, w("N")},
            {2, "Dff", "bd.bb", cat({w("Zero"), w("Zi"), w("update"), w("reset")}), {}, w("Z")},
        });
}

TEST(StageStructure, MemoryAccess)
{
    expectOwnWires("MEM",
                   seq({w("update"), w("sethi"), w("hilo"), w("_stall"), w("alu"), w("_clock"),
                        w("immediate"), w("enableWriteTSB"), w("enableTSB_temp"), w("setlo"),
                        w("st"), w("memoryAccess"), w("psr"), w("enableWriteTSB_temp")}));
    const Names regIn = cat({w("update"), w("reset")});
    std::vector<Child> rows = {
        {0,
         "MEM",
         "be",
         cat({w("reset"), w("clock"), w("stall"), w("IR", 16), w("ALUo", 16), w("DMAR", 16),
              w("SMDR", 16), w("dataIn", 16)}),
         {},
         cat({w("isBranch"), w("brCond", 3), w("memory"), w("ld"), w("ALUo1", 16), w("LMDR", 16),
              w("addrOut", 16), w("dataOut", 16), w("enableTSB")})},
        {1,
         "InstructionDecoder",
         "be.aa",
         w("IR", 16),
         {},
         decoderOuts("alu", "ld", "st", "isBranch", "sethi", "setlo", "hilo", "psr", "immediate")},
        {11, "Not", "be.aa", w("clock"), {}, w("_clock")},
        {12, "Not", "be.aa", w("stall"), {}, w("_stall")},
        {13, "Or", "be.aa", cat({w("_clock"), w("stall")}), {}, w("update")},
        {14, "Link3", "be.aa", r("IR", 13, 11), {}, w("brCond", 3)},
        {18, "Reg16", "be.ad-ae", cat({w("ALUo", 16), regIn}), {}, w("ALUo1", 16)},
        {35, "Or", "be.ba", cat({w("ld"), w("st")}), {}, w("memoryAccess")},
        {36,
         "And",
         "be.ba",
         cat({w("_stall"), w("clock"), w("memoryAccess")}),
         {},
         w("enableTSB_temp")},
        {37, "And", "be.ba", cat({w("_stall"), w("clock"), w("st")}), {}, w("enableWriteTSB_temp")},
        {54, "Reg16", "be.dd-de", cat({w("dataIn", 16), regIn}), {}, w("LMDR", 16)},
        {87, "Not", "be.aa", w("enableTSB_temp"), {}, w("enableTSB")},
        {88, "Not", "be.aa", w("enableWriteTSB_temp"), {}, w("enableWriteTSB")},
        {89, "Not", "be.da", w("enableTSB"), {}, w("memory")},
    };
    // k counts down, so SMDR[15]'s Tsb is index 38 and SMDR[0]'s is 53, and DMAR[15] to DMAR[0]
    // take 71 to 86; each Tsb has one data bit, one control line and one output bit. Rows are
    // looked up by index, so push order does not matter; the 32 added rows bring the total that
    // the size check expects to 47.
    for (int k = 15; k >= 0; --k) {
        rows.push_back({38 + 15 - k, "Tsb", "be.ea", r("SMDR", k, k), w("enableWriteTSB_temp"),
                        r("dataOut", k, k)});
        rows.push_back({71 + 15 - k, "Tsb", "be.ea", r("DMAR", k, k), w("enableTSB_temp"),
                        r("addrOut", k, k)});
    }
    expectChildren("MEM", rows);
}

TEST(StageStructure, WriteBack)
{
    expectOwnWires("WB", seq({w("immediate"), w("sethi"), w("ld"), w("setlo"), w("st"), w("alu"),
                              w("branch"), w("psr"), w("hilo")}));
    // Mux 16 has ALUo1 on pins 0..15 and LMDR on 16..31, under ld; Or 11 has ld on pin 0 and alu
    // on pin 1.
    expectChildren("WB", {
                             {0,
                              "WB",
                              "bf",
                              cat({w("clock"), w("IR", 16), w("ALUo1", 16), w("LMDR", 16)}),
                              {},
                              cat({w("writeRegister"), w("regSelect", 3), w("registerInput", 16)})},
                             {1,
                              "InstructionDecoder",
                              "bf.aa",
                              w("IR", 16),
                              {},
                              decoderOuts("alu", "ld", "st", "branch", "sethi", "setlo", "hilo",
                                          "psr", "immediate")},
                             {11, "Or", "bf.aa", cat({w("alu"), w("ld")}), {}, w("writeRegister")},
                             {12, "Link3", "bf.aa", r("IR", 13, 11), {}, w("regSelect", 3)},
                             {16, "Mux", "bf.ca-da", cat({w("LMDR", 16), w("ALUo1", 16)}), w("ld"),
                              w("registerInput", 16)},
                         });
}

TEST(StageStructure, BranchDecision)
{
    expectOwnWires("BranchDecision", seq({w("BGT"), w("BRA"), w("opt", 6), w("BNE"), w("le"),
                                          w("BLT"), w("ne"), w("conditionMet"), w("ge"), w("gt"),
                                          w("BLE"), w("garbage"), w("BEQ"), w("BGE")}));
    // The Decoder takes c[0], c[1] and c[2] under One, and gives BRA on pin 0, then BEQ, BNE, BLT,
    // BLE, BGT and BGE, with garbage on pin 7; Or 12 has opt[0..5] on pins 0..5 and BRA on pin 6.
    std::vector<Child> rows = {
        {0,
         "BranchDecision",
         "bg",
         cat({w("isBranch"), w("c", 3), w("lt"), w("eq")}),
         {},
         w("branch")},
        {1, "Decoder", "bg.aa", r("c", 2, 0), w("One"),
         cat({w("garbage"), w("BGE"), w("BGT"), w("BLE"), w("BLT"), w("BNE"), w("BEQ"), w("BRA")})},
        {2, "Not", "bg.aa", w("eq"), {}, w("ne")},
        {3, "Or", "bg.aa", cat({w("lt"), w("eq")}), {}, w("le")},
        {4, "Not", "bg.aa", w("le"), {}, w("gt")},
        {5, "Not", "bg.aa", w("lt"), {}, w("ge")},
        {12, "Or", "bg.aa", cat({w("BRA"), r("opt", 5, 0)}), {}, w("conditionMet")},
        {13, "And", "bg.aa", cat({w("conditionMet"), w("isBranch")}), {}, w("branch")},
    };
    // lines and flags pair by position: k = 0 gives And 6, with eq on pin 0 and BEQ on pin 1,
    // driving opt[0], and k = 5 gives And 11, for BGE and ge, driving opt[5]; reordering one array
    // alone changes the expected pairs.
    const char* lines[] = {"BEQ", "BNE", "BLT", "BLE", "BGT", "BGE"};
    const char* flags[] = {"eq", "ne", "lt", "le", "gt", "ge"};
    for (int k = 0; k < 6; ++k)
        rows.push_back(
            {6 + k, "And", "bg.aa", cat({w(lines[k]), w(flags[k])}), {}, r("opt", k, k)});
    expectChildren("BranchDecision", rows);
}

TEST(StageStructure, StallUnits)
{
    expectOwnWires("Stall_IF", seq({w("immediate"), w("sethi"), w("ld"), w("setlo"), w("st"),
                                    w("alu"), w("branch"), w("psr"), w("hilo")}));
    // IR_MEM sits on pins 0..15, IR_EX on 16..31 and IR_ID on 32..47; in cat({w("next"), irs}),
    // irs stays one operand, so next lands on pin 48.
    const Names irs = cat({w("IR_ID", 16), w("IR_EX", 16), w("IR_MEM", 16)});
    expectChildren("Stall_IF",
                   {
                       {0, "Stall_IF", "bh", cat({w("next"), irs}), {}, w("stallIF")},
                       {1,
                        "InstructionDecoder",
                        "bh.aa",
                        w("IR_MEM", 16),
                        {},
                        decoderOuts("alu", "ld", "st", "branch", "sethi", "setlo", "hilo", "psr",
                                    "immediate")},
                       {11, "Or", "bh.ba", cat({w("next"), w("ld"), w("st")}), {}, w("stallIF")},
                   });
    expectChildren("Stall_ID", {{0, "Stall_ID", "bi", cat({w("next"), irs}), {}, w("stallID")},
                                {1, "Or", "bi.aa", w("next"), {}, w("stallID")}});
    expectChildren("Stall_EX", {{0, "Stall_EX", "bj", cat({w("next"), irs}), {}, w("stallEX")},
                                {1, "Or", "bj.aa", w("next"), {}, w("stallEX")}});
    // Stall_MEM has no next input; its Or is fed Zero alone.
    expectChildren("Stall_MEM", {{0, "Stall_MEM", "bk", irs, {}, w("stallMEM")},
                                 {1, "Or", "bk.aa", w("Zero"), {}, w("stallMEM")}});
}

}  // namespace
