// The ALU, its one-bit blocks and the incrementer, run on constant inputs.
#include <gtest/gtest.h>

#include "datapath_probes.h"

using namespace datapath_test;

namespace {

struct AluCase {
    const char* what;
    unsigned a, aXxx, aHiz, b, bXxx, bHiz, c, cXxx;
    std::string out;
    char N, Z;
};

// out = a op b by the code c; N is out[15], Z the NOR of all out bits.
const AluCase aluCases[] = {
    {"add", 0x1234, 0, 0, 0x00F0, 0, 0, 0, 0, bits(0x1324, 16), '0', '0'},
    {"subtract", 0x1234, 0, 0, 0x00F0, 0, 0, 1, 0, bits(0x1144, 16), '0', '0'},
    {"and", 0x1234, 0, 0, 0x00F0, 0, 0, 2, 0, bits(0x0030, 16), '0', '0'},
    {"or", 0x1234, 0, 0, 0x00F0, 0, 0, 3, 0, bits(0x12F4, 16), '0', '0'},
    {"setlo 4", 0x1234, 0, 0, 0x00F0, 0, 0, 4, 0, bits(0x12F0, 16), '0', '0'},
    {"setlo 5", 0x1234, 0, 0, 0x00F0, 0, 0, 5, 0, bits(0x12F0, 16), '0', '0'},
    {"sethi 6", 0x1234, 0, 0, 0x00F0, 0, 0, 6, 0, bits(0xF000, 16), '1', '0'},
    {"sethi 7", 0x1234, 0, 0, 0x00F0, 0, 0, 7, 0, bits(0xF000, 16), '1', '0'},
    {"borrow through all bits", 0x0001, 0, 0, 0x0002, 0, 0, 1, 0, bits(0xFFFF, 16), '1', '0'},
    {"carry out is lost", 0x8000, 0, 0, 0x8000, 0, 0, 0, 0, bits(0x0000, 16), '0', '1'},
    {"equal operands subtract to zero", 0x1234, 0, 0, 0x1234, 0, 0, 1, 0, bits(0, 16), '0', '1'},
    {"and to zero", 0xFF00, 0, 0, 0x00FF, 0, 0, 2, 0, bits(0, 16), '0', '1'},
    {"sethi drops a's bytes", 0xFFFF, 0, 0, 0x1281, 0, 0, 6, 0, bits(0x8100, 16), '1', '0'},
    // One indeterminate select bit of a multiplexer that is used spoils every bit.
    {"c[2] XXX", 0x1234, 0, 0, 0x00F0, 0, 0, 0, 4, std::string(16, 'X'), 'X', 'X'},
    {"c[1] XXX, slices chosen", 0x1234, 0, 0, 0x00F0, 0, 0, 0, 2, std::string(16, 'X'), 'X', 'X'},
    {"c[1] XXX, byte unit chosen", 0x1234, 0, 0, 0x00F0, 0, 0, 4, 2, std::string(16, 'X'), 'X',
     'X'},
    {"c[0] XXX under setlo", 0x1234, 0, 0, 0x00F0, 0, 0, 4, 1, bits(0x12F0, 16), '0', '0'},
    {"c[0] XXX under sethi", 0x1234, 0, 0, 0x00F0, 0, 0, 6, 1, bits(0xF000, 16), '1', '0'},
    // Z is ZERO once any bit is ONE; otherwise an indeterminate bit makes it XXX.
    {"or with an XXX bit beside a ONE", 0x0100, 0x0001, 0, 0, 0, 0, 3, 0, "000000010000000X", '0',
     '0'},
    {"N passes XXX", 0, 0x8000, 0, 0, 0, 0, 3, 0, "X000000000000000", 'X', 'X'},
    {"N passes HIZ", 0, 0, 0x8000, 0, 0, 0, 3, 0, "Z000000000000000", 'Z', 'X'},
    // 0b01 + 0b01 with bit 1 of a XXX: bit 1's sum and carry are XXX, so is bit 2's
    // sum; bit 2's carry is ZERO since its operands are both ZERO.
    {"add with an XXX bit", 0x0001, 0x0002, 0, 0x0001, 0, 0, 0, 0, "0000000000000XX0", '0', 'X'},
};

void PrintTo(const AluCase& t, std::ostream* os) { *os << t.what; }

class AluTable : public ::testing::TestWithParam<AluCase> {};

TEST_P(AluTable, ResultAndFlags)
{
    const AluCase& t = GetParam();
    const std::vector<Flag> flags = {{0, t.a},    {1, t.aXxx}, {2, t.aHiz}, {3, t.b},
                                     {4, t.bXxx}, {5, t.bHiz}, {6, t.c},    {7, t.cXxx}};
    RunResult r = runCircuit("datapath_alu", headless(3000, flags));
    ASSERT_EQ(r.status, 0) << r.err;
    auto probes = lastProbeValues(r.err);
    EXPECT_EQ(word(probes, "out", 16), t.out) << t.what;
    EXPECT_EQ(bit(probes, "N"), t.N) << t.what;
    EXPECT_EQ(bit(probes, "Z"), t.Z) << t.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AluTable, ::testing::ValuesIn(aluCases),
                         [](const auto& info) { return caseName(info.param.what); });

struct Plus1Case {
    unsigned in, inXxx;
    std::string out;
};

void PrintTo(const Plus1Case& t, std::ostream* os) { *os << bits(t.in, 16); }

class Plus1Table : public ::testing::TestWithParam<Plus1Case> {};

TEST_P(Plus1Table, AddsOne)
{
    const Plus1Case& t = GetParam();
    RunResult r = runCircuit("datapath_plus1", headless(3000, {{0, t.in}, {1, t.inXxx}}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(word(lastProbeValues(r.err), "out", 16), t.out) << std::hex << t.in;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Plus1Table,
    ::testing::Values(Plus1Case{0x0000, 0, bits(0x0001, 16)},
                      Plus1Case{0x1234, 0, bits(0x1235, 16)},
                      Plus1Case{0x00FF, 0, bits(0x0100, 16)},
                      Plus1Case{0x7FFF, 0, bits(0x8000, 16)},
                      Plus1Case{0xFFFF, 0, bits(0x0000, 16)},
                      // Bit 0 XXX: its sum and carry are XXX; bit 1 (0 + 0 + XXX) sums
                      // to XXX and carries ZERO, since two of its inputs are ZERO.
                      Plus1Case{0x0000, 0x0001, "00000000000000XX"}),
    [](const auto& info) {
        return "in_" + bits(info.param.in, 16) + "_xxx_" + bits(info.param.inXxx, 16);
    });

// Every combination of carry in, a and b (n = cin a b as three bits).
TEST(DatapathSlices, AdderSubtracterAndAluSliceTruthTables)
{
    RunResult r = runCircuit("datapath_slices", {"-X", "-T", "500"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto probes = lastProbeValues(r.err);
    auto letter = [](bool v) { return v ? '1' : '0'; };
    for (unsigned n = 0; n < 8; ++n) {
        const bool cin = n >> 2 & 1, a = n >> 1 & 1, b = n & 1;
        const std::string tag = std::to_string(n);
        const bool sum = a ^ b ^ cin;
        const bool carry = (a && b) || (cin && (a ^ b));
        const bool borrow = (!a && (b || cin)) || (a && b && cin);
        EXPECT_EQ(bit(probes, "add" + tag + ".sum"), letter(sum)) << n;
        EXPECT_EQ(bit(probes, "add" + tag + ".cout"), letter(carry)) << n;
        EXPECT_EQ(bit(probes, "sub" + tag + ".s"), letter(sum)) << n;
        EXPECT_EQ(bit(probes, "sub" + tag + ".cout"), letter(borrow)) << n;
        const bool results[4] = {sum, sum, a && b, a || b};
        for (unsigned code = 0; code < 4; ++code) {
            const std::string name = "slice" + std::to_string(code) + tag;
            EXPECT_EQ(bit(probes, name + ".s"), letter(results[code])) << name;
            // The low code bit hands on the borrow, otherwise the carry.
            EXPECT_EQ(bit(probes, name + ".cout"), letter(code & 1 ? borrow : carry)) << name;
        }
    }
}

}
