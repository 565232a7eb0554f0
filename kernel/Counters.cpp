/*
 * Holds the one global counter record the run loop bumps, starting at zero.
 */
#include "Counters.h"

KernelCounters kernelCounters = {0, 0, 0, 0, 0};
