// Freezing the netlist lists into arrays by component and by wire.
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include "Ph2.h"

// Stays null until a PhaseTwo is made and stored here; PhaseThree's constructor and the run loop
// read the tables through it.
PhaseTwo* phaseTwo = nullptr;

namespace {

// Cuts tables out of one block, each aligned as malloc would align it; with
// a null block it only measures. One mapping that the first writes fill
// costs about half as much as forty separate ones of a large netlist.
class TableCutter {
public:
    // With a null block the cutter only adds up sizes; with a real one, the block must hold at
    // least what a measuring pass counted for the same calls.
    explicit TableCutter(char* block) : block(block) {}

    // Returns the next table of n elements, or null while measuring; a negative n gives an empty
    // table that still moves the offset to the next alignment boundary.
    template <typename T>
    T* table(int n, bool zeroed = false)
    {
        const size_t align = alignof(std::max_align_t);
        // Rounds the offset up: with an alignment of 16 and 20 bytes used, the table starts at
        // byte 32.
        used = (used + align - 1) / align * align;
        const size_t count = size_t(n > 0 ? n : 0);
        T* t = nullptr;
        if (block) {
            t = reinterpret_cast<T*>(block + used);
            // Value construction zeroes plain ints and pointers; default construction leaves them
            // holding whatever the block held.
            if (zeroed)
                std::uninitialized_value_construct_n(t, count);
            else
                std::uninitialized_default_construct_n(t, count);
        }
        // The offset grows in both passes, so after measuring it is the total size to allocate.
        used += sizeof(T) * count;
        return t;
    }

    size_t used = 0;

private:
    char* block;
};

// Every per-component and per-wire table but the switch rows.
template <typename Cutter>
void cutTables(PhaseTwo& p, Cutter& cut)
{
    // The measuring and the cutting pass run this same sequence, so every table lands at the
    // offset the first pass counted for it; a table added or reordered here changes both passes
    // alike.
    const int n = p.numberOfComponents;
    const int ns = p.numberOfSignals;
    p.logicEvaluate = cut.template table<functionPointer>(n);
    p.secondaryEvaluate = cut.template table<SecondaryEvaluatePointer>(n);
    p.drawDynamic = cut.template table<functionPointer>(n);
    p.xEventTriggered = cut.template table<functionPointer>(n);
    p.heapQueueEventTriggered = cut.template table<functionPointer>(n);
    p.iconArrays = cut.template table<const int*>(n);
    // state is zeroed here, and runInitialize later sets every entry to 0 again.
    p.state = cut.template table<int>(n, true);
    p.tile = cut.template table<ScreenTile>(n);
    p.outputOverloadable = cut.template table<int>(n);
    p.selfActivating = cut.template table<int>(n);
    p.graphicLevel = cut.template table<int>(n);
    p.rcpos = cut.template table<char*>(n);
    p.decal = cut.template table<char*>(n);
    p.numberOfDataInputs = cut.template table<int>(n);
    p.dataInputs = cut.template table<int*>(n);
    p.numberOfControlInputs = cut.template table<int>(n);
    p.controlInputs = cut.template table<int*>(n);
    p.numberOfOutputs = cut.template table<int>(n);
    p.outputs = cut.template table<int*>(n);
    p.numberOfIntegerParameters = cut.template table<int>(n);
    p.integerParameters = cut.template table<int*>(n);
    p.numberOfByteParameters = cut.template table<int>(n);
    p.byteParameters = cut.template table<unsigned char*>(n);
    p.numberOfInternal32BitVariables = cut.template table<int>(n);
    p.internal32BitVariables = cut.template table<uint32_t*>(n);
    p.numberOfInternal16BitVariables = cut.template table<int>(n);
    p.internal16BitVariables = cut.template table<uint16_t*>(n);
    p.numberOfInternal8BitVariables = cut.template table<int>(n);
    p.internal8BitVariables = cut.template table<uint8_t*>(n);
    p.signalInitializations = cut.template table<SignalValue>(ns);
    p.signalNames = cut.template table<char*>(ns);
    // Zeroed because listsToArrays sets it only for wires that have a list node; any other wire
    // counts as not constant.
    p.constSignals = cut.template table<int>(ns, true);
}

// A node's array as the frozen netlist keeps it: none for a count below 1.
template <typename T>
T* arrayOf(int n, T* values)
{
    // Each component table thus holds null wherever the matching count is below 1, whatever
    // pointer the node carries.
    return n < 1 ? nullptr : values;
}

}

