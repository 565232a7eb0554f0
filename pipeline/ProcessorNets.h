// The nets of one processor with its memory, created in a fixed order so that
// every circuit built on them numbers its wires alike, and the two modules.
#pragma once
#include "BasicPipe.h"
#include "Datapath.h"
#include "Schmtc.h"
#include "Signal.h"

struct ProcessorNets {
    Signal reset{1, "reset"}, clock{1, "clock"}, DataBus{16, "DataBus"};
    Signal memory{1, "memory"}, read{1, "read"}, AddrBus{16, "AddrBus"},
        DataWrite{16, "DataWrite"};
    Signal PC{16, "PC"}, PCtmp{16, "PCtmp"}, IR_ID{16, "IR_ID"}, PC1{16, "PC1"},
        A{16, "A"}, B{16, "B"}, IR1{16, "IR1"}, D{16, "D"}, IR_EX{16, "IR_EX"};
    Signal ALUo{16, "ALUo"}, DMAR{16, "DMAR"}, SMDR{16, "SMDR"}, N{1, "N"}, Z{1, "Z"};
    Signal IR_MEM{16, "IR_MEM"}, ALUo1{16, "ALUo1"}, LMDR{16, "LMDR"}, IR_WB{16, "IR_WB"};
    Signal Reg0{16, "Reg0"}, Reg1{16, "Reg1"}, Reg2{16, "Reg2"}, Reg3{16, "Reg3"},
        Reg4{16, "Reg4"}, Reg5{16, "Reg5"}, Reg6{16, "Reg6"}, Reg7{16, "Reg7"};
    Signal stallIF{1, "stallIF"}, stallID{1, "stallID"}, stallEX{1, "stallEX"},
        stallMEM{1, "stallMEM"}, branchDecision{1, "branchDecision"}, MemReq{1, "MemReq"};
    Signal enTriLink{1, "enTriLink"}, enTriROM{1, "enTriROM"}, enTriRAM{1, "enTriRAM"};
};

// BasicPipe at pipeCells and Memory at la-mz over the nets.
inline void pipeAndMemory(const char* pipeCells, const ProcessorNets& n)
{
    BasicPipe(SD(pipeCells, 0), n.reset, n.clock, n.DataBus, n.memory, n.read, n.AddrBus,
              n.DataWrite, n.PC, n.PCtmp, n.IR_ID, n.PC1, n.A, n.B, n.IR1, n.D, n.IR_EX,
              n.ALUo, n.DMAR, n.SMDR, n.N, n.Z, n.IR_MEM, n.ALUo1, n.LMDR, n.IR_WB, n.Reg0,
              n.Reg1, n.Reg2, n.Reg3, n.Reg4, n.Reg5, n.Reg6, n.Reg7, n.stallIF, n.stallID,
              n.stallEX, n.stallMEM, n.branchDecision, n.MemReq);
    Memory(SD("la-mz", 0), n.memory, n.read, n.AddrBus, n.DataWrite, n.DataBus, n.enTriLink,
           n.enTriROM, n.enTriRAM);
}
