// The instruction decoder, the operand selectors and the instruction register.
#include <gtest/gtest.h>

#include "datapath_probes.h"

using namespace datapath_test;

namespace {

// Flag 0 is the instruction word and flag 1 marks which of its bits are driven XXX instead;
// outputs holds one character per decoder output, so an XXX output shows as 'X' in the compared
// string.
struct DecoderCase {
    const char* what;
    unsigned word, xxx;
    // alu ld st branch sethi setlo hilo psr immediate
    std::string outputs;
};

// Worked case: 0x0A41 has bits 15 and 14 ZERO, so the class is ALU; bit 10 is ZERO, so no psr;
// bits 9 to 7 are 100, operation 4, which raises setlo and with it hilo; bit 6 is ONE, so
// immediate: 100001101.
const DecoderCase decoderCases[] = {
    {"setlo r1, 0x41: bit 6 belongs to the constant", 0x0A41, 0, "100001101"},
    {"add r1, r2, r3", 0x0813, 0, "100000000"},
    {"branch never, offset -2: psr only for the ALU class", 0xFFFE, 0, "000100001"},
    {"load with operation 6: no sethi", 0x4B00, 0, "010000000"},
    {"store with bit 10", 0x8400, 0, "001000000"},
    {"branch always", 0xC000, 0, "000100000"},
    {"ALU add with psr", 0x0400, 0, "100000010"},
    {"ALU constant form", 0x0045, 0, "100000001"},
    {"sethi, operation 6", 0x0B00, 0, "100010100"},
    {"sethi, operation 7", 0x0B80, 0, "100010100"},
    {"setlo, operation 5", 0x0A80, 0, "100001100"},
    {"or: no byte operation", 0x0180, 0, "100000000"},
    // Indeterminate class: the class lines are XXX; ANDs with a ZERO stay ZERO.
    {"class bit 15 XXX", 0x0000, 0x8000, "XXXX00000"},
    {"class bit 14 XXX, bit 10 ONE", 0x0400, 0x4000, "XXXX000X0"},
    // Indeterminate operation: every operation line is XXX.
    {"operation bit 8 XXX, ALU class", 0x0000, 0x0100, "1000XXX00"},
    {"operation bit 8 XXX, load", 0x4000, 0x0100, "010000000"},
};

void PrintTo(const DecoderCase& t, std::ostream* os) { *os << t.what; }

class DecoderTable : public ::testing::TestWithParam<DecoderCase> {};

TEST_P(DecoderTable, Outputs)
{
    const DecoderCase& t = GetParam();
    // The run lasts 1000 time units, and only each probe's last reported value is checked.
    RunResult r = runCircuit("datapath_decoder", headless(1000, {{0, t.word}, {1, t.xxx}}));
    ASSERT_EQ(r.status, 0) << r.err;
    auto p = lastProbeValues(r.err);
    // Built in the same order as the outputs field, so a wrong line shows as one differing
    // character.
    std::string got;
    for (const char* name :
         {"alu", "ld", "st", "branch", "sethi", "setlo", "hilo", "psr", "immediate"})
        got += bit(p, name);
    EXPECT_EQ(got, t.outputs) << t.what;
}

// Each description becomes the test's name, so the descriptions must stay distinct.
INSTANTIATE_TEST_SUITE_P(Cases, DecoderTable, ::testing::ValuesIn(decoderCases),
                         [](const auto& info) { return caseName(info.param.what); });

// Bits of the controls and xxx flags: each selector input can be made ONE through controls or XXX
// through xxx, independently.
enum : unsigned { branch = 1, setlo = 2, hilo = 4, immediate = 8 };
// Five distinct words, so each 16-bit output shows which input its multiplexers passed on.
const unsigned PC1 = 0x1111, A = 0x2222, D = 0x3333, B = 0x4444, IR1 = 0x5555;

struct SelectorCase {
    const char* what;
    unsigned controls, xxx;
    std::string out1, out2;
};

// out1 is A, or D while setlo is ONE, and PC1 overrides both while branch is ONE; out2 is B unless
// immediate, hilo or branch is ONE, which picks IR1. A ONE elsewhere hides an XXX: under branch,
// setlo XXX still gives PC1, and immediate ONE makes hilo XXX harmless.
const SelectorCase selectorCases[] = {
    {"register operands", 0, 0, bits(A, 16), bits(B, 16)},
    {"setlo: D and the constant", setlo | hilo, 0, bits(D, 16), bits(IR1, 16)},
    {"sethi: A and the constant", hilo, 0, bits(A, 16), bits(IR1, 16)},
    {"branch: PC1 and the constant", branch, 0, bits(PC1, 16), bits(IR1, 16)},
    {"branch wins over setlo", branch | setlo, 0, bits(PC1, 16), bits(IR1, 16)},
    {"immediate alone", immediate, 0, bits(A, 16), bits(IR1, 16)},
    {"setlo alone", setlo, 0, bits(D, 16), bits(B, 16)},
    {"setlo XXX", 0, setlo, std::string(16, 'X'), bits(B, 16)},
    {"setlo XXX under branch", branch, setlo, bits(PC1, 16), bits(IR1, 16)},
    {"hilo XXX", 0, hilo, bits(A, 16), std::string(16, 'X')},
    {"hilo XXX beside immediate", immediate, hilo, bits(A, 16), bits(IR1, 16)},
    {"branch XXX", 0, branch, std::string(16, 'X'), std::string(16, 'X')},
};

void PrintTo(const SelectorCase& t, std::ostream* os) { *os << t.what; }

class SelectorTable : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(SelectorTable, Operands)
{
    const SelectorCase& t = GetParam();
    // Flags 0 to 4 carry the five data words, 5 the ONE controls and 6 the XXX ones.
    RunResult r = runCircuit(
        "datapath_selectors",
        headless(1000, {{0, PC1}, {1, A}, {2, D}, {3, B}, {4, IR1}, {5, t.controls}, {6, t.xxx}}));
    ASSERT_EQ(r.status, 0) << r.err;
    auto p = lastProbeValues(r.err);
    EXPECT_EQ(word(p, "out1", 16), t.out1) << t.what;
    EXPECT_EQ(word(p, "out2", 16), t.out2) << t.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectorTable, ::testing::ValuesIn(selectorCases),
                         [](const auto& info) { return caseName(info.param.what); });

// The circuit's clock is ONE from 119, 337, 555, 773 until ZERO again at 178,
// 396, 614, 832; reset is ONE until 209 unless a case holds it.
struct IrCase {
    // stopTime ends the run, so out is the word held at that moment; the input switches from
    // inBefore to inAfter at inTime, stall takes three levels split at stallT1 and stallT2, and
    // resetMode 0 is the usual reset, 1 holds it and 2 leaves it out, as the case names show.
    const char* what;
    unsigned stopTime;
    unsigned inBefore, inAfter, inTime;
    unsigned stallBefore, stallBetween, stallAfter, stallT1, stallT2;
    unsigned resetMode;
    std::string out;
};

// Example: with reset over at 209 the first falling clock edge is at 396, so a run stopped at 390
// still shows the cleared word while one stopped at 500 shows 0x1234.
const IrCase irCases[] = {
    {"cleared by reset before the first falling edge", 390, 0x1234, 0x1234, 0, 0, 0, 0, 0, 0, 0,
     bits(0, 16)},
    {"loads at the falling edge", 500, 0x1234, 0x1234, 0, 0, 0, 0, 0, 0, 0, bits(0x1234, 16)},
    {"takes the word at each falling edge", 700, 0x1111, 0x2222, 450, 0, 0, 0, 0, 0, 0,
     bits(0x2222, 16)},
    {"without reset XXX until the first load", 100, 0x1234, 0x1234, 0, 0, 0, 0, 0, 0, 2,
     std::string(16, 'X')},
    {"held at zero while reset is ONE", 1000, 0x1234, 0x1234, 0, 0, 0, 0, 0, 0, 1, bits(0, 16)},
    {"stall held from the start: no load", 1000, 0x1234, 0x1234, 0, 1, 1, 1, 0, 0, 0, bits(0, 16)},
    // Stall rises at 589, while clock is ONE: the word is taken then, not after 614.
    {"a rising stall while clock is ONE loads", 630, 0x1111, 0x2222, 450, 0, 1, 1, 580, 580, 0,
     bits(0x2222, 16)},
    {"without that stall the word waits for 614", 630, 0x1111, 0x2222, 450, 0, 0, 0, 0, 0, 0,
     bits(0x1111, 16)},
    // Stall ONE from 459 to 709 keeps the word across the edge at 614; the next
    // load is at 832.
    {"stalled across a falling edge", 800, 0x1111, 0x2222, 450, 0, 1, 0, 450, 700, 0,
     bits(0x1111, 16)},
    {"loads at the first edge after the stall", 900, 0x1111, 0x2222, 450, 0, 1, 0, 450, 700, 0,
     bits(0x2222, 16)},
};

void PrintTo(const IrCase& t, std::ostream* os) { *os << t.what; }

class IrTable : public ::testing::TestWithParam<IrCase> {};

TEST_P(IrTable, Word)
{
    const IrCase& t = GetParam();
    // Flags 0 to 8 follow the order of the struct's fields.
    const std::vector<Flag> flags = {{0, t.inBefore},    {1, t.inAfter},      {2, t.inTime},
                                     {3, t.stallBefore}, {4, t.stallBetween}, {5, t.stallAfter},
                                     {6, t.stallT1},     {7, t.stallT2},      {8, t.resetMode}};
    RunResult r = runCircuit("datapath_ir", headless(t.stopTime, flags));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(word(lastProbeValues(r.err), "out", 16), t.out) << t.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, IrTable, ::testing::ValuesIn(irCases),
                         [](const auto& info) { return caseName(info.param.what); });

}
