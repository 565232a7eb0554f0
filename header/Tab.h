// Connection tabs: the lead ends that the component drawing lays down and the
// interconnect joins.
#ifndef TAB_H
#define TAB_H

#include "NodeBlocks.h"

class Tab {
public:
    Tab* link;
    int cmp;          // component number
    int signalIndex;  // wire number
    int xc, yc;       // centre, schematic coordinates
};

// Singly linked, newest first; its nodes come from blocks of its own.
class TabList {
public:
    Tab* start;

    TabList();
    TabList(const TabList&) = delete;
    TabList& operator=(const TabList&) = delete;

    void addTab(int cmp, int signalIndex, int xc, int yc);
    void clear();

private:
    NodeBlocks<Tab> nodes;
};

#endif
