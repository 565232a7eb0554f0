// The processor and its memory running the stored program from reset, with a
// free-running clock (test circuit processor_program). Every value is read
// back from the probes' lines; the clock's own probe gives the edges.
#include "ProbeTrace.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Time = ProbeTrace::Time;

// Shares one simulator run across the whole suite: SetUpTestSuite runs the circuit once, parses
// its standard error into a ProbeTrace and records the clock edges after reset's release, so each
// test only looks up times derived from those edges.
class ProcessorProgram : public ::testing::Test {
protected:
    static ProbeTrace* trace;                  // the values as painted
    static std::vector<Time> rising, falling;  // clock edges after reset's release
    // Holds the exit status, the timeout flag and the captured standard error of that single run;
    // tests check timedOut and status before trusting anything read from trace.
    static RunResult run;

    static void SetUpTestSuite()
    {
        run = runCircuit("processor_program", {"-X", "-T", "290000"}, {}, 120);
        // The trace is built only from run.err, so probe output on standard error is the only
        // source of every value the tests read.
        trace = new ProbeTrace(run.err);
        // released ends as the time of reset's last change to ZERO; if it stays 0 no edges are
        // recorded, and the tests then fail their edge-count assertions instead of indexing empty
        // lists.
        Time released = 0;
        for (const auto& [t, v] : trace->history("reset"))
            if (v == "ZERO")
                released = t;
        for (const auto& [t, v] : trace->history("clock")) {
            // Edges before the release are dropped, so edge 1 is the first clock change after
            // reset falls; a change at exactly the release time still counts.
            if (released == 0 || t < released)
                continue;
            // Clock values other than ONE or ZERO land in neither list.
            if (v == "ONE")
                rising.push_back(t);
            if (v == "ZERO")
                falling.push_back(t);
        }
    }
    static void TearDownTestSuite()
    {
        // Pairs with the new in SetUpTestSuite; resetting to nullptr keeps a later suite setup
        // from seeing a dangling pointer.
        delete trace;
        trace = nullptr;
    }

    // Rising and falling edge k, counted from 1 after reset's release.
    static Time r(size_t k) { return rising.at(k - 1); }
    // at() throws std::out_of_range for k of 0 (k - 1 wraps) or beyond the recorded edges, which
    // is why tests assert the edge count first.
    static Time f(size_t k) { return falling.at(k - 1); }
    // Well inside the clock-ZERO half that follows falling edge k.
    static Time afterFall(size_t k) { return f(k) + 1000; }
};

ProbeTrace* ProcessorProgram::trace = nullptr;
std::vector<Time> ProcessorProgram::rising, ProcessorProgram::falling;
RunResult ProcessorProgram::run;

// Word k of the stored program.
long romWord(int k)
{
    // Addresses missing from the map read as 0 through the find below, e.g. romWord(6) is 0 while
    // romWord(32) is 0xFFFE.
    static const std::map<int, long> program = {{0, 0x0A41},  {1, 0x1204}, {2, 0x1A18},
                                                {3, 0x2202},  {4, 0x2A08}, {5, 0x3A03},
                                                {11, 0x0813}, {32, 0xFFFE}};
    auto w = program.find(k);
    return w == program.end() ? 0 : w->second;
}

TEST_F(ProcessorProgram, RunsToItsStopTime)
{
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0);
    // Both lists must reach 68 edges, the highest index later tests use, and r(1) < f(1) shows the
    // first edge after release is a rising one.
    EXPECT_GE(falling.size(), 68u);
    ASSERT_GE(rising.size(), 68u);
    EXPECT_LT(r(1), f(1));
}

TEST_F(ProcessorProgram, HeldInResetUntilTheFirstEdge)
{
    ASSERT_FALSE(rising.empty());
    // One time unit before the first rising edge every pipeline and register word must still read
    // 0.
    const Time t = r(1) - 1;
    for (const char* net : {"PC", "PCtmp", "IR_ID", "IR_EX", "IR_MEM", "IR_WB", "PC1", "Reg1",
                            "Reg2", "Reg3", "Reg4", "Reg5", "Reg6", "Reg7"})
        EXPECT_EQ(trace->word(net, t), 0) << net;
    EXPECT_EQ(trace->bit("N", t), "ZERO");
    EXPECT_EQ(trace->bit("Z", t), "ZERO");
}

TEST_F(ProcessorProgram, FirstFallingEdgesFetchFromAddressZero)
{
    ASSERT_GE(falling.size(), 2u);
    // The word from address 0 moves one stage per falling edge: IR_ID after edge 1, IR_EX after
    // edge 2, IR_MEM after 3, IR_WB after 4, while PC counts 1, 2 and PCtmp and PC1 trail it.
    EXPECT_EQ(trace->word("IR_ID", afterFall(1)), 0x0A41);
    EXPECT_EQ(trace->word("PCtmp", afterFall(1)), 0);
    EXPECT_EQ(trace->word("PC", afterFall(1)), 1);
    EXPECT_EQ(trace->word("IR_EX", afterFall(1)), 0);
    EXPECT_EQ(trace->word("PC1", afterFall(2)), 0);
    EXPECT_EQ(trace->word("PCtmp", afterFall(2)), 1);
    EXPECT_EQ(trace->word("PC", afterFall(2)), 2);
    EXPECT_EQ(trace->word("IR_EX", afterFall(2)), 0x0A41);
    EXPECT_EQ(trace->word("IR_MEM", afterFall(3)), 0x0A41);
    EXPECT_EQ(trace->word("IR_WB", afterFall(4)), 0x0A41);
}

