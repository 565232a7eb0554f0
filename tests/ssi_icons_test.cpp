// The icon arrays hold their parts as listed for each icon: the part count,
// every part's vertex count, then the vertices.
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include "iconData.h"

namespace {

using Part = std::vector<std::pair<int, int>>;

// Flattens parts into the layout the leading comment gives. For two parts of 8 and 3 vertices, the
// result starts 2, 8, 3 and then holds the 11 x,y pairs in order, 25 ints in all.
std::vector<int> flatten(const std::vector<Part>& parts)
{
    // The part count comes first. The count loop must finish before the vertex loop, so that every
    // per-part count comes before any coordinate.
    std::vector<int> a{static_cast<int>(parts.size())};
    for (const Part& p : parts)
        a.push_back(static_cast<int>(p.size()));
    for (const Part& p : parts)
        for (const auto& v : p) {
            a.push_back(v.first);
            a.push_back(v.second);
        }
    return a;
}

// Compares only as many elements as the flattened parts hold, so nothing past that length in the
// icon array is read. ASSERT_EQ ends this helper at the first mismatch and reports the icon name
// and element index.
void expectIcon(const char* name, const int* icon, const std::vector<Part>& parts)
{
    std::vector<int> expected = flatten(parts);
    for (size_t i = 0; i < expected.size(); i++)
        ASSERT_EQ(icon[i], expected[i]) << name << " element " << i;
}

// The vertex lists keep their layout.
// clang-format off
const Part orOutline = {{0, 0}, {750, 0}, {1000, 500}, {750, 1000},
                        {0, 1000}, {120, 667}, {120, 333}, {0, 0}};
const Part norOutline = {{0, 0}, {600, 0}, {900, 500}, {600, 1000},
                         {0, 1000}, {120, 667}, {120, 333}, {0, 0}};
const Part outputSquare = {{900, 425}, {1000, 425}, {1000, 575}, {900, 575}, {900, 425}};
// Same corners as outputSquare but without the repeat of the first vertex. Its count entry is
// therefore 4 rather than 5, and the vertex data is two ints shorter.
const Part openSquare = {{900, 425}, {1000, 425}, {1000, 575}, {900, 575}};
const Part complementMark = {{120, 500}, {240, 500}, {240, 1000}};
const Part xorBack = {{0, 0}, {120, 333}, {120, 667}, {0, 1000}};
// Three parts: a closed front square, the outline of the side edges, and a two-vertex segment that
// joins the corners.
const std::vector<Part> box = {
    {{0, 0}, {960, 0}, {960, 960}, {0, 960}, {0, 0}},
    {{960, 0}, {1000, 40}, {1000, 1000}, {40, 1000}, {0, 960}},
    {{960, 960}, {1000, 1000}}};

// clang-format on

}  // namespace

// clang-format off
TEST(SsiIcons, GateOutlines)
{
    expectIcon("orIcon", orIcon, {orOutline});
    expectIcon("CiOrIcon", CiOrIcon, {orOutline, complementMark});
    expectIcon("CiNorIcon", CiNorIcon, {norOutline, outputSquare, complementMark});
    expectIcon("norIcon", norIcon, {norOutline, outputSquare});
    expectIcon("xorIcon", xorIcon,
               {{{120, 0}, {750, 0}, {1000, 500}, {750, 1000}, {120, 1000},
                 {240, 667}, {240, 333}, {120, 0}},
                xorBack});
    expectIcon("xnorIcon", xnorIcon,
               {{{120, 0}, {600, 0}, {900, 500}, {600, 1000}, {120, 1000},
                 {240, 667}, {240, 333}, {120, 0}},
                xorBack, outputSquare});
    expectIcon("andIcon", andIcon,
               {{{0, 0}, {667, 0}, {1000, 333}, {1000, 667}, {667, 1000},
                 {0, 1000}, {0, 0}}});
    expectIcon("iAndIcon", iAndIcon,
               {{{120, 1000}, {667, 1000}, {1000, 667}, {1000, 333}, {667, 0},
                 {0, 0}, {0, 500}, {120, 500}, {120, 1000}, {0, 1000}, {0, 500}}});
    expectIcon("iNandIcon", iNandIcon,
               {{{120, 900}, {667, 900}, {900, 667}, {900, 333}, {667, 0},
                 {0, 0}, {0, 500}, {120, 500}, {120, 900}, {0, 900}, {0, 500}},
                openSquare});
    expectIcon("nandIcon", nandIcon,
               {{{0, 0}, {600, 0}, {900, 333}, {900, 667}, {600, 1000},
                 {0, 1000}, {0, 0}},
                openSquare});
    expectIcon("notIcon", notIcon,
               {{{0, 0}, {900, 500}, {0, 1000}, {0, 0}}, outputSquare});
    // The second part is five vertices, all at the origin, so its count entry is 5 and all ten
    // coordinates are zero.
    expectIcon("tsbIcon", tsbIcon,
               {{{0, 0}, {1000, 500}, {0, 1000}, {0, 0}},
                {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}});
}

TEST(SsiIcons, BoxesProbesAndSpace)
{
    expectIcon("rectIcon", rectIcon, box);
    expectIcon("circleIcon", circleIcon, box);
    // Both hold equal data yet must be separate arrays, because components are told apart by which
    // icon pointer they carry.
    EXPECT_NE(rectIcon, circleIcon);
    // Only the part count of zero is checked for the space icon.
    EXPECT_EQ(spaceIcon[0], 0);
}
// clang-format on
