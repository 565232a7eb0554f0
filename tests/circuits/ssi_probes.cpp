// Probe labels, cells and the display level, over constant wires.
#include "Signal.h"
#include "Schmtc.h"

void simnet()
{
    // Constant bundles: three ONE bits, two ZERO bits and three HIZ bits.
    Signal pc(3, ONE, 1, "PC"), q(2, ZERO, 1, "q"), d(3, HIZ, 1, "d3");
    Signal deep(1, XXX, 1, "deep"), none(0, "UnNamed"), finish(1, "finish");
    Probe(SD("aa", nullptr), pc, "", 0, nullptr);
    Probe(SD("ab", nullptr), q, "pq", 0, nullptr);
    // A single bit of q, placed under a labelled position.
    Probe(SD("ac", "G1"), q[0], "ignored", 0, nullptr);
    ProbeH(SD("ad", nullptr), d, "d");
    SD box("ae", nullptr);
    // The module box has input deep and no outputs; the next probe sits inside it.
    Module(box, "Box", deep, none);
    Probe(SD(box, "aa", nullptr), deep, "", 0, nullptr);
    const int sizes[1] = {1};
    // A row partition of one entry given for the two-bit q.
    Probe(SD("af", nullptr), q, "", 1, sizes);
    PowerOn(SD("ba", nullptr), finish, 10, Zero);
    Stop(SD("bb", nullptr), finish);
}
