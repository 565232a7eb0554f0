// Keys and mouse without an X server: event codes and pointer words, the
// dispatch of characters and control characters, the function and cursor
// operations, the mouse on the view and the sub-window, and every code of
// every key family.
#include <gtest/gtest.h>
#include <X11/keysym.h>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>
#include "Ph2.h"
#include "Ph5.h"
#include "Window.h"
#include "WindowEv.h"
#include "WindowIn.h"
#include "RunTime.h"
#include "cmdLine.h"

namespace {

std::vector<int> handled;
void recordKey(int cind) { handled.push_back(cind); }

// Three components at level 1: 0 and 1 with key handlers, 2 without; the
// switch table binds a to 1, a again to 0, b to 2. Component 0 is painted
// by the painter given.
PhaseTwo* makeKeyNetlist(int deepestLevel, functionPointer painter)
{
    PhaseTwo* p2 = new PhaseTwo;
    p2->numberOfComponents = 3;
    p2->maxGraphicDisplayLevel = deepestLevel;
    p2->xEventTriggered = new functionPointer[3]{recordKey, recordKey, nullptr};
    p2->drawDynamic = new functionPointer[3]{painter, nullptr, nullptr};
    p2->graphicLevel = new int[3]{1, 1, 1};
    p2->outputOverloadable = new int[3]{0, 0, 0};
    p2->numberOfSwitches = 3;
    p2->activationsFromWindow = new int[3][3]{{'a', 1, 5}, {'a', 0, 6}, {'b', 2, 7}};
    return p2;
}

// Deepest level 3, nothing painted.
PhaseTwo* keyNetlist()
{
    static PhaseTwo* p2 = makeKeyNetlist(3, nullptr);
    return p2;
}

class DisplayKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        useXDisplay = 0;
        phaseTwo = keyNetlist();
        phaseFive = new PhaseFive;
        handled.clear();
        done = reStart = haltFlag = stallLevel = 0;
        displayTimeFlag = connectMuxOnlyFlag = 0;
    }
    void TearDown() override
    {
        delete phaseFive;
        phaseFive = nullptr;
    }
    std::string stderrOf(int eventType, int keyChar, int* result = nullptr)
    {
        testing::internal::CaptureStderr();
        int r = handleWindowEvent(eventType, keyChar);
        if (result)
            *result = r;
        return testing::internal::GetCapturedStderr();
    }
    Windex& win() { return *phaseFive->windexPointer; }
};

}  // namespace

