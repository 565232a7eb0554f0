// The netlist collection: the lists that the circuit code fills while it
// builds, and the component description.
#ifndef PH1_H
#define PH1_H

#include "ArrayBlocks.h"
#include "Signal.h"

typedef void (*functionPointer)(int cind);
typedef void (*signalBlockEvaluatePointer)(int&, int, const SignalValue*, int, SignalValue*);
typedef void (*logicBlockEvaluatePointer)(int&, int, const int*, int, int*);

union SecondaryEvaluatePointer {
    signalBlockEvaluatePointer s;
    logicBlockEvaluatePointer l;
};

class SignalNode {
public:
    SignalNode* ptr;
    int signalSerialNumber;
    char* name;
    int constSignal;
    SignalValue value;

    void print() const;
};

class SwitchNode {
public:
    SwitchNode* ptr;
    int componentNumber;
    int signalSerialNumber;
    char keyChar;

    void print() const;
};

class ComponentNode {
public:
    ComponentNode* ptr;
    int componentIndex;
    functionPointer logicEvaluate;
    // This hook and heapQueueEventTriggered are registration's arguments,
    // kept for the circuit code that passes them; the kernel never calls them.
    SecondaryEvaluatePointer secondaryEvaluate;
    const int* iconArray;
    functionPointer drawDynamic;
    functionPointer xEventTriggered;
    functionPointer heapQueueEventTriggered;
    int outputOverloadable;
    int selfActivating;
    int graphicLevel;
    char* graphicPosition;
    char* decal;
    int numberOfDataInputs;
    int* dataInputs;
    int numberOfControlInputs;
    int* controlInputs;
    int numberOfOutputs;
    int* outputs;
    int numberOfIntegerParameters;
    int* integerParameters;
    int numberOfByteParameters;
    unsigned char* byteParameters;
    int numberOfInternal32BitVariables;
    int numberOfInternal16BitVariables;
    int numberOfInternal8BitVariables;

    void print() const;
};

class SignalList {
public:
    int numberOfSignals;
    SignalNode* start;
    SignalNode* end;
    // The nodes and their names, in order of creation; the freeze takes
    // over the names.
    ArrayBlocks<SignalNode> nodes;
    ArrayBlocks<char> names;

    SignalList();
    ~SignalList();
    void add(int number, SignalValue sv, const char* name, int constSpec);
    void print() const;
};

class SwitchList {
public:
    int numberOfSwitches;
    SwitchNode* start;
    SwitchNode* end;

    SwitchList();
    ~SwitchList();
    void add(int serialNumber, char keyChar);
    void print() const;
};

class ComponentList {
public:
    int numberOfComponents;
    ComponentNode* start;
    ComponentNode* end;
    // The descriptions and the texts and arrays they own, in order of
    // registration; the freeze takes over the texts and arrays.
    ArrayBlocks<ComponentNode> nodes;
    ArrayBlocks<char> texts;
    ArrayBlocks<int> ints;
    ArrayBlocks<unsigned char> bytes;

    ComponentList();
    ~ComponentList();
    ComponentNode* newNode();  // all fields zero, not yet in the list
    void add(ComponentNode* newComponent);
    void print() const;
};

class PhaseOne {
public:
    SignalList signalList;
    SwitchList switchList;
    ComponentList componentList;
    int fatalDiagnosticCount;

    PhaseOne();
    ~PhaseOne();
};

extern PhaseOne* phaseOne;

#endif
