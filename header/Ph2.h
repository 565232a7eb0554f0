// The frozen netlist: per-component and per-wire arrays.
#ifndef PH2_H
#define PH2_H

#include <cstdint>
#include "ArrayBlocks.h"
#include "Ph1.h"
#include "ScrnTile.h"

class PhaseTwo {
public:
    int numberOfSignals;
    int numberOfComponents;
    int numberOfSwitches;
    int maxGraphicDisplayLevel;

    functionPointer* logicEvaluate;
    SecondaryEvaluatePointer* secondaryEvaluate;
    functionPointer* drawDynamic;
    functionPointer* xEventTriggered;
    functionPointer* heapQueueEventTriggered;
    const int** iconArrays;
    int* state;
    ScreenTile* tile;
    int* outputOverloadable;
    int* selfActivating;
    int* graphicLevel;
    char** rcpos;
    char** decal;
    int* numberOfDataInputs;
    int** dataInputs;
    int* numberOfControlInputs;
    int** controlInputs;
    int* numberOfOutputs;
    int** outputs;
    int* numberOfIntegerParameters;
    int** integerParameters;
    int* numberOfByteParameters;
    unsigned char** byteParameters;
    int* numberOfInternal32BitVariables;
    uint32_t** internal32BitVariables;
    int* numberOfInternal16BitVariables;
    uint16_t** internal16BitVariables;
    int* numberOfInternal8BitVariables;
    uint8_t** internal8BitVariables;
    int (*activationsFromWindow)[3];  // {key character, component, wire}
    SignalValue* signalInitializations;
    char** signalNames;
    int* constSignals;

    // The blocks that hold the texts and arrays above, in the order they were
    // made: those of the netlist lists, taken over, and the private variables.
    ArrayBlocks<int> frozenInts;             // pins and integer parameters
    ArrayBlocks<unsigned char> frozenBytes;  // byte parameters, 8-bit private variables
    ArrayBlocks<uint32_t> frozen32;
    ArrayBlocks<uint16_t> frozen16;
    ArrayBlocks<char> frozenTexts;  // positions, labels and wire names
    char* tables;                   // the block that holds every table above but the switch rows

    PhaseTwo();
    ~PhaseTwo();
    void listsToArrays();

    // A constant wire resets to its initial value, every other wire to
    // UNINITIALIZED.
    SignalValue resetValue(int s) const
    {
        return constSignals[s] ? signalInitializations[s] : UNINITIALIZED;
    }

private:
    void allocateVariables(int i);
};

extern PhaseTwo* phaseTwo;

#endif
