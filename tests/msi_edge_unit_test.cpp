// The edge machine's state table, row by row, for its three kinds of
// user: plain (registers, output devices), arming that falls through to
// the rows of state 2 (the clock gate), and the memories' write ports,
// whose fired state is 3.
#include <gtest/gtest.h>
#include "msiEdge.h"
#include "msiRT.h"

namespace {

struct Row {
    int state;
    SignalValue c, e;
    bool fallsThrough;
    int firedState;
    int next;
    int effects;
};

const SignalValue U = UNINITIALIZED, X = XXX, H = HIZ, Z = ZERO, O = ONE;

}  // namespace

TEST(MsiEdgeMachine, StateTable)
{
    const Row rows[] = {
        // State 0 starts up and applies state 1 at once.
        {0, U, U, false, 4, 1, edgeStartUp},
        {0, O, Z, false, 4, 2, edgeStartUp | edgeArm},
        {0, O, O, false, 4, 2, edgeStartUp | edgeArm},
        // Falling through from arming, both ONE fire at once.
        {0, O, O, true, 4, 4, edgeStartUp | edgeArm | edgeFire},
        {0, O, Z, true, 4, 3, edgeStartUp | edgeArm},
        {0, Z, O, true, 4, 2, edgeStartUp | edgeArm},
        // State 1 arms on any determinate enable, whatever the clock.
        {1, O, X, false, 4, 1, 0},
        {1, O, H, false, 4, 1, 0},
        {1, X, Z, false, 4, 2, edgeArm},
        {1, O, O, false, 4, 2, edgeArm},
        // State 2: the first ONE of the clock decides.
        {2, O, O, false, 4, 4, edgeFire},
        {2, O, O, false, 3, 3, edgeFire},
        {2, O, Z, false, 4, 3, 0},
        {2, O, X, false, 4, 3, 0},
        {2, Z, O, false, 4, 2, 0},
        {2, X, O, false, 4, 2, 0},
        {2, H, O, false, 4, 2, 0},
        // State 3 waits for the clock ZERO; state 4 releases there.
        {3, Z, O, false, 4, 2, 0},
        {3, O, O, false, 4, 3, 0},
        {3, X, O, false, 3, 3, 0},
        {4, Z, Z, false, 4, 2, edgeRelease},
        {4, O, O, false, 4, 4, 0},
        {4, U, O, true, 4, 4, 0},
    };
    for (const Row& r : rows) {
        int state = r.state;
        int effects = edgeMachine(state, r.c, r.e, r.fallsThrough, r.firedState);
        EXPECT_EQ(state, r.next) << "row from state " << r.state << " c " << r.c << " e " << r.e;
        EXPECT_EQ(effects, r.effects)
            << "row from state " << r.state << " c " << r.c << " e " << r.e;
    }
}

TEST(MsiEdgeMachine, FiresOncePerClockPeriod)
{
    // Clock ZERO, XXX, ONE, XXX, ONE, ZERO, ONE with enable ONE: fires at
    // the first ONE and again only after the ZERO.
    const SignalValue clock[] = {Z, X, O, X, O, Z, O};
    const bool fires[] = {false, false, true, false, false, false, true};
    int state = 2;
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(bool(edgeMachine(state, clock[i], O, false, 4) & edgeFire), fires[i]) << i;
}
