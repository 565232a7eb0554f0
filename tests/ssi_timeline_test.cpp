// Headless runs of small circuits: the exact probe lines over time for the
// delays, the sources, key presses, a restart, Stop and the bus owner rules.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ProbeLines.h"
#include "RunProgram.h"

namespace {

// One probe line as the probe painter writes it without a window.
std::string line(int time, const std::string& label, const std::string& cell,
                 const std::string& value)
{
    return "Time = " + std::to_string(time) + "  Probe for " + label + " at " + cell +
           "  Value = " + value;
}

using Probes = std::vector<std::pair<std::string, std::string>>;

// The two passes at time 0 (first pane drawing and first cycle), every probe
// UNINITIALIZED.
std::vector<std::string> startLines(const Probes& probes)
{
    std::vector<std::string> lines;
    for (int pass = 0; pass < 2; pass++)
        for (const auto& p : probes)
            lines.push_back(line(0, p.first, p.second, "UNINITIALIZED"));
    return lines;
}

// The probe lines of standard error, as written.
std::vector<std::string> probeLinesOf(const std::string& err)
{
    std::vector<std::string> lines;
    ProbeLine p;
    for (const std::string& l : splitLines(err))
        if (parseProbeLine(l, p))
            lines.push_back(l);
    return lines;
}

// Standard output after the key and colour legends (18 lines of key legend and
// the colour legend's texts, which end in an empty line).
std::vector<std::string> outputAfterLegends(const std::string& out)
{
    std::vector<std::string> lines = splitLines(out);
    const size_t legendLines = 17 + 4;
    if (lines.size() < legendLines)
        return {};
    return std::vector<std::string>(lines.begin() + legendLines, lines.end());
}

}  // namespace

