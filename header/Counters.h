// What the kernel has done since the program started, so that a run's cost
// can be explained: the benchmark prints these.
#ifndef COUNTERS_H
#define COUNTERS_H

#include <cstdint>

struct KernelCounters {
    uint64_t cycles;          // full run-loop cycles
    uint64_t queuedEvents;    // events put into the queue
    uint64_t appliedChanges;  // applied events that changed their wire
    uint64_t timeWarps;       // events moved to just after their wire's last one
    uint64_t evaluations;     // evaluator calls
};

extern KernelCounters kernelCounters;

#endif
