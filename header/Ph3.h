// Run-time state of every wire and component, and the activation lists.
#ifndef PH3_H
#define PH3_H

#include <cstdint>
#include "Signal.h"
#include "ActivationSet.h"

class PhaseThree {
public:
    SignalValue* currentSignals;
    int* lengthOfActivationList;
    int** activationList;
    int* componentsActivated;
    SignalValue* scheduledSignals;
    uint64_t* scheduledTimes;
    uint64_t* whenScheduled;
    // The components whose mark is set, for the run loop to visit in order.
    ActivationSet activatedSet;

    PhaseThree();
    ~PhaseThree();
    void checkConnectivity();
    void formActivationLists();

    void activate(int c)
    {
        componentsActivated[c] = 1;
        activatedSet.insert(c);
    }

    // Every component activated, as at a reset.
    void activateAll();

private:
    int* activationStore;  // every list, one after the other

    void warnDrivenConstants();
};

extern PhaseThree* phaseThree;

#endif
