// Execute stage: the ALU, its operation code, the flags and the EX/MEM registers.
#include "Datapath.h"
#include "Stages.h"

void EX(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
        const Signal& IR, const Signal& alu1, const Signal& alu2, const Signal& D,
        const Signal& exBranch, const Signal& exSetlo, const Signal& exHilo,
        const Signal& exImmediate, const Signal& N, const Signal& Z, const Signal& ALUo,
        const Signal& DMAR, const Signal& SMDR)
{
    Module(coord, "EX", (reset, clock, stall, IR, alu1, alu2, D),
           (exBranch, exSetlo, exHilo, exImmediate, N, Z, ALUo, DMAR, SMDR));

    Signal update(1, "update");
    Signal ld(1, "ld");
    Signal alu_output(1, "alu_output");
    Signal psrSignal(1, "psrSignal");
    Signal updatePSR(1, "updatePSR");
    Signal sethi(1, "sethi");
    Signal Zi(1, "Zi");
    Signal Ni(1, "Ni");
    Signal _clock(1, "_clock");
    Signal alu(16, "alu");
    Signal st(1, "st");
    Signal operation(3, "operation");
    Signal _psr(1, "_psr");
    Signal psr(1, "psr");

    // EX decodes its own copy of IR_EX; exBranch, exSetlo, exHilo and exImmediate leave the module
    // to steer ALU1 and ALU2.
    InstructionDecoder(SD(coord, "aa", nullptr), IR, alu_output, ld, st, exBranch, sethi, exSetlo,
                       exHilo, psr, exImmediate);
    // The flags clock is low only while clock is low and the word sets flags.
    Not(SD(coord, "aa", nullptr), psr, _psr);
    // Example: psr ONE and stall ZERO make updatePSR follow clock; psr ZERO or a stall holds it at
    // ONE, so the flags keep their values.
    Or(SD(coord, "aa", nullptr), (clock, stall, _psr), updatePSR);
    Or(SD(coord, "aa", nullptr), updatePSR, psrSignal);
    PSR(SD(coord, "dd", nullptr), reset, psrSignal, Ni, Zi, N, Z);
    Not(SD(coord, "aa", nullptr), clock, _clock);
    Or(SD(coord, "aa", nullptr), (_clock, stall), update);
    // A branch always adds.
    Mux(SD(coord, "ab", nullptr), exBranch, (Zero, Zero, Zero, IR[9], IR[8], IR[7]), operation);
    // Ni and Zi are computed for every word; only the PSR clock decides whether N and Z take them.
    ALU(SD(coord, "ac", nullptr), alu1, alu2, operation, alu, Ni, Zi);
    // ALUo and DMAR both take the result: ALUo goes on to ALUo1 and to the fetch's branch target,
    // and DMAR goes to the memory address drivers.
    Reg16(SD(coord, "ad", nullptr), alu, update, reset, ALUo);
    Reg16(SD(coord, "bd", nullptr), alu, update, reset, DMAR);
    // SMDR keeps D, the src3 register, as the store data.
    Reg16(SD(coord, "cd", nullptr), D, update, reset, SMDR);
}
