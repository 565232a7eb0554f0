// Component drawing without a display: where leads, tabs and super probes
// land, the display-level rule, the painters called, and pane shrinking.
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <string>
#include <tuple>
#include <vector>
#include "Ph2.h"
#include "Ph5.h"
#include "Display.h"
#include "Pane.h"
#include "Window.h"
#include "IconDraw.h"
#include "iconData.h"
#include "cmdLine.h"

namespace {

struct Part {
    int x, y, w, h;
    std::vector<int> data, control, outputs;
    int level = 1;
    int overloadable = 0;
    const int* icon = rectIcon;
};

std::vector<int> painted;
void recordPaint(int cind) { painted.push_back(cind); }

int* intsOf(const std::vector<int>& v)
{
    if (v.empty())
        return nullptr;
    int* a = new int[v.size()];
    for (size_t i = 0; i < v.size(); i++)
        a[i] = v[i];
    return a;
}

char* textOf(const std::string& s)
{
    char* t = new char[s.size() + 1];
    s.copy(t, s.size());
    t[s.size()] = '\0';
    return t;
}

// A netlist laid out by hand: tiles given, 16 wires. Kept until the process
// ends (the list itself is never destroyed).
PhaseTwo* netlistOf(const std::vector<Part>& parts)
{
    static std::vector<PhaseTwo*>* kept = new std::vector<PhaseTwo*>;
    int n = int(parts.size());
    PhaseTwo* p = new PhaseTwo;
    kept->push_back(p);
    p->numberOfComponents = n;
    p->numberOfSignals = 16;
    p->iconArrays = new const int*[n];
    p->tile = new ScreenTile[n];
    p->decal = new char*[n];
    p->rcpos = new char*[n];
    p->graphicLevel = new int[n];
    p->outputOverloadable = new int[n];
    p->numberOfDataInputs = new int[n];
    p->dataInputs = new int*[n];
    p->numberOfControlInputs = new int[n];
    p->controlInputs = new int*[n];
    p->numberOfOutputs = new int[n];
    p->outputs = new int*[n];
    p->drawDynamic = new functionPointer[n];
    p->logicEvaluate = new functionPointer[n]();
    p->signalNames = new char*[16];
    for (int s = 0; s < 16; s++)
        p->signalNames[s] = textOf("w" + std::to_string(s));
    for (int i = 0; i < n; i++) {
        const Part& c = parts[i];
        p->iconArrays[i] = c.icon;
        p->tile[i].x = c.x;
        p->tile[i].y = c.y;
        p->tile[i].w = c.w;
        p->tile[i].h = c.h;
        p->decal[i] = textOf("c" + std::to_string(i));
        p->rcpos[i] = textOf("aa");
        p->graphicLevel[i] = c.level;
        p->outputOverloadable[i] = c.overloadable;
        p->numberOfDataInputs[i] = int(c.data.size());
        p->dataInputs[i] = intsOf(c.data);
        p->numberOfControlInputs[i] = int(c.control.size());
        p->controlInputs[i] = intsOf(c.control);
        p->numberOfOutputs[i] = int(c.outputs.size());
        p->outputs[i] = intsOf(c.outputs);
        p->drawDynamic[i] = recordPaint;
    }
    return p;
}

// (component, wire, x, y) of each tab, newest first.
using TabRow = std::tuple<int, int, int, int>;
std::vector<TabRow> tabsOf(const TabList& list)
{
    std::vector<TabRow> rows;
    for (Tab* t = list.start; t; t = t->link)
        rows.emplace_back(t->cmp, t->signalIndex, t->xc, t->yc);
    return rows;
}

// (wire, x, y, w, h) of each super probe, newest first.
using ProbeRow = std::tuple<int, int, int, int, int>;
std::vector<ProbeRow> probesOf(const SuperProbeList& list)
{
    std::vector<ProbeRow> rows;
    for (SuperProbe* p = list.start; p; p = p->link)
        rows.emplace_back(p->signalIndex, p->x, p->y, p->w, p->h);
    return rows;
}

class DisplayDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        useXDisplay = 0;
        phaseFive = new PhaseFive;
        phaseFive->tilesLaidOut = 1;
        painted.clear();
    }
    void TearDown() override
    {
        delete phaseFive;
        phaseFive = nullptr;
    }
};

}  // namespace