TEST(DisplayKeyCodes, KeysymsAndTextGiveCodes)
{
    struct Case {
        unsigned long keysym;
        const char* text;
        int length;
        int code, keyChar;
    } const cases[] = {
        {XK_F1, "", 0, 2, 1},        {XK_F10, "", 0, 2, 10},  {XK_F35, "", 0, 2, 35},
        {XK_Home, "", 0, 3, -1},     {XK_Left, "", 0, 3, 0},  {XK_Up, "", 0, 3, 1},
        {XK_Right, "", 0, 3, 2},     {XK_Down, "", 0, 3, 3},  {XK_Prior, "", 0, 3, 4},
        {XK_Next, "", 0, 3, 5},      {XK_End, "", 0, 3, 6},   {XK_Begin, "", 0, 3, 7},
        {0xFF5F, "", 0, 3, 14},      {XK_a, "a", 1, 1, 'a'},  {XK_a, "\x01", 1, 1, 1},
        {XK_Return, "\r", 1, 1, 13}, {XK_Tab, "\t", 1, 1, 9}, {XK_eacute, "\xe9", 1, 1, -23},
        {XK_Shift_L, "", 0, 0, 0},   {XK_a, "ab", 2, 0, 0},   {0xFF60, "", 0, 0, 0},
        {0xFFE1, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        int keyChar = 0;
        EXPECT_EQ(keyEventCode(c.keysym, c.text, c.length, keyChar), c.code) << c.keysym;
        if (c.code != 0) {
            EXPECT_EQ(keyChar, c.keyChar) << c.keysym;
        }
    }
}

TEST(DisplayKeyCodes, PointerWordsStayInTheirFields)
{
    struct Case {
        int button, x, y;
        int word, bx, by;
    } const cases[] = {
        {1, 100, 200, (1 << 24) + (100 << 12) + 200, 100, 200},
        {3, 4095, 4095, (3 << 24) + (4095 << 12) + 4095, 4095, 4095},
        {0, 12, 34, (12 << 12) + 34, 12, 34},
        {1, -5, -7, 1 << 24, 0, 0},
        {2, 5000, 70000, (2 << 24) + (4095 << 12) + 4095, 4095, 4095},
    };
    for (const Case& c : cases) {
        int w = pointerWord(c.button, c.x, c.y);
        EXPECT_EQ(w, c.word);
        EXPECT_EQ(pointerButton(w), c.button);
        EXPECT_EQ(pointerX(w), c.bx);
        EXPECT_EQ(pointerY(w), c.by);
    }
}

TEST_F(DisplayKeys, CharactersGoToTheFirstBoundSwitch)
{
    int r = -1;
    EXPECT_EQ(stderrOf(evCharacter, 'a', &r), "");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(handled, std::vector<int>{1});
    EXPECT_EQ(stderrOf(evCharacter, 'b'),
              "Keyboard input maps to a component, but no function exists\n");
    EXPECT_EQ(stderrOf(evCharacter, 'q'),
              "Keyboard input:  Character (char=q,int=113) with no corresponding component "
              "activation defined.\n");
    EXPECT_EQ(handled, std::vector<int>{1});
    EXPECT_EQ(stderrOf(evNone, 0, &r), "");
    EXPECT_EQ(r, 0);
}

TEST_F(DisplayKeys, ControlCharacters)
{
    PhaseFive& p5 = *phaseFive;
    EXPECT_EQ(stderrOf(evCharacter, 13), "");  // Control-m, Return
    EXPECT_EQ(p5.currentGraphicDisplayLevel, 2);
    stderrOf(evCharacter, 26);  // Control-z
    EXPECT_EQ(p5.currentGraphicDisplayLevel, 3);
    stderrOf(evCharacter, 14);  // Control-n
    EXPECT_EQ(p5.currentGraphicDisplayLevel, 2);
    stderrOf(evCharacter, 1);  // Control-a
    EXPECT_EQ(p5.currentGraphicDisplayLevel, 1);
    EXPECT_EQ(stderrOf(evCharacter, 12), "");  // Control-l repaints only
    for (int c : {9, 8, 27, 0, 31, -23})
        EXPECT_EQ(stderrOf(evCharacter, c),
                  "Keyboard input:  Control character (int=" + std::to_string(c) + ") unmapped.\n");
}

TEST_F(DisplayKeys, FunctionCodes)
{
    PhaseFive& p5 = *phaseFive;
    struct Toggle {
        int code;
        int* flag;
        int initial;
    } const toggles[] = {
        {2, &p5.interconnectFlag, 1},       {3, &p5.labelGateFlag, 1},
        {4, &p5.drawComponentLeadsFlag, 1}, {5, &p5.labelLinesFlag, 0},
        {6, &displayTimeFlag, 0},           {7, &connectMuxOnlyFlag, 0},
        {8, &p5.superProbeSelect, 0},       {9, &p5.newWindowingMode, 1},
    };
    for (const Toggle& t : toggles) {
        EXPECT_EQ(*t.flag, t.initial) << t.code;
        FunctionKeyOperate(t.code);
        EXPECT_EQ(*t.flag, 1 - t.initial) << t.code;
        FunctionKeyOperate(t.code);
        EXPECT_EQ(*t.flag, t.initial) << t.code;
    }
    FunctionKeyOperate(1);
    EXPECT_EQ(reStart, 1);
    FunctionKeyOperate(10);
    EXPECT_EQ(done, 1);

    // The level keys stop at 1 and at the deepest level.
    const int levels[][2] = {{20, 2}, {35, 3}, {20, 3}, {29, 2}, {37, 1}, {29, 1},
                             {21, 3}, {24, 1}, {33, 3}, {27, 1}, {31, 1}};
    for (const auto& l : levels) {
        FunctionKeyOperate(l[0]);
        EXPECT_EQ(p5.currentGraphicDisplayLevel, l[1]) << l[0];
    }
    for (int code : {0, 11, 12, 19, 22, 36, -3}) {
        testing::internal::CaptureStderr();
        FunctionKeyOperate(code);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Unused Function key F" + std::to_string(code) + "\n");
    }
    // Function keys arrive as code 2.
    stderrOf(evFunctionKey, 21);
    EXPECT_EQ(p5.currentGraphicDisplayLevel, 3);
}

TEST_F(DisplayKeys, CursorCodes)
{
    const int steps[][2] = {{0, 1}, {0, 2}, {0, 3}, {2, 2}, {1, 0}, {2, 0}};
    for (const auto& s : steps) {
        EXPECT_EQ(stderrOf(evCursorKey, s[0]), "");
        EXPECT_EQ(stallLevel, s[1]);
    }
    CursorKeyOperate(3);
    EXPECT_EQ(haltFlag, 1);
    CursorKeyOperate(3);
    EXPECT_EQ(haltFlag, 0);
    for (int code : {-1, 4, 5, 6, 7, 14}) {
        testing::internal::CaptureStderr();
        CursorKeyOperate(code);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Unused Cursor key = " + std::to_string(code) + "\n");
    }
}

TEST_F(DisplayKeys, WindowingModeMouse)
{
    Windex& w = win();
    // A press in the sub-window's middle picks it up; a drag moves it.
    handleWindowEvent(evButtonPress, pointerWord(1, 512, 412));
    EXPECT_EQ(w.panState, 1);
    handleWindowEvent(evPointerMotion, pointerWord(0, 612, 412));
    float dx = float(16777215) * float(100) / float(1025);
    EXPECT_EQ(w.subWinXs, int(float(6291453) + dx));
    EXPECT_EQ(w.subWinXe, int(float(10485755) + dx));
    EXPECT_EQ(w.subWinYs, 6291453);
    EXPECT_EQ(w.lastPanX, 612);
    handleWindowEvent(evButtonRelease, pointerWord(1, 612, 412));
    EXPECT_EQ(w.panState, 0);
    // Released, a drag moves nothing; nor does one after a press outside.
    int xs = w.subWinXs;
    handleWindowEvent(evPointerMotion, pointerWord(0, 700, 412));
    handleWindowEvent(evButtonPress, pointerWord(1, 10, 10));
    EXPECT_EQ(w.panState, 0);
    handleWindowEvent(evPointerMotion, pointerWord(0, 20, 20));
    EXPECT_EQ(w.subWinXs, xs);

    // Middle: the sub-window becomes the view; right: the whole plane again.
    int sxs = w.subWinXs, sys = w.subWinYs, sxe = w.subWinXe, sye = w.subWinYe;
    handleWindowEvent(evButtonPress, pointerWord(2, 5, 5));
    EXPECT_EQ(w.viewXs, sxs);
    EXPECT_EQ(w.viewYs, sys);
    EXPECT_EQ(w.viewXe, sxe);
    EXPECT_EQ(w.viewYe, sye);
    EXPECT_EQ(w.subWinXs, sxs);
    handleWindowEvent(evButtonPress, pointerWord(3, 5, 5));
    EXPECT_EQ(w.viewXs, 0);
    EXPECT_EQ(w.viewXe, 16777215);
    EXPECT_EQ(w.subWinXs, 6291453);
    EXPECT_EQ(w.subWinXe, 10485755);
    // Wheel buttons do nothing.
    handleWindowEvent(evButtonPress, pointerWord(4, 5, 5));
    handleWindowEvent(evButtonPress, pointerWord(5, 5, 5));
    EXPECT_EQ(w.viewXe, 16777215);
}

TEST_F(DisplayKeys, ClassicModeMouse)
{
    Windex& w = win();
    FunctionKeyOperate(9);
    ASSERT_EQ(phaseFive->newWindowingMode, 0);
    handleWindowEvent(evButtonPress, pointerWord(1, 100, 100));
    EXPECT_EQ(w.viewXlast, 100);
    EXPECT_EQ(w.viewYlast, 100);
    EXPECT_EQ(w.panState, 0);
    handleWindowEvent(evPointerMotion, pointerWord(0, 300, 300));
    EXPECT_EQ(w.subWinXs, 6291453);
    handleWindowEvent(evButtonPress, pointerWord(3, 200, 300));
    EXPECT_EQ(w.viewXs, 1636801);
    EXPECT_EQ(w.viewYs, 2033601);
    EXPECT_EQ(w.viewXe, 3273602);
    EXPECT_EQ(w.viewYe, 6100805);
    handleWindowEvent(evButtonPress, pointerWord(2, 200, 300));
    EXPECT_EQ(w.viewXs, 0);
    EXPECT_EQ(w.viewYe, 16777215);
}

// Every code of every key family against the key tables, and the event
// codes and buttons that nothing is bound to: each input does what its
// binding says and nothing else, over the whole state an input may change,
// repaints counted through a painter.
namespace {

int repaints = 0;
void countRepaint(int) { repaints++; }

// Deepest level 5; component 0's painter counts the repaints.
PhaseTwo* paintedNetlist()
{
    static PhaseTwo* p2 = makeKeyNetlist(5, countRepaint);
    return p2;
}

// Everything a key, button or event may change.
struct State {
    int interconnect, labels, leads, lineNames, timeLine, muxOnly, superProbes, windowing;
    int level, restart, exit, stall, halt;
    int painted;
    int pan, cornerX, cornerY, viewXs, viewYe, subWinXs, subWinYe;

    auto tied() const
    {
        return std::tie(interconnect, labels, leads, lineNames, timeLine, muxOnly, superProbes,
                        windowing, level, restart, exit, stall, halt, painted, pan, cornerX,
                        cornerY, viewXs, viewYe, subWinXs, subWinYe);
    }
    bool operator==(const State& o) const { return tied() == o.tied(); }
};

State now()
{
    const PhaseFive& p5 = *phaseFive;
    const Windex& w = *p5.windexPointer;
    return State{p5.interconnectFlag,
                 p5.labelGateFlag,
                 p5.drawComponentLeadsFlag,
                 p5.labelLinesFlag,
                 displayTimeFlag,
                 connectMuxOnlyFlag,
                 p5.superProbeSelect,
                 p5.newWindowingMode,
                 p5.currentGraphicDisplayLevel,
                 reStart,
                 done,
                 stallLevel,
                 haltFlag,
                 repaints,
                 w.panState,
                 w.viewXlast,
                 w.viewYlast,
                 w.viewXs,
                 w.viewYe,
                 w.subWinXs,
                 w.subWinYe};
}

// What one code does: the field it sets to the value, and whether the
// window repaints.
struct Effect {
    int code;
    int State::*field;
    int value;
    bool repaint;
};

// From level 3 of 5, stall level 2 and the display's initial flags, so
// that every action changes its field: up gives 4, deepest 5, top 1,
// down 2; the redraw (31) only repaints.
const Effect functionEffects[] = {
    {1, &State::restart, 1, false},  {2, &State::interconnect, 0, true},
    {3, &State::labels, 0, true},    {4, &State::leads, 0, true},
    {5, &State::lineNames, 1, true}, {6, &State::timeLine, 1, false},
    {7, &State::muxOnly, 1, false},  {8, &State::superProbes, 1, true},
    {9, &State::windowing, 0, true}, {10, &State::exit, 1, false},
    {20, &State::level, 4, true},    {35, &State::level, 4, true},
    {21, &State::level, 5, true},    {33, &State::level, 5, true},
    {24, &State::level, 1, true},    {27, &State::level, 1, true},
    {29, &State::level, 2, true},    {37, &State::level, 2, true},
    {31, &State::level, 3, true},
};

const Effect cursorEffects[] = {
    {0, &State::stall, 3, false},
    {1, &State::stall, 0, false},
    {2, &State::stall, 1, false},
    {3, &State::halt, 1, false},
};

// Control characters and the function codes they stand for.
const int controlCodes[][2] = {{1, 27}, {12, 31}, {13, 35}, {14, 29}, {26, 33}};

// -F and -K give every signed character minus '0'.
const int lowestCode = -128 - '0', highestCode = 127 - '0';

const Effect* effectOf(const Effect* begin, const Effect* end, int code)
{
    for (const Effect* e = begin; e != end; ++e)
        if (e->code == code)
            return e;
    return nullptr;
}

// The state after an effect (none: nothing changes).
State after(const State& start, const Effect* e)
{
    State s = start;
    if (e) {
        s.*(e->field) = e->value;
        s.painted += e->repaint;
    }
    return s;
}

// The starting state of every code, over the painted netlist.
void reset()
{
    phaseTwo = paintedNetlist();
    PhaseFive& p5 = *phaseFive;
    p5.interconnectFlag = p5.labelGateFlag = p5.drawComponentLeadsFlag = 1;
    p5.labelLinesFlag = p5.superProbeSelect = 0;
    p5.newWindowingMode = 1;
    p5.currentGraphicDisplayLevel = 3;
    Windex& w = *p5.windexPointer;
    w.resetView();
    w.setSubWin();
    w.panState = w.lastPanX = w.lastPanY = w.viewXlast = w.viewYlast = 0;
    displayTimeFlag = connectMuxOnlyFlag = 0;
    done = reStart = haltFlag = 0;
    stallLevel = 2;
    repaints = 0;
}

template <class Input>
std::string errorsOf(Input input)
{
    testing::internal::CaptureStderr();
    input();
    return testing::internal::GetCapturedStderr();
}

// Each code of the family, given to its operation and sent as its event,
// from the starting state.
template <std::size_t N>
void expectEveryCode(const Effect (&effects)[N], void (*operate)(int), int eventCode,
                     const std::string& unused)
{
    for (int code = lowestCode; code <= highestCode; code++) {
        const Effect* e = effectOf(std::begin(effects), std::end(effects), code);
        for (bool asEvent : {false, true}) {
            reset();
            State expected = after(now(), e);
            std::string err = errorsOf([&] {
                if (asEvent)
                    handleWindowEvent(eventCode, code);
                else
                    operate(code);
            });
            EXPECT_EQ(err, e ? "" : unused + std::to_string(code) + "\n") << code;
            EXPECT_TRUE(now() == expected) << code << (asEvent ? " as event" : "");
        }
    }
}

}  // namespace

TEST_F(DisplayKeys, EveryFunctionCode)
{
    expectEveryCode(functionEffects, FunctionKeyOperate, evFunctionKey, "Unused Function key F");
}

TEST_F(DisplayKeys, EveryCursorCode)
{
    expectEveryCode(cursorEffects, CursorKeyOperate, evCursorKey, "Unused Cursor key = ");
}

// A letter of the -F or -K word acts as the code of its family that is the
// letter minus '0'.
TEST_F(DisplayKeys, EveryStartKeyLetter)
{
    for (int c = -128; c <= 127; c++) {
        if (c == 0)
            continue;
        const char word[] = {char(c), '\0'};
        for (bool cursor : {false, true}) {
            const Effect* e =
                cursor ? effectOf(std::begin(cursorEffects), std::end(cursorEffects), c - '0')
                       : effectOf(std::begin(functionEffects), std::end(functionEffects), c - '0');
            reset();
            State expected = after(now(), e);
            std::string err =
                errorsOf([&] { applyStartKeys(cursor ? "" : word, cursor ? word : ""); });
            const std::string unused = cursor ? "Unused Cursor key = " : "Unused Function key F";
            EXPECT_EQ(err, e ? "" : unused + std::to_string(c - '0') + "\n") << c;
            EXPECT_TRUE(now() == expected) << c << (cursor ? " in -K" : " in -F");
        }
    }
}

TEST_F(DisplayKeys, EveryControlCharacter)
{
    for (int c = -128; c <= 31; c++) {
        const Effect* e = nullptr;
        for (const auto& m : controlCodes)
            if (m[0] == c)
                e = effectOf(std::begin(functionEffects), std::end(functionEffects), m[1]);
        reset();
        State expected = after(now(), e);
        int result = 0;
        std::string err = stderrOf(evCharacter, c, &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(err, e ? ""
                         : "Keyboard input:  Control character (int=" + std::to_string(c) +
                               ") unmapped.\n")
            << c;
        EXPECT_TRUE(now() == expected) << c;
    }
}

TEST_F(DisplayKeys, UnusedEventCodesAndButtonsDoNothing)
{
    reset();
    const State start = now();
    for (int code : {-1, 4, 5, 6, 7, 11, 12, 255}) {
        int result = 0;
        EXPECT_EQ(stderrOf(code, pointerWord(1, 500, 400), &result), "");
        EXPECT_EQ(result, 1) << code;
        EXPECT_TRUE(now() == start) << code;
    }
    // Only buttons 1 to 3 are bound, in either mouse mode; a release of any
    // button but the left one changes nothing either.
    for (int windowing : {1, 0})
        for (int button = 0; button < 128; button++)
            for (int code : {evButtonPress, evButtonRelease}) {
                if (button >= 1 && button <= 3 && (code == evButtonPress || button == 1))
                    continue;
                reset();
                phaseFive->newWindowingMode = windowing;
                phaseFive->windexPointer->panState = 1;
                State before = now();
                EXPECT_EQ(stderrOf(code, pointerWord(button, 500, 400)), "");
                EXPECT_TRUE(now() == before) << windowing << " " << button << " " << code;
            }
}
