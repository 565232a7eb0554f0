// The edges of the small-scale interface: a probe row holds one bit per
// column letter z down to a, and a switch or pulser whose key no key press
// can give is warned about while the circuit builds.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "RunProgram.h"

namespace {

RunResult runCase(const std::string& name)
{
    return runCircuit("ssi_limits", {"-X", "-T", "1000"}, {"SSI_CASE=" + name});
}

// Every case declares the same wires: Zero, One, o1, p1, w3, w5, finish.
const int signals = 13;

std::string counts(int components)
{
    return "There are " + std::to_string(components) + " components.\nThere are " +
           std::to_string(signals) + " signals.\n";
}

std::string unpressable(const std::string& kind, const std::string& label, int key)
{
    return "Warning -- " + kind + " at ea label " + label + " has key = " + std::to_string(key) +
           ", outside 32 to 127: no key press reaches it\n";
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

// A key press reaches a switch only as a character from 32 to 127 read as a
// signed byte; every component on another key gets one line, with control
// bytes of its label shown as ^@ to ^_, and the run goes on.
TEST(SsiLimits, KeysNoPressCanGiveAreWarnedAtBuild)
{
    struct Case {
        const char* name;
        int components;
        std::string warnings;
    } const cases[] = {
        {"switchHighBit", 3, unpressable("Switch", "\xE9:acc", -23)},
        {"switchReturn", 3, unpressable("Switch", "^M:ret", 13)},
        // The label's text ends at the key's zero byte.
        {"switchNul", 3, unpressable("Switch", "", 0)},
        // Keys }, ~, 127, then -128 and -127 for bits 1 and 0.
        {"switchClimbsPast127", 7,
         unpressable("Switch", "}:w5[0]", -128) + unpressable("Switch", "}:w5[0]", -127)},
        // Keys 30 and 31 for bits 2 and 1, then the space for bit 0.
        {"switchClimbsOutOfControl", 5,
         unpressable("Switch", "^^:up", 30) + unpressable("Switch", "^^:up", 31)},
        {"pulserHighBit", 3, unpressable("Pulser", "\xFF", -1)},
        {"pulserTab", 3, unpressable("Pulser", "ring", 9)},
        {"pressableEdges", 7, ""},
    };
    for (const Case& c : cases) {
        RunResult r = runCase(c.name);
        ASSERT_FALSE(r.timedOut) << c.name;
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.err, c.warnings + counts(c.components)) << c.name;
    }
}
