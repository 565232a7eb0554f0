// Evaluators of the memories. A multi-port memory keeps its words packed in
// its 32-bit variables and queues its read results itself, memoryReadDelay
// ahead, past the transition scheduling; the ROM drives through it.
#include <cstdint>
#include <iostream>
#include "Ph2.h"
#include "Ph4.h"
#include "OutputDelays.h"
#include "RTSigSup.h"
#include "msiPins.h"
#include "msiEdge.h"
#include "msiRT.h"
#include "vlsiRT.h"

// Values packed in one 32-bit store word.
static const int valuesPerStoreWord = 16;

// Indexes of the eight integer parameters, in the order in which multiPort stores them.
enum MultiPortParameter {
    numberOfWords,
    bitWordWidth,
    portAddressSize,
    numberOfReadPorts,
    numberOfWritePorts,
    storeWordsPerSimWord,
    numberOf32BitWords,
    zeroIsZERO
};

// Only reports; the caller then skips the write, so the store is left unchanged.
static void reportIndeterminateWrite(int cind)
{
    std::cerr << "ERROR-- " << phaseTwo->decal[cind] << " at " << phaseTwo->rcpos[cind]
              << " componentNumber = " << cind << "\n"
              << "     Attempt to write with indeterminate write-port address."
              << "\n"
              << "     The component is probably enabled when it shouldn't be." << std::endl;
}

// Queues the value of bit b of read port r.
static void queueRead(int cind, int r, int w, int b, SignalValue v)
{
    // Output pins run port by port, w bits each, so bit b of read port r is pin r * w + b.
    phaseFour->skewHeap.add(Event(phaseFour->time + memoryReadDelay, signalChange,
                                  phaseTwo->outputs[cind][r * w + b], v));
}

void multiPortRam(int cind)
{
    const int* p = phaseTwo->integerParameters[cind];
    int words = p[numberOfWords], w = p[bitWordWidth], a = p[portAddressSize];
    int reads = p[numberOfReadPorts], writes = p[numberOfWritePorts];
    int s = p[storeWordsPerSimWord];
    uint32_t* store = phaseTwo->internal32BitVariables[cind];
    uint8_t* portState = phaseTwo->internal8BitVariables[cind];
    const int* control = phaseTwo->controlInputs[cind];

    // The first evaluation since a reset clears the contents and the ports.
    if (phaseTwo->state[cind] == 0) {
        phaseTwo->state[cind] = 1;
        for (int k = 0; k < p[numberOf32BitWords]; k++)
            store[k] = 0;
        for (int port = 0; port < writes; port++)
            portState[port] = 0;
    }

    // Writes are done before reads, so a read port addressing a word written in this same
    // evaluation queues the new value.
    for (int port = 0; port < writes; port++) {
        // Write-port control starts after the read addresses: with a = 3 and 2 read ports, port 0
        // has its address on pins 6 to 8 and its edge inputs on 9 and 10.
        int i = a * reads + port * (a + 2);
        int state = portState[port];
        int effects =
            edgeMachine(state, controlPin(cind, i + a), controlPin(cind, i + a + 1), false, 3);
        // The edge state survives between evaluations only in this byte, so it is written back on
        // every evaluation.
        portState[port] = uint8_t(state);
        if (!(effects & edgeFire))
            continue;
        // A negative address is indeterminate; an address of words or more is dropped without a
        // message.
        int n = integerFromSignals(a, control + i);
        if (n < 0)
            reportIndeterminateWrite(cind);
        else if (n < words)
            packSignals(w, phaseTwo->dataInputs[cind] + port * w, store + n * s);
    }

    for (int r = 0; r < reads; r++) {
        int n = integerFromSignals(a, control + r * a);
        // With zeroIsZERO set, address 0 reads as all ZERO; an indeterminate or out-of-range
        // address reads as all XXX.
        if ((p[zeroIsZERO] && n == 0) || n < 0 || n >= words) {
            SignalValue v = n == 0 && p[zeroIsZERO] ? ZERO : XXX;
            for (int b = 0; b < w; b++)
                queueRead(cind, r, w, b, v);
            continue;
        }
        // Unpacked one store word at a time, so nothing is allocated.
        const uint32_t* word = store + n * s;
        SignalValue values[valuesPerStoreWord];
        for (int b = 0; b < w; b += valuesPerStoreWord) {
            // A width of 20 unpacks 16 values from the first store word, then 4 from the second.
            int count = w - b < valuesPerStoreWord ? w - b : valuesPerStoreWord;
            unpackSignals(count, word + b / valuesPerStoreWord, values);
            for (int k = 0; k < count; k++)
                queueRead(cind, r, w, b + k, values[k]);
        }
    }
}

void rom(int cind)
{
    const int* p = phaseTwo->integerParameters[cind];
    int words = p[0], bitsPerWord = p[1], bytesPerWord = p[2];
    int n = integerFromSignals(phaseTwo->numberOfDataInputs[cind], phaseTwo->dataInputs[cind]);
    // Any address outside 0 to words - 1, an indeterminate one included, leaves word null and
    // every output XXX.
    const unsigned char* word =
        n >= 0 && n < words ? phaseTwo->byteParameters[cind] + n * bytesPerWord : nullptr;
    for (int b = 0; b < bitsPerWord; b++) {
        SignalValue v = XXX;
        // Bit 0 is the low bit of the word's last byte: with 2 bytes per word, bit 9 is bit 1 of
        // byte 0.
        if (word)
            v = (word[bytesPerWord - 1 - b / 8] >> (b % 8)) & 1 ? ONE : ZERO;
        phaseFour->signalTransition(phaseTwo->outputs[cind][b], v, largeScaleDelays.quick,
                                    largeScaleDelays.lazy);
    }
}
