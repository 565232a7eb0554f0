// Program entry: the key and colour legends, then the simulator on the
// circuit's entry function.
#include <iostream>
#include "Sim.h"

void simnet();

namespace {

const char* const keyLegend[] = {
    "F1 Reset Simulation to Time Zero (restart)",
    "F2 Toggle Interconnecting Lines Drawing",
    "F3 Toggle Component Labels Drawing",
    "F4 Toggle Connection Tabs Drawing",
    "F5 Toggle Interconnecting Lines Labeling (show signal names !)",
    "F6 Toggle Time, QueueLength, Slowness Display",
    "F7 Toggle Interconnecting Lines for Mux'es Only",
    "F8 Toggle SuperProbe Display",
    "F9 Toggle Windowing Mode",
    "F10 Exit",
    "",
    "Control-a:  give the least detail (with macros)",
    "Control-n:  give a little less detail (with macros)",
    "Control-m:  give a little more detail (with macros)",
    "Control-z:  give the most detail (with macros)",
    "Control-l:  re-paint",
    "",
};

// A swatch: black on palette colour N, three blanks, attributes reset.
#define SWATCH(N) "\033[30;48;5;" #N "m   \033[0m"

const char* const colourLegend[] = {
    SWATCH(151) " <-- ZERO signal\t\t" SWATCH(208) " <-- XXX signal    \n",
    SWATCH(28) " <-- ONE signal\t\t" SWATCH(222) " <-- HIZ signal    \n",
    "\t\t\t\t" SWATCH(231) " <-- UNINITIALIZED signal    \n\n",
};

#undef SWATCH

}

int main(int argc, char** argv)
{
    for (const char* line : keyLegend)
        std::cout << line << std::endl;
    for (const char* text : colourLegend)
        std::cout << text;
    Sim(argc, argv, simnet);
    return 0;
}
