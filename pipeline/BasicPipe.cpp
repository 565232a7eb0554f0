// The pipelined processor: five stages, the instruction-register chain with
// its bubble multiplexers, the stall units, the register file with its read
// multiplexers, the operand selectors, the branch decision and the shared
// memory bus. The statement order fixes the wire and component numbers.
#include "BasicPipe.h"
#include "Datapath.h"
#include "Stages.h"

namespace {

// A 16-bit port handed on bit by bit, 15 down to 0: the same wires as the
// port, and a narrower port stops the build at its missing bit.
Signal bits16(Signal const& s)
{
    return (s[15], s[14], s[13], s[12], s[11], s[10], s[9], s[8],
            s[7], s[6], s[5], s[4], s[3], s[2], s[1], s[0]);
}

} // namespace

void BasicPipe(SD const& coord,
               Signal const& reset, Signal const& clock, Signal const& DataBusIn,
               Signal const& memory, Signal const& read, Signal const& AddrBusOut,
               Signal const& DataBusOut, Signal const& PC, Signal const& PCtmp,
               Signal const& IR_ID, Signal const& PC1, Signal const& A, Signal const& B,
               Signal const& IR1, Signal const& D, Signal const& IR_EX, Signal const& ALUo,
               Signal const& DMAR, Signal const& SMDR, Signal const& N, Signal const& Z,
               Signal const& IR_MEM, Signal const& ALUo1, Signal const& LMDR,
               Signal const& IR_WB, Signal const& Reg0, Signal const& Reg1,
               Signal const& Reg2, Signal const& Reg3, Signal const& Reg4,
               Signal const& Reg5, Signal const& Reg6, Signal const& Reg7,
               Signal const& stallIF, Signal const& stallID, Signal const& stallEX,
               Signal const& stallMEM, Signal const& branchDecision, Signal const& MemReq)
{
    Module(coord, "BasicPipe",
           (reset, clock, DataBusIn),
           (memory, read, AddrBusOut, DataBusOut, PC, PCtmp, IR_ID, PC1, A, B, IR1, D,
            IR_EX, ALUo, DMAR, SMDR, N, Z, IR_MEM, ALUo1, LMDR, IR_WB,
            Reg0, Reg1, Reg2, Reg3, Reg4, Reg5, Reg6, Reg7,
            stallIF, stallID, stallEX, stallMEM, branchDecision, MemReq));

    Signal registerInput(16, "registerInput");
    Signal src3_sel(3, "src3_sel");
    Signal alu1(16, "alu1");
    Signal exImmediate(1, "exImmediate");
    Signal IR_EX_in(16, "IR_EX_in");
    Signal src1(16, "src1");
    Signal src2(16, "src2");
    Signal exBranch(1, "exBranch");
    Signal instruction(16, "instruction");
    Signal exHilo(1, "exHilo");
    Signal registerSelect(3, "registerSelect");
    Signal IR_MEM_in(16, "IR_MEM_in");
    Signal branchCode(3, "branchCode");
    Signal exSetlo(1, "exSetlo");
    Signal aOut(16, "aOut");
    Signal src3(16, "src3");
    Signal src2_sel(3, "src2_sel");
    Signal src1_sel(3, "src1_sel");
    Signal memrq_IF(1, "memrq_IF");
    Signal rw_IF(1, "rw_IF");
    Signal writeRegister(1, "writeRegister");
    Signal IR_ID_in(16, "IR_ID_in");
    Signal rw_MEM(1, "rw_MEM");
    Signal isBranch(1, "isBranch");
    Signal alu2(16, "alu2");
    Signal IR_WB_in(16, "IR_WB_in");
    Signal memrq_MEM(1, "memrq_MEM");

    Registers(SD(coord, "av-dz", 0), reset, clock, writeRegister, registerSelect,
              bits16(registerInput), bits16(Reg7), bits16(Reg6), bits16(Reg5), bits16(Reg4),
              bits16(Reg3), bits16(Reg2), bits16(Reg1), bits16(Reg0));
    Stall_IF(SD(coord, "ja-jb", 0), stallID, bits16(IR_ID), bits16(IR_EX), bits16(IR_MEM),
             stallIF);
    IF(SD(coord, "fa-hb", 0), reset, clock, stallIF, branchDecision, bits16(ALUo),
       bits16(DataBusIn), memrq_IF, rw_IF, bits16(PC), bits16(PCtmp), bits16(instruction));
    Mux(SD(coord, "ic", 0), stallIF, (bits16(Reg0), bits16(instruction)), bits16(IR_ID_in));
    IR(SD(coord, "if-ih", 0), reset, clock, stallID, bits16(IR_ID_in), bits16(IR_ID));
    Stall_ID(SD(coord, "jf-jh", 0), stallEX, bits16(IR_ID), bits16(IR_EX), bits16(IR_MEM),
             stallID);
    ID(SD(coord, "ff-hh", 0), reset, clock, stallID, bits16(IR_ID), bits16(PCtmp),
       bits16(src1), bits16(src2), bits16(src3), src1_sel, src2_sel, src3_sel,
       bits16(PC1), bits16(A), bits16(B), bits16(IR1), bits16(D));

    // Register read ports: select k picks Reg k out of (Reg7, ..., Reg0).
    Mux(SD(coord, "bg", 0), src1_sel,
        (bits16(Reg7), bits16(Reg6), bits16(Reg5), bits16(Reg4),
         bits16(Reg3), bits16(Reg2), bits16(Reg1), bits16(Reg0)), bits16(src1));
    Mux(SD(coord, "cg", 0), src2_sel,
        (bits16(Reg7), bits16(Reg6), bits16(Reg5), bits16(Reg4),
         bits16(Reg3), bits16(Reg2), bits16(Reg1), bits16(Reg0)), bits16(src2));
    Mux(SD(coord, "dg", 0), src3_sel,
        (bits16(Reg7), bits16(Reg6), bits16(Reg5), bits16(Reg4),
         bits16(Reg3), bits16(Reg2), bits16(Reg1), bits16(Reg0)), bits16(src3));

    Mux(SD(coord, "ij", 0), stallID, (bits16(Reg0), bits16(IR_ID)), bits16(IR_EX_in));
    IR(SD(coord, "il-in", 0), reset, clock, stallEX, bits16(IR_EX_in), bits16(IR_EX));
    Stall_EX(SD(coord, "jl-jn", 0), stallMEM, bits16(IR_ID), bits16(IR_EX), bits16(IR_MEM),
             stallEX);
    EX(SD(coord, "fl-hn", 0), reset, clock, stallEX, bits16(IR_EX), bits16(alu1),
       bits16(alu2), bits16(D), exBranch, exSetlo, exHilo, exImmediate, N, Z,
       bits16(ALUo), bits16(DMAR), bits16(SMDR));
    ALU1(SD(coord, "gj", 0), bits16(PC1), bits16(A), bits16(D), exBranch, exSetlo,
         bits16(alu1));
    ALU2(SD(coord, "gj", 0), bits16(B), bits16(IR1), exBranch, exHilo, exImmediate,
         bits16(alu2));

    Mux(SD(coord, "ip", 0), stallEX, (bits16(Reg0), bits16(IR_EX)), bits16(IR_MEM_in));
    IR(SD(coord, "ir-it", 0), reset, clock, stallMEM, bits16(IR_MEM_in), bits16(IR_MEM));
    Stall_MEM(SD(coord, "jr-jt", 0), bits16(IR_ID), bits16(IR_EX), bits16(IR_MEM), stallMEM);
    MEM(SD(coord, "fr-ht", 0), reset, clock, stallMEM, bits16(IR_MEM), bits16(ALUo),
        bits16(DMAR), bits16(SMDR), bits16(DataBusIn), isBranch, branchCode, memrq_MEM,
        rw_MEM, bits16(ALUo1), bits16(LMDR), bits16(aOut), bits16(DataBusOut), MemReq);
    BranchDecision(SD(coord, "dm", 0), isBranch, branchCode, N, Z, branchDecision);

    Mux(SD(coord, "iv", 0), stallMEM, (bits16(Reg0), bits16(IR_MEM)), bits16(IR_WB_in));
    IR(SD(coord, "ix-iz", 0), reset, clock, Zero, bits16(IR_WB_in), bits16(IR_WB));
    WB(SD(coord, "fx-hz", 0), clock, bits16(IR_WB), bits16(ALUo1), bits16(LMDR),
       writeRegister, registerSelect, bits16(registerInput));

    // The shared memory bus: the memory-access stage wins while it requests.
    Or(SD(coord, "ds", 0), (memrq_IF, memrq_MEM), memory);
    Mux(SD(coord, "ds", 0), memrq_MEM, (rw_MEM, rw_IF), read);
    Mux(SD(coord, "aa", 0), MemReq, (bits16(PC), bits16(aOut)), bits16(AddrBusOut));
}
