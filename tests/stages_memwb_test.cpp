// Memory-access and write-back stages.
#include <gtest/gtest.h>

#include "stages_trace.h"

using stages::fall;
using stages::rise;

namespace {

// The trace runs to fall(8)+1000, past the last sample at rise(8)+500.
class MemWbStages : public stages::TraceSuite<MemWbStages> {
public:
    static constexpr const char* circuit = "stages_memwb";
    static long stopTime() { return fall(8) + 1000; }
};

// MEM instance a: word k is in the stage from fall(k) to fall(k+1); its ONE
// phase starts at rise(k+1). DMAR is 0x0040 + k and SMDR 0x5A00 + k.
enum Kind { load, store, other };
// Per word: its kind, the branch flag and 3-bit condition expected after decode, and its
// instruction word.
struct MemWord {
    long ir;
    Kind kind;
    const char* isBranch;
    long brCond;
};
const MemWord memWords[] = {
    {0x4000, load, "ZERO", 0}, {0x8800, store, "ZERO", 1}, {0x0813, other, "ZERO", 1},
    {0xFFFE, other, "ONE", 7}, {0x0000, other, "ZERO", 0}, {0x5000, load, "ZERO", 2},
    {0xC000, other, "ONE", 0},
};
constexpr int memCount = sizeof memWords / sizeof memWords[0];

// Samples each word's ONE phase. Only loads and stores raise memory, drop enableTSB and drive
// addrOut with DMAR, and only stores drive dataOut. For example word 1, a store, gives addrOut
// 0x0041 and dataOut 0x5A01 with ld ZERO.
TEST_F(MemWbStages, MemRequestsAndDrivesTheBusOnlyForLoadsAndStoresWhileClockIsOne)
{
    for (int k = 0; k < memCount; ++k) {
        const MemWord& w = memWords[k];
        const long t = rise(k + 1) + 500;
        const bool access = w.kind != other;
        EXPECT_EQ(trace->bit("memory_a", t), access ? "ONE" : "ZERO") << k;
        EXPECT_EQ(trace->bit("enableTSB_a", t), access ? "ZERO" : "ONE") << k;
        EXPECT_EQ(trace->bit("ld_a", t), w.kind == load ? "ONE" : "ZERO") << k;
        if (access)
            EXPECT_EQ(trace->word("addrOut_a", t), 0x0040 + k) << k;
        else
            EXPECT_TRUE(trace->all("addrOut_a", t, "HIZ")) << k;
        if (w.kind == store)
            EXPECT_EQ(trace->word("dataOut_a", t), 0x5A00 + k) << k;
        else
            EXPECT_TRUE(trace->all("dataOut_a", t, "HIZ")) << k;
    }
}

TEST_F(MemWbStages, MemReleasesTheBusWhileClockIsZero)
{
    // In the ZERO phase every word, whatever its kind, drops the request and leaves both buses at
    // HIZ.
    for (int k = 0; k < memCount; ++k) {
        const long t = fall(k) + 500;
        EXPECT_EQ(trace->bit("memory_a", t), "ZERO") << k;
        EXPECT_EQ(trace->bit("enableTSB_a", t), "ONE") << k;
        EXPECT_TRUE(trace->all("addrOut_a", t, "HIZ")) << k;
        EXPECT_TRUE(trace->all("dataOut_a", t, "HIZ")) << k;
    }
}

TEST_F(MemWbStages, MemHandsOnTheBranchFlagAndCondition)
{
    // The branch flag and condition are sampled in the ZERO phase, right after the word arrives at
    // fall(k).
    for (int k = 0; k < memCount; ++k) {
        const long t = fall(k) + 500;
        EXPECT_EQ(trace->bit("isBranch_a", t), memWords[k].isBranch) << k;
        EXPECT_EQ(trace->word("brCond_a", t, 3), memWords[k].brCond) << k;
    }
}

TEST_F(MemWbStages, MemRegistersLatchAtEachFallingEdgeAndClearOnReset)
{
    // After reset, each fall(k) latches ALUo1 and LMDR from inputs that count up with k. For
    // example fall(3) gives 0xA002 and 0xC002.
    for (long t : {rise(0) + 500, fall(0) + 500, rise(1) + 500}) {
        EXPECT_EQ(trace->word("ALUo1_a", t), 0) << t;
        EXPECT_EQ(trace->word("LMDR_a", t), 0) << t;
    }
    for (int k = 1; k <= memCount; ++k) {
        EXPECT_EQ(trace->word("ALUo1_a", fall(k) + 500), 0xA000 + k - 1) << k;
        // LMDR takes the data bus whatever the word.
        EXPECT_EQ(trace->word("LMDR_a", fall(k) + 500), 0xC000 + k - 1) << k;
    }
}

TEST_F(MemWbStages, MemStallWithdrawsTheRequestAndHoldsTheRegisters)
{
    // Word 5 (a load) is in the stage during the stall.
    const long t = rise(6) + 500;
    EXPECT_EQ(trace->bit("memory_s", t), "ZERO");
    EXPECT_EQ(trace->bit("enableTSB_s", t), "ONE");
    EXPECT_TRUE(trace->all("addrOut_s", t, "HIZ"));
    // 0xA004, latched at fall(5), holds through fall(6). fall(7) loads 0xA006, so 0xA005 is never
    // latched.
    for (long h : {fall(5) + 600, rise(6) + 500, fall(6) + 300, rise(7) + 500}) {
        EXPECT_EQ(trace->word("ALUo1_s", h), 0xA004) << h;
        EXPECT_EQ(trace->word("LMDR_s", h), 0xC004) << h;
    }
    EXPECT_EQ(trace->word("ALUo1_s", fall(7) + 500), 0xA006);
    EXPECT_EQ(trace->bit("memory_s", rise(8) + 500), "ZERO");  // word 7 is a branch
    EXPECT_EQ(trace->bit("memory_s", rise(2) + 500), "ONE");   // before the stall
}

TEST_F(MemWbStages, MemUnknownAddressOrDataBitsLeaveTheirBitsAtHiz)
{
    // Address bit 0 and data bit 15 are HIZ while the other bits follow 0x0042 and 0x1234. For
    // example address bit 1 is ONE, and data bits 2, 4, 5, 9 and 12 are ONE.
    const long t = rise(2) + 500;
    EXPECT_EQ(trace->bit("memory_x", t), "ONE");
    EXPECT_EQ(trace->bit("addrOut_x[0]", t), "HIZ");
    EXPECT_EQ(trace->bit("dataOut_x[15]", t), "HIZ");
    for (int k = 1; k < 16; ++k)
        EXPECT_EQ(trace->bit("addrOut_x[" + std::to_string(k) + "]", t),
                  (0x0042 >> k & 1) ? "ONE" : "ZERO")
            << k;
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(trace->bit("dataOut_x[" + std::to_string(k) + "]", t),
                  (0x1234 >> k & 1) ? "ONE" : "ZERO")
            << k;
}

// WB instance a: word k with ALUo1 0x0A00 + k and LMDR 0x0B00 + k.
struct WbWord {
    // Expected write enable, 3-bit register number, and whether the written value comes from LMDR
    // rather than ALUo1.
    long ir;
    const char* writes;
    long select;
    bool loaded;
};
const WbWord wbWords[] = {
    {0x4800, "ONE", 1, true},    // load
    {0x0A41, "ONE", 1, false},   // setlo
    {0x0000, "ONE", 0, false},   // the no-op word writes register 0
    {0x9000, "ZERO", 2, false},  // store
    {0xF800, "ZERO", 7, false},  // branch
    {0x7000, "ONE", 6, true},    // load
};

TEST_F(MemWbStages, WbChoosesWhetherWhereAndWhatToWrite)
{
    for (int k = 0; k < 6; ++k) {
        const WbWord& w = wbWords[k];
        for (long t : {fall(k) + 500, rise(k + 1) + 500}) {
            EXPECT_EQ(trace->bit("writeRegister_a", t), w.writes) << k;
            EXPECT_EQ(trace->word("regSelect_a", t, 3), w.select) << k;
            // For example word 5, a load, writes 0x0B05, and word 1, setlo, writes 0x0A01.
            EXPECT_EQ(trace->word("registerInput_a", t), (w.loaded ? 0x0B00 : 0x0A00) + k) << k;
        }
    }
}

TEST_F(MemWbStages, WbUnknownLoadLineGivesXxxOnEveryInputBit)
{
    // An unknown load line makes every bit of the written value and the write enable XXX, while
    // the register number stays known at 3.
    const long t = fall(2) + 500;
    EXPECT_TRUE(trace->all("registerInput_x", t, "XXX"));
    EXPECT_EQ(trace->bit("writeRegister_x", t), "XXX");
    EXPECT_EQ(trace->word("regSelect_x", t, 3), 3);
}

}  // namespace