// maxGraphicDisplayLevel starts at 1, so listsToArrays can only raise it.
PhaseTwo::PhaseTwo()
    : numberOfSignals(0), numberOfComponents(0), numberOfSwitches(0), maxGraphicDisplayLevel(1),
      logicEvaluate(nullptr), secondaryEvaluate(nullptr), drawDynamic(nullptr),
      xEventTriggered(nullptr), heapQueueEventTriggered(nullptr), iconArrays(nullptr),
      state(nullptr), tile(nullptr), outputOverloadable(nullptr), selfActivating(nullptr),
      graphicLevel(nullptr), rcpos(nullptr), decal(nullptr), numberOfDataInputs(nullptr),
      dataInputs(nullptr), numberOfControlInputs(nullptr), controlInputs(nullptr),
      numberOfOutputs(nullptr), outputs(nullptr), numberOfIntegerParameters(nullptr),
      integerParameters(nullptr), numberOfByteParameters(nullptr), byteParameters(nullptr),
      numberOfInternal32BitVariables(nullptr), internal32BitVariables(nullptr),
      numberOfInternal16BitVariables(nullptr), internal16BitVariables(nullptr),
      numberOfInternal8BitVariables(nullptr), internal8BitVariables(nullptr),
      activationsFromWindow(nullptr), signalInitializations(nullptr), signalNames(nullptr),
      constSignals(nullptr), tables(nullptr)
{
}

PhaseTwo::~PhaseTwo()
{
    // One delete frees the memory of every table cut from the block; the switch rows are a
    // separate allocation.
    delete[] tables;
    delete[] activationsFromWindow;
}

void PhaseTwo::listsToArrays()
{
    // Without a netlist collection every count stays 0 and every table stays null.
    if (!phaseOne)
        return;
    // The counts must be set before cutTables, which sizes every table from them.
    const int n = numberOfComponents = phaseOne->componentList.numberOfComponents;
    numberOfSignals = phaseOne->signalList.numberOfSignals;
    numberOfSwitches = phaseOne->switchList.numberOfSwitches;

    TableCutter measure(nullptr);
    cutTables(*this, measure);
    // The block is at least one byte, so tables is non-null even for an empty netlist, where the
    // measured size is 0 and every table has length 0.
    tables = new char[measure.used > 0 ? measure.used : 1];
    TableCutter cut(tables);
    cutTables(*this, cut);
    // Each switch row holds the key, the component number and the wire number, filled in that
    // order below.
    activationsFromWindow = new int[numberOfSwitches][3];

    // The arrays point at the texts and arrays that registration copied
    // into the lists' blocks, and take the blocks over: nothing is copied
    // again, and neighbouring components lie in neighbouring memory.
    ComponentList& components = phaseOne->componentList;
    int i = 0;
    // Position in the list is the component number that add assigned, so i matches componentIndex;
    // the walk stops after n nodes even if the list runs on.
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
        // Levels 1, 3 and 2, for example, leave the maximum at 3.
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
        numberOfInternal16BitVariables[i] = p->numberOfInternal16BitVariables;
        numberOfInternal8BitVariables[i] = p->numberOfInternal8BitVariables;
        // allocateVariables reads the three variable counts, so it must follow the lines that
        // store them.
        allocateVariables(i);
    }

    // Defaults for wires with no list node: UNINITIALIZED, and no name until the fallback below.
    for (int s = 0; s < numberOfSignals; ++s) {
        signalInitializations[s] = UNINITIALIZED;
        signalNames[s] = nullptr;
    }
    for (const SignalNode* p = phaseOne->signalList.start; p; p = p->ptr) {
        int s = p->signalSerialNumber;
        // A node whose number lies outside the counted wires is skipped rather than written out of
        // bounds.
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
    // Every wire still without a name shares this one static text, so the warnings that print
    // signalNames never meet a null pointer.
    static char noName[1] = "";
    for (int s = 0; s < numberOfSignals; ++s)
        if (!signalNames[s])
            signalNames[s] = noName;

    int row = 0;
    for (const SwitchNode* p = phaseOne->switchList.start; p && row < numberOfSwitches;
         p = p->ptr, ++row) {
        // Going through signed char makes a key code above 127 come out negative whatever the sign
        // of plain char, so one key always gives one row value.
        activationsFromWindow[row][0] = static_cast<signed char>(p->keyChar);
        activationsFromWindow[row][1] = p->componentNumber;
        activationsFromWindow[row][2] = p->signalSerialNumber;
    }
}

// A component's private variables are the largest tables of the netlist (a
// memory's store): memory that runs out for them ends the program with one
// line that names the component.
void PhaseTwo::allocateVariables(int i)
{
    // The three carves draw on separate frozen pools, 32-bit, 16-bit and byte, in that order; a
    // failure in any of them lands in the one handler.
    try {
        internal32BitVariables[i] = frozen32.carve(numberOfInternal32BitVariables[i]);
        internal16BitVariables[i] = frozen16.carve(numberOfInternal16BitVariables[i]);
        internal8BitVariables[i] = frozenBytes.carve(numberOfInternal8BitVariables[i]);
    } catch (const std::bad_alloc&) {
        // decal and rcpos are already stored for i, so the message can name the component.
        std::cerr << "Out of memory building cmp = " << i << " " << decal[i] << " at " << rcpos[i]
                  << " with " << numberOfInternal32BitVariables[i] << " 32-bit, "
                  << numberOfInternal16BitVariables[i] << " 16-bit and "
                  << numberOfInternal8BitVariables[i] << " 8-bit variables" << std::endl;
        std::exit(1);
    }
}
