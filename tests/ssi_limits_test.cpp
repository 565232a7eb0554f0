// The edges of the small-scale interface: a probe row holds one bit per
// column letter z down to a.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "RunProgram.h"

namespace {

RunResult runCase(const std::string& name)
{
    return runCircuit("ssi_limits", {"-X", "-T", "1000"}, {"SSI_CASE=" + name});
}

// Every case declares the same wires: Zero, One, finish.
const int signals = 3;

std::string counts(int components)
{
    return "There are " + std::to_string(components) + " components.\nThere are " +
           std::to_string(signals) + " signals.\n";
}

}  // namespace

// 26 bits fill the columns z to a; each probe prints at the panes' first
// drawing and again in the first cycle, bit 0 first.
TEST(SsiLimits, ProbeRowOfTwentySixBitsEndsAtColumnA)
{
    RunResult r = runCase("row26");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    std::string paint;
    for (int b = 0; b < 26; b++)
        paint += "Time = 0  Probe for w[" + std::to_string(b) + "] at ea.1" +
                 std::string(1, char('z' - b)) + "  Value = ONE\n";
    EXPECT_EQ(r.err, counts(28) + paint + paint);
    EXPECT_NE(r.err.find("w[25] at ea.1a "), std::string::npos);
}

// A wider row has no cell left for its 27th bit: refused at once, naming the
// designation it was given.
TEST(SsiLimits, WiderProbeRowIsRefusedAtOnce)
{
    struct Case {
        const char* name;
        const char* line;
    } const cases[] = {
        {"row27", "ERROR -- ProbeH at ea length error:  in.length = 27, more than the 26 cells 1z "
                  "to 1a"},
        {"row131", "ERROR -- ProbeH at ea.bc length error:  in.length = 131, more than the 26 "
                   "cells 1z to 1a"},
    };
    for (const Case& c : cases) {
        RunResult r = runCase(c.name);
        ASSERT_FALSE(r.timedOut) << c.name;
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, std::string(c.line) + "\n") << c.name;
    }
}
