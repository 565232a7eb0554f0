// The component icons: each array holds the number of parts, the vertex count
// of every part, then all vertices as (x, y) on a 0..1000 square, y downwards.
#include "iconData.h"

// The arrays keep their layout: counts on the first line, then one part a line.
// clang-format off
const int spaceIcon[] = {0};

const int orIcon[] = {1, 8,
    0, 0, 750, 0, 1000, 500, 750, 1000, 0, 1000, 120, 667, 120, 333, 0, 0};

const int CiOrIcon[] = {2, 8, 3,
    0, 0, 750, 0, 1000, 500, 750, 1000, 0, 1000, 120, 667, 120, 333, 0, 0,
    120, 500, 240, 500, 240, 1000};

const int CiNorIcon[] = {3, 8, 5, 3,
    0, 0, 600, 0, 900, 500, 600, 1000, 0, 1000, 120, 667, 120, 333, 0, 0,
    900, 425, 1000, 425, 1000, 575, 900, 575, 900, 425,
    120, 500, 240, 500, 240, 1000};

const int norIcon[] = {2, 8, 5,
    0, 0, 600, 0, 900, 500, 600, 1000, 0, 1000, 120, 667, 120, 333, 0, 0,
    900, 425, 1000, 425, 1000, 575, 900, 575, 900, 425};

const int xorIcon[] = {2, 8, 4,
    120, 0, 750, 0, 1000, 500, 750, 1000, 120, 1000, 240, 667, 240, 333, 120, 0,
    0, 0, 120, 333, 120, 667, 0, 1000};

const int xnorIcon[] = {3, 8, 4, 5,
    120, 0, 600, 0, 900, 500, 600, 1000, 120, 1000, 240, 667, 240, 333, 120, 0,
    0, 0, 120, 333, 120, 667, 0, 1000,
    900, 425, 1000, 425, 1000, 575, 900, 575, 900, 425};

const int andIcon[] = {1, 7,
    0, 0, 667, 0, 1000, 333, 1000, 667, 667, 1000, 0, 1000, 0, 0};

const int iAndIcon[] = {1, 11,
    120, 1000, 667, 1000, 1000, 667, 1000, 333, 667, 0, 0, 0, 0, 500,
    120, 500, 120, 1000, 0, 1000, 0, 500};

// The output square is open on its left side.
const int iNandIcon[] = {2, 11, 4,
    120, 900, 667, 900, 900, 667, 900, 333, 667, 0, 0, 0, 0, 500,
    120, 500, 120, 900, 0, 900, 0, 500,
    900, 425, 1000, 425, 1000, 575, 900, 575};

const int nandIcon[] = {2, 7, 4,
    0, 0, 600, 0, 900, 333, 900, 667, 600, 1000, 0, 1000, 0, 0,
    900, 425, 1000, 425, 1000, 575, 900, 575};

const int notIcon[] = {2, 4, 5,
    0, 0, 900, 500, 0, 1000, 0, 0,
    900, 425, 1000, 425, 1000, 575, 900, 575, 900, 425};

// A square with a shadow on its right and lower sides.
const int rectIcon[] = {3, 5, 5, 2,
    0, 0, 960, 0, 960, 960, 0, 960, 0, 0,
    960, 0, 1000, 40, 1000, 1000, 40, 1000, 0, 960,
    960, 960, 1000, 1000};

// Probes look like boxes.
const int circleIcon[] = {3, 5, 5, 2,
    0, 0, 960, 0, 960, 960, 0, 960, 0, 0,
    960, 0, 1000, 40, 1000, 1000, 40, 1000, 0, 960,
    960, 960, 1000, 1000};

// The second part is five vertices at the body's top-left corner.
const int tsbIcon[] = {2, 4, 5,
    0, 0, 1000, 500, 0, 1000, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// clang-format on
