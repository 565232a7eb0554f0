// The simulator's driver: command line, build, elaboration, queue and
// display, the run, and the tear-down.
#include "Sim.h"
#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Ph5.h"
#include "Display.h"
#include "cmdLine.h"

PhaseFive* phaseFive = nullptr;

void Sim(int argc, char** argv, void (*build)())
{
    commandLine(argc, argv);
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
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
    if (zFlagSet)
        zoomStartView(zSetXa, zSetYa, zSetXb, zSetYb);

    if (!earlyExitFlag)
        phaseFour->run();

    if (phaseFive) {
        delete phaseFive;
        phaseFive = nullptr;
    }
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
