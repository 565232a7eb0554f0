// Run-time state of every wire and component, and the activation lists.
#ifndef PH3_H
#define PH3_H

#include <cstdint>
#include "Signal.h"

class PhaseThree {
public:
    SignalValue* currentSignals;
    int* signalChangeMarks;
    int* lengthOfActivationList;
    int** activationList;
    int* componentsActivated;
    SignalValue* scheduledSignals;
    uint64_t* scheduledTimes;
    uint64_t* whenScheduled;

    PhaseThree();
    ~PhaseThree();
    void checkConnectivity();
    void formActivationLists();
};

extern PhaseThree* phaseThree;

#endif
