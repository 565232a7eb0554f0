// Fetch stage: program counter, fetch request, branch target, stalls.
#include <gtest/gtest.h>

#include "stages_trace.h"

using stages::fall;
using stages::rise;

namespace {

class FetchStage : public stages::TraceSuite<FetchStage> {
public:
    static constexpr const char* circuit = "stages_fetch";
    static long stopTime() { return fall(8) + 1000; }
};

TEST_F(FetchStage, BenchClockHasTheExpectedEdges)
{
    // The clock is already at its new level exactly at rise(k) and fall(k), and still at the old
    // level 6 units earlier.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(trace->bit("clock", rise(k)), "ONE") << k;
        EXPECT_EQ(trace->bit("clock", rise(k) - 6), "ZERO") << k;
        EXPECT_EQ(trace->bit("clock", fall(k)), "ZERO") << k;
        EXPECT_EQ(trace->bit("clock", fall(k) - 6), "ONE") << k;
    }
}

TEST_F(FetchStage, ResetHoldsBothRegistersAtZeroUntilTheFirstFallAfterIt)
{
    // Reset is ONE until 4000 (across the edges at 1000 and 3009); the first
    // load is the falling edge at fall(1).
    for (long t : {500L, rise(0) + 500, fall(0) + 500, rise(1) + 500, fall(1) - 10}) {
        // Both registers stay 0 up to 10 units before fall(1), although reset spans two earlier
        // clock edges.
        EXPECT_EQ(trace->word("PC_a", t), 0) << t;
        EXPECT_EQ(trace->word("PCtmp_a", t), 0) << t;
    }
}

TEST_F(FetchStage, EachFallingEdgeAdvancesThePcAndKeepsTheOldOne)
{
    for (int k = 1; k <= 7; ++k) {
        // Each falling edge k loads PC with k and moves the previous PC into PCtmp. After fall(3),
        // for example, PC is 3 and PCtmp is 2.
        EXPECT_EQ(trace->word("PC_a", fall(k) + 500), k) << k;
        EXPECT_EQ(trace->word("PCtmp_a", fall(k) + 500), k - 1) << k;
        // Nothing changes at the rising edge.
        EXPECT_EQ(trace->word("PC_a", rise(k + 1) + 500), k) << k;
        EXPECT_EQ(trace->word("PCtmp_a", rise(k + 1) + 500), k - 1) << k;
    }
}

TEST_F(FetchStage, RequestFollowsTheClockAndReadIsAlwaysOne)
{
    // The fetch request is ONE in every ONE phase and ZERO in every ZERO phase, while read stays
    // ONE in both.
    for (int k = 0; k <= 7; ++k) {
        // Reset does not gate the request.
        EXPECT_EQ(trace->bit("memory_a", rise(k) + 500), "ONE") << k;
        EXPECT_EQ(trace->bit("memory_a", fall(k) + 500), "ZERO") << k;
        EXPECT_EQ(trace->bit("read_a", rise(k) + 500), "ONE") << k;
        EXPECT_EQ(trace->bit("read_a", fall(k) + 500), "ONE") << k;
    }
}

TEST_F(FetchStage, InstructionFollowsDataIn)
{
    // The word from data in is sampled in the ZERO phase after fall(k) and is still held after the
    // next rising edge.
    const long words[] = {0x0A41, 0x1204, 0xFFFE, 0x8001, 0x0000, 0x7FFF, 0x4B05, 0xC3FF};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(trace->word("words", fall(k) + 500), words[k]) << k;
        EXPECT_EQ(trace->word("instruction_a", fall(k) + 500), words[k]) << k;
        EXPECT_EQ(trace->word("instruction_a", rise(k + 1) + 500), words[k]) << k;
    }
}

