// Globals that steer the run loop.
#include "RunTime.h"

int done = 0;
int reStart = 0;
int haltFlag = 0;
int stallLevel = 0;
