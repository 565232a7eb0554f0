// Fetch stage: the program counter and the fetch request.
#include "Datapath.h"
#include "Stages.h"

void IF(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
        const Signal& branch, const Signal& branchAddr, const Signal& dataIn, const Signal& memory,
        const Signal& read, const Signal& PC, const Signal& PCtmp, const Signal& instruction)
{
    Module(coord, "IF", (reset, clock, stall, branch, branchAddr, dataIn),
           (memory, read, PC, PCtmp, instruction));

    Signal update(1, "update");
    Signal NextInstr(16, "NextInstr");
    Signal _clock(1, "_clock");
    Signal PCPlus1(16, "PCPlus1");

    // The registers load when clock falls, unless stalled; the request is the inverse.
    Not(SD(coord, "aa", nullptr), clock, _clock);
    Or(SD(coord, "aa", nullptr), (_clock, stall), update);
    Not(SD(coord, "aa", nullptr), update, memory);
    Or(SD(coord, "aa", nullptr), One, read);
    Link16(SD(coord, "aa", nullptr), dataIn, instruction);
    Mux(SD(coord, "ca-cp", nullptr), branch, (branchAddr, PCPlus1), NextInstr);
    Reg16(SD(coord, "da-dp", nullptr), NextInstr, update, reset, PC);
    Plus1(SD(coord, "cq-ds", nullptr), PC, PCPlus1);
    // Same edge as PC: keeps the address of the word just fetched.
    Reg16(SD(coord, "da-dp", nullptr), PC, update, reset, PCtmp);
}
