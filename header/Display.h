// The display as the kernel calls it: whether a window is open, its event
// passes, the time line and the sub-window frame, the start zoom, the key
// operations and the level rule. With these and PhaseFive's drawing
// members the kernel needs no window header, so it compiles without Xlib.
#ifndef DISPLAY_H
#define DISPLAY_H

#include <cstdint>

bool windowOpen();

// Handles at most one pending event: 0 when there was none (or it gave no
// key, button or pointer input), else 1.
int anyWindowEvents();

// Sleeps until a window event is pending (at once without a window), so
// that an idle or halted run uses no processor time.
void waitForWindowEvents();

// After the tear-down: an X protocol error met during the run is written
// on standard error and ends the program with status 1.
void exitOnDisplayError();

void drawTimeLine(uint64_t time, int queueLength, int stall);
void drawSubWindowFrame();
void zoomStartView(int xa, int ya, int xb, int yb);

void FunctionKeyOperate(int keyChar);
void CursorKeyOperate(int keyChar);
// The legend of the function keys and control characters, on standard output.
void writeKeyLegend();

// A component is drawn and painted when its level is at most the display
// level; a module box or tri-state buffer only at its own level.
bool levelAdmits(int cind);

#endif
