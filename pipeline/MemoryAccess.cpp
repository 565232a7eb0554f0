// Memory-access stage: data request, address and store-data drivers, MEM/WB registers.
#include "Datapath.h"
#include "Stages.h"

// The ld port is the bus read line, ONE for a load; enableTSB is ZERO while this stage drives the
// bus.
void MEM(const SD& coord, const Signal& reset, const Signal& clock, const Signal& stall,
         const Signal& IR, const Signal& ALUo, const Signal& DMAR, const Signal& SMDR,
         const Signal& dataIn, const Signal& isBranch, const Signal& brCond, const Signal& memory,
         const Signal& ld, const Signal& ALUo1, const Signal& LMDR, const Signal& addrOut,
         const Signal& dataOut, const Signal& enableTSB)
{
    Module(coord, "MEM", (reset, clock, stall, IR, ALUo, DMAR, SMDR, dataIn),
           (isBranch, brCond, memory, ld, ALUo1, LMDR, addrOut, dataOut, enableTSB));

    Signal update(1, "update");
    Signal sethi(1, "sethi");
    Signal hilo(1, "hilo");
    Signal _stall(1, "_stall");
    Signal alu(1, "alu");
    Signal _clock(1, "_clock");
    Signal immediate(1, "immediate");
    Signal enableWriteTSB(1, "enableWriteTSB");
    Signal enableTSB_temp(1, "enableTSB_temp");
    Signal setlo(1, "setlo");
    Signal st(1, "st");
    Signal memoryAccess(1, "memoryAccess");
    Signal psr(1, "psr");
    Signal enableWriteTSB_temp(1, "enableWriteTSB_temp");

    // Decoding IR_MEM here yields isBranch for the branch decision, and ld and st for the bus.
    InstructionDecoder(SD(coord, "aa", nullptr), IR, alu, ld, st, isBranch, sethi, setlo, hilo, psr,
                       immediate);
    Not(SD(coord, "aa", nullptr), clock, _clock);
    Not(SD(coord, "aa", nullptr), stall, _stall);
    // update loads ALUo1 and LMDR when clock falls unless the stage is stalled, the same rule as
    // the other stage registers.
    Or(SD(coord, "aa", nullptr), (_clock, stall), update);
    // brCond is bits 13..11, the same field ID uses for src3.
    Link3(SD(coord, "aa", nullptr), (IR[13], IR[12], IR[11]), brCond);
    Reg16(SD(coord, "ad-ae", nullptr), ALUo, update, reset, ALUo1);
    // Loads and stores use the bus while clock is high, unless stalled.
    Or(SD(coord, "ba", nullptr), (ld, st), memoryAccess);
    // Example: a load with clock ONE and stall ZERO gives enableTSB_temp ONE; clock ZERO, a stall,
    // or an ALU or branch word gives ZERO.
    And(SD(coord, "ba", nullptr), (_stall, clock, memoryAccess), enableTSB_temp);
    // Only a store also drives the data bus, with SMDR.
    And(SD(coord, "ba", nullptr), (_stall, clock, st), enableWriteTSB_temp);
    for (int k = 15; k >= 0; --k)
        Tsb(SD(coord, "ea", nullptr), SMDR[k], enableWriteTSB_temp, dataOut[k]);
    // LMDR latches the data bus on every update, whatever the instruction class.
    Reg16(SD(coord, "dd-de", nullptr), dataIn, update, reset, LMDR);
    // DMAR drives the address lines for loads and stores alike.
    for (int k = 15; k >= 0; --k)
        Tsb(SD(coord, "ea", nullptr), DMAR[k], enableTSB_temp, addrOut[k]);
    Not(SD(coord, "aa", nullptr), enableTSB_temp, enableTSB);
    Not(SD(coord, "aa", nullptr), enableWriteTSB_temp, enableWriteTSB);
    // Two inverters after the enable: the address is on the bus before the request.
    Not(SD(coord, "da", nullptr), enableTSB, memory);
}
