// The processor and its memory over the test bench's top-level nets.
#include "ProcessorNets.h"
#include "BasicPipe.h"
#include "Datapath.h"
#include "Schmtc.h"

void processorAndMemory(const ProcessorNets& n)
{
    BasicPipe(SD("la-sj", nullptr), n.reset, n.clock, n.DataBus, n.memory, n.read, n.AddrBus,
              n.DataWrite, n.PC, n.PCtmp, n.IR_ID, n.PC1, n.A, n.B, n.IR1, n.D, n.IR_EX, n.ALUo,
              n.DMAR, n.SMDR, n.N, n.Z, n.IR_MEM, n.ALUo1, n.LMDR, n.IR_WB, n.Reg0, n.Reg1, n.Reg2,
              n.Reg3, n.Reg4, n.Reg5, n.Reg6, n.Reg7, n.stallIF, n.stallID, n.stallEX, n.stallMEM,
              n.branchDecision, n.MemReq);
    // The memory's request, read, address and write-data ports take the processor's memory, read,
    // AddrBus and DataWrite nets, and its data output is DataBus, the net the processor reads
    // back.
    Memory(SD("ol-sn", nullptr), n.memory, n.read, n.AddrBus, n.DataWrite, n.DataBus, n.enTriLink,
           n.enTriROM, n.enTriRAM);
}
