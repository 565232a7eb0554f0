// Value panes: one or eight logic values shown inside a rectangle.
#ifndef PANE_H
#define PANE_H

#include "Signal.h"

void shrink(float sf, int x, int y, int w, int h, int& xs, int& ys, int& ws, int& hs);
void drawPane(int x, int y, int w, int h, SignalValue sv, bool is_probe, float shrinkFactor);
void drawPane_byte(int x, int y, int w, int h, SignalValue* sv, bool is_probe, float shrinkFactor);
void drawPane_byte_h(int x, int y, int w, int h, SignalValue* sv, bool is_probe,
                     float shrinkFactor);

#endif
