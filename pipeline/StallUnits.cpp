// Stall units: only the fetch stage stalls, while a load or store holds the memory.
#include "Datapath.h"
#include "Stages.h"

// Fetch stalls while the instruction in IR_MEM decodes as ld or st, or while ID_stall is ONE; a
// load in the memory stage holds stall at ONE for as long as it stays there.
void Stall_IF(const SD& coord, const Signal& ID_stall, const Signal& IR_ID, const Signal& IR_EX,
              const Signal& IR_MEM, const Signal& stall)
{
    Module(coord, "Stall_IF", (ID_stall, IR_ID, IR_EX, IR_MEM), stall);

    Signal immediate(1, "immediate");
    Signal sethi(1, "sethi");
    Signal ld(1, "ld");
    Signal setlo(1, "setlo");
    Signal st(1, "st");
    Signal alu(1, "alu");
    Signal branch(1, "branch");
    Signal psr(1, "psr");
    Signal hilo(1, "hilo");

    // Of the decoder's nine outputs, only ld and st feed the Or.
    InstructionDecoder(SD(coord, "aa", nullptr), IR_MEM, alu, ld, st, branch, sethi, setlo, hilo,
                       psr, immediate);
    Or(SD(coord, "ba", nullptr), (ID_stall, ld, st), stall);
}

void Stall_ID(const SD& coord, const Signal& EX_stall, const Signal& IR_ID, const Signal& IR_EX,
              const Signal& IR_MEM, const Signal& stall)
{
    Module(coord, "Stall_ID", (EX_stall, IR_ID, IR_EX, IR_MEM), stall);
    // Decode stalls exactly when EX_stall does, through a one-input Or.
    Or(SD(coord, "aa", nullptr), EX_stall, stall);
}

void Stall_EX(const SD& coord, const Signal& MEM_stall, const Signal& IR_ID, const Signal& IR_EX,
              const Signal& IR_MEM, const Signal& stall)
{
    Module(coord, "Stall_EX", (MEM_stall, IR_ID, IR_EX, IR_MEM), stall);
    // Execute likewise follows MEM_stall alone.
    Or(SD(coord, "aa", nullptr), MEM_stall, stall);
}

// The memory-access stage never stalls.
void Stall_MEM(const SD& coord, const Signal& IR_ID, const Signal& IR_EX, const Signal& IR_MEM,
               const Signal& stall)
{
    Module(coord, "Stall_MEM", (IR_ID, IR_EX, IR_MEM), stall);
    // A one-input Or of Zero holds stall at ZERO.
    Or(SD(coord, "aa", nullptr), Zero, stall);
}
