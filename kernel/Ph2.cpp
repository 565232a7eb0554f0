// Freezing the netlist lists into arrays by component and by wire.
#include <iostream>
#include "Ph2.h"

PhaseTwo* phaseTwo = nullptr;

namespace {

// A node's array as the frozen netlist keeps it: none for a count below 1.
template <typename T>
T* arrayOf(int n, T* values)
{
    return n < 1 ? nullptr : values;
}

}

// The rectangle starts empty so that a drawing before the layout reads
// defined values.
ScreenTile::ScreenTile() : x(0), y(0), w(0), h(0), numberOfPanes(0), panes(nullptr) {}

PhaseTwo::PhaseTwo()
    : numberOfSignals(0), numberOfComponents(0), numberOfSwitches(0),
      maxGraphicDisplayLevel(1), logicEvaluate(nullptr), secondaryEvaluate(nullptr),
      drawDynamic(nullptr), xEventTriggered(nullptr), heapQueueEventTriggered(nullptr),
      iconArrays(nullptr), state(nullptr), tile(nullptr), outputOverloadable(nullptr),
      selfActivating(nullptr), graphicLevel(nullptr), rcpos(nullptr), decal(nullptr),
      numberOfDataInputs(nullptr), dataInputs(nullptr), numberOfControlInputs(nullptr),
      controlInputs(nullptr), numberOfOutputs(nullptr), outputs(nullptr),
      numberOfPointerParameters(nullptr), pointerParameters(nullptr),
      numberOfNameParameters(nullptr), nameParameters(nullptr),
      numberOfIntegerParameters(nullptr), integerParameters(nullptr),
      numberOfByteParameters(nullptr), byteParameters(nullptr),
      numberOfInternal32BitVariables(nullptr), internal32BitVariables(nullptr),
      numberOfInternal16BitVariables(nullptr), internal16BitVariables(nullptr),
      numberOfInternal8BitVariables(nullptr), internal8BitVariables(nullptr),
      activationsFromWindow(nullptr), signalInitializations(nullptr),
      signalNames(nullptr), constSignals(nullptr)
{
}

PhaseTwo::~PhaseTwo()
{
    delete[] logicEvaluate;
    delete[] secondaryEvaluate;
    delete[] drawDynamic;
    delete[] xEventTriggered;
    delete[] heapQueueEventTriggered;
    delete[] iconArrays;
    delete[] state;
    delete[] tile;
    delete[] outputOverloadable;
    delete[] selfActivating;
    delete[] graphicLevel;
    delete[] rcpos;
    delete[] decal;
    delete[] numberOfDataInputs;
    delete[] dataInputs;
    delete[] numberOfControlInputs;
    delete[] controlInputs;
    delete[] numberOfOutputs;
    delete[] outputs;
    delete[] numberOfPointerParameters;
    delete[] pointerParameters;
    delete[] numberOfNameParameters;
    delete[] nameParameters;
    delete[] numberOfIntegerParameters;
    delete[] integerParameters;
    delete[] numberOfByteParameters;
    delete[] byteParameters;
    delete[] numberOfInternal32BitVariables;
    delete[] internal32BitVariables;
    delete[] numberOfInternal16BitVariables;
    delete[] internal16BitVariables;
    delete[] numberOfInternal8BitVariables;
    delete[] internal8BitVariables;
    delete[] activationsFromWindow;
    delete[] signalInitializations;
    delete[] signalNames;
    delete[] constSignals;
}

