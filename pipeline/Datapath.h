// The processor's datapath blocks as circuit modules: registers and links,
// ALU and incrementer, instruction register and decoder, operand selectors,
// memory. Each takes its designation and then its ports, inputs first; the
// caller creates every port signal, outputs included.
#ifndef DATAPATH_H
#define DATAPATH_H
#include "Schmtc.h"
#include "Signal.h"

namespace datapath {
// Bits high down to low of x, one bit at a time, so that a bundle too narrow
// for the module stops the build at the bit subscript check.
inline Signal bitRange(const Signal& x, int high, int low)
{
    if (high == low)
        return x[low];
    return (bitRange(x, high, low + 1), x[low]);
}
}

// Registers and links.
void Link3(const SD& coord, const Signal& in, const Signal& out);
void Link16(const SD& coord, const Signal& in, const Signal& out);
void Reg16(const SD& coord, const Signal& in, const Signal& load, const Signal& reset,
           const Signal& out);
// Register file: Reg0 reads zero; Reg1 to Reg7 are written at a rising clock.
void Registers(const SD& coord, const Signal& reset, const Signal& clock, const Signal& load,
               const Signal& select, const Signal& data, const Signal& Reg7, const Signal& Reg6,
               const Signal& Reg5, const Signal& Reg4, const Signal& Reg3, const Signal& Reg2,
               const Signal& Reg1, const Signal& Reg0);

// ALU and incrementer. This Adder is the one-bit full adder built of gates; the
// library's Adder takes its operands in one bundle.
void Adder(const SD& coord, const Signal& cin, const Signal& a, const Signal& b, const Signal& cout,
           const Signal& sum);
void Subtracter(const SD& coord, const Signal& cin, const Signal& a, const Signal& b,
                const Signal& cout, const Signal& s);
void ALUComponent(const SD& coord, const Signal& cin, const Signal& a, const Signal& b,
                  const Signal& c, const Signal& cout, const Signal& s);
void ALU(const SD& coord, const Signal& a, const Signal& b, const Signal& c, const Signal& out,
         const Signal& N, const Signal& Z);
void Plus1(const SD& coord, const Signal& in, const Signal& out);

// Instruction register, decoder and operand selectors.
void IR(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
        const Signal& in, const Signal& out);
void InstructionDecoder(const SD& coord, const Signal& IR, const Signal& alu, const Signal& ld,
                        const Signal& st, const Signal& branch, const Signal& sethi,
                        const Signal& setlo, const Signal& hilo, const Signal& psr,
                        const Signal& immediate);
void ALU1(const SD& coord, const Signal& PC1, const Signal& A, const Signal& D,
          const Signal& branch, const Signal& setlo, const Signal& out);
void ALU2(const SD& coord, const Signal& B, const Signal& IR1, const Signal& branch,
          const Signal& hilo, const Signal& immediate, const Signal& out);

// Memory: ROM with the stored program at 0 to 63, RAM at 64 to 127.
void Memory(const SD& coord, const Signal& MReq, const Signal& Read, const Signal& Addr,
            const Signal& DataIn, const Signal& DataOut, const Signal& enTriLink,
            const Signal& enTriROM, const Signal& enTriRAM);
void MemAddr1(const SD& coord, const Signal& MREQ, const Signal& Read, const Signal& A6,
              const Signal& enTriROM);
void MemAddr2(const SD& coord, const Signal& MREQ, const Signal& Read, const Signal& A6,
              const Signal& RW, const Signal& enRAM, const Signal& enTriRAM);

#endif
