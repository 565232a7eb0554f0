// What each datapath module adds to the netlist: its component and wire
// counts, and for the smaller ones every component in registration order with
// its cell and pin bindings, and every wire in creation order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "RunProgram.h"

namespace {

// Filled by build from the run's error stream: each wire line and each net line adds one entry, in
// the order printed.
struct Netlist {
    RunResult run;
    std::vector<std::string> wires;  // names, by wire number
    std::vector<std::string> nets;   // component lines, by component number
};

// The module numbered `which` in tc_datapath_netlist, built and not simulated.
Netlist build(int which)
{
    Netlist n;
    n.run = runCircuit("datapath_netlist", {"-X", "-E", "-u", "0", std::to_string(which)});
    for (const std::string& l : splitLines(n.run.err)) {
        if (l.rfind("wire ", 0) == 0)
            n.wires.push_back(l.substr(l.find(' ', 5) + 1));
        if (l.rfind("net ", 0) == 0)
            n.nets.push_back(l.substr(l.find(' ', 4) + 1));
    }
    return n;
}

bool hasLine(const RunResult& r, const std::string& line)
{
    // Only whole lines match, so looking for There are 4 components. cannot succeed on There are
    // 44 components.
    for (const std::string& l : splitLines(r.err))
        if (l == line)
            return true;
    return false;
}

// "x[lo] x[lo+1] ... x[hi]": a bundle's wires from pin lo up.
std::string pins(const std::string& name, int lo, int hi)
{
    // Joined by single spaces with none leading, e.g. pins("b", 0, 2) is b[0] b[1] b[2]; lo above
    // hi gives an empty string.
    std::string s;
    for (int k = lo; k <= hi; ++k)
        s += (s.empty() ? "" : " ") + name + "[" + std::to_string(k) + "]";
    return s;
}

std::string times(int n, const std::string& pin)
{
    // n copies of pin joined by spaces, e.g. times(2, "Zero[0]") is Zero[0] Zero[0]; n of 0 gives
    // an empty string.
    std::string s;
    for (int k = 0; k < n; ++k)
        s += (s.empty() ? "" : " ") + pin;
    return s;
}

// which picks the module to build; portBits is the summed width of its ports. Example: Adder has
// five one-bit ports, three own wires x, y, z and six components, its box plus five gates, so its
// signal count is 2 + 5 + 3 = 10.
struct CountCase {
    int which;
    const char* module;
    int components, ownWires, portBits;
};

// Components and wires one instance adds, box and sub-modules included.
const CountCase countCases[] = {
    {0, "Link3", 4, 0, 6},
    {1, "Link16", 17, 0, 32},
    {2, "Reg16", 17, 0, 34},
    {3, "Registers", 144, 15, 150},
    {4, "Adder", 6, 3, 5},
    {5, "Subtracter", 8, 5, 5},
    {6, "ALUComponent", 19, 14, 7},
    {7, "ALU", 309, 272, 53},
    {8, "Plus1", 97, 64, 32},
    {9, "IR", 20, 2, 35},
    {10, "InstructionDecoder", 10, 10, 25},
    {11, "ALU1", 3, 16, 66},
    {12, "ALU2", 3, 1, 51},
    {13, "Memory", 65, 40, 53},
    {14, "MemAddr1", 4, 2, 4},
    {15, "MemAddr2", 7, 3, 6},
};

void PrintTo(const CountCase& t, std::ostream* os) { *os << t.module; }

class Counts : public ::testing::TestWithParam<CountCase> {};

TEST_P(Counts, ComponentsAndSignals)
{
    const CountCase& t = GetParam();
    Netlist n = build(t.which);
    ASSERT_EQ(n.run.status, 0) << n.run.err;
    // The summary line must match exactly, so a module that gains or loses a gate fails here
    // before the finer tests.
    EXPECT_TRUE(hasLine(n.run, "There are " + std::to_string(t.components) + " components."))
        << t.module << "\n"
        << n.run.err;
    // Zero, One, the ports, then the module's own wires.
    EXPECT_TRUE(
        hasLine(n.run, "There are " + std::to_string(2 + t.portBits + t.ownWires) + " signals."))
        << t.module;
    // Asserted first so that nets[0] below is never read from an empty vector.
    ASSERT_FALSE(n.nets.empty());
    EXPECT_EQ(n.nets[0].substr(0, n.nets[0].find(' ')), t.module) << "the box comes first";
}

INSTANTIATE_TEST_SUITE_P(Modules, Counts, ::testing::ValuesIn(countCases),
                         [](const auto& info) { return std::string(info.param.module); });

// The wires the module itself created, in creation order.
std::vector<std::string> ownWires(const Netlist& n, int portBits)
{
    // Skips Zero, One and the port bits, which are created before the module's own wires; needs at
    // least 2 + portBits wires.
    return std::vector<std::string>(n.wires.begin() + 2 + portBits, n.wires.end());
}

using Lines = std::vector<std::string>;

TEST(DatapathNetlist, Adder)
{
    Netlist n = build(4);
    EXPECT_EQ(ownWires(n, 5), (Lines{"x[0]", "z[0]", "y[0]"}));
    // Each net line gives type and cell, then inputs, control pins and outputs, separated by bars.
    // sum is (b xor a) xor cin through x, and cout is (b and a) or (x and cin) through y and z.
    EXPECT_EQ(n.nets, (Lines{
                          "Adder ma | b[0] a[0] cin[0] | | sum[0] cout[0]",
                          "Xor ma.aa | b[0] a[0] | | x[0]",
                          "Xor ma.aa | cin[0] x[0] | | sum[0]",
                          "And ma.aa | b[0] a[0] | | y[0]",
                          "And ma.aa | x[0] cin[0] | | z[0]",
                          "Or ma.aa | z[0] y[0] | | cout[0]",
                      }));
}

TEST(DatapathNetlist, Subtracter)
{
    Netlist n = build(5);
    EXPECT_EQ(ownWires(n, 5), (Lines{"pos[0]", "pos[1]", "na[0]", "tmp[0]", "borc[0]"}));
    // Borrow out is (not a and (cin or b)) or (cin and b and a), the formula the slice truth-table
    // test checks; s is the same xor chain as the adder's sum.
    EXPECT_EQ(n.nets, (Lines{
                          "Subtracter ma | b[0] a[0] cin[0] | | s[0] cout[0]",
                          "Xor ma.aa | b[0] a[0] | | tmp[0]",
                          "Xor ma.aa | cin[0] tmp[0] | | s[0]",
                          "Not ma.aa | a[0] | | na[0]",
                          "Or ma.aa | cin[0] b[0] | | borc[0]",
                          "And ma.aa | borc[0] na[0] | | pos[0]",
                          "And ma.aa | cin[0] b[0] a[0] | | pos[1]",
                          "Or ma.aa | pos[0] pos[1] | | cout[0]",
                      }));
}

TEST(DatapathNetlist, AluSlice)
{
    Netlist n = build(6);
    EXPECT_EQ(ownWires(n, 7), (Lines{"borrow[0]", "carry[0]", "add[0]", "and_output[0]",
                                     "or_output[0]", "subtract[0]", "x[0]", "z[0]", "y[0]",
                                     "pos[0]", "pos[1]", "na[0]", "tmp[0]", "borc[0]"}));
    // Sub-blocks sit one cell level deeper (ma.aa.aa). c[0] alone picks carry or borrow as cout;
    // c[0] and c[1] pick add, subtract, and or or as s, so code 1 subtracts and code 3 ors.
    EXPECT_EQ(n.nets, (Lines{
                          "ALUComponent ma | c[0] c[1] b[0] a[0] cin[0] | | s[0] cout[0]",
                          "Adder ma.aa | b[0] a[0] cin[0] | | add[0] carry[0]",
                          "Xor ma.aa.aa | b[0] a[0] | | x[0]",
                          "Xor ma.aa.aa | cin[0] x[0] | | add[0]",
                          "And ma.aa.aa | b[0] a[0] | | y[0]",
                          "And ma.aa.aa | x[0] cin[0] | | z[0]",
                          "Or ma.aa.aa | z[0] y[0] | | carry[0]",
                          "Subtracter ma.aa | b[0] a[0] cin[0] | | subtract[0] borrow[0]",
                          "Xor ma.aa.aa | b[0] a[0] | | tmp[0]",
                          "Xor ma.aa.aa | cin[0] tmp[0] | | subtract[0]",
                          "Not ma.aa.aa | a[0] | | na[0]",
                          "Or ma.aa.aa | cin[0] b[0] | | borc[0]",
                          "And ma.aa.aa | borc[0] na[0] | | pos[0]",
                          "And ma.aa.aa | cin[0] b[0] a[0] | | pos[1]",
                          "Or ma.aa.aa | pos[0] pos[1] | | borrow[0]",
                          "And ma.aa | b[0] a[0] | | and_output[0]",
                          "Or ma.aa | b[0] a[0] | | or_output[0]",
                          "Mux ma.aa | carry[0] borrow[0] | c[0] | cout[0]",
                          "Mux ma.aa | add[0] subtract[0] and_output[0] or_output[0] | c[0] c[1] | "
                          "s[0]",
                      }));
}

TEST(DatapathNetlist, AluChainByteUnitAndFlags)
{
    Netlist n = build(7);
    // 309 = the box, 16 slices of 19 components each, and the four gates after them.
    ASSERT_EQ(n.nets.size(), 309u);
    Lines own;
    for (const char* name : {"hilo", "carry", "s"})
        for (int k = 0; k < 16; ++k)
            own.push_back(name + ("[" + std::to_string(k) + "]"));
    // Own wires start at 55, after Zero, One and the 53 port bits: 3 of c, 16 each of a, b and
    // out, then N and Z.
    EXPECT_EQ(Lines(n.wires.begin() + 55, n.wires.begin() + 55 + 48), own);
    EXPECT_EQ(n.nets[0], "ALU ma | " + pins("c", 0, 2) + " " + pins("b", 0, 15) + " " +
                             pins("a", 0, 15) + " | | Z[0] N[0] " + pins("out", 0, 15));
    // Slice i starts at net 1 + 19i; slice 0 takes Zero as carry in, each later slice the carry of
    // the one before.
    for (int i = 0; i < 16; ++i) {
        const std::string k = std::to_string(i);
        const std::string cin = i == 0 ? "Zero[0]" : "carry[" + std::to_string(i - 1) + "]";
        EXPECT_EQ(n.nets[1 + 19 * i], "ALUComponent ma.aa | c[0] c[1] b[" + k + "] a[" + k + "] " +
                                          cin + " | | s[" + k + "] carry[" + k + "]");
    }
    // The byte unit, chosen by c[1]: input 0 puts a's high byte over b's low byte (setlo), input 1
    // puts b's low byte high over eight Zero bits (sethi); b = 0x1281 gives 0x8100.
    EXPECT_EQ(n.nets[305], "Mux ma.aa | " + pins("b", 0, 7) + " " + pins("a", 8, 15) + " " +
                               times(8, "Zero[0]") + " " + pins("b", 0, 7) + " | c[1] | " +
                               pins("hilo", 0, 15));
    // c[2] chooses between the slice results and the byte unit; N is a one-input Or copying
    // out[15], and Z the Nor of all sixteen out bits.
    EXPECT_EQ(n.nets[306], "Mux ma.aa | " + pins("s", 0, 15) + " " + pins("hilo", 0, 15) +
                               " | c[2] | " + pins("out", 0, 15));
    EXPECT_EQ(n.nets[307], "Or ma.aa | out[15] | | N[0]");
    EXPECT_EQ(n.nets[308], "Nor ma.aa | " + pins("out", 0, 15) + " | | Z[0]");
}

TEST(DatapathNetlist, Plus1)
{
    Netlist n = build(8);
    // 97 = the box plus 16 adders of 6 components each, so adder i sits at net 1 + 6i.
    ASSERT_EQ(n.nets.size(), 97u);
    EXPECT_EQ(n.nets[0], "Plus1 ma | " + pins("in", 0, 15) + " | | " + pins("out", 0, 15));
    // Bit 0 adds One with carry in Zero; each later bit adds Zero and the previous carry, which
    // ripples the one upward.
    EXPECT_EQ(n.nets[1], "Adder ma.aa | One[0] in[0] Zero[0] | | out[0] c[0]");
    for (int i = 1; i < 16; ++i) {
        const std::string k = std::to_string(i);
        EXPECT_EQ(n.nets[1 + 6 * i], "Adder ma.aa | Zero[0] in[" + k + "] c[" +
                                         std::to_string(i - 1) + "] | | out[" + k + "] c[" + k +
                                         "]");
    }
}

TEST(DatapathNetlist, Links)
{
    Netlist n3 = build(0);
    // Each output bit is copied by a one-input Or, registered from bit 15 down, so net 16 - k
    // handles bit k.
    EXPECT_EQ(n3.nets, (Lines{
                           "Link3 ma | in[0] in[1] in[2] | | out[0] out[1] out[2]",
                           "Or ma.aa | in[2] | | out[2]",
                           "Or ma.aa | in[1] | | out[1]",
                           "Or ma.aa | in[0] | | out[0]",
                       }));
    Netlist n16 = build(1);
    ASSERT_EQ(n16.nets.size(), 17u);
    for (int k = 15; k >= 0; --k)
        EXPECT_EQ(n16.nets[16 - k],
                  "Or ma.aa | in[" + std::to_string(k) + "] | | out[" + std::to_string(k) + "]");
}

// Sixteen flip-flops with pins (clear, clock, data, set) = (reset, load, in[k], Zero).
Lines reg16(const std::string& cell, const std::string& in, const std::string& load,
            const std::string& out)
{
    // The flip-flops follow the box line from bit 15 down, all in the sub-cell .aa.
    Lines l = {"Reg16 " + cell + " | reset[0] " + load + " " + pins(in, 0, 15) + " | | " +
               pins(out, 0, 15)};
    for (int k = 15; k >= 0; --k)
        l.push_back("Dff " + cell + ".aa | reset[0] " + load + " " + in + "[" + std::to_string(k) +
                    "] Zero[0] | | " + out + "[" + std::to_string(k) + "]");
    return l;
}

TEST(DatapathNetlist, Reg16) { EXPECT_EQ(build(2).nets, reg16("ma", "in", "load[0]", "out")); }

TEST(DatapathNetlist, Registers)
{
    Netlist n = build(3);
    // 144 = box, 16 Zero copies for Reg0, the select decoder, 7 write gates and 7 registers of 17
    // components: 1 + 16 + 1 + 7 + 119.
    ASSERT_EQ(n.nets.size(), 144u);
    EXPECT_EQ(ownWires(n, 150), (Lines{"write[0]", "write[1]", "write[2]", "write[3]", "write[4]",
                                       "write[5]", "write[6]", "sel[0]", "sel[1]", "sel[2]",
                                       "sel[3]", "sel[4]", "sel[5]", "sel[6]", "sel[7]"}));
    std::string outs;
    for (int r = 0; r <= 7; ++r)
        outs += " " + pins("Reg" + std::to_string(r), 0, 15);
    EXPECT_EQ(n.nets[0], "Registers ma | " + pins("data", 0, 15) + " " + pins("select", 0, 2) +
                             " load[0] clock[0] reset[0] |" + " |" + outs);
    // Register 0 is only ever Zero: its bits are one-input Ors of Zero, with no flip-flops.
    for (int k = 15; k >= 0; --k)
        EXPECT_EQ(n.nets[16 - k], "Or ma.aa | Zero[0] | | Reg0[" + std::to_string(k) + "]");
    EXPECT_EQ(n.nets[17],
              "Decoder ma.aa | " + pins("select", 0, 2) + " | One[0] | " + pins("sel", 0, 7));
    // write[k-1] = sel[k] and load and clock, so register k loads only when select is k; gates and
    // then registers are registered from 7 down, putting register k at net 25 + 17(7 - k).
    for (int k = 7; k >= 1; --k)
        EXPECT_EQ(n.nets[18 + 7 - k], "And ma.aa | sel[" + std::to_string(k) +
                                          "] load[0] clock[0] | | write[" + std::to_string(k - 1) +
                                          "]");
    for (int k = 7; k >= 1; --k) {
        Lines expected = reg16("ma.aa", "data", "write[" + std::to_string(k - 1) + "]",
                               "Reg" + std::to_string(k));
        const int first = 25 + 17 * (7 - k);
        EXPECT_EQ(Lines(n.nets.begin() + first, n.nets.begin() + first + 17), expected)
            << "register " << k;
    }
}

TEST(DatapathNetlist, InstructionRegister)
{
    Netlist n = build(9);
    EXPECT_EQ(ownWires(n, 35), (Lines{"enableIR[0]", "_clock[0]"}));
    // enableIR = stall or not clock is the flip-flops' clock pin; it rises when clock falls with
    // stall ZERO, or when stall rises while clock is ONE, the two loading moments the IR cases of
    // the instruction test expect.
    Lines expected = {
        "IR ma | " + pins("in", 0, 15) + " stall[0] clock[0] reset[0] | | " + pins("out", 0, 15),
        "Not ma.aa | clock[0] | | _clock[0]",
        "Or ma.aa | stall[0] _clock[0] | | enableIR[0]",
    };
    for (const std::string& l : reg16("ma.ca-cb", "in", "enableIR[0]", "out"))
        expected.push_back(l);
    EXPECT_EQ(n.nets, expected);
}

TEST(DatapathNetlist, InstructionDecoder)
{
    Netlist n = build(10);
    // Own wires are created in a different order from the gates' registration, so both lists are
    // checked as written.
    EXPECT_EQ(ownWires(n, 25),
              (Lines{"hi2[0]", "lo2[0]", "_sethi[0]", "subtract[0]", "lo1[0]", "and_output[0]",
                     "add[0]", "or_output[0]", "hi1[0]", "_setlo[0]"}));
    // Bits 15 and 14 decode to alu, ld, st, branch; psr needs IR[10] and the ALU class; immediate
    // copies IR[6]; operations 4 and 5 make setlo and 6 and 7 make sethi, both only in the ALU
    // class, and hilo is their Or.
    EXPECT_EQ(n.nets,
              (Lines{
                  "InstructionDecoder ma | " + pins("IR", 0, 15) +
                      " | | immediate[0] psr[0] hilo[0] setlo[0] sethi[0] branch[0] st[0] ld[0] "
                      "alu[0]",
                  "Decoder ma.aa | IR[14] IR[15] | One[0] | alu[0] ld[0] st[0] branch[0]",
                  "And ma.aa | IR[10] alu[0] | | psr[0]",
                  "Or ma.aa | IR[6] | | immediate[0]",
                  "Decoder ma.aa | IR[7] IR[8] IR[9] | One[0] | add[0] subtract[0] and_output[0] "
                  "or_output[0] lo2[0] lo1[0] hi2[0] hi1[0]",
                  "Or ma.aa | hi2[0] hi1[0] | | _sethi[0]",
                  "Or ma.aa | lo2[0] lo1[0] | | _setlo[0]",
                  "And ma.aa | _sethi[0] alu[0] | | sethi[0]",
                  "And ma.aa | _setlo[0] alu[0] | | setlo[0]",
                  "Or ma.aa | setlo[0] sethi[0] | | hilo[0]",
              }));
}

TEST(DatapathNetlist, OperandSelectors)
{
    Netlist n1 = build(11);
    Lines inter;
    for (int k = 0; k < 16; ++k)
        inter.push_back("inter[" + std::to_string(k) + "]");
    EXPECT_EQ(ownWires(n1, 66), inter);
    // ALU1: inter is A, or D under setlo; out is inter, or PC1 under branch, so branch wins over
    // setlo. Its 66 port bits are setlo, branch and four 16-bit words.
    EXPECT_EQ(n1.nets,
              (Lines{"ALU1 ma | setlo[0] branch[0] " + pins("D", 0, 15) + " " + pins("A", 0, 15) +
                         " " + pins("PC1", 0, 15) + " | | " + pins("out", 0, 15),
                     "Mux ma.aa | " + pins("A", 0, 15) + " " + pins("D", 0, 15) + " | setlo[0] | " +
                         pins("inter", 0, 15),
                     "Mux ma.ab | " + pins("inter", 0, 15) + " " + pins("PC1", 0, 15) +
                         " | branch[0] | " + pins("out", 0, 15)}));
    Netlist n2 = build(12);
    EXPECT_EQ(ownWires(n2, 51), (Lines{"condition[0]"}));
    // ALU2 picks IR1 over B when any of immediate, hilo or branch is ONE; its 51 port bits are
    // three controls and three 16-bit words.
    EXPECT_EQ(n2.nets, (Lines{"ALU2 ma | immediate[0] hilo[0] branch[0] " + pins("IR1", 0, 15) +
                                  " " + pins("B", 0, 15) + " | | " + pins("out", 0, 15),
                              "Or ma.aa | immediate[0] hilo[0] branch[0] | | condition[0]",
                              "Mux ma.ab | " + pins("B", 0, 15) + " " + pins("IR1", 0, 15) +
                                  " | condition[0] | " + pins("out", 0, 15)}));
}

// enTriROM is not(nand(not A6, Read, MReq)), ONE only for a read request with A6 ZERO; cell and
// pin names are parameters so the same lines check the copy inside Memory.
const Lines memAddr1(const std::string& cell, const std::string& a6, const std::string& read,
                     const std::string& mreq)
{
    return {"MemAddr1 " + cell + " | " + a6 + " " + read + " " + mreq + " | | enTriROM[0]",
            "Not " + cell + ".aa | " + a6 + " | | nA6[0]",
            "Nand " + cell + ".ba | nA6[0] " + read + " " + mreq + " | | enTriROM_temp[0]",
            "Not " + cell + ".aa | enTriROM_temp[0] | | enTriROM[0]"};
}

// RW is Read inverted after a one-input Or; enRAM is A6 and MReq, and enTriRAM is A6 and Read and
// MReq, each built as a Nand followed by a Not.
const Lines memAddr2(const std::string& cell, const std::string& a6, const std::string& read,
                     const std::string& mreq)
{
    return {"MemAddr2 " + cell + " | " + a6 + " " + read + " " + mreq +
                " | | enTriRAM[0] enRAM[0] RW[0]",
            "Or " + cell + ".aa | " + read + " | | RW_temp[0]",
            "Not " + cell + ".aa | RW_temp[0] | | RW[0]",
            "Nand " + cell + ".ba | " + a6 + " " + mreq + " | | enRAM_temp[0]",
            "Not " + cell + ".aa | enRAM_temp[0] | | enRAM[0]",
            "Nand " + cell + ".ca | " + a6 + " " + read + " " + mreq + " | | enTriRAM_temp[0]",
            "Not " + cell + ".aa | enTriRAM_temp[0] | | enTriRAM[0]"};
}

TEST(DatapathNetlist, MemoryAddressDecoders)
{
    Netlist n1 = build(14);
    EXPECT_EQ(ownWires(n1, 4), (Lines{"enTriROM_temp[0]", "nA6[0]"}));
    EXPECT_EQ(n1.nets, memAddr1("ma", "A6[0]", "Read[0]", "MREQ[0]"));
    Netlist n2 = build(15);
    EXPECT_EQ(ownWires(n2, 6), (Lines{"RW_temp[0]", "enTriRAM_temp[0]", "enRAM_temp[0]"}));
    EXPECT_EQ(n2.nets, memAddr2("ma", "A6[0]", "Read[0]", "MREQ[0]"));
}

// The stored program: 128 bytes, word i in bytes 2i (high) and 2i+1 (low).
std::string romBytes()
{
    // Zero-filled, so every word not listed stays 0x0000.
    unsigned char bytes[128] = {};
    const struct {
        int word;
        unsigned value;
    } words[] = {{0, 0x0A41}, {1, 0x1204}, {2, 0x1A18},  {3, 0x2202},
                 {4, 0x2A08}, {5, 0x3A03}, {11, 0x0813}, {32, 0xFFFE}};
    for (const auto& w : words) {
        // High byte first: word 0, 0x0A41, fills byte 0 with 0x0A and byte 1 with 0x41.
        bytes[2 * w.word] = static_cast<unsigned char>(w.value >> 8);
        bytes[2 * w.word + 1] = static_cast<unsigned char>(w.value & 0xFF);
    }
    std::string s;
    // Room for a space, two hex digits and the terminator; each byte becomes e.g. " 0A", so the
    // string begins with a space and joins directly after the Rom line's integers.
    char hex[4];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof hex, " %02X", b);
        s += hex;
    }
    return s;
}

