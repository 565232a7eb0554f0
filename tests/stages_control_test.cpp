// Branch decision and stall units, with inputs held constant.
#include <gtest/gtest.h>

#include <string>

#include "stages_trace.h"

namespace {

// After every gate has settled.
constexpr long settled = 900;

// Each test calls this and so reruns the simulation; the trace is built from the run's error text.
ProbeTrace run(const char* circuit)
{
    RunResult r = runCircuit(circuit, {"-X", "-T", "1000"});
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    return ProbeTrace(r.err);
}

// Whether condition code c holds for the flags lt (N) and eq (Z).
bool holds(int c, bool lt, bool eq)
{
    // Condition codes 0 to 6 follow the mnemonics in the comments. Code 7 falls to the default and
    // never holds.
    switch (c) {
    case 0: return true;         // BRA
    case 1: return eq;           // BEQ
    case 2: return !eq;          // BNE
    case 3: return lt;           // BLT
    case 4: return lt || eq;     // BLE
    case 5: return !(lt || eq);  // BGT
    case 6: return !lt;          // BGE
    default: return false;       // 7: never
    }
}

std::string code(int c)
{
    // Spells c as three binary digits, most significant first, the way probe names spell the
    // condition. For example c=5 gives "101", as in "br_i1_c101_l0_e1".
    return std::string{char('0' + (c >> 2 & 1)), char('0' + (c >> 1 & 1)), char('0' + (c & 1))};
}

TEST(BranchDecision, EveryConditionFlagPairAndBranchFlag)
{
    const ProbeTrace trace = run("stages_branch");
    for (int isBranch = 0; isBranch <= 1; ++isBranch)
        for (int c = 0; c < 8; ++c)
            for (int lt = 0; lt <= 1; ++lt)
                for (int eq = 0; eq <= 1; ++eq) {
                    // For example isBranch 1, c 4, lt 0, eq 1 builds "br_i1_c100_l0_e1", which
                    // expects ONE because BLE holds when eq is set.
                    const std::string name = "br_i" + std::to_string(isBranch) + "_c" + code(c) +
                                             "_l" + std::to_string(lt) + "_e" + std::to_string(eq);
                    // With isBranch 0, all 32 condition and flag probes expect ZERO.
                    const bool taken = isBranch && holds(c, lt, eq);
                    EXPECT_EQ(trace.bit(name, settled), taken ? "ONE" : "ZERO") << name;
                }
}

TEST(BranchDecision, UnknownInputsGiveXxxOnlyWhereTheOutcomeDependsOnThem)
{
    const ProbeTrace trace = run("stages_branch");
    // A condition bit that is not ZERO or ONE.
    EXPECT_EQ(trace.bit("br_i1_cX00_l0_e0", settled), "XXX");
    EXPECT_EQ(trace.bit("br_i1_c0X0_l1_e1", settled), "XXX");
    EXPECT_EQ(trace.bit("br_i1_c00X_l0_e1", settled), "XXX");
    // A ZERO branch flag forces ZERO even when every condition bit and both flags are unknown.
    EXPECT_EQ(trace.bit("br_i0_cXXX_lX_eX", settled), "ZERO");
    // An unknown flag matters only where the condition reads it.
    struct Row {
        const char* name;
        const char* value;
    };
    // For example c001 (BEQ) with lt X and eq 1 gives ONE because BEQ reads only eq. c001 with eq
    // X gives XXX.
    const Row rows[] = {
        {"br_i1_c000_lX_e0", "ONE"},  {"br_i1_c111_lX_e1", "ZERO"}, {"br_i1_c000_l0_eX", "ONE"},
        {"br_i1_c111_l1_eX", "ZERO"}, {"br_i1_c001_lX_e1", "ONE"},  {"br_i1_c001_lX_e0", "ZERO"},
        {"br_i1_c001_l0_eX", "XXX"},  {"br_i1_c010_lX_e0", "ONE"},  {"br_i1_c010_l1_eX", "XXX"},
        {"br_i1_c011_lX_e0", "XXX"},  {"br_i1_c011_l1_eX", "ONE"},  {"br_i1_c011_l0_eX", "ZERO"},
        {"br_i1_c100_lX_e1", "ONE"},  {"br_i1_c100_lX_e0", "XXX"},  {"br_i1_c100_l1_eX", "ONE"},
        {"br_i1_c100_l0_eX", "XXX"},  {"br_i1_c101_lX_e1", "ZERO"}, {"br_i1_c101_lX_e0", "XXX"},
        {"br_i1_c101_l1_eX", "ZERO"}, {"br_i1_c110_lX_e0", "XXX"},  {"br_i1_c110_l0_eX", "ONE"},
        {"br_i1_c110_l1_eX", "ZERO"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(trace.bit(r.name, settled), r.value) << r.name;
    // An unknown branch flag passes only a met condition on.
    EXPECT_EQ(trace.bit("br_iX_c000_l0_e0", settled), "XXX");
    // An unknown branch flag with the never condition 111 gives ZERO; with the always condition
    // 000 it gives XXX.
    EXPECT_EQ(trace.bit("br_iX_c111_l0_e0", settled), "ZERO");
}

TEST(StallUnits, FetchStallsForLoadsAndStoresInTheMemoryStage)
{
    const ProbeTrace trace = run("stages_stall");
    struct Row {
        const char* name;
        const char* value;
    };
    // With s1 every probe is ONE, even with an unknown c bit. With s0, c01 and c10 give ONE, c00
    // and c11 give ZERO, and an unknown c bit gives XXX.
    const Row rows[] = {
        {"stallIF_s0_c00", "ZERO"}, {"stallIF_s0_c01", "ONE"}, {"stallIF_s0_c10", "ONE"},
        {"stallIF_s0_c11", "ZERO"}, {"stallIF_s0_cX0", "XXX"}, {"stallIF_s0_c0X", "XXX"},
        {"stallIF_s1_c00", "ONE"},  {"stallIF_s1_c01", "ONE"}, {"stallIF_s1_c10", "ONE"},
        {"stallIF_s1_c11", "ONE"},  {"stallIF_s1_cX0", "ONE"}, {"stallIF_s1_c0X", "ONE"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(trace.bit(r.name, settled), r.value) << r.name;
}

TEST(StallUnits, LaterStagesPassTheNextStallOnAndMemoryNeverStalls)
{
    const ProbeTrace trace = run("stages_stall");
    EXPECT_EQ(trace.bit("stallID_0", settled), "ZERO");
    EXPECT_EQ(trace.bit("stallID_1", settled), "ONE");
    EXPECT_EQ(trace.bit("stallEX_0", settled), "ZERO");
    EXPECT_EQ(trace.bit("stallEX_1", settled), "ONE");
    EXPECT_EQ(trace.bit("stallMEM_loads", settled), "ZERO");
    EXPECT_EQ(trace.bit("stallMEM_stores", settled), "ZERO");
}

}  // namespace
