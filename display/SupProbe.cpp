// Super-probe list.
#include "SupProbe.h"

SuperProbeList::SuperProbeList() : start(nullptr) {}

// Each probe is pushed at the head, so walking from start gives the newest first.
void SuperProbeList::addSuperProbe(int signalIndex, int x, int y, int w, int h)
{
    SuperProbe* probe = nodes.take();
    *probe = SuperProbe{start, signalIndex, x, y, w, h};
    start = probe;
}

void SuperProbeList::clear()
{
    nodes.giveBack(start);
    start = nullptr;
}
