// Super-probe list.
#include "SupProbe.h"

SuperProbeList::SuperProbeList() : start(nullptr) {}

SuperProbeList::~SuperProbeList() { clear(); }

void SuperProbeList::addSuperProbe(int signalIndex, int x, int y, int w, int h)
{
    start = new SuperProbe{start, signalIndex, x, y, w, h};
}

void SuperProbeList::clear()
{
    while (start) {
        SuperProbe* next = start->link;
        delete start;
        start = next;
    }
}
