// Black-box runs of the kernel's own test circuits: netlist counts and
// warnings, the fatal-diagnostic stop, the stop time, restart, early exit,
// halts and the end of a settled headless run.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "RunProgram.h"

namespace {

using Lines = std::vector<std::string>;

// The oscillator's painter lines from the reset at 0 up to the given time:
// it changes at 7, 10, 17, 20, ..., XXX before each level.
Lines oscillatorPaints(int until)
{
    Lines lines = {"paint t=0 v=UNINITIALIZED"};
    for (int k = 1; 10 * k <= until; ++k) {
        lines.push_back("paint t=" + std::to_string(10 * k - 3) + " v=XXX");
        lines.push_back("paint t=" + std::to_string(10 * k) + (k % 2 ? " v=ZERO" : " v=ONE"));
    }
    return lines;
}

Lines concat(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(KernelRun, NetlistCountsAndConnectivityWarnings)
{
    RunResult r = runCircuit("kernel_netlist", {"-X", "-E"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    Lines expected = {
        "There are 5 components.",
        "There are 10 signals.",
        "Warning -- signal[5] b[0] has no driver, cmp = 1 L1 at ab has unconnected DATA input,"
        " position = 3",
        "Warning -- signal[6] b[1] has no driver, cmp = 1 L1 at ab has unconnected DATA input,"
        " position = 4",
        "Warning -- signal[7] has no driver, cmp = 1 L1 at ab has unconnected CONTROL input,"
        " position = 0",
        "Warning -- signal[8] d[0] has no driver, cmp = 2 L2 at ac.bb has unconnected DATA"
        " input, position = 0",
        "There are 4 inputUnconnectedWarnings",
    };
    EXPECT_EQ(splitLines(r.err), expected);
}

TEST(KernelRun, ZeroAndOneComeFirstWhateverTheInitialisationOrder)
{
    RunResult r = runCircuit("kernel_globals", {"-X", "-E"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(splitLines(r.err),
              (Lines{"Zero 0 One 1 early 2 3", "There are 0 components.", "There are 4 signals."}));
}

TEST(KernelRun, FatalDiagnosticsEndTheBuildBeforeTheWarnings)
{
    RunResult r = runCircuit("kernel_fatal", {"-X"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "2 Fatal Diagnostic(s)--Can't Continue.\n");
}

TEST(KernelRun, StopTimeEndsAtTheFirstCycleBeyondIt)
{
    // The events at 107 are applied but their reader is not painted.
    RunResult r = runCircuit("kernel_osc", {"-X", "-T", "100"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    Lines expected = concat(
        {"There are 1 components.", "There are 3 signals.", "paint t=0 v=UNINITIALIZED", "key t=0"},
        oscillatorPaints(100));
    EXPECT_EQ(splitLines(r.err), expected);
}

TEST(KernelRun, RestartFromTheFunctionKeyString)
{
    RunResult r = runCircuit("kernel_osc", {"-X", "-F", "1", "-T", "20"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    Lines expected = concat({"There are 1 components.", "There are 3 signals.",
                             "paint t=0 v=UNINITIALIZED", "key t=0", "key t=0"},
                            oscillatorPaints(20));
    EXPECT_EQ(splitLines(r.err), expected);
}

TEST(KernelRun, EarlyExitBuildsButDoesNotSimulate)
{
    RunResult r = runCircuit("kernel_osc", {"-X", "-E", "-T", "50", "-F", "1", "-t"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(splitLines(r.err), (Lines{"There are 1 components.", "There are 3 signals."}));
}

TEST(KernelRun, HaltWithoutAWindowEndsTheRun)
{
    // Nothing could ever end the halt: the run ends after the start steps.
    RunResult r = runCircuit("kernel_osc", {"-X", "-K", "3"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(splitLines(r.err), (Lines{"There are 1 components.", "There are 3 signals.",
                                        "paint t=0 v=UNINITIALIZED", "key t=0"}));
}

TEST(KernelRun, SettledHeadlessRunEndsByItself)
{
    RunResult r = runCircuit("kernel_settle", {"-X"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    // b: XXX at 7 from the inverter's first look at an UNINITIALIZED a,
    // ONE at 20 once a is ZERO (at 10).
    Lines expected = {"There are 3 components.",   "There are 4 signals.",
                      "watch t=0 v=UNINITIALIZED", "watch t=0 v=UNINITIALIZED",
                      "watch t=7 v=XXX",           "watch t=20 v=ONE"};
    EXPECT_EQ(splitLines(r.err), expected);
}

TEST(KernelRun, LaterOfTwoSameTimeEventsDecides)
{
    RunResult r = runCircuit("kernel_order", {"-X"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(splitLines(r.err), (Lines{"There are 2 components.", "There are 3 signals.",
                                        "eval t=0 v=UNINITIALIZED", "eval t=5 v=ZERO"}));
}

TEST(KernelRun, StopTimeZeroMeansNone)
{
    // Without a stop the settled circuit still ends; -T 0 changes nothing.
    RunResult plain = runCircuit("kernel_settle", {"-X"});
    RunResult zero = runCircuit("kernel_settle", {"-X", "-T", "0"});
    ASSERT_FALSE(zero.timedOut);
    EXPECT_EQ(zero.err, plain.err);
    RunResult early = runCircuit("kernel_settle", {"-X", "-T", "8"});
    EXPECT_EQ(splitLines(early.err).back(), "watch t=7 v=XXX");
}

}