// The first pane drawing and the first cycle both come at time 0, with every
// non-constant wire UNINITIALIZED.
TEST(SsiTimeline, GateDelaysAndIntermediateValue)
{
    RunResult r = runCircuit("ssi_delays", {"-X", "-T", "1000"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(otherLines(r.err), (std::vector<std::string>{
                                     "There are 8 components.", "There are 7 signals.",
                                     "Warning -- signal[4] fresh[0] has no driver, cmp = 2 And at "
                                     "ac has unconnected DATA input, position = 0",
                                     "There are 1 inputUnconnectedWarnings"}));
    std::vector<std::string> expected = startLines({{"n1", "ba"}, {"n2", "bb"}, {"a", "bc"}});
    // n1 from UNINITIALIZED to ZERO: XXX at 7, ZERO at 10. n2 first asks for
    // XXX (7), then for ONE from a scheduled XXX: ONE alone at 10 + 10.
    expected.push_back(line(7, "n1", "ba", "XXX"));
    expected.push_back(line(7, "n2", "bb", "XXX"));
    expected.push_back(line(10, "n1", "ba", "ZERO"));
    expected.push_back(line(20, "n2", "bb", "ONE"));
    EXPECT_EQ(probeLinesOf(r.err), expected);
}

TEST(SsiTimeline, SourcesWithoutKeys)
{
    RunResult r = runCircuit("ssi_sources", {"-X", "-T", "200"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    const Probes probes = {{"s0", "ba"}, {"s1", "bb"}, {"pu", "bc"},
                           {"pw", "bd"}, {"k0", "be"}, {"k1", "bf"}};
    std::vector<std::string> expected = startLines(probes);
    for (const auto& p : probes)
        expected.push_back(line(7, p.first, p.second, "XXX"));
    const char* at10[6] = {"ZERO", "ONE", "ZERO", "ZERO", "ZERO", "ONE"};
    for (int i = 0; i < 6; i++)
        expected.push_back(line(10, probes[i].first, probes[i].second, at10[i]));
    // Clock edges: on after offset + 9, off after duration + 9, on again
    // after period - duration + 9, each preceded by XXX 5 earlier.
    auto clockEdge = [&](int t, const char* v0, const char* v1) {
        expected.push_back(line(t, "k0", "be", v0));
        expected.push_back(line(t, "k1", "bf", v1));
    };
    clockEdge(34, "XXX", "XXX");
    clockEdge(39, "ONE", "ZERO");
    clockEdge(73, "XXX", "XXX");
    clockEdge(78, "ZERO", "ONE");
    expected.push_back(line(104, "pw", "bd", "XXX"));
    expected.push_back(line(109, "pw", "bd", "ONE"));
    clockEdge(152, "XXX", "XXX");
    clockEdge(157, "ONE", "ZERO");
    clockEdge(191, "XXX", "XXX");
    clockEdge(196, "ZERO", "ONE");
    EXPECT_EQ(probeLinesOf(r.err), expected);
}

TEST(SsiTimeline, KeyPressesToggleSwitchBitAndFirePulses)
{
    RunResult r = runCircuit("ssi_keys", {"-X", "-T", "200"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    const Probes probes = {{"s[2]", "ba"}, {"s[1]", "ba"}, {"s[0]", "ba"}, {"pu", "bb"}};
    std::vector<std::string> expected = startLines(probes);
    for (const char* v : {"XXX", "ZERO"})
        for (const auto& p : probes)
            expected.push_back(line(v[0] == 'X' ? 7 : 10, p.first, p.second, v));
    // Presses at 39 and 157: key b flips s[1] only; each press of p makes a
    // pulse of 50 (XXX at +7, ONE at +10, XXX at +54, ZERO at +59).
    expected.push_back(line(46, "s[1]", "ba", "XXX"));
    expected.push_back(line(46, "pu", "bb", "XXX"));
    expected.push_back(line(49, "s[1]", "ba", "ONE"));
    expected.push_back(line(49, "pu", "bb", "ONE"));
    expected.push_back(line(93, "pu", "bb", "XXX"));
    expected.push_back(line(98, "pu", "bb", "ZERO"));
    expected.push_back(line(164, "s[1]", "ba", "XXX"));
    expected.push_back(line(164, "pu", "bb", "XXX"));
    expected.push_back(line(167, "s[1]", "ba", "ZERO"));
    expected.push_back(line(167, "pu", "bb", "ONE"));
    EXPECT_EQ(probeLinesOf(r.err), expected);
}

TEST(SsiTimeline, RestartPutsSwitchBackToItsInitValue)
{
    RunResult r = runCircuit("ssi_restart", {"-X", "-T", "100"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> expected = {line(0, "r", "ba", "UNINITIALIZED")};
    for (int pass = 0; pass < 2; pass++) {
        expected.push_back(line(0, "r", "ba", "UNINITIALIZED"));
        expected.push_back(line(7, "r", "ba", "XXX"));
        expected.push_back(line(10, "r", "ba", "ZERO"));
        expected.push_back(line(46, "r", "ba", "XXX"));
        expected.push_back(line(49, "r", "ba", "ONE"));
    }
    EXPECT_EQ(probeLinesOf(r.err), expected);
}

TEST(SsiTimeline, StopEndsTheRunOnOneOnly)
{
    RunResult r = runCircuit("ssi_stop", {"-X", "-T", "1000"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    const Probes probes = {{"h", "ba"}, {"x", "bb"}, {"k", "bc"}, {"f", "bd"}};
    std::vector<std::string> expected = startLines(probes);
    expected.push_back(line(7, "x", "bb", "XXX"));
    expected.push_back(line(7, "k", "bc", "XXX"));
    expected.push_back(line(7, "f", "bd", "XXX"));
    expected.push_back(line(10, "h", "ba", "HIZ"));
    expected.push_back(line(10, "k", "bc", "ZERO"));
    expected.push_back(line(10, "f", "bd", "ZERO"));
    expected.push_back(line(34, "k", "bc", "XXX"));
    expected.push_back(line(39, "k", "bc", "ONE"));
    expected.push_back(line(73, "k", "bc", "XXX"));
    expected.push_back(line(78, "k", "bc", "ZERO"));
    expected.push_back(line(104, "f", "bd", "XXX"));
    expected.push_back(line(109, "f", "bd", "ONE"));
    EXPECT_EQ(probeLinesOf(r.err), expected);
}

TEST(SsiTimeline, BusOwnershipAndSecondDriverReports)
{
    RunResult r = runCircuit("ssi_tristate", {"-X", "-T", "1000"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(otherLines(r.err),
              (std::vector<std::string>{"There are 12 components.", "There are 8 signals."}));
    std::vector<std::string> expected = startLines({{"bus", "pb"}, {"bus2", "pc"}});
    expected.push_back(line(7, "bus2", "pc", "XXX"));
    expected.push_back(line(10, "bus", "pb", "HIZ"));  // all three float it
    expected.push_back(line(10, "bus2", "pc", "ONE"));
    expected.push_back(line(17, "bus", "pb", "XXX"));  // A claims it
    expected.push_back(line(20, "bus", "pb", "ONE"));
    expected.push_back(line(114, "bus", "pb", "HIZ"));  // A lets go
    expected.push_back(line(216, "bus", "pb", "XXX"));  // B claims it
    expected.push_back(line(219, "bus", "pb", "ZERO"));
    EXPECT_EQ(probeLinesOf(r.err), expected);
    // bus2 was never claimed, so it counts as owned by component 0; C asks
    // for ONE while B owns the bus.
    EXPECT_EQ(outputAfterLegends(r.out),
              (std::vector<std::string>{
                  "Another Tsb at te is trying to drive it to ZERO, this is not allowed",
                  "Another Tsb at tc is trying to drive it to ONE, this is not allowed"}));
}

TEST(SsiTimeline, ProbeLabelsCellsAndLevels)
{
    RunResult r = runCircuit("ssi_probes", {"-X", "-T", "1000"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(otherLines(r.err),
              (std::vector<std::string>{"There are 16 components.", "There are 12 signals."}));
    const std::vector<std::vector<std::string>> probes = {
        {"PC[2]", "aa", "ONE"},   {"PC[1]", "aa", "ONE"},   {"PC[0]", "aa", "ONE"},
        {"pq", "ab", "ZERO"},     {"pq", "ab", "ZERO"},     {"G1", "ac", "ZERO"},
        {"d[0]", "ad.1z", "HIZ"}, {"d[1]", "ad.1y", "HIZ"}, {"d[2]", "ad.1x", "HIZ"},
        {"q[1]", "af", "ZERO"},   {"q[0]", "af", "ZERO"}};
    std::vector<std::string> expected;
    for (int pass = 0; pass < 2; pass++)
        for (const auto& p : probes)
            expected.push_back(line(0, p[0], p[1], p[2]));
    EXPECT_EQ(probeLinesOf(r.err), expected);
}

// One level deeper the probe inside the module box writes as well.
TEST(SsiTimeline, ProbeInsideModuleWritesAtItsLevel)
{
    RunResult r = runCircuit("ssi_probes", {"-X", "-F", "D", "-T", "1000"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    int deep = 0;
    for (const ProbeLine& p : probeLines(r.err))
        if (p.label == "deep") {
            EXPECT_EQ(p.cell, "ae.aa");
            EXPECT_EQ(p.value, "XXX");
            deep++;
        }
    EXPECT_GE(deep, 2);
}
