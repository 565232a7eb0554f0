// Instruction register, instruction decoder and the ALU's operand selectors.
#include "Datapath.h"

using datapath::bitRange;

// Loads when clock falls, or when stall rises while clock is ONE; holds while stalled.
void IR(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
        const Signal& in, const Signal& out)
{
    Module(coord, "IR", (reset, clock, stall, in), out);

    Signal enableIR(1, "enableIR");
    Signal _clock(1, "_clock");

    Not(SD(coord, "aa", nullptr), clock, _clock);
    Or(SD(coord, "aa", nullptr), (_clock, stall), enableIR);
    Reg16(SD(coord, "ca-cb", nullptr), in, enableIR, reset, out);
}

void InstructionDecoder(const SD& coord, const Signal& IR, const Signal& alu, const Signal& ld,
                        const Signal& st, const Signal& branch, const Signal& sethi,
                        const Signal& setlo, const Signal& hilo, const Signal& psr,
                        const Signal& immediate)
{
    Module(coord, "InstructionDecoder", IR,
           (alu, ld, st, branch, sethi, setlo, hilo, psr, immediate));

    Signal hi2(1, "hi2");
    Signal lo2(1, "lo2");
    Signal _sethi(1, "_sethi");
    Signal subtract(1, "subtract");
    Signal lo1(1, "lo1");
    Signal and_output(1, "and_output");
    Signal add(1, "add");
    Signal or_output(1, "or_output");
    Signal hi1(1, "hi1");
    Signal _setlo(1, "_setlo");

    Decoder(SD(coord, "aa", nullptr), One, bitRange(IR, 15, 14), (branch, st, ld, alu));
    And(SD(coord, "aa", nullptr), (alu, IR[10]), psr);
    Or(SD(coord, "aa", nullptr), IR[6], immediate);
    Decoder(SD(coord, "aa", nullptr), One, bitRange(IR, 9, 7),
            (hi1, hi2, lo1, lo2, or_output, and_output, subtract, add));
    // Only the ALU class has sethi (operations 6, 7) and setlo (4, 5).
    Or(SD(coord, "aa", nullptr), (hi1, hi2), _sethi);
    Or(SD(coord, "aa", nullptr), (lo1, lo2), _setlo);
    And(SD(coord, "aa", nullptr), (alu, _sethi), sethi);
    And(SD(coord, "aa", nullptr), (alu, _setlo), setlo);
    Or(SD(coord, "aa", nullptr), (sethi, setlo), hilo);
}

// First operand: PC1 for a branch, else D for setlo, else A.
void ALU1(const SD& coord, const Signal& PC1, const Signal& A, const Signal& D,
          const Signal& branch, const Signal& setlo, const Signal& out)
{
    Module(coord, "ALU1", (PC1, A, D, branch, setlo), out);

    Signal inter(16, "inter");

    Mux(SD(coord, "aa", nullptr), setlo, (D, A), inter);
    Mux(SD(coord, "ab", nullptr), branch, (PC1, inter), out);
}

// Second operand: the constant IR1 for a branch, sethi, setlo or immediate, else B.
void ALU2(const SD& coord, const Signal& B, const Signal& IR1, const Signal& branch,
          const Signal& hilo, const Signal& immediate, const Signal& out)
{
    Module(coord, "ALU2", (B, IR1, branch, hilo, immediate), out);

    Signal condition(1, "condition");

    Or(SD(coord, "aa", nullptr), (branch, hilo, immediate), condition);
    Mux(SD(coord, "ab", nullptr), condition, (IR1, B), out);
}
