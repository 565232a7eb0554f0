// Write-back stage: whether, where and what the register file writes.
#include "Datapath.h"
#include "Stages.h"

void WB(const SD& coord, const Signal& clock, const Signal& IR, const Signal& ALUo1,
        const Signal& LMDR, const Signal& writeRegister, const Signal& regSelect,
        const Signal& registerInput)
{
    Module(coord, "WB", (clock, IR, ALUo1, LMDR), (writeRegister, regSelect, registerInput));

    Signal immediate(1, "immediate");
    Signal sethi(1, "sethi");
    Signal ld(1, "ld");
    Signal setlo(1, "setlo");
    Signal st(1, "st");
    Signal alu(1, "alu");
    Signal branch(1, "branch");
    Signal psr(1, "psr");
    Signal hilo(1, "hilo");

    InstructionDecoder(SD(coord, "aa", nullptr), IR, alu, ld, st, branch, sethi, setlo, hilo, psr,
                       immediate);
    // writeRegister is ONE only when the decoder marks IR as alu or ld.
    Or(SD(coord, "aa", nullptr), (alu, ld), writeRegister);
    // The bits are listed highest first, so IR bits 13..11 equal to 101 give register number 5.
    Link3(SD(coord, "aa", nullptr), (IR[13], IR[12], IR[11]), regSelect);
    // With the same pin order, ld at ONE selects LMDR and ld at ZERO selects ALUo1.
    Mux(SD(coord, "ca-da", nullptr), ld, (LMDR, ALUo1), registerInput);
}
