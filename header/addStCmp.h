// Registration of a standard component with the netlist collection.
#ifndef ADDSTCMP_H
#define ADDSTCMP_H

#include "Signal.h"
#include "Schmtc.h"
#include "Ph1.h"

// While 0, components are registered without an icon.
extern int visibleFlag;

// Registers a component with every callback and flag given explicitly. Its integer and byte
// parameters come as a count plus an array, and its internal 32-, 16- and 8-bit variables as
// counts. dataIn, controlIn and out become its data inputs, control inputs and outputs.
void addStandardComponent(functionPointer evaluate, SecondaryEvaluatePointer secondaryEvaluate,
                          const int* iconArray, functionPointer drawDynamic,
                          functionPointer xEventTriggered, functionPointer heapQueueEventTriggered,
                          int outputOverloadable, int selfActivating, const char* decal,
                          const SD& sd, const Signal& dataIn, const Signal& controlIn,
                          const Signal& out, int numberOfIntegerParameters,
                          const int* integerParameters, int numberOfByteParameters,
                          const unsigned char* byteParameters, int numberOfInternal32BitVariables,
                          int numberOfInternal16BitVariables, int numberOfInternal8BitVariables);

// Registers a component from just an evaluator, an icon, a label, a designation and its three
// bundles of data inputs, control inputs and outputs.
void addStandardComponent(functionPointer evaluate, const int* iconArray, const char* decal,
                          const SD& sd, const Signal& dataIn, const Signal& controlIn,
                          const Signal& out);

#endif
