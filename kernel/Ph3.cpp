// Run-time arrays, the connectivity warnings and the activation lists.
#include <iostream>
#include <vector>
#include "Ph2.h"
#include "Ph3.h"

PhaseThree* phaseThree = nullptr;

// Every wire starts at its reset value, so drawings made before the first
// reset show defined values.
PhaseThree::PhaseThree()
    : componentsActivated(phaseTwo->numberOfComponents), activationStore(nullptr)
{
    const int ns = phaseTwo->numberOfSignals;
    currentSignals = new SignalValue[ns];
    lengthOfActivationList = new int[ns]();
    activationList = new int*[ns]();
    scheduledSignals = new SignalValue[ns];
    scheduledTimes = new uint64_t[ns]();
    whenScheduled = new uint64_t[ns]();
    for (int s = 0; s < ns; ++s) {
        SignalValue v = phaseTwo->resetValue(s);
        currentSignals[s] = v;
        scheduledSignals[s] = v;
    }
}

PhaseThree::~PhaseThree()
{
    delete[] activationStore;
    delete[] currentSignals;
    delete[] lengthOfActivationList;
    delete[] activationList;
    delete[] scheduledSignals;
    delete[] scheduledTimes;
    delete[] whenScheduled;
}

void PhaseThree::checkConnectivity()
{
    const PhaseTwo& p2 = *phaseTwo;
    // Only whether a wire's count is 0 matters.
    std::vector<int> drivers(p2.constSignals, p2.constSignals + p2.numberOfSignals);
    for (int c = 0; c < p2.numberOfComponents; ++c) {
        for (int k = 0; k < p2.numberOfOutputs[c]; ++k) {
            int w = p2.outputs[c][k];
            if (p2.outputOverloadable[c])
                ++drivers[w];
            else if (drivers[w] == 0)
                drivers[w] = 1;
        }
    }
    int total = 0;
    for (int c = 0; c < p2.numberOfComponents; ++c) {
        for (int k = 0; k < p2.numberOfDataInputs[c]; ++k) {
            int w = p2.dataInputs[c][k];
            if (w > 1 && drivers[w] == 0 && !p2.constSignals[w]) {
                std::cerr << "Warning -- signal[" << w << "] " << p2.signalNames[w]
                          << " has no driver, cmp = " << c << " " << p2.decal[c] << " at "
                          << p2.rcpos[c] << " has unconnected DATA input, position = " << k
                          << std::endl;
                ++total;
            }
        }
        for (int k = 0; k < p2.numberOfControlInputs[c]; ++k) {
            int w = p2.controlInputs[c][k];
            if (w > 1 && drivers[w] == 0) {
                std::cerr << "Warning -- signal[" << w << "] has no driver, cmp = " << c << " "
                          << p2.decal[c] << " at " << p2.rcpos[c]
                          << " has unconnected CONTROL input, position = " << k << std::endl;
                ++total;
            }
        }
    }
    if (total != 0)
        std::cerr << "There are " << total << " inputUnconnectedWarnings" << std::endl;
    warnDrivenConstants();
}

// An output on a constant wire changes the constant for every reader; the
// run goes on. A component with neither evaluator nor key handler never
// drives: a module box's outputs only stand for its module's.
void PhaseThree::warnDrivenConstants()
{
    const PhaseTwo& p2 = *phaseTwo;
    for (int c = 0; c < p2.numberOfComponents; ++c) {
        if (!p2.logicEvaluate[c] && !p2.xEventTriggered[c])
            continue;
        for (int k = 0; k < p2.numberOfOutputs[c]; ++k) {
            int w = p2.outputs[c][k];
            if (p2.constSignals[w])
                std::cerr << "Warning -- signal[" << w << "] " << p2.signalNames[w]
                          << " is constant, cmp = " << c << " " << p2.decal[c] << " at "
                          << p2.rcpos[c] << " drives it from OUTPUT position = " << k << std::endl;
        }
    }
}

// A wire's list holds, ascending and once each, the components that read it
// and the self-activating components that drive it.
void PhaseThree::formActivationLists()
{
    const PhaseTwo& p2 = *phaseTwo;
    const int ns = p2.numberOfSignals;
    std::vector<int> lastComponent(ns, -1);
    std::vector<int> filled(ns, 0);

    auto visitWires = [&](int c, auto&& onWire) {
        auto group = [&](int count, const int* wires) {
            for (int k = 0; k < count; ++k) {
                int w = wires[k];
                if (lastComponent[w] != c) {
                    lastComponent[w] = c;
                    onWire(w);
                }
            }
        };
        group(p2.numberOfDataInputs[c], p2.dataInputs[c]);
        group(p2.numberOfControlInputs[c], p2.controlInputs[c]);
        if (p2.selfActivating[c])
            group(p2.numberOfOutputs[c], p2.outputs[c]);
    };

    for (int s = 0; s < ns; ++s)
        lengthOfActivationList[s] = 0;
    for (int c = 0; c < p2.numberOfComponents; ++c)
        visitWires(c, [&](int w) { ++lengthOfActivationList[w]; });

    // One block for all lists keeps the run loop's reads close together.
    long long total = 0;
    for (int s = 0; s < ns; ++s)
        total += lengthOfActivationList[s];
    delete[] activationStore;
    activationStore = total > 0 ? new int[total] : nullptr;
    long long at = 0;
    for (int s = 0; s < ns; ++s) {
        activationList[s] = lengthOfActivationList[s] > 0 ? activationStore + at : nullptr;
        at += lengthOfActivationList[s];
    }
    lastComponent.assign(ns, -1);
    for (int c = 0; c < p2.numberOfComponents; ++c)
        visitWires(c, [&](int w) { activationList[w][filled[w]++] = c; });
}

void PhaseThree::activateAll() { componentsActivated.insertAll(); }
