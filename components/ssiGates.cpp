// Constructors of the gates and the tri-state buffer.
#include "addStCmp.h"
#include "iconData.h"
#include "ssiFatal.h"
#include "ssiRT.h"

// Static storage zero-initialises sep; trueComplementGate and Tsb pass it on without assigning it.
static SecondaryEvaluatePointer sep;

// One gate over all of in, driving out.
static void gate(functionPointer evaluate, const int* icon, const char* decal, const SD& sd,
                 Signals in, Signals out)
{
    Signal none(0, "UnNamed");
    addStandardComponent(evaluate, icon, decal, sd, in, none, out);
}

// The reduction form of And and Or: one gate per output bit over an equal
// share of in, top output bit first.
static void reduction(functionPointer evaluate, const int* icon, const char* name, const SD& sd,
                      Signals in, Signals out)
{
    // A single output takes the whole input as one gate, skipping the divisibility check, so any
    // width of in is accepted, zero included.
    if (out.length == 1) {
        gate(evaluate, icon, name, sd, in, out);
        return;
    }
    if (out.length == 0)
        ssiFatal("ERROR -- ", name, " with out.length == 0 at ", sd.graphicPosition,
                 "  length error: ", " in.length = ", in.length, " out.length = ", out.length);
    // With in of 6 bits and out of 2, n is 3: output 1 gets in bits 3 to 5 and output 0 gets bits
    // 0 to 2.
    if (in.length % out.length != 0)
        ssiFatal("ERROR -- ", name, " (vector) with inputs not divisible over outputs at ",
                 sd.graphicPosition, " length error: ", " in.length = ", in.length,
                 " out.length = ", out.length);
    int n = in.length / out.length;
    // Gates are added from the top output bit down, so components are created in that order.
    for (int i = out.length - 1; i >= 0; i--) {
        if (n == 0) {
            // Nothing to share out: every output gate gets no input at all.
            Signal none(0, "UnNamed");
            gate(evaluate, icon, name, sd, none, out[i]);
        } else {
            gate(evaluate, icon, name, sd, in.sub(i * n, (i + 1) * n - 1), out[i]);
        }
    }
}

// The bitwise two-operand form of And and Or; a one-bit operand is paired
// with every bit of the other. Pin 0 of each gate is the right operand.
static void bitwise(functionPointer evaluate, const int* icon, const char* name, const SD& sd,
                    Signals in1, Signals in2, Signals out)
{
    bool fits;
    // Equal widths pair bit i with bit i. A one-bit in1 with an 8-bit in2 gives 8 gates, each
    // pairing in1[0] with one bit of in2. Any other mix is rejected.
    if (in1.length == in2.length)
        fits = out.length == in1.length;
    else if (in1.length == 1)
        fits = out.length == in2.length;
    else if (in2.length == 1)
        fits = out.length == in1.length;
    else
        fits = false;
    if (!fits)
        ssiFatal("ERROR -- ", name, " (vector) component at ", sd.graphicPosition,
                 " length error: ", " in1.length = ", in1.length, " in2.length = ", in2.length,
                 " out.length = ", out.length);
    for (int i = out.length - 1; i >= 0; i--) {
        // When the widths differ, the one-bit side supplies its bit 0 to every gate.
        Signal a = in1.length == in2.length || in2.length == 1 ? in1[i] : in1[0];
        Signal b = in1.length == in2.length || in1.length == 1 ? in2[i] : in2[0];
        gate(evaluate, icon, name, sd, (a, b), out[i]);
    }
}

void And(const SD& sd, Signals in, Signals out) { reduction(and, andIcon, "And", sd, in, out); }

void And(const SD& sd, Signals in1, Signals in2, Signals out)
{
    bitwise(and, andIcon, "And", sd, in1, in2, out);
}

void Or(const SD& sd, Signals in, Signals out) { reduction(or, orIcon, "Or", sd, in, out); }

void Or(const SD& sd, Signals in1, Signals in2, Signals out)
{
    bitwise(or, orIcon, "Or", sd, in1, in2, out);
}

