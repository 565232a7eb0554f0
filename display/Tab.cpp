// Connection-tab list.
#include "Tab.h"

TabList::TabList() : start(nullptr) {}

// Pushed at the head: a walk from start meets the newest tab first.
void TabList::addTab(int cmp, int signalIndex, int xc, int yc)
{
    Tab* tab = nodes.take();
    *tab = Tab{start, cmp, signalIndex, xc, yc};
    start = tab;
}

void TabList::clear()
{
    nodes.giveBack(start);
    start = nullptr;
}
