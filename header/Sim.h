// The simulator's driver: reads the command line, builds, elaborates and
// runs the circuit given by its entry function.
#ifndef SIM_H
#define SIM_H

#include "Signal.h"
#include "Schmtc.h"

void Sim(int argc, char** argv, void (*build)());

#endif
