// The interconnecting lines in a private X server: every output tab of a
// wire joined to every input tab of it, and with -m only those into
// multiplexers.
#include <gtest/gtest.h>
#include <vector>
#include "window_lines.h"

using windowLines::Line;
using windowLines::linesOfP;
using windowLines::WindowLines;

TEST_F(WindowLines, EveryDriverOfAWireIsJoinedToEveryReader)
{
    start("lines", {});
    for (const Line& l : linesOfP())
        EXPECT_TRUE(waitUntil([&] { return blackNear(l) > 0; })) << l.name;
    finish();
}

TEST_F(WindowLines, MuxOnlyKeepsTheLinesIntoMultiplexers)
{
    start("muxonly", {"-m"});
    std::vector<Line> lines = linesOfP();
    // The lines into the multiplexer are drawn in the same pass as the
    // others would be.
    EXPECT_TRUE(waitUntil([&] { return blackNear(lines[1]) > 0; })) << lines[1].name;
    EXPECT_TRUE(waitUntil([&] { return blackNear(lines[3]) > 0; })) << lines[3].name;
    EXPECT_EQ(blackNear(lines[0]), 0) << lines[0].name;
    EXPECT_EQ(blackNear(lines[2]), 0) << lines[2].name;
    finish();
}
