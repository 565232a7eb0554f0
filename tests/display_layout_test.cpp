// Layout: designations to tiles, shared cells, sub-grids, and malformed
// designations.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Ph2.h"
#include "Ph5.h"
#include "SchCell.h"
#include "XPicture.h"
#include "cmdLine.h"

namespace {

struct Tile {
    int x, y, w, h;
    bool operator==(const Tile& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

std::ostream& operator<<(std::ostream& os, const Tile& t)
{
    return os << "(" << t.x << ", " << t.y << ", " << t.w << ", " << t.h << ")";
}

// Netlists made for layout alone stay reachable until the process ends
// (the lists themselves are never destroyed).
std::vector<PhaseTwo*>* keptNetlists = new std::vector<PhaseTwo*>;
std::vector<SchematicCell*>* keptTrees = new std::vector<SchematicCell*>;

char* copyOf(const std::string& s)
{
    char* t = new char[s.size() + 1];
    std::memcpy(t, s.c_str(), s.size() + 1);
    return t;
}

// Lays out components with these designations; their tiles, and what the
// layout wrote on standard error.
std::vector<Tile> layOut(const std::vector<std::string>& designations, std::string* err = nullptr,
                         SchematicCell** tree = nullptr)
{
    int n = int(designations.size());
    PhaseTwo* p2 = new PhaseTwo;
    keptNetlists->push_back(p2);
    p2->numberOfComponents = n;
    p2->rcpos = new char*[n];
    p2->tile = new ScreenTile[n];
    for (int i = 0; i < n; i++)
        p2->rcpos[i] = copyOf(designations[i]);
    phaseTwo = p2;
    useXDisplay = 0;
    PhaseFive p5;
    SchematicCell* root = new SchematicCell;
    keptTrees->push_back(root);
    testing::internal::CaptureStderr();
    p5.componentTiling(root);
    std::string e = testing::internal::GetCapturedStderr();
    if (err)
        *err = e;
    if (tree)
        *tree = root;
    std::vector<Tile> tiles;
    for (int i = 0; i < n; i++)
        tiles.push_back({p2->tile[i].x, p2->tile[i].y, p2->tile[i].w, p2->tile[i].h});
    return tiles;
}

const int half = 8388607;
const Tile plane{0, 0, 16777215, 16777215};

// Cell (row, column) of an n by n grid over the plane.
Tile cellOf(int row, int column, int n)
{
    XBox b = gridCell(row, column, n);
    return {b.x, b.y, b.w, b.h};
}

// Slice rank (from 1) of total in a shared cell.
Tile slice(const Tile& cell, int rank, int total)
{
    return {cell.x, cell.y + int(int64_t(rank - 1) * cell.h / total), cell.w, cell.h / total};
}

// A two-letter field: row and column letters counted from a.
std::string field(int row, int column) { return {char('a' + row), char('a' + column)}; }

}  // namespace

TEST(DisplayLayout, GridsSpanTheLettersTheyUse)
{
    struct Case {
        std::vector<std::string> designations;
        std::vector<Tile> tiles;
    } const cases[] = {
        {{"aa", "bb"}, {{0, 0, half, half}, {half, half, half, half}}},
        {{"aa", "bc-cd"}, {{0, 0, 4194303, 5592405}, {half, 5592405, half, 11184810}}},
        // Three components share bb in equal slices, top to bottom.
        {{"aa", "bb", "bb", "bb"},
         {{0, 0, half, half},
          {half, half, half, 2796202},
          {half, 11184809, half, 2796202},
          {half, 13981011, half, 2796202}}},
        // 26 columns, 24 of them empty.
        {{"aa", "az"}, {{0, 0, 645277, 16777215}, {16131937, 0, 645277, 16777215}}},
        // Digits and capitals are letters like any other.
        {{"1z", "2z"}, {{0, 0, 16777215, half}, {0, half, 16777215, half}}},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(layOut(c.designations, &err), c.tiles) << c.designations[1];
        EXPECT_EQ(err, "");
    }
}

TEST(DisplayLayout, ModuleContentsLieInsideTheModuleCell)
{
    SchematicCell* tree = nullptr;
    std::vector<Tile> t = layOut({"ab", "ab.xx", "ab.xx", "ac", "ab.xy"}, nullptr, &tree);
    // Root grid: row a, columns b..c.
    EXPECT_EQ(t[0], (Tile{0, 0, half, 16777215}));
    // Inside ab: row x, columns x..y; the two at xx share their cell.
    EXPECT_EQ(t[1], (Tile{0, 0, 4194303, half}));
    EXPECT_EQ(t[2], (Tile{0, half, 4194303, half}));
    EXPECT_EQ(t[3], (Tile{half, 0, half, 16777215}));
    EXPECT_EQ(t[4], (Tile{4194303, 0, 4194303, 16777215}));
    ASSERT_EQ(tree->nr_of_subspaces, 1);
    EXPECT_STREQ(tree->ptr[0].name, "ab");
    EXPECT_EQ(tree->ptr[0].nr_h_cells, 2);
    EXPECT_EQ(tree->ptr[0].nr_v_cells, 1);
}

TEST(DisplayLayout, TheSamePlaceNamedTwoWaysHoldsTwoSubGrids)
{
    SchematicCell* tree = nullptr;
    std::vector<Tile> t = layOut({"ab.cd", "ab-ab.ef", "ab.ce"}, nullptr, &tree);
    ASSERT_EQ(tree->nr_of_subspaces, 2);
    EXPECT_STREQ(tree->ptr[0].name, "ab");
    EXPECT_STREQ(tree->ptr[1].name, "ab-ab");
    EXPECT_EQ(t[0], (Tile{0, 0, half, 16777215}));
    EXPECT_EQ(t[1], plane);
    EXPECT_EQ(t[2], (Tile{half, 0, half, 16777215}));
}

TEST(DisplayLayout, SharersInterleavedWithOthersKeepTheirRanksAndTotals)
{
    // aa is shared by components 0, 2 and 5, bb by 1 and 4.
    std::vector<Tile> t = layOut({"aa", "bb", "aa", "ab", "bb", "aa", "ba"});
    const Tile aa = cellOf(0, 0, 2), ab = cellOf(0, 1, 2), ba = cellOf(1, 0, 2),
               bb = cellOf(1, 1, 2);
    EXPECT_EQ(t, (std::vector<Tile>{slice(aa, 1, 3), slice(bb, 1, 2), slice(aa, 2, 3), ab,
                                    slice(bb, 2, 2), slice(aa, 3, 3), ba}));

    // Every cell of a 26 by 26 grid, visited three times in a scrambled
    // order (7 and 676 share no factor): each cell holds three slices,
    // ranked by the pass that placed them.
    std::vector<std::string> designations;
    for (int i = 0; i < 3 * 676; i++) {
        int cell = i * 7 % 676;
        designations.push_back(field(cell / 26, cell % 26));
    }
    t = layOut(designations);
    for (int i = 0; i < 3 * 676; i++) {
        int cell = i * 7 % 676;
        ASSERT_EQ(t[i], slice(cellOf(cell / 26, cell % 26, 26), i / 676 + 1, 3)) << i;
    }
}

TEST(DisplayLayout, DesignationsSharingAPrefixAreDifferentPlaces)
{
    // Root and ab each hold one cell; the grid inside ab.cd is row e,
    // columns f..g, and ab.cd.ef is shared by components 2 and 4.
    std::vector<Tile> t = layOut({"ab", "ab.cd", "ab.cd.ef", "ab.cd.eg", "ab.cd.ef"});
    const Tile ef{0, 0, half, 16777215}, eg{half, 0, half, 16777215};
    EXPECT_EQ(t, (std::vector<Tile>{plane, plane, slice(ef, 1, 2), eg, slice(ef, 2, 2)}));
}

TEST(DisplayLayout, ManySubCellsKeepTheirOrderAndTheirOwnGrids)
{
    // Inside aa: a 10 by 10 grid of sub-cells, each first named in a
    // scrambled order (37 and 100 share no factor) and named again in a
    // second pass; then ten of the same places written as blocks ("ac-ac"),
    // which are sub-cells of their own with a grid of their own.
    std::vector<std::string> designations;
    std::vector<int> place;
    for (int i = 0; i < 200; i++) {
        place.push_back(i * 37 % 100);
        designations.push_back("aa." + field(place[i] / 10, place[i] % 10) + ".zz");
    }
    for (int k = 0; k < 10; k++) {
        place.push_back(k);
        designations.push_back("aa." + field(0, k) + "-" + field(0, k) + ".yy");
    }
    SchematicCell* tree = nullptr;
    std::vector<Tile> t = layOut(designations, nullptr, &tree);

    ASSERT_EQ(tree->nr_of_subspaces, 1);
    const SchematicCell& aa = tree->ptr[0];
    ASSERT_EQ(aa.nr_of_subspaces, 110);
    for (int j = 0; j < 100; j++)
        EXPECT_EQ(aa.ptr[j].name, field(place[j] / 10, place[j] % 10)) << j;
    for (int k = 0; k < 10; k++)
        EXPECT_EQ(aa.ptr[100 + k].name, field(0, k) + "-" + field(0, k)) << k;

    // zz and yy each fill their sub-cell: the two passes share it in
    // slices, a block stands alone.
    for (int i = 0; i < 200; i++)
        ASSERT_EQ(t[i], slice(cellOf(place[i] / 10, place[i] % 10, 10), i / 100 + 1, 2)) << i;
    for (int k = 0; k < 10; k++)
        EXPECT_EQ(t[200 + k], cellOf(0, k, 10)) << k;
}

TEST(DisplayLayout, AThousandSharersGetSlicesWithoutOverflow)
{
    std::vector<Tile> t = layOut(std::vector<std::string>(1000, "kk"));
    for (int k = 0; k < 1000; k++) {
        ASSERT_EQ(t[k].h, 16777);
        ASSERT_EQ(t[k].y, int(int64_t(k) * 16777215 / 1000));
        ASSERT_EQ(t[k].x, 0);
        ASSERT_EQ(t[k].w, 16777215);
    }
}

TEST(DisplayLayout, MalformedDesignationsAreReportedAndGetADefinedTile)
{
    struct Case {
        std::string designation;
        std::string err;
        Tile tile;  // in a plan with bb as the other designation
    } const cases[] = {
        {"", "Screen_cell string has zero length.\n", plane},
        {"abc", "Malformed field in schematic cell designation: abc\n", plane},
        {"a", "Malformed field in schematic cell designation: a\n", plane},
        {"bb-aa", "Malformed field in schematic cell designation: bb-aa\n", plane},
        {"ab-ba", "Malformed field in schematic cell designation: ab-ba\n", plane},
        // The fields before the malformed one still place the component.
        {"aa.abcdefg",
         "Malformed field in schematic cell designation: aa.abcdefg\n",
         {0, 0, half, half}},
        {"aa.zz-yy.cc",
         "Malformed field in schematic cell designation: aa.zz-yy.cc\n",
         {0, 0, half, half}},
        // Empty fields are left out.
        {"aa..cc", "Length zero field in schematic cell designation: aa..cc\n", {0, 0, half, half}},
        {".aa", "Length zero field in schematic cell designation: .aa\n", {0, 0, half, half}},
        {"aa.", "Length zero field in schematic cell designation: aa.\n", {0, 0, half, half}},
    };
    for (const Case& c : cases) {
        std::string err;
        std::vector<Tile> t = layOut({"bb", c.designation}, &err);
        EXPECT_EQ(err, c.err) << c.designation;
        EXPECT_EQ(t[1], c.tile) << c.designation;
    }
}

TEST(DisplayLayout, FieldSplitting)
{
    char row[2], column[2];
    char one[] = "ic";
    breakCell(one, row, column);
    EXPECT_EQ(std::string(row, 2), "ii");
    EXPECT_EQ(std::string(column, 2), "cc");
    char block[] = "av-dz";
    breakCell(block, row, column);
    EXPECT_EQ(std::string(row, 2), "ad");
    EXPECT_EQ(std::string(column, 2), "vz");

    char f[6];
    char longField[] = "abcdefgh.ij";
    firstCell(longField, f);
    EXPECT_STREQ(f, "abcde");
    char two[] = "ab.cd";
    firstCell(two, f);
    EXPECT_STREQ(f, "ab");

    char s[] = "la-sj.ab.cd";
    BreakOutDesc d = breakOut(s);
    ASSERT_EQ(d.nr, 3);
    EXPECT_STREQ(d.ptr[0], "la-sj");
    EXPECT_STREQ(d.ptr[1], "ab");
    EXPECT_STREQ(d.ptr[2], "cd");
    for (int i = 0; i < d.nr; i++)
        delete[] d.ptr[i];
    delete[] d.ptr;
}
