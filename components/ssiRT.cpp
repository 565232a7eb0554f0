// Run-time functions of the small-scale components: gate and source
// evaluators, stop, the painters and the key handlers.
#include <cstdlib>
#include <iostream>
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "OutputDelays.h"
#include "RTSigSup.h"
#include "RunTime.h"
#include "cmdLine.h"
#include "Pane.h"
#include "msiPins.h"
#include "ssiRT.h"

// Every small-scale component drives output pin 0 alone.
static inline void drive(int cind, SignalValue v)
{
    phaseFour->signalTransition(phaseTwo->outputs[cind][0], v, smallScaleDelays.quick,
                                smallScaleDelays.lazy);
}

// ONE and ZERO swap; every other value becomes XXX.
static inline SignalValue inverted(SignalValue v)
{
    return v == ZERO ? ONE : v == ONE ? ZERO : XXX;
}

// The value order makes AND the smallest and OR the largest input.
static SignalValue smallestData(int cind)
{
    SignalValue r = ONE;
    for (int k = 0; k < phaseTwo->numberOfDataInputs[cind]; k++)
        if (dataPin(cind, k) < r)
            r = dataPin(cind, k);
    return r;
}

static SignalValue largestData(int cind)
{
    SignalValue r = ZERO;
    for (int k = 0; k < phaseTwo->numberOfDataInputs[cind]; k++)
        if (dataPin(cind, k) > r)
            r = dataPin(cind, k);
    return r;
}

// ZERO or ONE by parity; any other input makes it XXX.
static SignalValue parity(int cind)
{
    SignalValue r = ZERO;
    for (int k = 0; k < phaseTwo->numberOfDataInputs[cind]; k++) {
        SignalValue v = dataPin(cind, k);
        if (v == ONE)
            r = r == ZERO ? ONE : ZERO;
        else if (v != ZERO)
            return XXX;
    }
    return r;
}

// The smallest of the control pins and of the complemented data pins.
static SignalValue trueComplementAnd(int cind)
{
    SignalValue r = ONE;
    for (int k = 0; k < phaseTwo->numberOfControlInputs[cind]; k++)
        if (controlPin(cind, k) < r)
            r = controlPin(cind, k);
    for (int k = 0; k < phaseTwo->numberOfDataInputs[cind]; k++)
        if (complement(dataPin(cind, k)) < r)
            r = complement(dataPin(cind, k));
    return r;
}

static SignalValue trueComplementOr(int cind)
{
    SignalValue r = ZERO;
    for (int k = 0; k < phaseTwo->numberOfControlInputs[cind]; k++)
        if (controlPin(cind, k) > r)
            r = controlPin(cind, k);
    for (int k = 0; k < phaseTwo->numberOfDataInputs[cind]; k++)
        if (complement(dataPin(cind, k)) > r)
            r = complement(dataPin(cind, k));
    return r;
}

// The formatter takes the names and, or and xor for operators.
// clang-format off
void and(int cind) { drive(cind, smallestData(cind)); }
void or(int cind) { drive(cind, largestData(cind)); }
void not(int cind) { drive(cind, inverted(dataPin(cind, 0))); }
void nand(int cind) { drive(cind, inverted(smallestData(cind))); }
void nor(int cind) { drive(cind, inverted(largestData(cind))); }
void xor(int cind) { drive(cind, parity(cind)); }
void xnor(int cind) { drive(cind, inverted(parity(cind))); }
// clang-format on

void multiLevelCompare(int cind) { drive(cind, dataPin(cind, 0) == dataPin(cind, 1) ? ONE : ZERO); }

void iand(int cind) { drive(cind, trueComplementAnd(cind)); }
void inand(int cind) { drive(cind, complement(trueComplementAnd(cind))); }
void cior(int cind) { drive(cind, trueComplementOr(cind)); }
void cinor(int cind) { drive(cind, complement(trueComplementOr(cind))); }

// Drives its input only while enabled by ONE and only ZERO or ONE;
// everything else floats the bus.
void tsb(int cind)
{
    SignalValue in = dataPin(cind, 0);
    SignalValue v = controlPin(cind, 0) == ONE && (in == ZERO || in == ONE) ? in : HIZ;
    phaseFour->tsbSignalTransition(cind, phaseTwo->outputs[cind][0], v, smallScaleDelays.quick,
                                   smallScaleDelays.lazy);
}