TEST_F(FetchStage, TakenBranchLoadsTheTargetAndWrapsAfterFfff)
{
    // Branch is ONE only around fall(3); the target is 0xFFFE.
    struct Row {
        int edge;
        long pc, pctmp;
    };
    // Edge 3 loads the target 0xFFFE with PCtmp 2. Increments then give 0xFFFF and wrap to 0x0000
    // at edge 5, and edge 6 gives 1 with PCtmp 0.
    const Row rows[] = {{1, 1, 0},           {2, 2, 1},           {3, 0xFFFE, 2},
                        {4, 0xFFFF, 0xFFFE}, {5, 0x0000, 0xFFFF}, {6, 1, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(trace->word("PC_b", fall(r.edge) + 500), r.pc) << r.edge;
        EXPECT_EQ(trace->word("PCtmp_b", fall(r.edge) + 500), r.pctmp) << r.edge;
    }
}

TEST_F(FetchStage, UnknownBranchLineLoadsXxxIntoEveryPcBit)
{
    // At fall(1) PC turns entirely XXX while PCtmp takes the old PC, 0. PCtmp turns XXX only at
    // fall(2), when it copies the unknown PC.
    EXPECT_EQ(trace->word("PC_c", fall(1) - 10), 0);
    EXPECT_TRUE(trace->all("PC_c", fall(1) + 500, "XXX"));
    EXPECT_EQ(trace->word("PCtmp_c", fall(1) + 500), 0);
    EXPECT_TRUE(trace->all("PCtmp_c", fall(2) + 500, "XXX"));
}

TEST_F(FetchStage, StallInTheZeroPhaseHoldsAndSkipsNoWord)
{
    // Stall ONE from fall(2)+500 to fall(4)+500.
    EXPECT_EQ(trace->word("PC_d", fall(2) + 400), 2);
    for (long t : {fall(2) + 600, rise(3) + 500, fall(3) + 500, rise(4) + 500, fall(4) + 300,
                   fall(4) + 800, rise(5) + 500}) {
        // Even at fall(4)+800, after the stall has ended, PC is still 2, because the next load is
        // at fall(5).
        EXPECT_EQ(trace->word("PC_d", t), 2) << t;
        EXPECT_EQ(trace->word("PCtmp_d", t), 1) << t;
    }
    EXPECT_EQ(trace->bit("memory_d", rise(3) + 500), "ZERO");
    EXPECT_EQ(trace->bit("memory_d", rise(4) + 500), "ZERO");
    // The next ONE phase fetches at the held PC.
    EXPECT_EQ(trace->bit("memory_d", rise(5) + 500), "ONE");
    EXPECT_EQ(trace->word("PC_d", fall(5) + 500), 3);
    EXPECT_EQ(trace->word("PCtmp_d", fall(5) + 500), 2);
}

TEST_F(FetchStage, StallRisingWhileClockIsOneLoadsOnceAndWithdrawsTheRequest)
{
    // Stall ONE from rise(3)+500 to fall(4)+500.
    EXPECT_EQ(trace->word("PC_e", rise(3) + 400), 2);
    // The stall rises during the ONE phase of rise(3). Between +400 and +800 PC moves from 2 to 3
    // and the request drops, so one load happens and then the registers hold until fall(5), which
    // gives 4.
    EXPECT_EQ(trace->bit("memory_e", rise(3) + 400), "ONE");
    EXPECT_EQ(trace->word("PC_e", rise(3) + 800), 3);
    EXPECT_EQ(trace->word("PCtmp_e", rise(3) + 800), 2);
    EXPECT_EQ(trace->bit("memory_e", rise(3) + 800), "ZERO");
    for (long t : {fall(3) + 500, rise(4) + 500, fall(4) + 800}) {
        EXPECT_EQ(trace->word("PC_e", t), 3) << t;
        EXPECT_EQ(trace->word("PCtmp_e", t), 2) << t;
    }
    EXPECT_EQ(trace->bit("memory_e", rise(4) + 500), "ZERO");
    EXPECT_EQ(trace->bit("memory_e", rise(5) + 500), "ONE");
    EXPECT_EQ(trace->word("PC_e", fall(5) + 500), 4);
    EXPECT_EQ(trace->word("PCtmp_e", fall(5) + 500), 3);
}

}  // namespace
