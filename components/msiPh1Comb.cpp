// Constructors of the combinational blocks: adder, incrementer,
// multiplexer, decoder, encoder.
#include "addStCmp.h"
#include "iconData.h"
#include "msiFatal.h"
#include "msiRT.h"

// Static storage zero-initialises sep, and nothing in this file assigns it before Adder passes it
// on.
static SecondaryEvaluatePointer sep;

void Adder(const SD& sd, const Signal& dataIn, const Signal& out)
{
    // Both operands share dataIn equally; the adder reads bit i of one at pin i and of the other
    // at pin w + i. A 4-bit sum needs 8 data pins. The 2LL makes the product long long.
    if (dataIn.length != 2LL * out.length)
        msiFatal("I/O length error--Adder ", sd.decal, " at ", sd.graphicPosition,
                 " dataIn.length = ", dataIn.length, " out.length = ", out.length);
    Signal none(0, "UnNamed");
    int bitWidth = out.length;
    // The output width goes in as the single integer parameter, and adder reads it back as
    // integerParameters[cind][0].
    addStandardComponent(adder, sep, rectIcon, nullptr, nullptr, nullptr, 0, 0, "Adder", sd, dataIn,
                         none, out, 1, &bitWidth, 0, nullptr, 0, 0, 0);
}

void Increment(const SD& sd, const Signal& in, const Signal& out)
{
    // The evaluator reads one data pin for every output.
    if (in.length < out.length)
        msiFatal("I/O length error--Increment ", sd.decal, " at ", sd.graphicPosition,
                 " in.length = ", in.length, " out.length = ", out.length);
    // Data pins above out.length are accepted but never read, since increment loops only over the
    // outputs.
    Signal none(0, "UnNamed");
    addStandardComponent(increment, rectIcon, "Increment", sd, in, none, out);
}

void Mux(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out)
{
    // With no outputs any select width fits; otherwise the select must be
    // narrow enough for the data group to exist.
    long long groups = powerOfTwo(controlIn.length);
    // With a 2-bit select, groups is 4, so 3 output bits need 12 data pins; mux reads group k from
    // pin k * 3 upward.
    bool fits =
        out.length == 0 ? dataIn.length == 0 : groups > 0 && dataIn.length == out.length * groups;
    if (!fits)
        msiFatal("I/O length error--Mux ", sd.decal, " at ", sd.graphicPosition,
                 " dataIn.length = ", dataIn.length, " controlIn.length = ", controlIn.length,
                 " out.length = ", out.length);
    addStandardComponent(mux, rectIcon, "Mux", sd, dataIn, controlIn, out);
}

void Decoder(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out)
{
    // The single control pin is the enable. A 3-bit dataIn selects one of 8 outputs.
    if (out.length != powerOfTwo(dataIn.length) || controlIn.length != 1)
        msiFatal("I/O length error--Decoder ", sd.decal, " at ", sd.graphicPosition,
                 " dataIn.length = ", dataIn.length, " controlIn.length = ", controlIn.length,
                 " out.length = ", out.length);
    addStandardComponent(decoder, rectIcon, "Decoder", sd, dataIn, controlIn, out);
}

void Encoder(const SD& sd, const Signal& dataIn, const Signal& out, const Signal& valid)
{
    if (dataIn.length != powerOfTwo(out.length) || valid.length != 1)
        msiFatal("I/O length error--Encoder ", sd.decal, " at ", sd.graphicPosition,
                 " dataIn.length = ", dataIn.length, " out.length = ", out.length,
                 " valid.length = ", valid.length);
    Signal none(0, "UnNamed");
    // (valid, out) puts out in the low output pins and valid on top, where encoder drives ONE
    // whenever some input is ONE.
    addStandardComponent(encoder, rectIcon, "Encoder", sd, dataIn, none, (valid, out));
}
