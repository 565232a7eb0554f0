// The test bench's top-level nets and the processor and memory placed over
// them: the one builder of the computer for the program, the test circuits
// and the benchmark, so that all of them run the same instance with the same
// wire and component numbers.
#ifndef PROCESSORNETS_H
#define PROCESSORNETS_H
#include "Signal.h"

// The members are created in declaration order, which numbers the wires from
// 2 on. The filler nets _1 to _15 belong to the probe panel but are declared
// among the others, so they are here too; a bench without the panel leaves
// them unread.
struct ProcessorNets {
    Signal enTriRAM{1, "enTriRAM"}, reset{1, "reset"}, _12{1, "_12"}, PC{16, "PC"}, A{16, "A"},
        LMDR{16, "LMDR"}, _10{1, "_10"}, IR_EX{16, "IR_EX"}, DataWrite{16, "DataWrite"},
        _6{1, "_6"}, stallID{1, "stallID"}, IR_WB{16, "IR_WB"}, clock{1, "clock"}, Reg6{16, "Reg6"},
        N{1, "N"}, MemReq{1, "MemReq"}, DataBus{16, "DataBus"}, PC1{16, "PC1"}, _13{1, "_13"},
        Reg3{16, "Reg3"}, _11{1, "_11"}, D{16, "D"}, SMDR{16, "SMDR"}, stallIF{1, "stallIF"},
        _8{1, "_8"}, _3{1, "_3"}, Reg7{16, "Reg7"}, Reg2{16, "Reg2"}, enTriLink{1, "enTriLink"},
        B{16, "B"}, _1{1, "_1"}, ALUo{16, "ALUo"}, Reg1{16, "Reg1"}, _15{1, "_15"},
        branchDecision{1, "branchDecision"}, AddrBus{16, "AddrBus"}, PCtmp{16, "PCtmp"},
        stallEX{1, "stallEX"}, stallMEM{1, "stallMEM"}, read{1, "read"}, ALUo1{16, "ALUo1"},
        _9{1, "_9"}, _7{1, "_7"}, IR_MEM{16, "IR_MEM"}, DMAR{16, "DMAR"}, Reg4{16, "Reg4"},
        memory{1, "memory"}, Z{1, "Z"}, _2{1, "_2"}, Reg5{16, "Reg5"}, _14{1, "_14"},
        enTriROM{1, "enTriROM"}, IR1{16, "IR1"}, _4{1, "_4"}, IR_ID{16, "IR_ID"}, Reg0{16, "Reg0"},
        _5{1, "_5"};
};

// BasicPipe at la-sj, then Memory at ol-sn, joined by memory, read, AddrBus,
// DataWrite and DataBus.
void processorAndMemory(const ProcessorNets& n);

#endif