TEST_F(ProcessorProgram, RegistersTakeTheirResultsAtTheirRisingEdges)
{
    // One expected register change, with its value just before and 1000 units after rising edge
    // number edge.
    struct Write {
        const char* reg;
        long before, after;
        size_t edge;
    };
    // The first six writes land on consecutive rising edges 5 to 10; Reg1 is written a second time
    // at edge 16.
    const Write writes[] = {
        {"Reg1", 0, 0x0041, 5},       {"Reg2", 0, 0x0004, 6}, {"Reg3", 0, 0x0018, 7},
        {"Reg4", 0, 0x0002, 8},       {"Reg5", 0, 0x0008, 9}, {"Reg7", 0, 0x0003, 10},
        {"Reg1", 0x0041, 0x001C, 16},
    };
    ASSERT_GE(falling.size(), 68u);
    for (const Write& w : writes) {
        SCOPED_TRACE(std::string(w.reg) + " at rising edge " + std::to_string(w.edge));
        // Sampling at r(edge) - 1 and r(edge) + 1000 pins each change to that rising edge rather
        // than a neighbouring falling one.
        EXPECT_EQ(trace->word(w.reg, r(w.edge) - 1), w.before);
        EXPECT_EQ(trace->word(w.reg, r(w.edge) + 1000), w.after);
    }
    // From then on they keep their values to the end of the run.
    const std::map<std::string, long> final = {{"Reg1", 0x001C}, {"Reg2", 0x0004}, {"Reg3", 0x0018},
                                               {"Reg4", 0x0002}, {"Reg5", 0x0008}, {"Reg6", 0},
                                               {"Reg7", 0x0003}};
    // Since r(16) < f(16), falling edge 16 is already after Reg1's second write, so from there all
    // seven registers hold their final values; Reg6 is checked at every falling edge and must stay
    // 0.
    for (size_t k = 16; k <= falling.size(); ++k)
        for (const auto& [reg, value] : final)
            EXPECT_EQ(trace->word(reg, f(k)), value) << reg << " at falling edge " << k;
    for (size_t k = 1; k <= falling.size(); ++k)
        EXPECT_EQ(trace->word("Reg6", f(k)), 0) << "at falling edge " << k;
}

TEST_F(ProcessorProgram, FetchesUseTheBusWhileTheClockIsHigh)
{
    ASSERT_GE(falling.size(), 66u);
    for (size_t k = 1; k <= 66; ++k) {
        SCOPED_TRACE("cycle " + std::to_string(k));
        // high is one unit before falling edge k, inside the clock-high half; low is 1000 units
        // after it.
        const Time high = f(k) - 1, low = afterFall(k);
        EXPECT_EQ(trace->bit("memory", high), "ONE");
        EXPECT_EQ(trace->bit("memory", low), "ZERO");
        EXPECT_EQ(trace->bit("read", high), "ONE");
        EXPECT_EQ(trace->bit("read", low), "ONE");
        EXPECT_EQ(trace->bit("stallIF", high), "ZERO");
        EXPECT_TRUE(trace->all("DataWrite", high, "HIZ"));
        EXPECT_TRUE(trace->all("DataBus", low, "HIZ"));
        // Cycles 1 to 64 put ROM words 0 to 63 on the bus, mostly 0 by romWord; cycles 65 and 66
        // read past them and the bus floats HIZ.
        if (k <= 64) {
            EXPECT_EQ(trace->word("DataBus", high), romWord(int(k) - 1));
        } else {
            EXPECT_TRUE(trace->all("DataBus", high, "HIZ"));  // RAM never written
        }
    }
}

TEST_F(ProcessorProgram, FlagsStayClearUntilTheBranchReachesExecute)
{
    ASSERT_GE(falling.size(), 68u);
    // Word 32 (0xFFFE) reaches IR_EX after falling edge 34, since word k enters IR_EX after edge k
    // + 2; the flags read ZERO up to edge 33 and XXX from edge 34 on.
    for (size_t k = 1; k <= 33; ++k) {
        EXPECT_EQ(trace->bit("N", afterFall(k)), "ZERO") << "after falling edge " << k;
        EXPECT_EQ(trace->bit("Z", afterFall(k)), "ZERO") << "after falling edge " << k;
    }
    EXPECT_EQ(trace->word("IR_EX", afterFall(34)), 0xFFFE);
    for (size_t k = 34; k <= falling.size(); ++k) {
        EXPECT_EQ(trace->bit("N", afterFall(k)), "XXX") << "after falling edge " << k;
        EXPECT_EQ(trace->bit("Z", afterFall(k)), "XXX") << "after falling edge " << k;
    }
}

TEST_F(ProcessorProgram, StopsFetchingOnceUnwrittenRamReachesMemoryAccess)
{
    ASSERT_GE(falling.size(), 68u);
    // Cycle 65 fetched from the floating bus, so IR_ID reads HIZ after falling edge 65 and that
    // word reaches IR_MEM two edges later, after edge 67.
    EXPECT_TRUE(trace->all("IR_ID", afterFall(65), "HIZ"));
    EXPECT_TRUE(trace->all("IR_MEM", afterFall(67), "HIZ"));
    // The sample follows the next-to-last falling edge, where PC and PCtmp are expected to be held
    // at 0x0043 and 0x0042 with stallIF unknown.
    const Time end = afterFall(falling.size() - 1);
    EXPECT_EQ(trace->word("PC", end), 0x0043);
    EXPECT_EQ(trace->word("PCtmp", end), 0x0042);
    EXPECT_EQ(trace->bit("stallIF", end), "XXX");
}

}  // namespace
