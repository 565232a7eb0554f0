// Option globals, written by commandLine before the circuit is built. Two
// also change during the run: F6 toggles displayTimeFlag (the time line)
// and F7 connectMuxOnlyFlag (lines into multiplexers only).
#ifndef CMDLINE_H
#define CMDLINE_H

#include <cstdint>

extern int red_fg, green_fg, blue_fg;
extern int red_bg, green_bg, blue_bg;
extern int red_sw, green_sw, blue_sw;
extern int earlyExitFlag;
extern char FunctionKeyString[25];
extern char XW_geometry[20];
extern char CursorKeyString[25];
extern int connectMuxOnlyFlag;
extern int profRunTimeFlag[16];
extern int numberOfProfRunTimeFlags;
extern uint64_t stopTime;
extern int displayTimeFlag;
extern int userRunTimeFlag[16];
extern int numberOfUserRunTimeFlags;
extern char WindowLabelString[25];
extern int useXDisplay;
extern int zFlagSet;
extern int zSetXa, zSetYa, zSetXb, zSetYb;

void commandLine(int gargc, char** gargv);

#endif
