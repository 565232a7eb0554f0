// The interconnecting lines as the X server draws them (recorded through the
// RECORD extension): each line once in a picture, whatever pictures without
// lines came before.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "XPicture.h"
#include "XSegmentRecord.h"
#include "window_lines.h"

using windowLines::Line;
using windowLines::linesOfP;
using windowLines::WindowLines;

namespace {

// How often the line was drawn, from its driver's tab to its reader's.
int drawn(const std::vector<XSegmentDrawn>& segments, const XView& v, const Line& l)
{
    int n = 0;
    for (const XSegmentDrawn& s : segments)
        if (s.x1 == xPixel(v, l.from.x) && s.y1 == yPixel(v, l.from.y) &&
            s.x2 == xPixel(v, l.to.x) && s.y2 == yPixel(v, l.to.y))
            n++;
    return n;
}

}  // namespace

TEST_F(WindowLines, PicturesDrawnWithoutLinesLeaveNoTabsBehind)
{
    // The mouse's zoom (middle button) and whole view (right button) and a
    // repaint with the lines off (F2) lay tabs that no line uses; the next
    // picture with lines must still join each driver to each reader once.
    start("replaced", {});
    const std::string first = settledPicture();
    for (const char* button : {"2", "2", "2", "3"})
        ASSERT_TRUE(x->xdotool({"click", "--window", std::to_string(window), button}));
    ASSERT_TRUE(x->xdotool({"key", "F2"}));
    ASSERT_TRUE(allLinesShow(false));

    XSegmentRecord record(x->name, window);
    ASSERT_TRUE(record.ok());
    ASSERT_TRUE(x->xdotool({"key", "F2"}));
    const std::string again = settledPicture();
    const std::vector<XSegmentDrawn> segments = record.finish();
    for (const Line& l : linesOfP())
        EXPECT_EQ(drawn(segments, view, l), 1) << l.name;
    EXPECT_TRUE(again == first) << "the picture with lines changed";
    finish();
}
