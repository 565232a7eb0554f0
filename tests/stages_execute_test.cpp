// Execute stage: ALU results and operation codes, decoded lines, the EX/MEM
// registers, and when the flags N and Z are taken.
#include <gtest/gtest.h>

#include "stages_trace.h"

using stages::fall;
using stages::rise;

namespace {

class ExecuteStage : public stages::TraceSuite<ExecuteStage> {
public:
    static constexpr const char* circuit = "stages_execute";
    static long stopTime() { return fall(11) + 1000; }
};

// Instance a: word k is in the stage from fall(k) to fall(k+1).
struct Word {
    long ir, alu1, alu2;
    long result;
    const char *branch, *setlo, *hilo, *immediate;
};
const Word words[] = {
    {0x0000, 0x1234, 0x00F0, 0x1324, "ZERO", "ZERO", "ZERO", "ZERO"},  // add
    {0x0080, 0x0001, 0x0002, 0xFFFF, "ZERO", "ZERO", "ZERO", "ZERO"},  // subtract
    {0x0100, 0x1234, 0x00F0, 0x0030, "ZERO", "ZERO", "ZERO", "ZERO"},  // and
    {0x0180, 0x1234, 0x00F0, 0x12F4, "ZERO", "ZERO", "ZERO", "ZERO"},  // or
    {0x0A41, 0x1234, 0x0041, 0x1241, "ZERO", "ONE", "ONE", "ONE"},     // setlo
    {0x8041, 0x0100, 0x0001, 0x0101, "ZERO", "ZERO", "ZERO", "ONE"},   // store, add
    {0x4F05, 0x1234, 0x00F0, 0xF000, "ZERO", "ZERO", "ZERO", "ZERO"},  // load, operation 6
    {0xFFFE, 0x0020, 0xFFFE, 0x001E, "ONE", "ZERO", "ZERO", "ONE"},    // branch adds
    {0x0BC5, 0x1234, 0x00C5, 0xC500, "ZERO", "ZERO", "ONE", "ONE"},    // sethi
    {0x0000, 0x8000, 0x8000, 0x0000, "ZERO", "ZERO", "ZERO", "ZERO"},  // carry lost
};
constexpr int wordCount = sizeof words / sizeof words[0];

TEST_F(ExecuteStage, DecodedLinesFollowTheWord)
{
    for (int k = 0; k < wordCount; ++k) {
        const long t = fall(k) + 500;
        EXPECT_EQ(trace->bit("exBranch_a", t), words[k].branch) << k;
        EXPECT_EQ(trace->bit("exSetlo_a", t), words[k].setlo) << k;
        EXPECT_EQ(trace->bit("exHilo_a", t), words[k].hilo) << k;
        EXPECT_EQ(trace->bit("exImmediate_a", t), words[k].immediate) << k;
    }
}

TEST_F(ExecuteStage, RegistersTakeTheResultAndStoreDataWhenTheClockFalls)
{
    for (int k = 1; k <= wordCount; ++k) {
        for (long t : {fall(k) + 500, rise(k + 1) + 500}) {
            EXPECT_EQ(trace->word("ALUo_a", t), words[k - 1].result) << k;
            EXPECT_EQ(trace->word("DMAR_a", t), words[k - 1].result) << k;
            EXPECT_EQ(trace->word("SMDR_a", t), 0xD000 + k - 1) << k;
        }
    }
}

TEST_F(ExecuteStage, ResetClearsRegistersAndFlags)
{
    for (long t : {rise(0) + 500, fall(0) + 500, rise(1) - 100}) {
        for (const char* r : {"ALUo_a", "DMAR_a", "SMDR_a"})
            EXPECT_EQ(trace->word(r, t), 0) << t;
        for (const char* f : {"N_a", "Z_a", "N_f", "Z_f", "N_s", "Z_s", "N_g", "Z_g"})
            EXPECT_EQ(trace->bit(f, t), "ZERO") << f << " " << t;
    }
}

TEST_F(ExecuteStage, WordsThatSetNoFlagsLeaveThem)
{
    // Results with bit 15 ONE (0xFFFF, 0xF000, 0xC500) and zero results pass by.
    for (int k = 1; k <= wordCount + 1; ++k) {
        EXPECT_EQ(trace->bit("N_a", rise(k) + 500), "ZERO") << k;
        EXPECT_EQ(trace->bit("Z_a", rise(k) + 500), "ZERO") << k;
    }
}

TEST_F(ExecuteStage, FlagsAreTakenAtTheRisingEdgeAndAfterAFlagWordLeaves)
{
    // Words 0x0400, 0x0000, 0x0400, 0x0408, 0x0000; alu1 is 0 until rise(1)+1000,
    // then 0x0001, 0x8001 from fall(1)+1000, 0 again from fall(3)+500.
    struct Row {
        long t;
        const char *n, *z;
    };
    const Row rows[] = {
        {rise(1) - 100, "ZERO", "ZERO"},  // reset ended, nothing taken yet
        {rise(1) + 500, "ZERO", "ONE"},   // word 0 at its rising edge: result 0
        {fall(1) - 100, "ZERO", "ONE"},   // alu1 changed, clock ONE: held
        {fall(1) + 500, "ZERO", "ZERO"},  // word 0 left: taken again, result 1
        {rise(2) + 500, "ZERO", "ZERO"},  // no-flag word, result 0x8001: held
        {fall(2) + 500, "ZERO", "ZERO"},
        {rise(3) + 500, "ONE", "ZERO"},   // flag word arrived in the ZERO phase
        {fall(3) + 1500, "ONE", "ZERO"},  // next flag word, result now 0: held
        {rise(4) + 500, "ZERO", "ONE"},   // taken at its rising edge
        {fall(4) + 500, "ZERO", "ONE"},   // it left: taken again, same result
        {rise(6) + 500, "ZERO", "ONE"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(trace->bit("N_f", r.t), r.n) << r.t;
        EXPECT_EQ(trace->bit("Z_f", r.t), r.z) << r.t;
    }
}

TEST_F(ExecuteStage, StallHoldsTheRegistersAndBlocksFlagCaptures)
{
    // Flag words throughout; stall from fall(1)+500 to fall(3)+500; alu1 is
    // 0x0001 from rise(1)+1000 and 0x8001 from rise(2)+500.
    EXPECT_EQ(trace->bit("Z_s", rise(1) + 500), "ONE");
    // Stall rising in the ZERO phase with a flag word takes the flags once.
    EXPECT_EQ(trace->bit("Z_s", fall(1) + 400), "ONE");
    EXPECT_EQ(trace->bit("Z_s", fall(1) + 1000), "ZERO");
    for (long t : {fall(1) + 500, rise(2) + 500, fall(2) + 500, rise(3) + 500, fall(3) + 300}) {
        EXPECT_EQ(trace->word("ALUo_s", t), 0x0001) << t;
        EXPECT_EQ(trace->word("DMAR_s", t), 0x0001) << t;
        EXPECT_EQ(trace->word("SMDR_s", t), 0xD000) << t;
        EXPECT_EQ(trace->bit("N_s", t), "ZERO") << t;
    }
    EXPECT_EQ(trace->bit("N_s", fall(3) + 1000), "ZERO");
    EXPECT_EQ(trace->bit("N_s", rise(4) + 500), "ONE");
    EXPECT_EQ(trace->word("ALUo_s", fall(4) + 500), 0x8001);
    EXPECT_EQ(trace->word("SMDR_s", fall(4) + 500), 0xD003);
}

TEST_F(ExecuteStage, ClassChangeRaisingBit10TakesTheFlagsInTransit)
{
    // 0x0000 (ALU, bit 10 ZERO) then 0x4400 (load, bit 10 ONE) at fall(2): psr
    // pulses ONE before the decoded class falls, and the flags are taken while
    // the operation code, and so the result, is XXX.
    EXPECT_EQ(trace->bit("N_g", fall(2) - 100), "ZERO");
    EXPECT_EQ(trace->bit("Z_g", fall(2) - 100), "ZERO");
    for (long t : {fall(2) + 500, rise(3) + 500, fall(5) + 500}) {
        EXPECT_EQ(trace->bit("N_g", t), "XXX") << t;
        EXPECT_EQ(trace->bit("Z_g", t), "XXX") << t;
    }
    EXPECT_EQ(trace->word("ALUo_g", fall(3) + 500), 0x8000);
}

}  // namespace
