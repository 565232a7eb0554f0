// A component's screen tile: its rectangle on the schematic plane, which
// the layout (PhaseFive::componentTiling) fills from the cell designations.
#ifndef SCRNTILE_H
#define SCRNTILE_H

// Schematic coordinates span 0..planeMax on both axes.
const int planeMax = 16777215;

class ScreenTile {
public:
    int x, y, w, h;

    // Empty until the layout, so that a drawing before it reads defined values.
    ScreenTile() : x(0), y(0), w(0), h(0) {}
};

#endif
