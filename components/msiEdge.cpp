// The edge machine: fires at most once for each period in which the clock
// is ONE, when the enable is ONE at the first evaluation that sees the clock
// ONE after arming or after the clock was seen ZERO. An indeterminate clock
// moves nothing, so the XXX between ZERO and ONE does not disturb it.
#include "msiEdge.h"
#include "RTSigSup.h"

int edgeMachine(int& state, SignalValue c, SignalValue e, bool armFallsThrough, int firedState)
{
    int effects = 0;
    if (state == 0) {
        effects |= edgeStartUp;
        state = 1;
    }
    if (state == 1) {
        if (!determinate(e))
            return effects;
        effects |= edgeArm;
        state = 2;
        if (!armFallsThrough)
            return effects;
    }
    switch (state) {
    case 2:
        if (c == ONE && e == ONE) {
            effects |= edgeFire;
            state = firedState;
        } else if (c == ONE) {
            state = 3;
        }
        break;
    case 3:
        if (c == ZERO)
            state = 2;
        break;
    case 4:
        if (c == ZERO) {
            effects |= edgeRelease;
            state = 2;
        }
        break;
    }
    return effects;
}
