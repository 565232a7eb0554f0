// Run control.
#include <climits>
#include "RunTime.h"

int done = 0;
int reStart = 0;
int haltFlag = 0;
int stallLevel = 0;

// A netlist without components counts as done before the first cycle.
void startRun(int components) { done = components == 0 ? 1 : 0; }

void stopRun() { done = 1; }

void restartRun() { reStart = 1; }

void endRestart() { reStart = 0; }

void toggleHalt() { haltFlag = haltFlag ? 0 : 1; }

void slowDown()
{
    // The cap stops the level from overflowing at INT_MAX.
    if (stallLevel < INT_MAX)
        stallLevel++;
}

void speedUp()
{
    if (stallLevel > 0)
        stallLevel--;
}

void fullSpeed() { stallLevel = 0; }
