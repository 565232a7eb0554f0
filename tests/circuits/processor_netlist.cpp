// The test bench's netlist as built, written on standard output before the
// freeze: every wire, every component and the switch table, by number.
// Run it with -E.
#define simnet testBench
#include "1a-ALU-instr.cpp"
#undef simnet

#include "Ph1.h"

#include <iostream>

namespace {

void wires(const char* tag, int n, const int* w)
{
    std::cout << ' ' << tag << ':';
    for (int i = 0; i < n; ++i)
        std::cout << (i ? "," : "") << w[i];
}

}  // namespace

void simnet()
{
    testBench();
    for (const SignalNode* s = phaseOne->signalList.start; s; s = s->ptr)
        std::cout << "W " << s->signalSerialNumber << ' ' << s->name << '\n';
    for (const ComponentNode* c = phaseOne->componentList.start; c; c = c->ptr) {
        std::cout << "C " << c->componentIndex << ' ' << c->graphicLevel << ' '
                  << c->graphicPosition << ' ' << c->decal;
        wires("in", c->numberOfDataInputs, c->dataInputs);
        wires("ctl", c->numberOfControlInputs, c->controlInputs);
        wires("out", c->numberOfOutputs, c->outputs);
        std::cout << '\n';
    }
    for (const SwitchNode* s = phaseOne->switchList.start; s; s = s->ptr)
        std::cout << "S " << s->keyChar << ' ' << s->componentNumber << ' ' << s->signalSerialNumber
                  << '\n';
}
