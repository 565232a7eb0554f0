// Evaluators of the sequential components. Pins are read at their present
// values; each output is requested once, at the end, with the value chosen
// last (the counter requests its bits as it walks).
#include <iostream>
#include "Ph2.h"
#include "Ph4.h"
#include "RTSigSup.h"
#include "msiPins.h"
#include "msiDrive.h"
#include "msiEdge.h"
#include "msiRT.h"

static void driveAll(int cind, SignalValue v)
{
    for (int k = 0; k < phaseTwo->numberOfOutputs[cind]; k++)
        drive(cind, k, v);
}

// Counter states: 0 waits for clear ZERO, 1 waits for clear ONE, 2 waits
// for the clock ONE, 3 waits for the clock ZERO to count.
void counter(int cind)
{
    int& state = phaseTwo->state[cind];
    SignalValue clock = dataPin(cind, 0);
    SignalValue clear = dataPin(cind, 1);
    switch (state) {
    case 0:
        if (clear == ZERO) {
            driveAll(cind, ZERO);
            state = 1;
        }
        break;
    case 1:
        if (clear == ONE)
            state = 2;
        break;
    case 2:
    case 3:
        if (clear == ZERO) {
            driveAll(cind, ZERO);
            state = 1;
        } else if (state == 2 && clock == ONE) {
            state = 3;
        } else if (state == 3 && clock == ZERO) {
            state = 2;
            // Ripple: ONE bits become ZERO up to the first ZERO, which
            // becomes ONE; all ONE wraps to all ZERO.
            for (int k = 0; k < phaseTwo->numberOfOutputs[cind]; k++) {
                SignalValue bit = outputPin(cind, k);
                if (bit == ONE) {
                    drive(cind, k, ZERO);
                } else if (bit == ZERO) {
                    drive(cind, k, ONE);
                    break;
                } else {
                    std::cerr << "Counter clocked when the count is in transition" << std::endl;
                    state = 0;
                    break;
                }
            }
        }
        break;
    }
}

// Clock gate: ONE from the firing evaluation until the clock is seen ZERO.
void gate(int cind)
{
    int effects = edgeMachine(phaseTwo->state[cind], dataPin(cind, 0), dataPin(cind, 1), true, 4);
    SignalValue out;
    if (effects & edgeFire)
        out = ONE;
    else if (effects & (edgeArm | edgeRelease))
        out = ZERO;
    else if (effects & edgeStartUp)
        out = UNINITIALIZED;
    else
        return;
    drive(cind, 0, out);
}

// D flip-flop: state 1 waits for the clock ZERO, state 2 for its rise.
void dff(int cind)
{
    int& state = phaseTwo->state[cind];
    if (state == 0) {
        drive(cind, 0, XXX);
        state = 1;
        return;
    }
    SignalValue r = dataPin(cind, 0);
    SignalValue c = dataPin(cind, 1);
    SignalValue d = dataPin(cind, 2);
    SignalValue s = dataPin(cind, 3);
    if (r == ZERO && s == ZERO) {
        if (state == 1 && c == ZERO) {
            state = 2;
        } else if (state == 2 && c == ONE) {
            drive(cind, 0, d);
            state = 1;
        }
    } else if (r == ZERO && s == ONE) {
        drive(cind, 0, ONE);
        state = 1;
    } else if (r == ONE && s == ZERO) {
        drive(cind, 0, ZERO);
        state = 1;
    }
}

static void driveJk(int cind, SignalValue q)
{
    SignalValue qp = q == ONE ? ZERO : q == ZERO ? ONE : XXX;
    drive(cind, 0, qp);
    drive(cind, 1, q);
}

