// Super probes: small value panes over the connection tabs.
#ifndef SUPPROBE_H
#define SUPPROBE_H

#include "NodeBlocks.h"

class SuperProbe {
public:
    SuperProbe* link;
    int signalIndex;  // wire number
    int x, y, w, h;   // the tab's rectangle, schematic coordinates
};

// Singly linked, newest first; its nodes come from blocks of its own.
class SuperProbeList {
public:
    SuperProbe* start;

    SuperProbeList();
    SuperProbeList(const SuperProbeList&) = delete;
    SuperProbeList& operator=(const SuperProbeList&) = delete;

    void addSuperProbe(int signalIndex, int x, int y, int w, int h);
    void clear();

private:
    NodeBlocks<SuperProbe> nodes;
};

#endif
