// Program entry: the key legend of the display's bindings and the colour
// legend, then the simulator on the circuit's entry function.
#include <iostream>
#include "Sim.h"
#include "Display.h"

void simnet();

namespace {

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
    writeKeyLegend();
    for (const char* text : colourLegend)
        std::cout << text;
    Sim(argc, argv, simnet);
    return 0;
}
