// The list of netlist wires, in order of creation.
#include <iostream>
#include "Ph1.h"
#include "Shown.h"

SignalList::SignalList() : numberOfSignals(0), start(nullptr), end(nullptr) {}

// The nodes and what is left of their names go with the blocks.
SignalList::~SignalList()
{
    std::cerr << "There are " << numberOfSignals << " signals." << std::endl;
}

void SignalList::add(int number, SignalValue sv, const char* name, int constSpec)
{
    SignalNode* node = nodes.carve(1);
    *node = SignalNode{nullptr, number, copyText(names, name), constSpec, sv};
    if (end)
        end->ptr = node;
    else
        start = node;
    end = node;
}

void SignalList::print() const
{
    for (const SignalNode* p = start; p; p = p->ptr)
        p->print();
}

void SignalNode::print() const
{
    std::cerr << "   Signal number " << signalSerialNumber << "   constSignal = " << constSignal
              << "  Name: " << shown(name) << "  Value: " << static_cast<int>(value) << std::endl;
}
