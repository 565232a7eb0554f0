// Evaluators of the output devices: each prints on standard error when its
// edge machine fires, and drives no wire.
#include <cstdint>
#include <iostream>
#include "Ph2.h"
#include "Ph3.h"
#include "RTSigSup.h"
#include "msiPins.h"
#include "msiEdge.h"
#include "msiRT.h"

static void reportIndeterminate(const char* device, int state)
{
    std::cerr << "\n"
              << "ERROR -- " << device << " component trying to output uninitialized bits "
              << "\n"
              << " or bits in transition."
              << " state = " << state << std::endl;
}

// The control pins C (0) and E (1) of IntOut and HexOut.
static bool controlFires(int cind)
{
    return edgeMachine(phaseTwo->state[cind], controlPin(cind, 0), controlPin(cind, 1), false, 4) &
           edgeFire;
}

void _stderr(int cind)
{
    int& state = phaseTwo->state[cind];
    if (!(edgeMachine(state, dataPin(cind, 8), dataPin(cind, 9), false, 4) & edgeFire))
        return;
    int v = integerFromSignals(8, phaseTwo->dataInputs[cind]);
    if (v < 0) {
        reportIndeterminate("Stderr", state);
        return;
    }
    if (v == 10) {
        std::cerr << "\n";
        return;
    }
    if (v >= 128) {
        std::cerr << "|";
        v -= 128;
    }
    if (v < 32)
        std::cerr << "^" << char(v + 64);
    else
        std::cerr << char(v);
}

// Up to 31 bits the number is the kernel's; wider data (the constructor
// allows up to 64 bits) is read here as an unsigned number.
void intOut(int cind)
{
    if (!controlFires(cind))
        return;
    int n = phaseTwo->numberOfDataInputs[cind];
    const int* pins = phaseTwo->dataInputs[cind];
    uint64_t v = 0;
    bool indeterminate = false;
    if (n <= 31) {
        int x = integerFromSignals(n, pins);
        indeterminate = x < 0;
        v = uint64_t(x);
    } else {
        for (int k = 0; k < n && !indeterminate; k++) {
            SignalValue bit = phaseThree->currentSignals[pins[k]];
            indeterminate = !determinate(bit);
            if (bit == ONE)
                v |= uint64_t(1) << k;
        }
    }
    if (indeterminate)
        reportIndeterminate("IntOut", phaseTwo->state[cind]);
    else
        std::cerr << v << std::endl;
}

// One digit per group of four pins from the top down, a short top group
// first; an indeterminate group prints the report in its place.
void hexOut(int cind)
{
    if (controlFires(cind)) {
        int n = phaseTwo->numberOfDataInputs[cind];
        const int* pins = phaseTwo->dataInputs[cind];
        int r = n % 4;
        std::cerr << std::hex;
        for (int low = n - (r ? r : 4); low >= 0; low -= 4) {
            int width = low == n - r ? r : 4;
            int digit = integerFromSignals(width, pins + low);
            if (digit < 0)
                reportIndeterminate("HexOut", phaseTwo->state[cind]);
            else
                std::cerr << digit;
        }
    }
    std::cerr << std::dec;
}
