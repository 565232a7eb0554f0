// The processor and its memory run the stored program on their own: a
// power-on source releases reset while the clock is low, a free-running
// clock then gives one cycle every 4018 time units (2004 low, 2009 high
// with the edges' XXX). Top-level probes show the clock and the state.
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

    BasicPipe(SD("da-kz", 0), reset, clock, DataBus, memory, read, AddrBus, DataWrite,
              PC, PCtmp, IR_ID, PC1, A, B, IR1, D, IR_EX, ALUo, DMAR, SMDR, N, Z,
              IR_MEM, ALUo1, LMDR, IR_WB, Reg0, Reg1, Reg2, Reg3, Reg4, Reg5, Reg6, Reg7,
              stallIF, stallID, stallEX, stallMEM, branchDecision, MemReq);
    Memory(SD("la-mz", 0), memory, read, AddrBus, DataWrite, DataBus,
           enTriLink, enTriROM, enTriRAM);

    PowerOn(SD("aa", 0), reset, 1000, One);
    Clock(SD("ab", 0), clock, 2000, 2000, 4000, Zero);

    Probe(SD("ac", 0), clock, "", 0, 0);
    Probe(SD("ad", 0), reset, "", 0, 0);
    Probe(SD("ae", 0), memory, "", 0, 0);
    Probe(SD("af", 0), read, "", 0, 0);
    Probe(SD("ag", 0), stallIF, "", 0, 0);
    Probe(SD("ah", 0), N, "", 0, 0);
    Probe(SD("ai", 0), Z, "", 0, 0);
    Probe(SD("ba", 0), PC, "", 0, 0);
    Probe(SD("bb", 0), PCtmp, "", 0, 0);
    Probe(SD("bc", 0), IR_ID, "", 0, 0);
    Probe(SD("bd", 0), IR_EX, "", 0, 0);
    Probe(SD("be", 0), IR_MEM, "", 0, 0);
    Probe(SD("bf", 0), IR_WB, "", 0, 0);
    Probe(SD("bg", 0), PC1, "", 0, 0);
    Probe(SD("bh", 0), DataBus, "", 0, 0);
    Probe(SD("bi", 0), DataWrite, "", 0, 0);
    Probe(SD("ca", 0), Reg1, "", 0, 0);
    Probe(SD("cb", 0), Reg2, "", 0, 0);
    Probe(SD("cc", 0), Reg3, "", 0, 0);
    Probe(SD("cd", 0), Reg4, "", 0, 0);
    Probe(SD("ce", 0), Reg5, "", 0, 0);
    Probe(SD("cf", 0), Reg6, "", 0, 0);
    Probe(SD("cg", 0), Reg7, "", 0, 0);
}
