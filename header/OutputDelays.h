// The output delays of each scale of component. A request for a new value
// queues the intermediate value at the quick delay and the value itself at
// the lazy one (the transition scheduling, Transit.cpp).
#ifndef OUTPUTDELAYS_H
#define OUTPUTDELAYS_H

struct OutputDelays {
    int quick;
    int lazy;
};

// Gates, tri-state buffers and the values the sources drive at once.
constexpr OutputDelays smallScaleDelays{7, 10};

// The sources' timed edges: a given delay plus these (the alternative form
// of a request, altSignalTransition).
constexpr int defaultQuickTimeDelta = 4;
constexpr int defaultLazyTimeDelta = 9;

// Flip-flops, registers, counters and the combinational blocks.
constexpr OutputDelays mediumScaleDelays{13, 17};

// The memories. The ROM drives through the transition scheduling with the
// pair; the RAM and the register file queue every read result themselves,
// memoryReadDelay ahead and without an intermediate value.
constexpr OutputDelays largeScaleDelays{17, 23};
constexpr int memoryReadDelay = 10;

#endif
