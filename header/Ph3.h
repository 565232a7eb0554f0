// The run-time state: every wire's present value and its last scheduled
// change, the activation lists and the activation marks; and the
// connectivity warnings given before the lists are formed.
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
    // The activation marks: the components to evaluate in the next cycle,
    // which the run loop visits in ascending order.
    ActivationSet componentsActivated;
    SignalValue* scheduledSignals;
    uint64_t* scheduledTimes;
    uint64_t* whenScheduled;

    PhaseThree();
    ~PhaseThree();
    void checkConnectivity();
    void formActivationLists();

    void activate(int c) { componentsActivated.insert(c); }

    // Every component activated, as at a reset.
    void activateAll();

private:
    int* activationStore;  // every list, one after the other

    void warnDrivenConstants();
};

extern PhaseThree* phaseThree;

#endif
