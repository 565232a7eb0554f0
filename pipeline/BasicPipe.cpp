// The pipelined processor: five stages, the instruction-register chain with
// its bubble multiplexers, the stall units, the register file with its read
// multiplexers, the operand selectors, the branch decision and the shared
// memory bus. The statement order fixes the wire and component numbers.
#include "BasicPipe.h"
#include "Datapath.h"
#include "Stages.h"

using datapath::bitRange;

namespace {

// One step of the instruction-register chain: the bubble multiplexer passes
// upstream, or Reg0's all-zero word while bubble is ONE, into in, and the
// instruction register loads in into out unless stall is ONE.
void bubbleAndRegister(SD const& coord, const char* muxCell, const char* irCell,
                       const Signal& reset, const Signal& clock, const Signal& bubble,
                       const Signal& stall, const Signal& Reg0, const Signal& upstream,
                       const Signal& in, const Signal& out)
{
    // Reg0 always reads zero, so a bubble sends the all-zero word onward, which the instruction
    // decoders read as the ALU class with operation 0, an add.
    Mux(SD(coord, muxCell, nullptr), bubble, (bitRange(Reg0, 15, 0), bitRange(upstream, 15, 0)),
        bitRange(in, 15, 0));
    // The register holds while its own stage stalls, and the bubble comes from the stage before
    // it, so a stalled producer with a free consumer yields a bubble rather than a repeated word.
    IR(SD(coord, irCell, nullptr), reset, clock, stall, bitRange(in, 15, 0), bitRange(out, 15, 0));
}

}  // namespace

