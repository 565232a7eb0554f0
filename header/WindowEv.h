// The run loop's window poll: one pending event taken and dispatched.
#ifndef WINDOWEV_H
#define WINDOWEV_H

// Mouse state: the handle picked up, the last drag position, the first
// corner of a classic-mode zoom.
extern int panState;
extern int lastPanX, lastPanY;
extern int viewXlast, viewYlast;

// Handles at most one pending event: 0 when there was none (or it gave no
// key, button or pointer input), else 1.
int anyWindowEvents();

// Sleeps until a window event is pending (at once without a window), so
// that an idle or halted run uses no processor time.
void waitForWindowEvents();

// Dispatches one event code and its word, as anyWindowEvents does.
int handleWindowEvent(int eventType, int keyChar);

#endif
