// Value helpers of the evaluators.
#ifndef RTSIGSUP_H
#define RTSIGSUP_H

#include <cstdint>
#include "Signal.h"

SignalValue complement(SignalValue sv);

// Packed format: 2 bits per value, 16 values per word; codes 0
// UNINITIALIZED, 1 ZERO, 2 ONE, 3 XXX.
void packSignals(int numberOfSignals, const int* inputs, uint32_t* packed32BitFileWordStart);
void unpackSignals(int numberOfSignals, const uint32_t* packed32BitFileWordStart,
                   SignalValue* sigVals);

// The present values of the wires as a number, input 0 the least
// significant bit; -1 when one of them is neither ZERO nor ONE.
int integerFromSignals(int numberOfBits, const int* inputs);

// ZERO and ONE; the other values are indeterminate.
inline bool determinate(SignalValue v) { return v == ZERO || v == ONE; }

#endif