// JK master-slave flip-flop: the master decides at the rise of the clock
// (state 3 clears, 4 sets, 5 is unknown), the slave drives at the fall.
void jkff(int cind)
{
    int& state = phaseTwo->state[cind];
    if (state == 0) {
        driveJk(cind, XXX);
        state = 1;
        return;
    }
    SignalValue r = dataPin(cind, 0);
    SignalValue k = dataPin(cind, 1);
    SignalValue c = dataPin(cind, 2);
    SignalValue j = dataPin(cind, 3);
    SignalValue s = dataPin(cind, 4);
    if (r == ONE && s == ZERO) {
        driveJk(cind, ZERO);
        state = 1;
        return;
    }
    if (r == ZERO && s == ONE) {
        driveJk(cind, ONE);
        state = 1;
        return;
    }
    if (r != ZERO || s != ZERO)
        return;
    switch (state) {
    case 1:
        if (c == ZERO)
            state = 2;
        break;
    case 2:
        if (c != ONE)
            break;
        if (j == ZERO && k == ONE) {
            state = 3;
        } else if (j == ONE && k == ZERO) {
            state = 4;
        } else if (j == ONE && k == ONE) {
            SignalValue q = outputPin(cind, 1);
            state = q == ZERO ? 4 : q == ONE ? 3 : 5;
        } else if (j == ZERO && k == ZERO) {
            state = 1;
        } else {
            state = 5;
        }
        break;
    case 3:
    case 4:
    case 5:
        if (c == ZERO) {
            driveJk(cind, state == 3 ? ZERO : state == 4 ? ONE : XXX);
            state = 2;
        }
        break;
    }
}

// Register: loads every data pin as it is when the edge machine fires.
void enabledRegister(int cind)
{
    int effects =
        edgeMachine(phaseTwo->state[cind], controlPin(cind, 0), controlPin(cind, 1), false, 4);
    if (!(effects & edgeFire))
        return;
    for (int k = 0; k < phaseTwo->numberOfOutputs[cind]; k++)
        drive(cind, k, dataPin(cind, k));
}

// Bit-addressable register. States: 1 and 2 after set or clear wait for
// clear, set and write all ZERO; 3 waits for write to rise; 4 for it to fall.
void bitAddressibleRegister(int cind)
{
    int& state = phaseTwo->state[cind];
    int n = (phaseTwo->numberOfDataInputs[cind] - 1) / 2;
    const int* data = phaseTwo->dataInputs[cind];
    int readAddress = integerFromSignals(n, data);
    int writeAddress = integerFromSignals(n, data + n);
    SignalValue bitIn = dataPin(cind, 2 * n);
    SignalValue write = controlPin(cind, 0);
    SignalValue enable = controlPin(cind, 1);
    SignalValue set = controlPin(cind, 2);
    SignalValue clear = controlPin(cind, 3);
    bool clearing = clear == ONE && set == ZERO;
    bool setting = clear == ZERO && set == ONE;
    bool quiet = clear == ZERO && set == ZERO && write == ZERO;

    bool all = false;  // every output takes allValue
    SignalValue allValue = XXX;
    bool writeBit = false;
    switch (state) {
    case 0:
        all = true;
        state = 1;
        break;
    case 1:
    case 3:
        if (clearing || setting) {
            all = true;
            allValue = clearing ? ZERO : ONE;
            state = 2;
        } else if (state == 1 && quiet) {
            state = 3;
        } else if (state == 3 && write == ONE) {
            writeBit = enable == ONE;
            state = 4;
        }
        break;
    case 2:
        if (quiet)
            state = 3;
        break;
    case 4:
        if (write == ZERO) {
            state = 3;
        } else if (clearing || setting) {
            all = true;
            allValue = clearing ? ZERO : ONE;
        }
        break;
    }

    int registerBits = phaseTwo->numberOfOutputs[cind] - 1;
    if (all) {
        for (int k = 0; k < registerBits; k++)
            drive(cind, k, allValue);
    }
    bool wrote = writeBit && writeAddress >= 0;
    if (wrote)
        drive(cind, writeAddress, bitIn);
    SignalValue bitOut;
    if (readAddress < 0)
        bitOut = XXX;
    else if (all)
        bitOut = allValue;
    else if (wrote && writeAddress == readAddress)
        bitOut = bitIn;
    else
        bitOut = outputPin(cind, readAddress);
    drive(cind, registerBits, bitOut);
}
