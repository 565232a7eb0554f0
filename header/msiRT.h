// Run-time functions of the medium-scale components, each called with the
// component number, and the edge machine they share with the memories.
#ifndef MSIRT_H
#define MSIRT_H

#include "Signal.h"

// Sequential components.
void counter(int cind);
void gate(int cind);
void dff(int cind);
void jkff(int cind);
void enabledRegister(int cind);
void bitAddressibleRegister(int cind);

// Combinational blocks.
void adder(int cind);
void increment(int cind);
void mux(int cind);
void decoder(int cind);
void encoder(int cind);

// Output devices.
void _stderr(int cind);
void intOut(int cind);
void hexOut(int cind);

// The clock-and-enable state machine. It advances state (0 to 4) with the
// clock c and the enable e and returns what happened, as edge* bits. A
// user whose arming falls through applies the rows of state 2 in the same
// evaluation; firedState is 4, or 3 where the release state is merged.
enum EdgeEffect {
    edgeStartUp = 1,
    edgeArm = 2,
    edgeFire = 4,
    edgeRelease = 8
};
int edgeMachine(int& state, SignalValue c, SignalValue e, bool armFallsThrough,
                int firedState);

inline bool determinate(SignalValue v)
{
    return v == ZERO || v == ONE;
}

#endif
