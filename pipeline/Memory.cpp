// The memory: ROM with the stored program at addresses 0 to 63, RAM of two
// byte-wide halves at 64 to 127, and three groups of bus drivers.
#include "Datapath.h"

using datapath::bitRange;

namespace {
// The stored program, byte by byte (word i is bytes 2i, 2i+1, high byte first).
// Every other byte is zero: word 0x0000 is an add into register 0, a no-op.
struct RomByte {
    int index;
    unsigned char value;
};
const RomByte storedProgram[] = {
    {0, 0x0A},  {1, 0x41},   // 0: setlo r1, 0x41
    {2, 0x12},  {3, 0x04},   // 1: setlo r2, 0x04
    {4, 0x1A},  {5, 0x18},   // 2: setlo r3, 0x18
    {6, 0x22},  {7, 0x02},   // 3: setlo r4, 0x02
    {8, 0x2A},  {9, 0x08},   // 4: setlo r5, 0x08
    {10, 0x3A}, {11, 0x03},  // 5: setlo r7, 0x03
    {22, 0x08}, {23, 0x13},  // 11: add r1, r2, r3
    {64, 0xFF}, {65, 0xFE},  // 32: branch never, offset -2
};
}

void Memory(const SD& coord, const Signal& MReq, const Signal& Read, const Signal& Addr,
            const Signal& DataIn, const Signal& DataOut, const Signal& enTriLink,
            const Signal& enTriROM, const Signal& enTriRAM)
{
    Module(coord, "Memory", (MReq, Read, Addr, DataIn), (DataOut, enTriLink, enTriROM, enTriRAM));

    Signal RomOut(16, "RomOut");
    Signal Ram2Out(8, "Ram2Out");
    Signal RW(1, "RW");
    Signal enRAM(1, "enRAM");
    Signal enTriLink_temp(1, "enTriLink_temp");
    Signal Ram1Out(8, "Ram1Out");

    unsigned char romContents[128] = {};
    for (const RomByte& b : storedProgram)
        romContents[b.index] = b.value;

    Rom(SD(coord, "aa-ea", nullptr), bitRange(Addr, 5, 0), bitRange(RomOut, 15, 0), 64, 16,
        romContents);
    // Control pins from 0: read address, write address, write clock RW, write enable.
    Ram(SD(coord, "ad-ed", nullptr), (enRAM, RW, bitRange(Addr, 5, 0), bitRange(Addr, 5, 0)),
        bitRange(DataIn, 15, 8), bitRange(Ram1Out, 7, 0), 64, 8, 6, 1, 1);
    Ram(SD(coord, "af-ef", nullptr), (enRAM, RW, bitRange(Addr, 5, 0), bitRange(Addr, 5, 0)),
        bitRange(DataIn, 7, 0), bitRange(Ram2Out, 7, 0), 64, 8, 6, 1, 1);
    And(SD(coord, "aa", nullptr), (MReq, Read), enTriLink_temp);
    Not(SD(coord, "aa", nullptr), enTriLink_temp, enTriLink);
    MemAddr1(SD(coord, "fa", nullptr), MReq, Read, Addr[6], enTriROM);
    MemAddr2(SD(coord, "fd", nullptr), MReq, Read, Addr[6], RW, enRAM, enTriRAM);

    // While not reading, the bus carries the write data.
    for (int k = 15; k >= 0; --k)
        Tsb(SD(coord, "ab-eb", nullptr), DataIn[k], enTriLink, DataOut[k]);
    for (int k = 15; k >= 0; --k)
        Tsb(SD(coord, "ab-eb", nullptr), RomOut[k], enTriROM, DataOut[k]);
    for (int k = 15; k >= 0; --k)
        Tsb(SD(coord, "ae-ee", nullptr), k >= 8 ? Ram1Out[k - 8] : Ram2Out[k], enTriRAM,
            DataOut[k]);
}

// ROM enable: a read request in the lower half.
void MemAddr1(const SD& coord, const Signal& MREQ, const Signal& Read, const Signal& A6,
              const Signal& enTriROM)
{
    Module(coord, "MemAddr1", (MREQ, Read, A6), enTriROM);

    Signal enTriROM_temp(1, "enTriROM_temp");
    Signal nA6(1, "nA6");

    Not(SD(coord, "aa", nullptr), A6, nA6);
    Nand(SD(coord, "ba", nullptr), (MREQ, Read, nA6), enTriROM_temp);
    Not(SD(coord, "aa", nullptr), enTriROM_temp, enTriROM);
}

// RAM controls: write clock NOT Read, write enable for the upper half, read enable.
void MemAddr2(const SD& coord, const Signal& MREQ, const Signal& Read, const Signal& A6,
              const Signal& RW, const Signal& enRAM, const Signal& enTriRAM)
{
    Module(coord, "MemAddr2", (MREQ, Read, A6), (RW, enRAM, enTriRAM));

    Signal RW_temp(1, "RW_temp");
    Signal enTriRAM_temp(1, "enTriRAM_temp");
    Signal enRAM_temp(1, "enRAM_temp");

    Or(SD(coord, "aa", nullptr), Read, RW_temp);
    Not(SD(coord, "aa", nullptr), RW_temp, RW);
    Nand(SD(coord, "ba", nullptr), (MREQ, A6), enRAM_temp);
    Not(SD(coord, "aa", nullptr), enRAM_temp, enRAM);
    Nand(SD(coord, "ca", nullptr), (MREQ, Read, A6), enTriRAM_temp);
    Not(SD(coord, "aa", nullptr), enTriRAM_temp, enTriRAM);
}
