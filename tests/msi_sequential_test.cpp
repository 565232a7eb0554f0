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
                    {{"q[0]", "0:U 183:X 187:1 213:X 217:0 277:Z"},
                     {"q[1]", "0:U 183:X 187:0 213:X 217:1"},
                     {"q[2]", "0:U 183:X 187:1 213:X 217:0"},
                     {"q[3]", "0:U 183:X 187:0 213:X 217:1"},
                     {"p[0]", "0:U 123:X 127:1"},
                     {"p[1]", "0:U 123:X 127:0"},
                     {"p[2]", "0:U 123:X 127:1"},
                     {"p[3]", "0:U 123:X 127:0"},
                     {"gc", "0:U 113:X 117:0 183:X 187:1 203:X 207:0 213:X 217:1 233:X 237:0 273:X "
                            "277:1"},
                     {"gcOnes", "0:U 13:X 17:1"},
                     {"gcArmed", "0:U 13:X 17:0"}});
}

TEST(MsiSequential, CounterCountsWrapsAndReportsATransition)
{
    // Cleared at 100; counts at each fall from 140 to 350 (1..7, then 0),
    // at 385 (1) and 405 (2); the fall at 420 finds bit 0 in transition,
    // the counter then waits for clear ZERO (450), counts at 480, and keeps
    // counting under an XXX clear (510). held never sees clear ZERO.
    expectHistories(
        "msi_counter", "600",
        {{"q[0]", "0:U 113:X 117:0 153:X 157:1 183:X 187:0 213:X 217:1 243:X 247:0 273:X "
                  "277:1 303:X 307:0 333:X 337:1 363:X 367:0 398:X 402:1 418:X 422:0 "
                  "493:X 497:1 523:X 527:0"},
         {"q[1]", "0:U 113:X 117:0 183:X 187:1 243:X 247:0 303:X 307:1 363:X 367:0 418:X "
                  "422:1 463:X 467:0 523:X 527:1"},
         {"q[2]", "0:U 113:X 117:0 243:X 247:1 363:X 367:0"},
         {"held[0]", "0:U"},
         {"held[1]", "0:U"}},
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
                    {{"q", "0:U 13:X 157:0 197:Z 223:X 227:1 243:X 247:0 253:X 257:1 283:X 287:0"},
                     {"jq", "0:U 13:X 117:0 153:X 157:1 183:X 187:0 243:X 247:1 273:X 277:0 303:X "
                            "347:1 373:X 377:0"},
                     {"jqp", "0:U 13:X 117:1 153:X 157:0 183:X 187:1 243:X 247:0 273:X 277:1 307:X "
                             "347:0 373:X 377:1"}});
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
                    {{"reg[0]", "0:U 13:X 117:0 503:X 507:1 533:X 537:0"},
                     {"reg[1]", "0:U 13:X 117:0 203:X 207:1 533:X 537:0"},
                     {"reg[2]", "0:U 13:X 117:0 473:X 477:1 533:X 537:0 743:X 747:1"},
                     {"reg[3]", "0:U 13:X 117:0 503:X 507:1 533:X 537:0"},
                     {"bitOut", "0:U 13:X 117:0 203:X 207:1 417:X 447:0 473:X 477:1 533:X 537:0 "
                                "743:X 747:1"}});
}
