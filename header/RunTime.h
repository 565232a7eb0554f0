// Run control: the flags that steer the run loop, read anywhere, and the
// only functions that set them, so that every cause of an end, a restart,
// a halt or a slow-down passes through here.
#ifndef RUNTIME_H
#define RUNTIME_H

extern int done;        // the run ends before the next cycle
extern int reStart;     // the next cycle resets the run first
extern int haltFlag;    // while set, the loop only polls the window
extern int stallLevel;  // every cycle waits up to 2 to this power times 1 ms

// The run begins; with no components there is nothing to run, and it ends.
void startRun(int components);
// The run ends: F10, a Stop component, the window closed, an X error.
void stopRun();
// F1: the next cycle resets time and values and calls the key handlers.
void restartRun();
// The run loop has made the reset.
void endRestart();
// Down: halts the run, or lets it go on.
void toggleHalt();
// Left, Right and Up: a slow-down level more, one less, none.
void slowDown();
void speedUp();
void fullSpeed();

#endif