// Wires the stages through shared nets: each stage reads the registers of the stage before it, and
// backward results (WB's register write, ALUo and branchDecision into IF, N and Z into the branch
// decision) travel on the same nets.
void BasicPipe(SD const& coord, const Signal& reset, const Signal& clock, const Signal& DataBusIn,
               const Signal& memory, const Signal& read, const Signal& AddrBusOut,
               const Signal& DataBusOut, const Signal& PC, const Signal& PCtmp, const Signal& IR_ID,
               const Signal& PC1, const Signal& A, const Signal& B, const Signal& IR1,
               const Signal& D, const Signal& IR_EX, const Signal& ALUo, const Signal& DMAR,
               const Signal& SMDR, const Signal& N, const Signal& Z, const Signal& IR_MEM,
               const Signal& ALUo1, const Signal& LMDR, const Signal& IR_WB, const Signal& Reg0,
               const Signal& Reg1, const Signal& Reg2, const Signal& Reg3, const Signal& Reg4,
               const Signal& Reg5, const Signal& Reg6, const Signal& Reg7, const Signal& stallIF,
               const Signal& stallID, const Signal& stallEX, const Signal& stallMEM,
               const Signal& branchDecision, const Signal& MemReq)
{
    // Listing every pipeline register, Reg0 to Reg7 and the stall lines as outputs makes each one
    // visible at the module boundary.
    Module(coord, "BasicPipe", (reset, clock, DataBusIn),
           (memory, read, AddrBusOut, DataBusOut, PC, PCtmp, IR_ID, PC1, A, B, IR1, D, IR_EX, ALUo,
            DMAR, SMDR, N, Z, IR_MEM, ALUo1, LMDR, IR_WB, Reg0, Reg1, Reg2, Reg3, Reg4, Reg5, Reg6,
            Reg7, stallIF, stallID, stallEX, stallMEM, branchDecision, MemReq));

    // registerInput, writeRegister and registerSelect carry WB's write back to the register file;
    // src1 to src3 and their selects carry ID's register reads.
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
    // Fetch and memory access each have their own request and read line; the gates at the end
    // merge the two pairs onto the one bus.
    Signal memrq_IF(1, "memrq_IF");
    Signal rw_IF(1, "rw_IF");
    Signal writeRegister(1, "writeRegister");
    Signal IR_ID_in(16, "IR_ID_in");
    Signal rw_MEM(1, "rw_MEM");
    Signal isBranch(1, "isBranch");
    Signal alu2(16, "alu2");
    Signal IR_WB_in(16, "IR_WB_in");
    Signal memrq_MEM(1, "memrq_MEM");

    Registers(SD(coord, "av-dz", nullptr), reset, clock, writeRegister, registerSelect,
              bitRange(registerInput, 15, 0), bitRange(Reg7, 15, 0), bitRange(Reg6, 15, 0),
              bitRange(Reg5, 15, 0), bitRange(Reg4, 15, 0), bitRange(Reg3, 15, 0),
              bitRange(Reg2, 15, 0), bitRange(Reg1, 15, 0), bitRange(Reg0, 15, 0));
    // Each stall unit takes the next stage's stall line, so the units chain from Stall_MEM, which
    // takes none, back to Stall_IF; every unit also sees IR_ID, IR_EX and IR_MEM.
    Stall_IF(SD(coord, "ja-jb", nullptr), stallID, bitRange(IR_ID, 15, 0), bitRange(IR_EX, 15, 0),
             bitRange(IR_MEM, 15, 0), stallIF);
    // While branchDecision is ONE the next PC is ALUo, the target EX computed; otherwise it is PC
    // plus one.
    IF(SD(coord, "fa-hb", nullptr), reset, clock, stallIF, branchDecision, bitRange(ALUo, 15, 0),
       bitRange(DataBusIn, 15, 0), memrq_IF, rw_IF, bitRange(PC, 15, 0), bitRange(PCtmp, 15, 0),
       bitRange(instruction, 15, 0));
    // Example: stallIF ONE with stallID ZERO loads the zero word into IR_ID; stallID ONE keeps
    // IR_ID whatever stallIF is.
    bubbleAndRegister(coord, "ic", "if-ih", reset, clock, stallIF, stallID, Reg0, instruction,
                      IR_ID_in, IR_ID);
    Stall_ID(SD(coord, "jf-jh", nullptr), stallEX, bitRange(IR_ID, 15, 0), bitRange(IR_EX, 15, 0),
             bitRange(IR_MEM, 15, 0), stallID);
    // ID drives src1_sel to src3_sel from IR_ID and reads the chosen words back as src1 to src3
    // through the multiplexers below.
    ID(SD(coord, "ff-hh", nullptr), reset, clock, stallID, bitRange(IR_ID, 15, 0),
       bitRange(PCtmp, 15, 0), bitRange(src1, 15, 0), bitRange(src2, 15, 0), bitRange(src3, 15, 0),
       src1_sel, src2_sel, src3_sel, bitRange(PC1, 15, 0), bitRange(A, 15, 0), bitRange(B, 15, 0),
       bitRange(IR1, 15, 0), bitRange(D, 15, 0));

    // Register read ports: select k picks Reg k out of (Reg7, ..., Reg0).
    const Signal registers = (bitRange(Reg7, 15, 0), bitRange(Reg6, 15, 0), bitRange(Reg5, 15, 0),
                              bitRange(Reg4, 15, 0), bitRange(Reg3, 15, 0), bitRange(Reg2, 15, 0),
                              bitRange(Reg1, 15, 0), bitRange(Reg0, 15, 0));
    Mux(SD(coord, "bg", nullptr), src1_sel, registers, bitRange(src1, 15, 0));
    Mux(SD(coord, "cg", nullptr), src2_sel, registers, bitRange(src2, 15, 0));
    Mux(SD(coord, "dg", nullptr), src3_sel, registers, bitRange(src3, 15, 0));

    bubbleAndRegister(coord, "ij", "il-in", reset, clock, stallID, stallEX, Reg0, IR_ID, IR_EX_in,
                      IR_EX);
    Stall_EX(SD(coord, "jl-jn", nullptr), stallMEM, bitRange(IR_ID, 15, 0), bitRange(IR_EX, 15, 0),
             bitRange(IR_MEM, 15, 0), stallEX);
    // EX decodes IR_EX and hands exBranch, exSetlo, exHilo and exImmediate to ALU1 and ALU2, whose
    // outputs come back as alu1 and alu2.
    EX(SD(coord, "fl-hn", nullptr), reset, clock, stallEX, bitRange(IR_EX, 15, 0),
       bitRange(alu1, 15, 0), bitRange(alu2, 15, 0), bitRange(D, 15, 0), exBranch, exSetlo, exHilo,
       exImmediate, N, Z, bitRange(ALUo, 15, 0), bitRange(DMAR, 15, 0), bitRange(SMDR, 15, 0));
    // For a branch the first operand is PC1 and the second is the sign-extended offset in IR1, so
    // ALUo becomes the branch target.
    ALU1(SD(coord, "gj", nullptr), bitRange(PC1, 15, 0), bitRange(A, 15, 0), bitRange(D, 15, 0),
         exBranch, exSetlo, bitRange(alu1, 15, 0));
    ALU2(SD(coord, "gj", nullptr), bitRange(B, 15, 0), bitRange(IR1, 15, 0), exBranch, exHilo,
         exImmediate, bitRange(alu2, 15, 0));

    bubbleAndRegister(coord, "ip", "ir-it", reset, clock, stallEX, stallMEM, Reg0, IR_EX, IR_MEM_in,
                      IR_MEM);
    Stall_MEM(SD(coord, "jr-jt", nullptr), bitRange(IR_ID, 15, 0), bitRange(IR_EX, 15, 0),
              bitRange(IR_MEM, 15, 0), stallMEM);
    // MemReq is MEM's inverted bus enable: ZERO while a load or store holds the bus, ONE
    // otherwise.
    MEM(SD(coord, "fr-ht", nullptr), reset, clock, stallMEM, bitRange(IR_MEM, 15, 0),
        bitRange(ALUo, 15, 0), bitRange(DMAR, 15, 0), bitRange(SMDR, 15, 0),
        bitRange(DataBusIn, 15, 0), isBranch, branchCode, memrq_MEM, rw_MEM, bitRange(ALUo1, 15, 0),
        bitRange(LMDR, 15, 0), bitRange(aOut, 15, 0), bitRange(DataBusOut, 15, 0), MemReq);
    // isBranch and branchCode come from IR_MEM, so the branch is decided in the memory-access
    // stage, using the N and Z that EX latched.
    BranchDecision(SD(coord, "dm", nullptr), isBranch, branchCode, N, Z, branchDecision);

    // IR_WB is given Zero as its stall, so it never holds; a stalled MEM stage only feeds it
    // bubbles.
    bubbleAndRegister(coord, "iv", "ix-iz", reset, clock, stallMEM, Zero, Reg0, IR_MEM, IR_WB_in,
                      IR_WB);
    WB(SD(coord, "fx-hz", nullptr), clock, bitRange(IR_WB, 15, 0), bitRange(ALUo1, 15, 0),
       bitRange(LMDR, 15, 0), writeRegister, registerSelect, bitRange(registerInput, 15, 0));

    // The shared memory bus: the memory-access stage wins while it requests.
    Or(SD(coord, "ds", nullptr), (memrq_IF, memrq_MEM), memory);
    // memrq_MEM ONE selects rw_MEM, MEM's ld line, so a load reads and a store writes; otherwise
    // the fetch's read line applies, which IF holds at ONE.
    Mux(SD(coord, "ds", nullptr), memrq_MEM, (rw_MEM, rw_IF), read);
    // MemReq ZERO, during a memory-access load or store, puts aOut (driven from DMAR) on the
    // address bus; otherwise the PC goes out.
    Mux(SD(coord, "aa", nullptr), MemReq, (bitRange(PC, 15, 0), bitRange(aOut, 15, 0)),
        bitRange(AddrBusOut, 15, 0));
}