TEST_F(DisplayDraw, TwoInputsOneOutputInASquareTile)
{
    phaseTwo = netlistOf({{0, 0, 1000, 1000, {3, 4}, {}, {5}}});
    phaseFive->drawSchematic();
    // Data input 1 at the top, data input 0 at the bottom.
    EXPECT_EQ(tabsOf(phaseFive->inTab), (std::vector<TabRow>{{0, 3, 125, 625}, {0, 4, 125, 375}}));
    EXPECT_EQ(tabsOf(phaseFive->outTab), (std::vector<TabRow>{{0, 5, 875, 500}}));
    EXPECT_EQ(probesOf(phaseFive->superProbeList),
              (std::vector<ProbeRow>{
                  {5, 850, 450, 50, 100}, {3, 100, 600, 50, 50}, {4, 100, 350, 50, 50}}));
}

TEST_F(DisplayDraw, ThreeInputsTwoOutputsInAWideTile)
{
    phaseTwo = netlistOf({{1000, 2000, 4000, 1000, {1, 2}, {6}, {7, 8}}});
    phaseFive->drawSchematic();
    // The control input comes first, at the top.
    EXPECT_EQ(tabsOf(phaseFive->inTab),
              (std::vector<TabRow>{{0, 1, 1500, 2665}, {0, 2, 1500, 2499}, {0, 6, 1500, 2333}}));
    EXPECT_EQ(tabsOf(phaseFive->outTab),
              (std::vector<TabRow>{{0, 7, 4500, 2625}, {0, 8, 4500, 2375}}));
    EXPECT_EQ(probesOf(phaseFive->superProbeList),
              (std::vector<ProbeRow>{{7, 4400, 2600, 200, 50},
                                     {8, 4400, 2350, 200, 50},
                                     {1, 1400, 2648, 200, 33},
                                     {2, 1400, 2482, 200, 33},
                                     {6, 1400, 2316, 200, 33}}));
}

TEST_F(DisplayDraw, LeadsOffOrCollectionOverLayNoSuperProbes)
{
    phaseTwo = netlistOf({{0, 0, 1000, 1000, {3}, {}, {5}}});
    phaseFive->drawComponentLeadsFlag = 0;
    phaseFive->drawSchematic();
    EXPECT_EQ(phaseFive->inTab.start, nullptr);
    EXPECT_EQ(phaseFive->outTab.start, nullptr);
    EXPECT_EQ(phaseFive->superProbeList.start, nullptr);
    phaseFive->drawComponentLeadsFlag = 1;
    phaseFive->superProbeCollect = 0;
    phaseFive->drawSchematic();
    EXPECT_EQ(tabsOf(phaseFive->inTab).size(), 1u);
    EXPECT_EQ(phaseFive->superProbeList.start, nullptr);
    // connect consumes the tabs.
    phaseFive->connect();
    EXPECT_EQ(phaseFive->inTab.start, nullptr);
    EXPECT_EQ(phaseFive->outTab.start, nullptr);
}

