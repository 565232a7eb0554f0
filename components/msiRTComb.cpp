// Evaluators of the combinational blocks: every output is requested at
// every evaluation, computed afresh from the present inputs.
#include "Ph2.h"
#include "Ph4.h"
#include "RTSigSup.h"
#include "msiPins.h"
#include "msiDrive.h"
#include "msiRT.h"

// Ripple-carry sum modulo 2^w; two equal operand bits decide the carry
// whatever the third is.
void adder(int cind)
{
    int w = phaseTwo->integerParameters[cind][0];
    SignalValue carry = ZERO;
    for (int i = 0; i < w; i++) {
        SignalValue a = dataPin(cind, i);
        SignalValue b = dataPin(cind, w + i);
        int ones = (a == ONE) + (b == ONE) + (carry == ONE);
        int zeros = (a == ZERO) + (b == ZERO) + (carry == ZERO);
        SignalValue sum = ones + zeros < 3 ? XXX : ones % 2 ? ONE : ZERO;
        drive(cind, i, sum);
        carry = ones >= 2 ? ONE : zeros >= 2 ? ZERO : XXX;
    }
}

// Input plus one; an indeterminate bit below the first ZERO gives XXX and
// carries on as if it were ONE.
void increment(int cind)
{
    bool carry = true;
    for (int i = 0; i < phaseTwo->numberOfOutputs[cind]; i++) {
        SignalValue x = dataPin(cind, i);
        SignalValue y = x;
        if (carry) {
            if (x == ONE) {
                y = ZERO;
            } else if (x == ZERO) {
                y = ONE;
                carry = false;
            } else {
                y = XXX;
            }
        }
        drive(cind, i, y);
    }
}

void mux(int cind)
{
    int w = phaseTwo->numberOfOutputs[cind];
    if (w == 0)
        return;
    int k =
        integerFromSignals(phaseTwo->numberOfControlInputs[cind], phaseTwo->controlInputs[cind]);
    for (int b = 0; b < w; b++)
        drive(cind, b, k < 0 ? XXX : dataPin(cind, k * w + b));
}

void decoder(int cind)
{
    SignalValue enable = controlPin(cind, 0);
    int v = -1;
    if (enable == ONE)
        v = integerFromSignals(phaseTwo->numberOfDataInputs[cind], phaseTwo->dataInputs[cind]);
    for (int j = 0; j < phaseTwo->numberOfOutputs[cind]; j++) {
        SignalValue y = XXX;
        if (enable == ZERO)
            y = ZERO;
        else if (enable == ONE && v >= 0)
            y = j == v ? ONE : ZERO;
        drive(cind, j, y);
    }
}

// Priority encoder: the highest ONE wins; any indeterminate input spoils
// every output.
void encoder(int cind)
{
    int outs = phaseTwo->numberOfOutputs[cind];
    int w = outs - 1;
    int found = -1;
    bool invalid = false;
    for (int k = phaseTwo->numberOfDataInputs[cind] - 1; k >= 0; k--) {
        SignalValue x = dataPin(cind, k);
        if (x == ONE && found < 0)
            found = k;
        else if (!determinate(x))
            invalid = true;
    }
    if (invalid || found < 0) {
        for (int i = 0; i < outs; i++)
            drive(cind, i, invalid ? XXX : ZERO);
        return;
    }
    drive(cind, w, ONE);
    for (int i = 0; i < w; i++)
        drive(cind, i, (found >> i) & 1 ? ONE : ZERO);
}
