// Decode stage: register numbers, the three forms of the constant, the ID/EX
// registers under reset and stall.
#include <gtest/gtest.h>

#include "stages_trace.h"

using stages::fall;
using stages::rise;

namespace {

class DecodeStage : public stages::TraceSuite<DecodeStage> {
public:
    static constexpr const char* circuit = "stages_decode";
    static long stopTime() { return fall(10) + 1000; }
};

// The word sequence of the circuit, with the fields and constant each decodes to.
struct Word {
    long ir;
    long sel1, sel2, sel3;
    long constant;
};
const Word words[] = {
    {0x0A41, 0, 1, 1, 0x0041},  // setlo: imm8 zero-extended
    {0x0813, 2, 3, 1, 0x0003},  // add, register form: imm3 built all the same
    {0xFFFE, 7, 6, 7, 0xFFFE},  // branch: disp11 sign-extended
    {0x0004, 0, 4, 0, 0xFFFC},  // imm3 100
    {0x0007, 0, 7, 0, 0xFFFF},  // imm3 111
    {0x4B05, 0, 5, 1, 0xFFFD},  // load with operation 6: imm3, not imm8
    {0x0BC5, 0, 5, 1, 0x00C5},  // sethi: top byte ZERO, not sign-extended
    {0xC3FF, 7, 7, 0, 0x03FF},  // branch with a positive offset
    {0x8E5A, 3, 2, 1, 0x0002},  // store with operation 4: imm3
};
constexpr int wordCount = sizeof words / sizeof words[0];

TEST_F(DecodeStage, RegisterNumbersFollowTheWord)
{
    for (int k = 0; k < wordCount; ++k) {
        const long t = fall(k) + 500;
        EXPECT_EQ(trace->word("src1_sel_a", t, 3), words[k].sel1) << k;
        EXPECT_EQ(trace->word("src2_sel_a", t, 3), words[k].sel2) << k;
        EXPECT_EQ(trace->word("src3_sel_a", t, 3), words[k].sel3) << k;
    }
}

TEST_F(DecodeStage, RegistersLatchAtEachFallingEdge)
{
    for (int k = 1; k <= wordCount; ++k) {
        const long t = fall(k) + 500;
        EXPECT_EQ(trace->word("PC1_a", t), 0x0100 + k - 1) << k;
        EXPECT_EQ(trace->word("A_a", t), 0x1100 + k - 1) << k;
        EXPECT_EQ(trace->word("B_a", t), 0x2200 + k - 1) << k;
        EXPECT_EQ(trace->word("IR1_a", t), words[k - 1].constant) << k;
        EXPECT_EQ(trace->word("D_a", t), 0x3300 + k - 1) << k;
        // They hold across the rising edge.
        EXPECT_EQ(trace->word("IR1_a", rise(k + 1) + 500), words[k - 1].constant) << k;
    }
}

TEST_F(DecodeStage, ResetClearsTheRegisters)
{
    for (long t : {rise(0) + 500, fall(0) + 500, rise(1) + 500})
        for (const char* r : {"PC1_a", "A_a", "B_a", "IR1_a", "D_a"})
            EXPECT_EQ(trace->word(r, t), 0) << r << " " << t;
}

TEST_F(DecodeStage, StallHoldsTheRegistersWhileTheSelectsFollow)
{
    // Stall ONE from fall(2)+500 to fall(4)+500: the edges fall(3), fall(4) load nothing.
    for (long t : {fall(2) + 400, fall(3) + 500, fall(4) + 300, rise(5) + 500}) {
        EXPECT_EQ(trace->word("PC1_s", t), 0x0101) << t;
        EXPECT_EQ(trace->word("A_s", t), 0x1101) << t;
        EXPECT_EQ(trace->word("B_s", t), 0x2201) << t;
        EXPECT_EQ(trace->word("IR1_s", t), words[1].constant) << t;
        EXPECT_EQ(trace->word("D_s", t), 0x3301) << t;
    }
    EXPECT_EQ(trace->word("src2_sel_s", fall(3) + 500, 3), words[3].sel2);
    EXPECT_EQ(trace->word("src2_sel_s", fall(4) + 500, 3), words[4].sel2);
    EXPECT_EQ(trace->word("PC1_s", fall(5) + 500), 0x0104);
    EXPECT_EQ(trace->word("IR1_s", fall(5) + 500), words[4].constant);
}

TEST_F(DecodeStage, UnknownHiloOrBranchLoadsXxxIntoTheConstant)
{
    EXPECT_EQ(trace->word("IR1_x", fall(1) - 10), 0);
    EXPECT_TRUE(trace->all("IR1_x", fall(1) + 500, "XXX"));
    EXPECT_TRUE(trace->all("IR1_y", fall(1) + 500, "XXX"));
    // The other registers and the selects are not affected.
    EXPECT_EQ(trace->word("A_x", fall(1) + 500), 0x1100);
    EXPECT_EQ(trace->word("src1_sel_x", fall(1) + 500, 3), 0);
    EXPECT_EQ(trace->word("src2_sel_y", fall(1) + 500, 3), 5);
}

}  // namespace