TEST_F(DisplayDraw, DisplayLevelRule)
{
    // 0: a module box at level 1; 1: its content at level 2; 2: a gate at
    // level 1; 3: a tri-state buffer at level 2; 4: no icon.
    Part box{0, 0, 100, 100, {}, {}, {1}, 1, 1};
    Part content{0, 0, 100, 100, {}, {}, {2}, 2};
    Part gate{0, 0, 100, 100, {}, {}, {3}, 1};
    Part tsb{0, 0, 100, 100, {}, {}, {4}, 2, 1, tsbIcon};
    Part hidden{0, 0, 100, 100, {}, {}, {5}, 1, 0, nullptr};
    phaseTwo = netlistOf({box, content, gate, tsb, hidden});
    struct Case {
        int level;
        std::vector<int> drawn;  // by their output wire, newest first
        std::vector<int> paints;
    } const cases[] = {
        {1, {3, 1}, {0, 2, 4}},
        {2, {4, 3, 2}, {1, 2, 3, 4}},
        {3, {3, 2}, {1, 2, 4}},
    };
    for (const Case& c : cases) {
        phaseFive->currentGraphicDisplayLevel = c.level;
        phaseFive->drawSchematic();
        std::vector<int> drawn;
        for (const TabRow& t : tabsOf(phaseFive->outTab))
            drawn.push_back(std::get<1>(t));
        phaseFive->outTab.clear();
        EXPECT_EQ(drawn, c.drawn) << c.level;
        painted.clear();
        phaseFive->drawPanes();
        EXPECT_EQ(painted, c.paints) << c.level;
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(levelAdmits(i),
                      std::find(c.paints.begin(), c.paints.end(), i) != c.paints.end());
    }
}

// A repaint before the layout lays down no tabs and no super probes; only
// the painters run, and only while no window is in use (the probes' lines).
TEST_F(DisplayDraw, NothingIsDrawnBeforeTheLayout)
{
    phaseTwo = netlistOf({{0, 0, 1000, 1000, {3}, {}, {5}}});
    phaseFive->tilesLaidOut = 0;
    useXDisplay = 1;
    phaseFive->windexPointer->repaint();
    EXPECT_EQ(phaseFive->inTab.start, nullptr);
    EXPECT_EQ(phaseFive->superProbeList.start, nullptr);
    EXPECT_TRUE(painted.empty());

    useXDisplay = 0;
    phaseFive->windexPointer->repaint();
    EXPECT_EQ(phaseFive->inTab.start, nullptr);
    EXPECT_EQ(phaseFive->superProbeList.start, nullptr);
    EXPECT_EQ(painted, std::vector<int>{0});
}

TEST(DisplayPane, ShrinkCentresTheFraction)
{
    struct Case {
        float sf;
        int x, y, w, h;
        int xs, ys, ws, hs;
    } const cases[] = {
        {0.25f, 0, 0, 1000, 1000, 375, 375, 250, 250},
        {0.66f, 100, 350, 50, 50, 108, 358, 33, 33},
        {0.25f, 8388607, 8388607, 8388607, 8388607, 11534335, 11534335, 2097151, 2097151},
        {0.25f, 10, 10, 3, 3, 11, 11, 0, 0},
    };
    for (const Case& c : cases) {
        int xs, ys, ws, hs;
        shrink(c.sf, c.x, c.y, c.w, c.h, xs, ys, ws, hs);
        EXPECT_EQ(std::make_tuple(xs, ys, ws, hs), std::make_tuple(c.xs, c.ys, c.ws, c.hs));
    }
}

// Values outside the five have no fill to look up: every pane form skips
// them (a look-up past the fills would crash, or fail the sanitizer build).
TEST_F(DisplayDraw, PanesSkipValuesOutsideTheFive)
{
    for (int v : {-1, 5, 255, INT_MIN, INT_MAX}) {
        SignalValue sv = SignalValue(v);
        SignalValue bar[8] = {sv, ZERO, sv, ONE, sv, XXX, sv, HIZ};
        drawPane(0, 0, 1000, 1000, sv, true, 0.25f);
        drawPane(0, 0, 1000, 1000, sv, false, 0.25f);
        drawPane_byte(0, 0, 1000, 1000, bar, true, 0.25f);
        drawPane_byte_h(0, 0, 1000, 1000, bar, true, 0.25f);
    }
}
