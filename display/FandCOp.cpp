// The key bindings: function codes (function keys, control characters, -F)
// and cursor codes (arrow keys, -K), one table a family, each code with its
// letter of -F or -K, and the legend printed from them.
#include <iostream>
#include "Display.h"
#include "WindowEv.h"
#include "Binding.h"
#include "Ph5.h"
#include "Window.h"
#include "Ph2.h"
#include "RunTime.h"
#include "cmdLine.h"

namespace {

// The function codes past the function keys: those of the level letters
// that the help names for -F, and those that the control characters stand
// for, which act the same.
enum FunctionCode {
    levelUpCode = 20,
    deepestLevelCode = 21,
    topLevelCode = 24,
    leastDetailCode = 27,
    lessDetailCode = 29,
    repaintCode = 31,
    mostDetailCode = 33,
    moreDetailCode = 35,
    levelDownCode = 37,
};

struct KeyBinding {
    int code;
    char letter;         // stands for the code in the -F or -K word; 0 for none
    void (*action)();    // null: the repaint is the whole action
    bool repaints;       // the window is repainted after the action
    const char* legend;  // the key's line in the legend, if it has one
};

void toggle(int& flag) { flag = flag ? 0 : 1; }

void toggleLines() { toggle(phaseFive->interconnectFlag); }
void toggleLabels() { toggle(phaseFive->labelGateFlag); }
void toggleLeads() { toggle(phaseFive->drawComponentLeadsFlag); }
void toggleLineNames() { toggle(phaseFive->labelLinesFlag); }
void toggleTimeLine() { toggle(displayTimeFlag); }
void toggleMuxOnly() { toggle(connectMuxOnlyFlag); }
void toggleSuperProbes() { toggle(phaseFive->superProbeSelect); }
void toggleWindowing() { toggle(phaseFive->newWindowingMode); }

int& level() { return phaseFive->currentGraphicDisplayLevel; }
int deepest() { return phaseTwo ? phaseTwo->maxGraphicDisplayLevel : 1; }
void levelUp()
{
    if (level() < deepest())
        level()++;
}
void levelDeepest() { level() = deepest(); }
void levelTop() { level() = 1; }
void levelDown()
{
    if (level() > 1)
        level()--;
}

const KeyBinding functionKeys[] = {
    {1, '1', restartRun, false, "F1 Reset Simulation to Time Zero (restart)"},
    {2, '2', toggleLines, true, "F2 Toggle Interconnecting Lines Drawing"},
    {3, '3', toggleLabels, true, "F3 Toggle Component Labels Drawing"},
    {4, '4', toggleLeads, true, "F4 Toggle Connection Tabs Drawing"},
    {5, '5', toggleLineNames, true,
     "F5 Toggle Interconnecting Lines Labeling (show signal names !)"},
    {6, '6', toggleTimeLine, false, "F6 Toggle Time, QueueLength, Slowness Display"},
    {7, '7', toggleMuxOnly, false, "F7 Toggle Interconnecting Lines for Mux'es Only"},
    {8, '8', toggleSuperProbes, true, "F8 Toggle SuperProbe Display"},
    {9, '9', toggleWindowing, true, "F9 Toggle Windowing Mode"},
    {10, ':', stopRun, false, "F10 Exit"},
    {levelUpCode, 'D', levelUp, true, nullptr},
    {deepestLevelCode, 'E', levelDeepest, true, nullptr},
    {topLevelCode, 'H', levelTop, true, nullptr},
    {leastDetailCode, 'K', levelTop, true, nullptr},
    {lessDetailCode, 'M', levelDown, true, nullptr},
    {repaintCode, 'O', nullptr, true, nullptr},
    {mostDetailCode, 'Q', levelDeepest, true, nullptr},
    {moreDetailCode, 'S', levelUp, true, nullptr},
    {levelDownCode, 'U', levelDown, true, nullptr},
};

// A control character stands for a function code, whose entry repaints.
template <int code>
void asFunctionKey()
{
    FunctionKeyOperate(code);
}

// In the legend's order; no letter stands for them.
const KeyBinding controlKeys[] = {
    {1, 0, asFunctionKey<leastDetailCode>, false,
     "Control-a:  give the least detail (with macros)"},
    {14, 0, asFunctionKey<lessDetailCode>, false,
     "Control-n:  give a little less detail (with macros)"},
    {13, 0, asFunctionKey<moreDetailCode>, false,
     "Control-m:  give a little more detail (with macros)"},
    {26, 0, asFunctionKey<mostDetailCode>, false, "Control-z:  give the most detail (with macros)"},
    {12, 0, asFunctionKey<repaintCode>, false, "Control-l:  re-paint"},
};

// The new slow-down level shows in the time line; nothing repaints.
const KeyBinding cursorKeys[] = {
    {0, '0', slowDown, false, nullptr},
    {1, '1', fullSpeed, false, nullptr},
    {2, '2', speedUp, false, nullptr},
    {3, '3', toggleHalt, false, nullptr},
};

// The entry whose letter is c, or null when none has it.
template <std::size_t N>
const KeyBinding* boundToLetter(const KeyBinding (&keys)[N], char c)
{
    for (const KeyBinding& key : keys)
        if (key.letter == c)
            return &key;
    return nullptr;
}

// Every letter stands as far after "0" in the character set as its code is
// from 0, so that a letter of no entry is reported as the code it gives.
int unboundCode(char c) { return static_cast<signed char>(c) - '0'; }

void reportFunctionKey(int keyChar)
{
    std::cerr << "Unused Function key F" << keyChar << std::endl;
}

void reportCursorKey(int keyChar) { std::cerr << "Unused Cursor key = " << keyChar << std::endl; }

// False when nothing is bound, for the caller's report.
bool operate(const KeyBinding* key)
{
    if (!key)
        return false;
    if (key->action)
        key->action();
    if (key->repaints)
        phaseFive->windexPointer->repaint();
    return true;
}

// A family's legend lines, then an empty line.
template <std::size_t N>
void writeLegend(const KeyBinding (&keys)[N])
{
    for (const KeyBinding& key : keys)
        if (key.legend)
            std::cout << key.legend << std::endl;
    std::cout << std::endl;
}

}  // namespace

void FunctionKeyOperate(int keyChar)
{
    if (!operate(boundTo(functionKeys, keyChar)))
        reportFunctionKey(keyChar);
}

void CursorKeyOperate(int keyChar)
{
    if (!operate(boundTo(cursorKeys, keyChar)))
        reportCursorKey(keyChar);
}

void applyStartKeys(const char* functionKeyLetters, const char* cursorKeyLetters)
{
    for (const char* c = functionKeyLetters; *c; ++c)
        if (!operate(boundToLetter(functionKeys, *c)))
            reportFunctionKey(unboundCode(*c));
    for (const char* c = cursorKeyLetters; *c; ++c)
        if (!operate(boundToLetter(cursorKeys, *c)))
            reportCursorKey(unboundCode(*c));
}

void controlKeyOperate(int c)
{
    if (!operate(boundTo(controlKeys, c)))
        std::cerr << "Keyboard input:  Control character (int=" << c << ") unmapped." << std::endl;
}

void writeKeyLegend()
{
    writeLegend(functionKeys);
    writeLegend(controlKeys);
}
