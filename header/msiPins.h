// Present values of a component's pins, as its evaluator reads them.
#ifndef MSIPINS_H
#define MSIPINS_H

#include "Ph2.h"
#include "Ph3.h"

inline SignalValue dataPin(int cind, int k)
{
    return phaseThree->currentSignals[phaseTwo->dataInputs[cind][k]];
}

inline SignalValue controlPin(int cind, int k)
{
    return phaseThree->currentSignals[phaseTwo->controlInputs[cind][k]];
}

inline SignalValue outputPin(int cind, int k)
{
    return phaseThree->currentSignals[phaseTwo->outputs[cind][k]];
}

#endif
