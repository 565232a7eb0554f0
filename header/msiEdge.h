// The clock-and-enable state machine of the registers, clock gates, output
// devices and memory write ports.
#ifndef MSIEDGE_H
#define MSIEDGE_H

#include "Signal.h"

// The clock-and-enable state machine. It advances state (0 to 4) with the
// clock c and the enable e and returns what happened, as edge* bits. A
// user whose arming falls through applies the rows of state 2 in the same
// evaluation; firedState is 4, or 3 where the release state is merged.
enum EdgeEffect { edgeStartUp = 1, edgeArm = 2, edgeFire = 4, edgeRelease = 8 };
int edgeMachine(int& state, SignalValue c, SignalValue e, bool armFallsThrough, int firedState);

#endif
