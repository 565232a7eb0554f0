// Layout helpers: the tile rectangles come from PhaseFive::componentTiling.
#ifndef SCRNTILE_H
#define SCRNTILE_H

#include "Ph2.h"
#include "SchCell.h"

// Schematic coordinates span 0..planeMax on both axes.
const int planeMax = 16777215;

#endif