TEST(DatapathNetlist, Memory)
{
    Netlist n = build(13);
    // 65 = box, ROM, two RAMs, two link-enable gates, 4 + 7 decoder lines and 48 tristate buffers.
    ASSERT_EQ(n.nets.size(), 65u);
    Lines own;
    for (const auto& [name, width] : {std::pair<const char*, int>{"RomOut", 16},
                                      {"Ram2Out", 8},
                                      {"RW", 1},
                                      {"enRAM", 1},
                                      {"enTriLink_temp", 1},
                                      {"Ram1Out", 8},
                                      {"enTriROM_temp", 1},
                                      {"nA6", 1},
                                      {"RW_temp", 1},
                                      {"enTriRAM_temp", 1},
                                      {"enRAM_temp", 1}})
        for (int k = 0; k < width; ++k)
            own.push_back(name + ("[" + std::to_string(k) + "]"));
    EXPECT_EQ(ownWires(n, 53), own);

    // Only address bits 0 to 5 reach the ROM and RAMs, and bit 6 reaches only the decoders; no
    // higher bit appears in any component line.
    const std::string addr = pins("Addr", 0, 5);
    // Both RAMs get the same six address bits twice, then RW and enRAM as controls.
    const std::string ramControl = addr + " " + addr + " RW[0] enRAM[0]";
    const std::string ramInts = " i64 i8 i6 i1 i1 i1 i64 i0";
    // RAM ma.ad-ed stores DataIn 8 to 15 and RAM ma.af-ef DataIn 0 to 7; Ram1Out and Ram2Out drive
    // the matching bus bits below, so the two bytes rejoin as one word.
    Lines expected = {
        "Memory ma | " + pins("DataIn", 0, 15) + " " + pins("Addr", 0, 15) +
            " Read[0] MReq[0] | | enTriRAM[0] enTriROM[0] enTriLink[0] " + pins("DataOut", 0, 15),
        "Rom ma.aa-ea | " + addr + " | | " + pins("RomOut", 0, 15) + " i64 i16 i2" + romBytes(),
        "Ram ma.ad-ed | " + pins("DataIn", 8, 15) + " | " + ramControl + " | " +
            pins("Ram1Out", 0, 7) + ramInts,
        "Ram ma.af-ef | " + pins("DataIn", 0, 7) + " | " + ramControl + " | " +
            pins("Ram2Out", 0, 7) + ramInts,
        "And ma.aa | Read[0] MReq[0] | | enTriLink_temp[0]",
        "Not ma.aa | enTriLink_temp[0] | | enTriLink[0]",
    };
    for (const std::string& l : memAddr1("ma.fa", "Addr[6]", "Read[0]", "MReq[0]"))
        expected.push_back(l);
    for (const std::string& l : memAddr2("ma.fd", "Addr[6]", "Read[0]", "MReq[0]"))
        expected.push_back(l);
    // Three groups of 16 tristate buffers drive DataOut, enabled by enTriLink, enTriROM and
    // enTriRAM, each registered from bit 15 down.
    for (int k = 15; k >= 0; --k)
        expected.push_back("Tsb ma.ab-eb | DataIn[" + std::to_string(k) +
                           "] | enTriLink[0] | DataOut[" + std::to_string(k) + "]");
    for (int k = 15; k >= 0; --k)
        expected.push_back("Tsb ma.ab-eb | RomOut[" + std::to_string(k) +
                           "] | enTriROM[0] | DataOut[" + std::to_string(k) + "]");
    for (int k = 15; k >= 0; --k)
        expected.push_back("Tsb ma.ae-ee | " +
                           (k >= 8 ? "Ram1Out[" + std::to_string(k - 8) + "]"
                                   : "Ram2Out[" + std::to_string(k) + "]") +
                           " | enTriRAM[0] | DataOut[" + std::to_string(k) + "]");
    EXPECT_EQ(n.nets, expected);
}

}
