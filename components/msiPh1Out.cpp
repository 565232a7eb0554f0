// Constructors of the output devices, which print on standard error when
// they are clocked.
#include "addStCmp.h"
#include "iconData.h"
#include "msiFatal.h"
#include "msiRT.h"

// IntOut prints its data group as one unsigned number of at most this many
// bits.
static const int intOutMaxBits = 64;

void Stderr(const SD& sd, const Signal& in)
{
    if (in.length != 10)
        msiFatal("I/O length error--Stderr() at ", sd.graphicPosition, " in.length = ", in.length,
                 " should be 10.");
    Signal none(0, "UnNamed");
    addStandardComponent(_stderr, rectIcon, "Stderr", sd, in, none, none);
}

void IntOut(const SD& sd, const Signal& control, const Signal& data)
{
    if (control.length != 2)
        msiFatal("I/O length error--IntOut() at ", sd.graphicPosition,
                 " control.length = ", control.length, " should be 2.");
    if (data.length > intOutMaxBits)
        msiFatal("I/O length error--IntOut() at ", sd.graphicPosition,
                 " data.length = ", data.length, " should be at most ", intOutMaxBits, ".");
    Signal none(0, "UnNamed");
    addStandardComponent(intOut, rectIcon, "IntOut", sd, data, control, none);
}

void HexOut(const SD& sd, const Signal& control, const Signal& data)
{
    if (control.length != 2)
        msiFatal("I/O length error--HexOut() at ", sd.graphicPosition,
                 " control.length = ", control.length, " should be 2.");
    Signal none(0, "UnNamed");
    addStandardComponent(hexOut, rectIcon, "HexOut", sd, data, control, none);
}
