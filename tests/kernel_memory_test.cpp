// Builds and runs that run out of memory end with one line that names what
// was being done, and status 1. Each runs under a limit of its address
// space, so that the allocation fails at once and no test uses more than the
// limit; the steps whose allocations are too small to be reached that way
// are reached by making every allocation fail from a chosen one on.
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>
#include "RunProgram.h"
#include "XServer.h"

namespace {

// Far above what a small circuit needs, far below any of the cases.
const char* const addressSpaceKiB = "131072";

const char* const sanitizerSkip =
    "AddressSanitizer reserves terabytes of address space at start-up, so a limit that makes "
    "one allocation fail leaves it unable to start, and it ends a failed allocation itself "
    "instead of throwing std::bad_alloc";

RunResult runLimited(const std::string& name,
                     const std::vector<std::string>& options = {"-X", "-E"})
{
    std::vector<std::string> argv{
        "/bin/sh", "-c", std::string("ulimit -v ") + addressSpaceKiB + " && exec \"$0\" \"$@\"",
        circuitPath("kernel_memory")};
    argv.insert(argv.end(), options.begin(), options.end());
    return runProgram(argv, {"MEMORY_CASE=" + name}, 60);
}

// The case "queue" floods the queue with this many events at every time
// unit from 0 on.
const unsigned long long floodPerCycle = 1000;

const std::regex runningLine("Out of memory running at time ([0-9]+) with ([0-9]+) events queued");

// At time t the flood has queued its events of the units before t, and runs
// out while it queues those of t: the length lies between the two.
void expectFloodAt(unsigned long long time, unsigned long long queued)
{
    EXPECT_LE(floodPerCycle * time, queued) << "time " << time;
    EXPECT_LE(queued, floodPerCycle * (time + 1)) << "time " << time;
}

// The build's count lines of the case "queue" (the flooding component, its
// wire and the two constants) and of the case "layout" (one Space).
const std::string queueCounts = "There are 1 components.\nThere are 3 signals.\n";
const std::string layoutCounts = "There are 1 components.\nThere are 2 signals.\n";

// The run of the cases that get past the build, with or without the window.
void expectRunsOutAfterTheBuild(const std::vector<std::string>& options)
{
    RunResult layout = runLimited("layout", options);
    ASSERT_FALSE(layout.timedOut);
    EXPECT_EQ(layout.status, 1);
    EXPECT_EQ(layout.err, layoutCounts + "Out of memory laying out the schematic\n");

    RunResult queue = runLimited("queue", options);
    ASSERT_FALSE(queue.timedOut);
    EXPECT_EQ(queue.status, 1);
    ASSERT_EQ(queue.err.compare(0, queueCounts.size(), queueCounts), 0) << queue.err;
    const std::vector<std::string> rest = splitLines(queue.err.substr(queueCounts.size()));
    std::smatch m;
    ASSERT_EQ(rest.size(), 1u) << queue.err;
    ASSERT_TRUE(std::regex_match(rest[0], m, runningLine)) << queue.err;
    const unsigned long long time = std::stoull(m[1]), queued = std::stoull(m[2]);
    // A limit this size holds far more than the events of the first units.
    EXPECT_GE(time, 1u);
    expectFloodAt(time, queued);
}

}

TEST(KernelMemory, OutOfMemoryNamesWhatWasBeingBuilt)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << sanitizerSkip;
#endif
    const struct {
        const char* name;
        const char* err;  // a pattern of the whole of standard error
    } cases[] = {
        {"bundle", "Out of memory building Signal w of 2147483647 bits\n"},
        {"replication", "Out of memory building Signal One of 2147483647 bits in operator\\*\n"},
        // A memory's store is allocated when the netlist is frozen.
        {"ram",
         "Out of memory building cmp = 0 Ram at ab with 2147483647 32-bit, 0 16-bit and 1 8-bit "
         "variables\n"},
        // Components registered until none fits: how many depends on the
        // allocator.
        {"netlist", "Out of memory building the netlist of [1-9][0-9]* components and 3 signals\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult r = runLimited(c.name);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err))) << r.err;
    }
}

TEST(KernelMemory, OutOfMemoryInTheLayoutAndTheRunNamesWhatWasBeingDone)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << sanitizerSkip;
#endif
    expectRunsOutAfterTheBuild({"-X"});
}

// The window goes with its connection, whose end needs no memory; nothing
// of it shows on standard error.
TEST(KernelMemory, OutOfMemoryWithTheWindowOpenEndsTheSame)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << sanitizerSkip;
#endif
    XServer x;
    if (!x.ok())
        GTEST_SKIP() << "no Xvfb";
    expectRunsOutAfterTheBuild({});
}

// Every allocation from the nth on fails, for every n from the first until
// the run no longer meets a failure. Each run that got past the freeze of the
// netlist ends with one line for the step that was under way, and the steps
// come in their order as n grows.
TEST(KernelMemory, EveryAllocationAfterTheFreezeThatFailsNamesItsStep)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer must be the first library loaded and keeps its own "
                    "allocator, so no allocation can be made to fail from outside";
#endif
    const std::vector<std::regex> steps = {
        std::regex("Out of memory building the netlist of 1 components and 3 signals"),
        std::regex("Out of memory building the event queue"),
        std::regex("Out of memory opening the display"),
        std::regex("Out of memory laying out the schematic"),
        runningLine,
    };
    std::vector<int> seen(steps.size(), 0);
    size_t step = 0;
    unsigned long long lastTime = 0;
    bool ranToTheEnd = false;
    for (int n = 1; n < 100000; ++n) {
        SCOPED_TRACE("failing from allocation " + std::to_string(n));
        // The flood stops at the stop time, so that the run ends on its own.
        RunResult r = runCircuit("kernel_memory", {"-X", "-T", "3"},
                                 {"MEMORY_CASE=queue", "LD_PRELOAD=" FAIL_ALLOCATIONS,
                                  "KORVAT_FAIL_FROM=" + std::to_string(n)});
        ASSERT_FALSE(r.timedOut);
        if (r.status == 0) {
            EXPECT_EQ(r.err, queueCounts);
            ranToTheEnd = true;
            break;
        }
        if (r.err.compare(0, queueCounts.size(), queueCounts) != 0)
            continue;  // still building: the other test's ground
        EXPECT_EQ(r.status, 1);
        const std::vector<std::string> rest = splitLines(r.err.substr(queueCounts.size()));
        ASSERT_EQ(rest.size(), 1u) << r.err;
        size_t s = step;
        while (s < steps.size() && !std::regex_match(rest[0], steps[s]))
            ++s;
        ASSERT_LT(s, steps.size()) << "out of order or unknown: " << r.err;
        step = s;
        ++seen[s];
        std::smatch m;
        if (std::regex_match(rest[0], m, runningLine)) {
            const unsigned long long time = std::stoull(m[1]);
            EXPECT_GE(time, lastTime);
            EXPECT_LE(time, 3u);
            expectFloodAt(time, std::stoull(m[2]));
            lastTime = time;
        }
    }
    EXPECT_TRUE(ranToTheEnd);
    for (size_t s = 0; s < steps.size(); ++s)
        EXPECT_GT(seen[s], 0) << "no failure in step " << s;
}
