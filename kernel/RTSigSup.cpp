// Value helpers of the evaluators.
#include "Ph3.h"
#include "RTSigSup.h"

namespace {

// HIZ has no code of its own and is kept as XXX.
uint32_t codeOf(SignalValue v)
{
    // Packs a value into two bits: 0 UNINITIALIZED, 1 ZERO, 2 ONE, 3 anything else.
    switch (v) {
    case UNINITIALIZED: return 0;
    case ZERO: return 1;
    case ONE: return 2;
    default: return 3;
    }
}

const SignalValue valueOfCode[4] = {UNINITIALIZED, ZERO, ONE, XXX};

}

SignalValue complement(SignalValue sv)
{
    // ZERO and ONE swap, UNINITIALIZED and XXX swap, anything else gives HIZ.
    switch (sv) {
    case ZERO: return ONE;
    case ONE: return ZERO;
    case UNINITIALIZED: return XXX;
    case XXX: return UNINITIALIZED;
    default: return HIZ;
    }
}

void packSignals(int numberOfSignals, const int* inputs, uint32_t* packed32BitFileWordStart)
{
    // Sixteen two-bit codes fit a word: 17 signals clear 2 words, and 0 signals still clear 1,
    // since -1 / 16 is 0.
    const int words = (numberOfSignals - 1) / 16 + 1;
    for (int w = 0; w < words; ++w)
        packed32BitFileWordStart[w] = 0;
    // Signal k goes to word k / 16 at bit 2 * (k % 16); k = 18, for example, lands in word 1 at
    // bits 4 and 5.
    for (int k = 0; k < numberOfSignals; ++k)
        packed32BitFileWordStart[k / 16] |= codeOf(phaseThree->currentSignals[inputs[k]])
                                            << (2 * (k % 16));
}

void unpackSignals(int numberOfSignals, const uint32_t* packed32BitFileWordStart,
                   SignalValue* sigVals)
{
    for (int k = 0; k < numberOfSignals; ++k)
        sigVals[k] = valueOfCode[(packed32BitFileWordStart[k / 16] >> (2 * (k % 16))) & 3u];
}

int integerFromSignals(int numberOfBits, const int* inputs)
{
    uint32_t result = 0;
    for (int k = 0; k < numberOfBits; ++k) {
        SignalValue v = phaseThree->currentSignals[inputs[k]];
        if (v == ONE) {
            if (k < 32)
                result |= 1u << k;
        } else if (v != ZERO) {
            // Any value but ZERO or ONE makes the whole number unknown, reported as -1.
            return -1;
        }
    }
    return static_cast<int>(result);
}
