// Registration: a component description that owns copies of everything it
// keeps, appended to the netlist's component list.
#include "TextCopy.h"
#include <cstring>
#include "addStCmp.h"

int visibleFlag = 1;

namespace {

void copyPins(const Signal& pins, int& count, int*& wires)
{
    count = pins.length;
    wires = nullptr;
    if (count > 0) {
        wires = new int[count];
        std::memcpy(wires, pins.serialNumber, sizeof(int) * count);
    }
}

template <typename T>
T* copyParameters(int count, const T* values)
{
    if (count <= 0 || !values)
        return nullptr;
    T* a = new T[count];
    std::memcpy(a, values, sizeof(T) * count);
    return a;
}

const SecondaryEvaluatePointer noSecondaryEvaluate = {nullptr};

}

void addStandardComponent(functionPointer evaluate,
                          SecondaryEvaluatePointer secondaryEvaluate,
                          const int* iconArray,
                          functionPointer drawDynamic,
                          functionPointer xEventTriggered,
                          functionPointer heapQueueEventTriggered,
                          int outputOverloadable,
                          int selfActivating,
                          const char* decal,
                          const SD& sd,
                          const Signal& dataIn,
                          const Signal& controlIn,
                          const Signal& out,
                          int numberOfIntegerParameters,
                          const int* integerParameters,
                          int numberOfByteParameters,
                          const unsigned char* byteParameters,
                          int numberOfInternal32BitVariables,
                          int numberOfInternal16BitVariables,
                          int numberOfInternal8BitVariables)
{
    ComponentNode* node = new ComponentNode();
    node->logicEvaluate = evaluate;
    node->secondaryEvaluate = secondaryEvaluate;
    node->drawDynamic = drawDynamic;
    node->xEventTriggered = xEventTriggered;
    node->heapQueueEventTriggered = heapQueueEventTriggered;
    node->outputOverloadable = outputOverloadable;
    node->selfActivating = selfActivating;
    node->iconArray = visibleFlag ? iconArray : nullptr;
    // Without a label of either kind the component gets an empty one.
    node->decal = copyText(sd.decal ? sd.decal : decal ? decal : "");
    node->graphicPosition = copyText(sd.graphicPosition ? sd.graphicPosition : "");
    node->graphicLevel = sd.graphicLevel;
    copyPins(dataIn, node->numberOfDataInputs, node->dataInputs);
    copyPins(controlIn, node->numberOfControlInputs, node->controlInputs);
    copyPins(out, node->numberOfOutputs, node->outputs);
    node->numberOfIntegerParameters = numberOfIntegerParameters;
    node->integerParameters = copyParameters(numberOfIntegerParameters, integerParameters);
    node->numberOfByteParameters = numberOfByteParameters;
    node->byteParameters = copyParameters(numberOfByteParameters, byteParameters);
    node->numberOfInternal32BitVariables = numberOfInternal32BitVariables;
    node->numberOfInternal16BitVariables = numberOfInternal16BitVariables;
    node->numberOfInternal8BitVariables = numberOfInternal8BitVariables;
    phaseOne->componentList.add(node);
}

void addStandardComponent(functionPointer evaluate,
                          const int* iconArray,
                          const char* decal,
                          const SD& sd,
                          const Signal& dataIn,
                          const Signal& controlIn,
                          const Signal& out)
{
    addStandardComponent(evaluate, noSecondaryEvaluate, iconArray, nullptr, nullptr, nullptr,
                         0, 0, decal, sd, dataIn, controlIn, out, 0, nullptr, 0, nullptr, 0, 0,
                         0);
}
