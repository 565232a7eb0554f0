// The list of netlist wires, in order of creation.
#include "TextCopy.h"
#include <iostream>
#include "Ph1.h"

SignalList::SignalList() : numberOfSignals(0), start(nullptr), end(nullptr) {}

SignalList::~SignalList()
{
    std::cerr << "There are " << numberOfSignals << " signals." << std::endl;
    for (SignalNode* p = start; p;) {
        SignalNode* next = p->ptr;
        delete[] p->name;
        delete p;
        p = next;
    }
}

void SignalList::add(int number, SignalValue sv, const char* name, int constSpec)
{
    SignalNode* node = new SignalNode{nullptr, number, copyText(name), constSpec, sv};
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
    std::cerr << "   Signal number " << signalSerialNumber << "   constSignal = "
              << constSignal << "  Name: " << name << "  Value: "
              << static_cast<int>(value) << std::endl;
}
