// Registration: a component description that owns copies of everything it
// keeps, appended to the netlist's component list.
#include "addStCmp.h"

// While this is zero, every component added gets no icon array; it is read at each call.
int visibleFlag = 1;

namespace {

// The null secondary evaluate used by the short form below.
const SecondaryEvaluatePointer noSecondaryEvaluate = {nullptr};

}

// Takes a fresh node from the list and fills each field. Texts go into the list's text store, and
// the input, output and parameter arrays go into its integer and byte stores. The counts come
// straight from the Signal lengths and the parameter counts.
void addStandardComponent(functionPointer evaluate, SecondaryEvaluatePointer secondaryEvaluate,
                          const int* iconArray, functionPointer drawDynamic,
                          functionPointer xEventTriggered, functionPointer heapQueueEventTriggered,
                          int outputOverloadable, int selfActivating, const char* decal,
                          const SD& sd, const Signal& dataIn, const Signal& controlIn,
                          const Signal& out, int numberOfIntegerParameters,
                          const int* integerParameters, int numberOfByteParameters,
                          const unsigned char* byteParameters, int numberOfInternal32BitVariables,
                          int numberOfInternal16BitVariables, int numberOfInternal8BitVariables)
{
    // The copies live in the component list's blocks, which the freeze
    // takes over.
    ComponentList& list = phaseOne->componentList;
    ComponentNode* node = list.newNode();
    node->logicEvaluate = evaluate;
    node->secondaryEvaluate = secondaryEvaluate;
    node->drawDynamic = drawDynamic;
    node->xEventTriggered = xEventTriggered;
    node->heapQueueEventTriggered = heapQueueEventTriggered;
    node->outputOverloadable = outputOverloadable;
    node->selfActivating = selfActivating;
    // A component added while visibleFlag is zero keeps every field except its icon array.
    node->iconArray = visibleFlag ? iconArray : nullptr;
    // Without a label of either kind the component gets an empty one.
    node->decal = copyText(list.texts, sd.decal ? sd.decal : decal ? decal : "");
    node->graphicPosition = copyText(list.texts, sd.graphicPosition ? sd.graphicPosition : "");
    node->graphicLevel = sd.graphicLevel;
    node->numberOfDataInputs = dataIn.length;
    // Each port array holds length entries taken from the signal's serialNumber, in the signal's
    // own order.
    node->dataInputs = list.ints.copy(dataIn.length, dataIn.serialNumber);
    node->numberOfControlInputs = controlIn.length;
    node->controlInputs = list.ints.copy(controlIn.length, controlIn.serialNumber);
    node->numberOfOutputs = out.length;
    node->outputs = list.ints.copy(out.length, out.serialNumber);
    node->numberOfIntegerParameters = numberOfIntegerParameters;
    node->integerParameters = list.ints.copy(numberOfIntegerParameters, integerParameters);
    node->numberOfByteParameters = numberOfByteParameters;
    node->byteParameters = list.bytes.copy(numberOfByteParameters, byteParameters);
    // Only the counts of internal variables are stored here; no storage for them is made in this
    // function.
    node->numberOfInternal32BitVariables = numberOfInternal32BitVariables;
    node->numberOfInternal16BitVariables = numberOfInternal16BitVariables;
    node->numberOfInternal8BitVariables = numberOfInternal8BitVariables;
    // The node joins the list only once every field is set.
    phaseOne->componentList.add(node);
}

// The short form, for a component with no secondary evaluate, no drawing or event callbacks, no
// parameters and no internal variables. It is neither overloadable nor self-activating.
void addStandardComponent(functionPointer evaluate, const int* iconArray, const char* decal,
                          const SD& sd, const Signal& dataIn, const Signal& controlIn,
                          const Signal& out)
{
    addStandardComponent(evaluate, noSecondaryEvaluate, iconArray, nullptr, nullptr, nullptr, 0, 0,
                         decal, sd, dataIn, controlIn, out, 0, nullptr, 0, nullptr, 0, 0, 0);
}
