// The real program without a window: netlist counts, the probe panel's
// labels and cells in painting order, and the state the processor rests in
// while reset is held (no key can arrive headless).
#include "ProbeLines.h"
#include "RunProgram.h"
#include "processor_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::string cellOf(const std::string& net, int bit)
{
    for (const panel::Component& p : panel::probes())
        if (p.net == net && p.bit == bit)
            return p.cell;
    return "";
}

TEST(ProcessorBench, BuildsTheWholeCircuitWithoutWarnings)
{
    const RunResult r = runProgram({KORVAT_BIN, "-X", "-E"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(splitLines(r.err),
              (std::vector<std::string>{"There are 1533 components.", "There are 1306 signals."}));
}

TEST(ProcessorBench, PanelLayoutFollowsTheRowRule)
{
    const std::vector<panel::Component> probes = panel::probes();
    ASSERT_EQ(probes.size(), 425u);
    EXPECT_EQ(probes[3].label, "PC[12]");
    EXPECT_EQ(probes[3].cell, "aa.ad");
    EXPECT_EQ(probes[6].label, "PC[9]");
    EXPECT_EQ(cellOf("PC", 0), "ad.aa");
    EXPECT_EQ(cellOf("AddrBus", 0), "an.ae");
    EXPECT_EQ(cellOf("IR_MEM", 0), "dk-ek.ab");
    EXPECT_EQ(cellOf("IR_ID", 0), "dd-ed.aa");
    EXPECT_EQ(cellOf("IR_EX", 15), "dd-ed.ad");
    EXPECT_EQ(cellOf("IR_EX", 13), "de-ee.aa");
    EXPECT_EQ(cellOf("IR_EX", 0), "dg-eg.ad");
}

TEST(ProcessorBench, PanelProbesPaintInStatementOrder)
{
    const std::vector<panel::Component> probes = panel::probes();
    // Stopped before anything past time 0 is painted: the panes' first
    // drawing, then the first cycle, every probe once in each.
    const RunResult r = runProgram({KORVAT_BIN, "-X", "-T", "5"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    const std::vector<ProbeLine> lines = probeLines(r.err);
    ASSERT_EQ(lines.size(), 2 * probes.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const panel::Component& want = probes[i % probes.size()];
        SCOPED_TRACE("probe line " + std::to_string(i));
        EXPECT_EQ(lines[i].time, 0u);
        EXPECT_EQ(lines[i].label, want.label);
        EXPECT_EQ(lines[i].cell, want.cell);
        if (i >= probes.size()) {
            EXPECT_EQ(lines[i].value, "UNINITIALIZED");
        }
    }
    EXPECT_EQ(splitLines(r.err).size(), lines.size() + 2);  // and the two counts
}

// With reset held and the clock low the circuit comes to rest and the queue
// runs dry; the run may then idle until the time limit ends it.
TEST(ProcessorBench, RestsInResetWithoutKeys)
{
    const RunResult r = runProgram({KORVAT_BIN, "-X", "-T", "100000000"}, {}, 6);
    if (!r.timedOut) {
        EXPECT_EQ(r.status, 0);
    }
    std::map<std::string, std::string> last;  // cell -> last value painted
    for (const ProbeLine& l : probeLines(r.err))
        last[l.cell] = l.value;

    const std::map<std::string, std::string> notZero = {
        {"DataBus", "HIZ"},  // no request: the link drivers pass DataWrite, HIZ
        {"read", "ONE"},     // the fetch stage's read line
    };
    for (const panel::Component& p : panel::probes()) {
        SCOPED_TRACE(p.label + " at " + p.cell);
        auto s = notZero.find(p.net);
        EXPECT_EQ(last[p.cell], s == notZero.end() ? "ZERO" : s->second);
    }
}

}  // namespace
