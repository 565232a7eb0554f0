// The five-stage pipelined processor as one circuit module.
#ifndef BASICPIPE_H
#define BASICPIPE_H
#include "Signal.h"
#include "Schmtc.h"

// Inputs reset, clock and DataBusIn; every other port is driven inside.
// The caller creates all 39 nets, 16 bits wide except the one-bit ports.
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
               const Signal& branchDecision, const Signal& MemReq);

#endif