void PhaseTwo::listsToArrays()
{
    if (!phaseOne)
        return;
    const int n = numberOfComponents = phaseOne->componentList.numberOfComponents;
    numberOfSignals = phaseOne->signalList.numberOfSignals;
    numberOfSwitches = phaseOne->switchList.numberOfSwitches;

    logicEvaluate = new functionPointer[n];
    secondaryEvaluate = new SecondaryEvaluatePointer[n];
    drawDynamic = new functionPointer[n];
    xEventTriggered = new functionPointer[n];
    heapQueueEventTriggered = new functionPointer[n];
    iconArrays = new const int*[n];
    state = new int[n]();
    tile = new ScreenTile[n];
    outputOverloadable = new int[n];
    selfActivating = new int[n];
    graphicLevel = new int[n];
    rcpos = new char*[n];
    decal = new char*[n];
    numberOfDataInputs = new int[n];
    dataInputs = new int*[n];
    numberOfControlInputs = new int[n];
    controlInputs = new int*[n];
    numberOfOutputs = new int[n];
    outputs = new int*[n];
    numberOfPointerParameters = new int[n]();
    pointerParameters = new void*[n]();
    numberOfNameParameters = new int[n]();
    nameParameters = new char*[n]();
    numberOfIntegerParameters = new int[n];
    integerParameters = new int*[n];
    numberOfByteParameters = new int[n];
    byteParameters = new unsigned char*[n];
    numberOfInternal32BitVariables = new int[n];
    internal32BitVariables = new uint32_t*[n];
    numberOfInternal16BitVariables = new int[n];
    internal16BitVariables = new uint16_t*[n];
    numberOfInternal8BitVariables = new int[n];
    internal8BitVariables = new uint8_t*[n];
    activationsFromWindow = new int[numberOfSwitches][3];
    signalInitializations = new SignalValue[numberOfSignals];
    signalNames = new char*[numberOfSignals];
    constSignals = new int[numberOfSignals]();

    // The arrays point at the texts and arrays that registration copied
    // into the lists' blocks, and take the blocks over: nothing is copied
    // again, and neighbouring components lie in neighbouring memory.
    ComponentList& components = phaseOne->componentList;
    int i = 0;
    for (const ComponentNode* p = components.start; p && i < n; p = p->ptr, ++i) {
        logicEvaluate[i] = p->logicEvaluate;
        secondaryEvaluate[i] = p->secondaryEvaluate;
        drawDynamic[i] = p->drawDynamic;
        xEventTriggered[i] = p->xEventTriggered;
        heapQueueEventTriggered[i] = p->heapQueueEventTriggered;
        iconArrays[i] = p->iconArray;
        outputOverloadable[i] = p->outputOverloadable;
        selfActivating[i] = p->selfActivating;
        graphicLevel[i] = p->graphicLevel;
        if (p->graphicLevel > maxGraphicDisplayLevel)
            maxGraphicDisplayLevel = p->graphicLevel;
        rcpos[i] = p->graphicPosition;
        decal[i] = p->decal;
        numberOfDataInputs[i] = p->numberOfDataInputs;
        dataInputs[i] = arrayOf(p->numberOfDataInputs, p->dataInputs);
        numberOfControlInputs[i] = p->numberOfControlInputs;
        controlInputs[i] = arrayOf(p->numberOfControlInputs, p->controlInputs);
        numberOfOutputs[i] = p->numberOfOutputs;
        outputs[i] = arrayOf(p->numberOfOutputs, p->outputs);
        numberOfIntegerParameters[i] = p->numberOfIntegerParameters;
        integerParameters[i] = arrayOf(p->numberOfIntegerParameters, p->integerParameters);
        numberOfByteParameters[i] = p->numberOfByteParameters;
        byteParameters[i] = arrayOf(p->numberOfByteParameters, p->byteParameters);
        numberOfInternal32BitVariables[i] = p->numberOfInternal32BitVariables;
        internal32BitVariables[i] = frozen32.carve(p->numberOfInternal32BitVariables);
        numberOfInternal16BitVariables[i] = p->numberOfInternal16BitVariables;
        internal16BitVariables[i] = frozen16.carve(p->numberOfInternal16BitVariables);
        numberOfInternal8BitVariables[i] = p->numberOfInternal8BitVariables;
        internal8BitVariables[i] = frozenBytes.carve(p->numberOfInternal8BitVariables);
    }

    for (int s = 0; s < numberOfSignals; ++s) {
        signalInitializations[s] = UNINITIALIZED;
        signalNames[s] = nullptr;
    }
    for (const SignalNode* p = phaseOne->signalList.start; p; p = p->ptr) {
        int s = p->signalSerialNumber;
        if (s < 0 || s >= numberOfSignals)
            continue;
        signalInitializations[s] = p->value;
        constSignals[s] = p->constSignal;
        signalNames[s] = p->name;
    }
    frozenTexts.takeOver(components.texts);
    frozenTexts.takeOver(phaseOne->signalList.names);
    frozenInts.takeOver(components.ints);
    frozenBytes.takeOver(components.bytes);
    static char noName[1] = "";
    for (int s = 0; s < numberOfSignals; ++s)
        if (!signalNames[s])
            signalNames[s] = noName;

    int row = 0;
    for (const SwitchNode* p = phaseOne->switchList.start; p && row < numberOfSwitches;
         p = p->ptr, ++row) {
        activationsFromWindow[row][0] = static_cast<signed char>(p->keyChar);
        activationsFromWindow[row][1] = p->componentNumber;
        activationsFromWindow[row][2] = p->signalSerialNumber;
    }
}

void PhaseTwo::dumpFromArrays() const
{
    std::cerr << "dumpFromArrays():" << std::endl;
    for (int i = 0; i < numberOfSignals; ++i)
        std::cerr << "Signal " << i << "  Init = " << static_cast<int>(signalInitializations[i])
                  << " constSignal = " << constSignals[i] << "  Name = " << signalNames[i]
                  << std::endl;
    for (int i = 0; i < numberOfSwitches; ++i)
        std::cerr << "Switch " << i << "  keyChar = "
                  << static_cast<char>(activationsFromWindow[i][0])
                  << "  CompNumber = " << activationsFromWindow[i][1]
                  << "  SignalSerialNumber = " << activationsFromWindow[i][2] << std::endl;
    for (int i = 0; i < numberOfComponents; ++i) {
        std::cerr << "Comp " << i << " eval() at "
                  << reinterpret_cast<const void*>(logicEvaluate[i]) << "  iconArray at "
                  << static_cast<const void*>(iconArrays[i]) << "  overLoadable = "
                  << outputOverloadable[i] << std::endl;
        std::cerr << "   rcpos =  " << rcpos[i] << "  decal = " << decal[i] << " "
                  << std::endl;
        std::cerr << "   Inputs[" << numberOfDataInputs[i] << "]:";
        for (int k = 0; k < numberOfDataInputs[i]; ++k)
            std::cerr << " " << dataInputs[i][k];
        std::cerr << "  Outputs[" << numberOfOutputs[i] << "]:";
        for (int k = 0; k < numberOfOutputs[i]; ++k)
            std::cerr << " " << outputs[i][k];
        std::cerr << std::endl;
    }
}
