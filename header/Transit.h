// Transition scheduling: the requests through which components drive wires
// (members of PhaseFour) and the delays of the alternative form.
#ifndef TRANSIT_H
#define TRANSIT_H

#include "Ph4.h"

const int defaultQuickTimeDelta = 4;
const int defaultLazyTimeDelta = 9;

#endif
