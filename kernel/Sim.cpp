// The simulator's driver: command line, build, elaboration, queue and
// display, the run, and the tear-down.
#include "Sim.h"
#include <cstdlib>
#include <iostream>
#include <new>
#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Display.h"
#include "cmdLine.h"

namespace {

// Memory ran out while the netlist was built or elaborated, elsewhere than
// in a bundle or a component's private variables, which name themselves:
// the counts say how far the build got.
[[noreturn]] void outOfMemory()
{
    int components = 0, signals = 0;
    if (phaseOne) {
        components = phaseOne->componentList.numberOfComponents;
        signals = phaseOne->signalList.numberOfSignals;
    } else if (phaseTwo) {
        components = phaseTwo->numberOfComponents;
        signals = phaseTwo->numberOfSignals;
    }
    std::cerr << "Out of memory building the netlist of " << components << " components and "
              << signals << " signals" << std::endl;
    std::exit(1);
}

// Memory ran out while doing what the line names, with no window open. The
// line is written without allocating.
[[noreturn]] void outOfMemoryDoing(const char* doing)
{
    std::cerr << "Out of memory " << doing << std::endl;
    std::exit(1);
}

// Memory ran out in the run: in its first picture, or in a cycle. The window
// is closed before the line is written.
[[noreturn]] void outOfMemoryRunning()
{
    closeDisplayWithoutMemory();
    if (firstPictureDrawn())
        std::cerr << "Out of memory running at time " << phaseFour->time << " with "
                  << phaseFour->skewHeap.getLength() << " events queued" << std::endl;
    else
        outOfMemoryDoing("laying out the schematic");
    std::exit(1);
}

}

void Sim(int argc, char** argv, void (*build)())
{
    commandLine(argc, argv);
    try {
        build();

        phaseTwo = new PhaseTwo;
        phaseTwo->listsToArrays();
        if (phaseOne) {
            delete phaseOne;
            phaseOne = nullptr;
        }

        phaseThree = new PhaseThree;
        phaseThree->checkConnectivity();
        phaseThree->formActivationLists();
    } catch (const std::bad_alloc&) {
        outOfMemory();
    }
    try {
        phaseFour = new PhaseFour;
    } catch (const std::bad_alloc&) {
        outOfMemoryDoing("building the event queue");
    }
    try {
        openDisplay();
    } catch (const std::bad_alloc&) {
        outOfMemoryDoing("opening the display");
    }
    if (zFlagSet)
        zoomStartView(zSetXa, zSetYa, zSetXb, zSetYb);

    // A try around the whole run costs the cycles nothing.
    if (!earlyExitFlag) {
        try {
            phaseFour->run();
        } catch (const std::bad_alloc&) {
            outOfMemoryRunning();
        }
    }

    closeDisplay();
    if (phaseFour) {
        delete phaseFour;
        phaseFour = nullptr;
    }
    if (phaseThree) {
        delete phaseThree;
        phaseThree = nullptr;
    }
    if (phaseTwo) {
        delete phaseTwo;
        phaseTwo = nullptr;
    }
    exitOnDisplayError();
}
