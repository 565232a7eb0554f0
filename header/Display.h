// The display as the kernel calls it: its making and deletion, whether a
// window is open, its event passes, the pictures of the run, the time line,
// the start zoom, the key operations and the level rule. Through these alone
// the kernel reaches the display, so it compiles without Xlib.
#ifndef DISPLAY_H
#define DISPLAY_H

#include <cstdint>

// The display state and its window: made after the event queue, deleted
// first at the end.
void openDisplay();
void closeDisplay();
// With memory gone, the window taken off the screen without allocating; the
// program ends next.
void closeDisplayWithoutMemory();

bool windowOpen();

// Handles at most one pending event: 0 when there was none (or it gave no
// key, button or pointer input), else 1.
int anyWindowEvents();

// Sleeps until a window event is pending (at once without a window), so
// that an idle or halted run uses no processor time.
void waitForWindowEvents();

// After the tear-down: an X protocol error met during the run is written
// on standard error and ends the program with status 1, unless it only
// followed from the window's destruction by another client.
void exitOnDisplayError();

// The run's first picture: the schematic laid out and drawn whole, its
// super probes recorded once for every later picture.
void layOutAndDrawSchematic();
// Whether that picture is complete, so that the run's cycles have begun.
bool firstPictureDrawn();
// A cycle's super probes, while they are selected.
void drawSelectedSuperProbes();

void drawTimeLine(uint64_t time, int queueLength, int stall);
void zoomStartView(int xa, int ya, int xb, int yb);

void FunctionKeyOperate(int keyChar);
void CursorKeyOperate(int keyChar);
// The letters of the -F and the -K word as their function and cursor codes,
// before the first picture.
void applyStartKeys(const char* functionKeyLetters, const char* cursorKeyLetters);
// The legend of the function keys and control characters, on standard output.
void writeKeyLegend();

// A component is drawn and painted when its level is at most the display
// level; a module box or tri-state buffer only at its own level.
bool levelAdmits(int cind);

#endif
