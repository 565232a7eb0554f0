// The run loop's window poll: one pending event taken and dispatched.
#ifndef WINDOWEV_H
#define WINDOWEV_H

#include "Display.h"

// A control character (0 to 31, or negative): its function code, or a report.
void controlKeyOperate(int c);

// Dispatches one event code and its word, as anyWindowEvents does.
int handleWindowEvent(int eventType, int keyChar);

#endif
