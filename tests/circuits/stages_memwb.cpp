// Memory-access and write-back stages: requests, bus drivers and MEM/WB
// registers for a sequence of words, under a stall and with unknown bits;
// write-back choices for every class and for an unknown load line.
#include <string>

#include "Stages.h"
#include "stages_bench.h"

namespace {

const Signal* clk;
const Signal* rst;

struct MemInputs {
    const Signal& IR;
    const Signal& ALUo;
    const Signal& DMAR;
    const Signal& SMDR;
    const Signal& dataIn;
};

// One MEM instance; its outputs are named <port>_<tag> and probed.
void memoryAccess(const char* tag, const char* cell, const Signal& stall, const MemInputs& in)
{
    const std::string t(tag);
    const std::string nB = "isBranch_" + t, nC = "brCond_" + t, nM = "memory_" + t, nL = "ld_" + t,
                      nO = "ALUo1_" + t, nR = "LMDR_" + t, nA = "addrOut_" + t, nD = "dataOut_" + t,
                      nE = "enableTSB_" + t;
    Signal isBranch(1, nB.c_str()), brCond(3, nC.c_str()), memory(1, nM.c_str()), ld(1, nL.c_str()),
        ALUo1(16, nO.c_str()), LMDR(16, nR.c_str()), addrOut(16, nA.c_str()),
        dataOut(16, nD.c_str()), enableTSB(1, nE.c_str());
    MEM(SD(cell, nullptr), *rst, *clk, stall, in.IR, in.ALUo, in.DMAR, in.SMDR, in.dataIn, isBranch,
        brCond, memory, ld, ALUo1, LMDR, addrOut, dataOut, enableTSB);
    for (const Signal* s :
         {&isBranch, &brCond, &memory, &ld, &ALUo1, &LMDR, &addrOut, &dataOut, &enableTSB})
        bench::probe("zz", *s);
}

// One WB instance; its outputs are named <port>_<tag> and probed.
void writeBack(const char* tag, const char* cell, const Signal& IR, const Signal& ALUo1,
               const Signal& LMDR)
{
    const std::string t(tag);
    const std::string nW = "writeRegister_" + t, nS = "regSelect_" + t, nI = "registerInput_" + t;
    Signal writeRegister(1, nW.c_str()), regSelect(3, nS.c_str()), registerInput(16, nI.c_str());
    WB(SD(cell, nullptr), *clk, IR, ALUo1, LMDR, writeRegister, regSelect, registerInput);
    bench::probe("zz", writeRegister);
    bench::probe("zz", regSelect);
    bench::probe("zz", registerInput);
}

}  // namespace

void simnet()
{
    const bench::Timing timing;
    const Signal &nclock = timing.nclock, &count = timing.count;
    clk = &timing.clock;
    rst = &timing.reset;

    Signal IR(16, "IR"), ALUo(16, "ALUo"), DMAR(16, "DMAR"), SMDR(16, "SMDR"), dataIn(16, "dataIn");
    bench::words("zc", nclock, count, IR, {0x4000, 0x8800, 0x0813, 0xFFFE, 0x0000, 0x5000, 0xC000});
    bench::words("zc", nclock, count, ALUo,
                 {0xA000, 0xA001, 0xA002, 0xA003, 0xA004, 0xA005, 0xA006, 0xA007});
    bench::words("zc", nclock, count, DMAR,
                 {0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047});
    bench::words("zc", nclock, count, SMDR,
                 {0x5A00, 0x5A01, 0x5A02, 0x5A03, 0x5A04, 0x5A05, 0x5A06, 0x5A07});
    bench::words("zc", nclock, count, dataIn,
                 {0xC000, 0xC001, 0xC002, 0xC003, 0xC004, 0xC005, 0xC006, 0xC007});
    const MemInputs sequence{IR, ALUo, DMAR, SMDR, dataIn};
    memoryAccess("a", "aa", Zero, sequence);

    // Stall ONE from the ZERO phase after fall(5) to that after fall(6): the
    // load that is in the stage then makes no request.
    Signal stallS(1, "stallS");
    bench::pulse("zd", stallS, 3009 + 5 * 4018 + 500, 3009 + 6 * 4018 + 500);
    memoryAccess("s", "ab", stallS, sequence);

    // A store whose address bit 0 and data bit 15 are unknown.
    Signal x0(1, "x0"), x15(1, "x15");
    bench::unknown("zd", x0);
    bench::unknown("zd", x15);
    const Signal DMARx = (bench::constant(0x0021, 15), x0);
    const Signal SMDRx = (x15, bench::constant(0x1234, 15));
    memoryAccess("x", "ac", Zero,
                 MemInputs{bench::constant(0x8000, 16), ALUo, DMARx, SMDRx, dataIn});

    Signal IRw(16, "IRw"), ALUo1w(16, "ALUo1w"), LMDRw(16, "LMDRw");
    bench::words("zc", nclock, count, IRw, {0x4800, 0x0A41, 0x0000, 0x9000, 0xF800, 0x7000});
    bench::words("zc", nclock, count, ALUo1w, {0x0A00, 0x0A01, 0x0A02, 0x0A03, 0x0A04, 0x0A05});
    bench::words("zc", nclock, count, LMDRw, {0x0B00, 0x0B01, 0x0B02, 0x0B03, 0x0B04, 0x0B05});
    writeBack("a", "ad", IRw, ALUo1w, LMDRw);

    // Class bit 14 unknown: ld is XXX.
    Signal x14(1, "x14");
    bench::unknown("zd", x14);
    writeBack("x", "ae", (Zero, x14, bench::constant(0x1800, 14)), ALUo1w, LMDRw);
}
