// The switch table as it is built: key, component and wire of every entry.
#include "Ph1.h"

SwitchList::SwitchList() : numberOfSwitches(0), start(nullptr), end(nullptr) {}

SwitchList::~SwitchList()
{
    for (SwitchNode* p = start; p;) {
        SwitchNode* next = p->ptr;
        delete p;
        p = next;
    }
}

// The entry names the component registered next.
void SwitchList::add(int serialNumber, char keyChar)
{
    SwitchNode* node =
        new SwitchNode{nullptr, phaseOne->componentList.numberOfComponents, serialNumber, keyChar};
    if (end)
        end->ptr = node;
    else
        start = node;
    end = node;
    ++numberOfSwitches;
}

void SwitchList::print() const
{
    for (const SwitchNode* p = start; p; p = p->ptr)
        p->print();
}

void SwitchNode::print() const {}