// The sources keep the wire number of their init bit as the last integer
// parameter.
static inline SignalValue initValue(int cind, int parameterIndex)
{
    return phaseThree->currentSignals[phaseTwo->integerParameters[cind][parameterIndex]];
}

static inline void driveAfter(int cind, SignalValue v, int delay)
{
    phaseFour->altSignalTransition(phaseTwo->outputs[cind][0], v, delay);
}

// Parameters: time, init wire.
void powerOn(int cind)
{
    int& state = phaseTwo->state[cind];
    if (state != 0)
        return;
    SignalValue init = initValue(cind, 1);
    drive(cind, init);
    driveAfter(cind, complement(init), phaseTwo->integerParameters[cind][0]);
    state = 1;
}

// Parameters: duration, offset, period, init wire. Self-activating: each
// level it reaches schedules the next edge.
void clock(int cind)
{
    const int* p = phaseTwo->integerParameters[cind];
    int& state = phaseTwo->state[cind];
    SignalValue off = initValue(cind, 3);
    SignalValue on = complement(off);
    SignalValue present = outputPin(cind, 0);
    if (state == 0) {
        drive(cind, off);
        state = 1;
    }
    if (state == 1) {
        if (present == off) {
            driveAfter(cind, on, p[1]);
            state = 2;
        }
    } else if (state == 2) {
        if (present == on) {
            driveAfter(cind, off, p[0]);
            state = 3;
        }
    } else if (state == 3) {
        if (present == off) {
            driveAfter(cind, on, p[2] - p[0]);
            state = 2;
        }
    }
}

void stop(int cind)
{
    if (dataPin(cind, 0) == ONE)
        stopRun();
}

static inline void paneOf(int cind, SignalValue v, bool isProbe)
{
    const ScreenTile& t = phaseTwo->tile[cind];
    drawPane(t.x, t.y, t.w, t.h, v, isProbe, 0.25f);
}

// Without a window the probe reports its value on standard error instead.
void probe(int cind)
{
    if (useXDisplay) {
        paneOf(cind, dataPin(cind, 0), true);
        return;
    }
    std::cerr << "Time = " << phaseFour->time << "  Probe for " << phaseTwo->decal[cind] << " at "
              << phaseTwo->rcpos[cind] << "  Value = ";
    saySignalValue(dataPin(cind, 0));
    std::cerr << std::endl;
}

// The eight values with data pin 7 first; ends the program unless the probe
// has exactly eight inputs.
static void byteValues(int cind, SignalValue values[8])
{
    int n = phaseTwo->numberOfDataInputs[cind];
    if (n != 8) {
        std::cerr << "ERROR -- Probe8 at " << phaseTwo->rcpos[cind]
                  << " length error: cannot has more than 8 inputs"
                  << " ,you have " << n << " inputs " << std::endl;
        std::exit(1);
    }
    for (int i = 0; i < 8; i++)
        values[i] = dataPin(cind, 7 - i);
}

void probebyte(int cind)
{
    SignalValue values[8];
    byteValues(cind, values);
    const ScreenTile& t = phaseTwo->tile[cind];
    drawPane_byte(t.x, t.y, t.w, t.h, values, true, 0.25f);
}

void probebyteh(int cind)
{
    SignalValue values[8];
    byteValues(cind, values);
    const ScreenTile& t = phaseTwo->tile[cind];
    drawPane_byte_h(t.x, t.y, t.w, t.h, values, true, 0.25f);
}

void switchPane(int cind) { paneOf(cind, outputPin(cind, 0), false); }

// Parameters: init wire. The first call after a reset puts out the init
// value, each further call flips the output.
void toggleSwitch(int cind)
{
    int& state = phaseTwo->state[cind];
    SignalValue init = initValue(cind, 0);
    if (state == 0) {
        drive(cind, init);
        state = 1;
    } else {
        drive(cind, complement(init));
        state = 0;
    }
}

// Parameters: duration, init wire. After the first call every call fires
// one pulse of the complemented level.
void togglePulser(int cind)
{
    int& state = phaseTwo->state[cind];
    SignalValue init = initValue(cind, 1);
    if (state == 0) {
        drive(cind, init);
        state = 1;
        return;
    }
    drive(cind, complement(init));
    driveAfter(cind, init, phaseTwo->integerParameters[cind][0]);
}
