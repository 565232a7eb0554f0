// Sixteen memories side by side, each held at one request: flag (-u) i gives
// memory i its address in bits 15..0, MReq in bit 16 and Read in bit 17.
// Memory i's outputs are probed as DataOut<i>, enTriLink<i>, enTriROM<i>, enTriRAM<i>.
#include <string>

#include "Datapath.h"
#include "datapath_stimulus.h"

using namespace stimulus;

void simnet()
{
    for (int i = 0; i < 16; ++i) {
        const std::string n = std::to_string(i);
        const std::string dataOut = "DataOut" + n, link = "enTriLink" + n, rom = "enTriROM" + n,
                          ram = "enTriRAM" + n;
        Signal MReq(1, "MReq"), Read(1, "Read"), Addr(16, "Addr"), DataIn(16, "DataIn");
        Signal DataOut(16, dataOut.c_str()), enTriLink(1, link.c_str()), enTriROM(1, rom.c_str()),
            enTriRAM(1, ram.c_str());
        Memory(SD("ma", nullptr), MReq, Read, Addr, DataIn, DataOut, enTriLink, enTriROM, enTriRAM);
        const unsigned request = flag(i);
        drive("aa", MReq, constant(request >> 16 & 1u), 0, 0);
        drive("aa", Read, constant(request >> 17 & 1u), 0, 0);
        drive("aa", Addr, constant(request & 0xFFFFu), 0, 0);
        drive("aa", DataIn, constant(0), 0, 0);
        probe("da", DataOut);
        probe("da", enTriLink);
        probe("da", enTriROM);
        probe("da", enTriRAM);
    }
}
