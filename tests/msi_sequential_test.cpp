// Sequential components run headless: every probe's history of values,
// derived from the edge machine, the state tables and the transition table
// (requests at t queue XXX at t + 13 and the value at t + 17 from a
// determinate or unset value, the value alone at t + 17 from XXX).
#include <gtest/gtest.h>
#include "msi_lines.h"

using namespace msiTest;

namespace {

struct Case {
    const char* probe;
    const char* history;
};

void expectHistories(const std::string& circuit, const std::string& stop,
                     const std::vector<Case>& cases,
                     const std::vector<std::string>& expectedReports = {})
{
    RunResult r = runCircuit(circuit, {"-X", "-T", stop});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0) << r.err;
    auto h = histories(r.err);
    for (const Case& c : cases)
        EXPECT_EQ(h[c.probe], hist(c.history)) << c.probe;
    EXPECT_EQ(reports(r.err), expectedReports);
}

}  // namespace

TEST(MsiSequential, RegisterAndGateFollowTheEdgeMachine)
{
    // Register q: armed by e at 100; the rise at 120 meets e ZERO, e rising
    // at 130 and XXX clocks change nothing; loads at 170 (5), 200 (10) and
    // 260 (HIZ in bit 0); the rise at 230 meets e XXX.
    // Register p: armed at 100 with its clock already ONE, fires at the
    // next evaluation (d changes at 110) without having seen ZERO.
    // Gate gc: UNINITIALIZED until armed at 100, then ONE from each firing
    // to the next ZERO of its clock. gcOnes: ONE alone at its first
    // evaluation; gcArmed: ZERO at once.
    expectHistories("msi_edge", "400",
                    {{"q[0]", "0U 183X 187O 213X 217Z 277H"},
                     {"q[1]", "0U 183X 187Z 213X 217O"},
                     {"q[2]", "0U 183X 187O 213X 217Z"},
                     {"q[3]", "0U 183X 187Z 213X 217O"},
                     {"p[0]", "0U 123X 127O"},
                     {"p[1]", "0U 123X 127Z"},
                     {"p[2]", "0U 123X 127O"},
                     {"p[3]", "0U 123X 127Z"},
                     {"gc", "0U 113X 117Z 183X 187O 203X 207Z 213X 217O 233X 237Z 273X "
                            "277O"},
                     {"gcOnes", "0U 13X 17O"},
                     {"gcArmed", "0U 13X 17Z"}});
}

TEST(MsiSequential, CounterCountsWrapsAndReportsATransition)
{
    // Cleared at 100; counts at each fall from 140 to 350 (1..7, then 0),
    // at 385 (1) and 405 (2); the fall at 420 finds bit 0 in transition,
    // the counter then waits for clear ZERO (450), counts at 480, and keeps
    // counting under an XXX clear (510). held never sees clear ZERO.
    expectHistories("msi_counter", "600",
                    {{"q[0]", "0U 113X 117Z 153X 157O 183X 187Z 213X 217O 243X 247Z 273X "
                              "277O 303X 307Z 333X 337O 363X 367Z 398X 402O 418X 422Z "
                              "493X 497O 523X 527Z"},
                     {"q[1]", "0U 113X 117Z 183X 187O 243X 247Z 303X 307O 363X 367Z 418X "
                              "422O 463X 467Z 523X 527O"},
                     {"q[2]", "0U 113X 117Z 243X 247O 363X 367Z"},
                     {"held[0]", "0U"},
                     {"held[1]", "0U"}},
                    {"Counter clocked when the count is in transition"});
}

TEST(MsiSequential, FlipFlops)
{
    // Dff: XXX at the first evaluation; the clock ONE at 100 takes nothing
    // until seen ZERO (120); takes D at 140 (ZERO), 180 (HIZ), 210 (ONE,
    // the state kept through R and S both ONE) and 270 (ZERO); reset at
    // 230 and set at 240 act at once.
    // Jkff: reset at 100; J K ONE toggles at the falls 140 and 170; J K
    // ZERO holds; J ONE sets at 230; K ONE clears at 260; an XXX J makes
    // both XXX at 290 (QP from ONE at the lazy delay); set at 330; toggle
    // at 360.
    expectHistories("msi_flipflops", "500",
                    {{"q", "0U 13X 157Z 197H 223X 227O 243X 247Z 253X 257O 283X 287Z"},
                     {"jq", "0U 13X 117Z 153X 157O 183X 187Z 243X 247O 273X 277Z 303X "
                            "347O 373X 377Z"},
                     {"jqp", "0U 13X 117O 153X 157Z 183X 187O 243X 247Z 273X 277O 307X "
                             "347Z 373X 377O"}});
}

TEST(MsiSequential, BitAddressibleRegister)
{
    // All XXX at first; cleared at 100; bit 1 written at 190 and read at
    // once; no write while write stays ONE, nor when enable was ZERO at the
    // rise; bitOut XXX under an XXX read address (400), then reads bit 2;
    // writes bit 2 at 460; set (490) and clear (520) act in state 4; clear
    // and set both ONE do nothing; after a clear in state 3 (640) a write
    // needs clear, set and write all ZERO first (700), then writes at 730;
    // an XXX write address writes nothing (820).
    expectHistories("msi_bitreg", "900",
                    {{"reg[0]", "0U 13X 117Z 503X 507O 533X 537Z"},
                     {"reg[1]", "0U 13X 117Z 203X 207O 533X 537Z"},
                     {"reg[2]", "0U 13X 117Z 473X 477O 533X 537Z 743X 747O"},
                     {"reg[3]", "0U 13X 117Z 503X 507O 533X 537Z"},
                     {"bitOut", "0U 13X 117Z 203X 207O 417X 447Z 473X 477O 533X 537Z "
                                "743X 747O"}});
}
