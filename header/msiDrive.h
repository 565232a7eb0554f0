// How a medium-scale evaluator asks for a value on one of its outputs.
#ifndef MSIDRIVE_H
#define MSIDRIVE_H

#include "OutputDelays.h"
#include "Ph2.h"
#include "Ph4.h"

inline void drive(int cind, int k, SignalValue v)
{
    phaseFour->signalTransition(phaseTwo->outputs[cind][k], v, mediumScaleDelays.quick,
                                mediumScaleDelays.lazy);
}

#endif
