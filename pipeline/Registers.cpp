// Registers and links: one-gate links, the 16-bit register and the register file.
#include "Datapath.h"

using datapath::bitRange;

void Link3(const SD& coord, const Signal& in, const Signal& out)
{
    Module(coord, "Link3", in, out);
    // One single-input Or per bit copies in to out, from bit 2 down to bit 0.
    for (int k = 2; k >= 0; --k)
        Or(SD(coord, "aa", nullptr), in[k], out[k]);
}

void Link16(const SD& coord, const Signal& in, const Signal& out)
{
    Module(coord, "Link16", in, out);
    for (int k = 15; k >= 0; --k)
        Or(SD(coord, "aa", nullptr), in[k], out[k]);
}

// Read with the pin order noted in the loop, each bundle lists pins from the highest down: reset
// is the clear, load the clock, in[k] the data and Zero the set, so one edge of load latches all
// sixteen bits together.
void Reg16(const SD& coord, const Signal& in, const Signal& load, const Signal& reset,
           const Signal& out)
{
    Module(coord, "Reg16", (in, load, reset), out);
    // Flip-flop pins from 0: clear, clock, data, set; it is never set.
    for (int k = 15; k >= 0; --k)
        Dff(SD(coord, "aa", nullptr), (Zero, in[k], load, reset), out[k]);
}

void Registers(const SD& coord, const Signal& reset, const Signal& clock, const Signal& load,
               const Signal& select, const Signal& data, const Signal& Reg7, const Signal& Reg6,
               const Signal& Reg5, const Signal& Reg4, const Signal& Reg3, const Signal& Reg2,
               const Signal& Reg1, const Signal& Reg0)
{
    Module(coord, "Registers", (reset, clock, load, select, data),
           (Reg7, Reg6, Reg5, Reg4, Reg3, Reg2, Reg1, Reg0));

    Signal write(7, "write");
    Signal sel(8, "sel");

    // Register 0 is a constant zero.
    for (int k = 15; k >= 0; --k)
        Or(SD(coord, "aa", nullptr), Zero, Reg0[k]);
    // The decoder, always enabled by One, raises the sel line numbered by select's low three bits.
    Decoder(SD(coord, "aa", nullptr), One, bitRange(select, 2, 0), bitRange(sel, 7, 0));
    // sel[0] drives no strobe: select 0 writes nothing.
    for (int k = 7; k >= 1; --k)
        And(SD(coord, "aa", nullptr), (clock, load, sel[k]), write[k - 1]);

    // regs[k - 1] is register k, matching write[k - 1]: select 5 raises sel[5], which makes
    // write[4] the clock of regs[4], Reg5, while clock and load are both ONE.
    const Signal* const regs[] = {&Reg1, &Reg2, &Reg3, &Reg4, &Reg5, &Reg6, &Reg7};
    for (int k = 7; k >= 1; --k)
        Reg16(SD(coord, "aa", nullptr), bitRange(data, 15, 0), write[k - 1], reset, *regs[k - 1]);
}
