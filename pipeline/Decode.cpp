// Decode stage: register numbers, the extended constant and the ID/EX registers.
#include "Datapath.h"
#include "Stages.h"

// Latches the operands for EX: PC1, A, B, D and the extended constant IR1 all load on the same
// update edge.
void ID(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
        const Signal& IR, const Signal& PCtmp, const Signal& src1, const Signal& src2,
        const Signal& src3, const Signal& src1_sel, const Signal& src2_sel, const Signal& src3_sel,
        const Signal& PC1, const Signal& A, const Signal& B, const Signal& IR1, const Signal& D)
{
    Module(coord, "ID", (reset, clock, stall, IR, PCtmp, src1, src2, src3),
           (src1_sel, src2_sel, src3_sel, PC1, A, B, IR1, D));

    Signal constant(16, "constant");
    Signal update(1, "update");
    Signal sethi(1, "sethi");
    Signal ld(1, "ld");
    Signal alu(1, "alu");
    Signal _clock(1, "_clock");
    Signal immediate(1, "immediate");
    Signal setlo(1, "setlo");
    Signal inter(16, "inter");
    Signal st(1, "st");
    Signal branch(1, "branch");
    Signal psr(1, "psr");
    Signal hilo(1, "hilo");

    InstructionDecoder(SD(coord, "aa", nullptr), IR, alu, ld, st, branch, sethi, setlo, hilo, psr,
                       immediate);
    Not(SD(coord, "aa", nullptr), clock, _clock);
    // As in IF, update makes the registers load when clock falls and hold while stall is ONE.
    Or(SD(coord, "aa", nullptr), (_clock, stall), update);
    // src1 comes from bits 5..3 and src2 from bits 2..0; src3, from bits 13..11, is read into D.
    Link3(SD(coord, "aa", nullptr), (IR[5], IR[4], IR[3]), src1_sel);
    Link3(SD(coord, "aa", nullptr), (IR[2], IR[1], IR[0]), src2_sel);
    Link3(SD(coord, "aa", nullptr), (IR[13], IR[12], IR[11]), src3_sel);
    // sethi/setlo: imm8 zero-extended; otherwise imm3 sign-extended.
    Mux(SD(coord, "db-fb", nullptr), hilo,
        (8 * Zero, IR[7], IR[6], IR[5], IR[4], IR[3], IR[2], IR[1], IR[0], 14 * IR[2], IR[1],
         IR[0]),
        inter);
    // A branch takes its 11-bit offset sign-extended.
    Mux(SD(coord, "db-fb", nullptr), branch,
        (6 * IR[10], IR[9], IR[8], IR[7], IR[6], IR[5], IR[4], IR[3], IR[2], IR[1], IR[0], inter),
        constant);
    // PC1 takes PCtmp, the address of the word now in ID, which ALU1 uses as the branch base.
    Reg16(SD(coord, "ad", nullptr), PCtmp, update, reset, PC1);
    Reg16(SD(coord, "bd", nullptr), src1, update, reset, A);
    Reg16(SD(coord, "dd", nullptr), src2, update, reset, B);
    // IR1 holds the constant, not the instruction word. Example: imm3 bits 110, with hilo and
    // branch ZERO, extend to 0xFFFE, which is -2.
    Reg16(SD(coord, "ed", nullptr), constant, update, reset, IR1);
    Reg16(SD(coord, "gd", nullptr), src3, update, reset, D);
}