void Not(const SD& sd, Signals in, Signals out)
{
    // A one-bit pair gives one gate. Wider vectors need equal widths of at least 2 and get one
    // gate per bit. A zero-width or mismatched pair is rejected.
    if (in.length == 1 && out.length == 1) {
        gate(not, notIcon, "Not", sd, in, out);
        return;
    }
    if (out.length < 2 || in.length != out.length)
        ssiFatal("ERROR -- Not (vector) at ", sd.graphicPosition,
                 " length error: ", " in.length = ", in.length, " out.length = ", out.length);
    // As in the other vector forms, gates are built from the top bit down.
    for (int i = out.length - 1; i >= 0; i--)
        gate(not, notIcon, "Not", sd, in[i], out[i]);
}

// The gates without a width rule of their own still need an output to drive.
static void singleGate(functionPointer evaluate, const int* icon, const char* name, const SD& sd,
                       Signals in, Signals out)
{
    // Only the output width is checked; every input width, zero included, goes to a single gate.
    if (out.length < 1)
        ssiFatal("ERROR -- ", name, " at ", sd.graphicPosition,
                 " length error: ", " in.length = ", in.length, " out.length = ", out.length);
    gate(evaluate, icon, name, sd, in, out);
}

void Nand(const SD& sd, Signals in, Signals out)
{
    singleGate(nand, nandIcon, "Nand", sd, in, out);
}

void Nor(const SD& sd, Signals in, Signals out) { singleGate(nor, norIcon, "Nor", sd, in, out); }

void Xor(const SD& sd, Signals in, Signals out) { singleGate(xor, xorIcon, "Xor", sd, in, out); }

void Xnor(const SD& sd, Signals in, Signals out)
{
    singleGate(xnor, xnorIcon, "Xnor", sd, in, out);
}

// The comparator reads data pins 0 and 1.
void MultiLevelCompare(const SD& sd, Signals in, Signals out)
{
    if (in.length < 2 || out.length < 1)
        ssiFatal("ERROR -- MultiLevelCompare at ", sd.graphicPosition,
                 " length error: ", " in.length = ", in.length, " out.length = ", out.length);
    // Any extra inputs and outputs beyond the checked minimum are handed on unchanged.
    gate(multiLevelCompare, rectIcon, "mLevCmp", sd, in, out);
}

// inTrue becomes the control-input group, inComplement the data-input group.
static void trueComplementGate(functionPointer evaluate, const int* icon, const char* name,
                               const SD& sd, Signals inTrue, Signals inComplement, Signals out)
{
    // Only the output width is checked, so either input group may be empty.
    if (out.length < 1)
        ssiFatal("ERROR -- ", name, " at ", sd.graphicPosition,
                 " length error: ", " inTrue.length = ", inTrue.length,
                 " inComplement.length = ", inComplement.length, " out.length = ", out.length);
    // The long form is called with every optional array null and every count zero.
    addStandardComponent(evaluate, sep, icon, nullptr, nullptr, nullptr, 0, 0, name, sd,
                         inComplement, inTrue, out, 0, nullptr, 0, nullptr, 0, 0, 0);
}

void Iand(const SD& sd, Signals inTrue, Signals inComplement, Signals out)
{
    trueComplementGate(iand, iAndIcon, "Iand", sd, inTrue, inComplement, out);
}

void Inand(const SD& sd, Signals inTrue, Signals inComplement, Signals out)
{
    trueComplementGate(inand, iNandIcon, "Inand", sd, inTrue, inComplement, out);
}

void CiOr(const SD& sd, Signals inTrue, Signals inComplement, Signals out)
{
    trueComplementGate(cior, CiOrIcon, "CiOr", sd, inTrue, inComplement, out);
}

void CiNor(const SD& sd, Signals inTrue, Signals inComplement, Signals out)
{
    trueComplementGate(cinor, CiNorIcon, "CiNor", sd, inTrue, inComplement, out);
}

void Tsb(const SD& sd, Signals in, Signals control, Signals out)
{
    // All three signals must be exactly one bit wide.
    if (control.length != 1 || in.length != 1 || out.length != 1)
        ssiFatal("ERROR -- Tsb (Tri-state-buffer) at ", sd.graphicPosition,
                 " length error: ", " control.length = ", control.length,
                 " in.length = ", in.length, " out.length = ", out.length);
    // in becomes the data group and control the control group. In the same argument position where
    // trueComplementGate passes 0, Tsb passes 1.
    addStandardComponent(tsb, sep, tsbIcon, nullptr, nullptr, nullptr, 1, 0, "Tsb", sd, in, control,
                         out, 0, nullptr, 0, nullptr, 0, 0, 0);
}
