// The key bindings: function codes (function keys, control characters, -F)
// and cursor codes (arrow keys, -K), one table a family, and the legend
// printed from them.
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

struct KeyBinding {
    int code;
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
    {1, restartRun, false, "F1 Reset Simulation to Time Zero (restart)"},
    {2, toggleLines, true, "F2 Toggle Interconnecting Lines Drawing"},
    {3, toggleLabels, true, "F3 Toggle Component Labels Drawing"},
    {4, toggleLeads, true, "F4 Toggle Connection Tabs Drawing"},
    {5, toggleLineNames, true, "F5 Toggle Interconnecting Lines Labeling (show signal names !)"},
    {6, toggleTimeLine, false, "F6 Toggle Time, QueueLength, Slowness Display"},
    {7, toggleMuxOnly, false, "F7 Toggle Interconnecting Lines for Mux'es Only"},
    {8, toggleSuperProbes, true, "F8 Toggle SuperProbe Display"},
    {9, toggleWindowing, true, "F9 Toggle Windowing Mode"},
    {10, stopRun, false, "F10 Exit"},
    {20, levelUp, true, nullptr},
    {21, levelDeepest, true, nullptr},
    {24, levelTop, true, nullptr},
    {27, levelTop, true, nullptr},
    {29, levelDown, true, nullptr},
    {31, nullptr, true, nullptr},
    {33, levelDeepest, true, nullptr},
    {35, levelUp, true, nullptr},
    {37, levelDown, true, nullptr},
};

// A control character stands for a function code, whose entry repaints.
template <int code>
void asFunctionKey()
{
    FunctionKeyOperate(code);
}

// In the legend's order.
const KeyBinding controlKeys[] = {
    {1, asFunctionKey<27>, false, "Control-a:  give the least detail (with macros)"},
    {14, asFunctionKey<29>, false, "Control-n:  give a little less detail (with macros)"},
    {13, asFunctionKey<35>, false, "Control-m:  give a little more detail (with macros)"},
    {26, asFunctionKey<33>, false, "Control-z:  give the most detail (with macros)"},
    {12, asFunctionKey<31>, false, "Control-l:  re-paint"},
};

// The new slow-down level shows in the time line; nothing repaints.
const KeyBinding cursorKeys[] = {
    {0, slowDown, false, nullptr},
    {1, fullSpeed, false, nullptr},
    {2, speedUp, false, nullptr},
    {3, toggleHalt, false, nullptr},
};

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
        std::cerr << "Unused Function key F" << keyChar << std::endl;
}

void CursorKeyOperate(int keyChar)
{
    if (!operate(boundTo(cursorKeys, keyChar)))
        std::cerr << "Unused Cursor key = " << keyChar << std::endl;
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
