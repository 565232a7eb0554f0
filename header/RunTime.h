// Globals that steer the run loop.
#ifndef RUNTIME_H
#define RUNTIME_H

extern int done;
extern int reStart;
extern int haltFlag;
extern int stallLevel;

#endif
