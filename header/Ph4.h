// Simulation time, the event queue, transition scheduling and the run loop.
#ifndef PH4_H
#define PH4_H

#include <cstdint>
#include "Event.h"
#include "SkewHeap.h"

class PhaseFour {
public:
    uint64_t time;
    SkewHeap skewHeap;

    PhaseFour();
    ~PhaseFour();

    // Queues one event of a transition; only the transition scheduling,
    // which defines it, calls it.
    inline void recordEventQueueInput(Event ev);
    void signalTransition(int signalSerialNumber, SignalValue newSignalValue, int quickTime,
                          int lazyTime);
    void altSignalTransition(int signalSerialNumber, SignalValue newSignalValue, int deltaTime);
    void tsbSignalTransition(int cind, int signalSerialNumber, SignalValue newSignalValue,
                             int quickTime, int lazyTime);
    void runInitialize();
    void run();
};

// Sleeps 1 ms.
void msWait();

extern PhaseFour* phaseFour;

#endif
