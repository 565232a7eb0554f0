// The processor and its memory clocked by a free-running clock, with nothing
// watching: a run measures the kernel and the evaluators alone.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"
#include "BasicPipe.h"
#include "Datapath.h"

void simnet()
{
    Signal reset(1, "reset"), clock(1, "clock"), DataBus(16, "DataBus");
    Signal memory(1, "memory"), read(1, "read"), AddrBus(16, "AddrBus"),
        DataWrite(16, "DataWrite");
    Signal PC(16, "PC"), PCtmp(16, "PCtmp"), IR_ID(16, "IR_ID"), PC1(16, "PC1"),
        A(16, "A"), B(16, "B"), IR1(16, "IR1"), D(16, "D"), IR_EX(16, "IR_EX");
    Signal ALUo(16, "ALUo"), DMAR(16, "DMAR"), SMDR(16, "SMDR"), N(1, "N"), Z(1, "Z");
    Signal IR_MEM(16, "IR_MEM"), ALUo1(16, "ALUo1"), LMDR(16, "LMDR"), IR_WB(16, "IR_WB");
    Signal Reg0(16, "Reg0"), Reg1(16, "Reg1"), Reg2(16, "Reg2"), Reg3(16, "Reg3"),
        Reg4(16, "Reg4"), Reg5(16, "Reg5"), Reg6(16, "Reg6"), Reg7(16, "Reg7");
    Signal stallIF(1, "stallIF"), stallID(1, "stallID"), stallEX(1, "stallEX"),
        stallMEM(1, "stallMEM"), branchDecision(1, "branchDecision"), MemReq(1, "MemReq");
    Signal enTriLink(1, "enTriLink"), enTriROM(1, "enTriROM"), enTriRAM(1, "enTriRAM");

    BasicPipe(SD("aa-kz", 0), reset, clock, DataBus, memory, read, AddrBus, DataWrite,
              PC, PCtmp, IR_ID, PC1, A, B, IR1, D, IR_EX, ALUo, DMAR, SMDR, N, Z,
              IR_MEM, ALUo1, LMDR, IR_WB, Reg0, Reg1, Reg2, Reg3, Reg4, Reg5, Reg6, Reg7,
              stallIF, stallID, stallEX, stallMEM, branchDecision, MemReq);
    Memory(SD("la-mz", 0), memory, read, AddrBus, DataWrite, DataBus,
           enTriLink, enTriROM, enTriRAM);
    PowerOn(SD("na", 0), reset, 1000, One);
    Clock(SD("nb", 0), clock, 2000, 2000, 4000, Zero);
}
