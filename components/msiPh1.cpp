// Constructors of the sequential components: counter, clock gate,
// flip-flops, registers.
#include "addStCmp.h"
#include "iconData.h"
#include "msiFatal.h"
#include "msiRT.h"

// Out may be any width, zero included, because only in is checked here; the counter's evaluator
// ripples over however many output bits it is given.
void Counter(const SD& sd, const Signal& in, const Signal& out)
{
    // The evaluator reads clock and clear, data pins 0 and 1.
    if (in.length < 2)
        msiFatal("I/O length error--Counter() at ", sd.graphicPosition, " in.length = ", in.length,
                 " should be at least 2.");
    // The control-input group is left empty, so clock and clear reach the evaluator as data pins 0
    // and 1.
    Signal none(0, "UnNamed");
    addStandardComponent(counter, rectIcon, "Counter", sd, in, none, out);
}

// Data pin 0 is the clock and pin 1 the enable. The evaluator hands both to the edge machine with
// arming falling through and state 4 after a fire, so out stays ONE until the clock is seen ZERO.
void Gate(const SD& sd, const Signal& in, const Signal& out)
{
    if (in.length != 2 || out.length != 1)
        msiFatal("I/O length error--Gate() at ", sd.graphicPosition, " in.length = ", in.length,
                 " out.length = ", out.length, " should be 2 & 1.");
    Signal none(0, "UnNamed");
    addStandardComponent(gate, rectIcon, "Gate", sd, in, none, out);
}

// dff reads the four data pins as reset, clock, D and set, in that order, so in must list them
// that way.
void Dff(const SD& sd, const Signal& in, const Signal& out)
{
    if (in.length != 4 || out.length != 1)
        msiFatal("I/O length error--Dff() at ", sd.graphicPosition, " in.length = ", in.length,
                 " out.length = ", out.length, " should be 4 & 1.");
    Signal none(0, "UnNamed");
    addStandardComponent(dff, rectIcon, "Dff", sd, in, none, out);
}

// jkff reads reset, K, clock, J and set as data pins 0 to 4. It drives the complement on output 0
// and Q on output 1.
void Jkff(const SD& sd, const Signal& in, const Signal& out)
{
    if (in.length != 5 || out.length != 2)
        msiFatal("I/O length error--Jkff() at ", sd.graphicPosition, " in.length = ", in.length,
                 " out.length = ", out.length, " should be 5 & 2.");
    Signal none(0, "UnNamed");
    addStandardComponent(jkff, rectIcon, "Jkff", sd, in, none, out);
}

void Register(const SD& sd, const Signal& enable, const Signal& write, const Signal& dataIn,
              const Signal& out)
{
    // Any equal width of dataIn and out passes, zero included; enabledRegister copies data pin k
    // to output k.
    if (dataIn.length != out.length || write.length != 1 || enable.length != 1)
        msiFatal("I/O lengths mismatch for Register ", sd.decal, " at ", sd.graphicPosition,
                 " dataIn.length = ", dataIn.length, " write.length = ", write.length,
                 " enable.length = ", enable.length, " out.length = ", out.length);
    // In a concatenation the right-hand signal takes the lower pins, so write becomes control pin
    // 0, the clock of the edge machine, and enable becomes control pin 1.
    addStandardComponent(enabledRegister, rectIcon, "Register", sd, dataIn, (enable, write), out);
}

void BitAddressibleRegister(const SD& sd, const Signal& clear, const Signal& set,
                            const Signal& enable, const Signal& write, const Signal& bitIn,
                            const Signal& writeAddress, const Signal& readAddress,
                            const Signal& bitOut, const Signal& registerOut)
{
    // Every control and bit signal must be exactly one bit wide.
    if (clear.length != 1 || set.length != 1 || enable.length != 1 || write.length != 1 ||
        bitIn.length != 1 || bitOut.length != 1)
        msiFatal("Signal length error for AddressibleRegister ", sd.decal, " at ",
                 sd.graphicPosition,
                 " clear, set, enable, write, bitIn or bitOut more than a"
                 " single bit.");
    // The evaluator recovers the address width as (data pins - 1) / 2, which holds only while both
    // addresses are equally wide. For 3-bit addresses that is (1 + 3 + 3 - 1) / 2 = 3, and
    // registerOut needs 2^3 = 8 bits.
    if (readAddress.length != writeAddress.length ||
        registerOut.length != powerOfTwo(readAddress.length))
        msiFatal("Signal length error for AddressibleRegister ", sd.decal, " at ",
                 sd.graphicPosition, " Read/Write Address or Output lengths do not agree.");
    // readAddress takes the lowest data pins, writeAddress the next, and bitIn the top pin. The
    // control pins from 0 upward are write, enable, set and clear. registerOut fills outputs 0 to
    // 2^a - 1 and bitOut is the last output.
    addStandardComponent(bitAddressibleRegister, rectIcon, "BitAddrReg", sd,
                         ((bitIn, writeAddress), readAddress), (((clear, set), enable), write),
                         (bitOut, registerOut));
}
