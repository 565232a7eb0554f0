// The processor's pipeline stages, flags register, branch decision and stall
// units as circuit modules. Each takes its designation and then its ports,
// inputs first; the caller creates every port signal, outputs included.
#ifndef STAGES_H
#define STAGES_H
#include "Schmtc.h"
#include "Signal.h"

// Fetch: program counter, fetch request, next-address choice.
void IF(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
        const Signal& branch, const Signal& branchAddr, const Signal& dataIn, const Signal& memory,
        const Signal& read, const Signal& PC, const Signal& PCtmp, const Signal& instruction);

// Decode: register numbers, the extended constant and the ID/EX registers.
void ID(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
        const Signal& IR, const Signal& PCtmp, const Signal& src1, const Signal& src2,
        const Signal& src3, const Signal& src1_sel, const Signal& src2_sel, const Signal& src3_sel,
        const Signal& PC1, const Signal& A, const Signal& B, const Signal& IR1, const Signal& D);

// Execute: ALU, the flags and the EX/MEM registers.
void EX(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
        const Signal& IR, const Signal& alu1, const Signal& alu2, const Signal& D,
        const Signal& exBranch, const Signal& exSetlo, const Signal& exHilo,
        const Signal& exImmediate, const Signal& N, const Signal& Z, const Signal& ALUo,
        const Signal& DMAR, const Signal& SMDR);

// Flags register: two flip-flops clocked by update.
void PSR(const SD& coord, const Signal& reset, const Signal& update, const Signal& Ni,
         const Signal& Zi, const Signal& N, const Signal& Z);

// Memory access: data request, bus drivers and the MEM/WB registers.
void MEM(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
         const Signal& IR, const Signal& ALUo, const Signal& DMAR, const Signal& SMDR,
         const Signal& dataIn, const Signal& isBranch, const Signal& brCond, const Signal& memory,
         const Signal& ld, const Signal& ALUo1, const Signal& LMDR, const Signal& addrOut,
         const Signal& dataOut, const Signal& enableTSB);

// Write-back: which register is written, and with what.
void WB(const SD& coord, const Signal& clock, const Signal& IR, const Signal& ALUo1,
        const Signal& LMDR, const Signal& writeRegister, const Signal& regSelect,
        const Signal& registerInput);

// Taken-branch decision from the condition field and the N (lt) and Z (eq) flags.
void BranchDecision(const SD& coord, const Signal& isBranch, const Signal& c, const Signal& lt,
                    const Signal& eq, const Signal& branch);

// Stall units of the fetch, decode, execute and memory-access stages.
void Stall_IF(const SD& coord, const Signal& ID_stall, const Signal& IR_ID, const Signal& IR_EX,
              const Signal& IR_MEM, const Signal& stall);
void Stall_ID(const SD& coord, const Signal& EX_stall, const Signal& IR_ID, const Signal& IR_EX,
              const Signal& IR_MEM, const Signal& stall);
void Stall_EX(const SD& coord, const Signal& MEM_stall, const Signal& IR_ID, const Signal& IR_EX,
              const Signal& IR_MEM, const Signal& stall);
void Stall_MEM(const SD& coord, const Signal& IR_ID, const Signal& IR_EX, const Signal& IR_MEM,
               const Signal& stall);

#endif
