// The five-stage pipelined processor as one circuit module.
#pragma once
#include "Signal.h"
#include "Schmtc.h"

// Inputs reset, clock and DataBusIn; every other port is driven inside.
// The caller creates all 39 nets, 16 bits wide except the one-bit ports.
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
               Signal const& stallMEM, Signal const& branchDecision, Signal const& MemReq);
