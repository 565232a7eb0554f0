// Without a window the probe writes a line every time its painter runs:
// when the panes are first drawn, for every repaint (a -F key operation
// that repaints comes before the layout), and in the first cycle.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "RunProgram.h"

namespace {

const std::string atStart = "Time = 0  Probe for out at ac  Value = UNINITIALIZED";

int startLines(const std::vector<std::string>& args)
{
    std::vector<std::string> headless = {"-X", "-T", "30"};
    headless.insert(headless.end(), args.begin(), args.end());
    RunResult r = runCircuit("display_repaint", headless);
    EXPECT_EQ(r.status, 0);
    int n = 0;
    for (const std::string& line : splitLines(r.err))
        n += line == atStart;
    return n;
}

struct Case {
    const char* keys;
    int lines;
};

class HeadlessRepaint : public testing::TestWithParam<Case> {};

TEST_P(HeadlessRepaint, EachRepaintWritesTheProbeLineOnce)
{
    const Case& c = GetParam();
    std::vector<std::string> args;
    if (*c.keys)
        args = {"-F", c.keys};
    EXPECT_EQ(startLines(args), c.lines);
}

// First drawing and first cycle: 2. Code 31 ("O") redraws, 3 toggles the
// labels and repaints, 6 toggles the time line without repainting.
INSTANTIATE_TEST_SUITE_P(Keys, HeadlessRepaint,
                         testing::Values(Case{"", 2}, Case{"O", 3}, Case{"3", 3}, Case{"33", 4},
                                         Case{"6", 2}));

}  // namespace
