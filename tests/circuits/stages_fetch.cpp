// Fetch stage under a processor-like clock: plain counting, a taken branch,
// an unknown branch line, and stalls that start in either clock phase.
#include <string>

#include "Stages.h"
#include "stages_bench.h"

namespace {

const Signal* clk;
const Signal* rst;

// One IF instance; its outputs are named <port>_<tag> and probed.
void fetch(const char* tag, const char* cell, const Signal& stall, const Signal& branch,
           const Signal& branchAddr, const Signal& dataIn)
{
    const std::string t(tag);
    const std::string nMemory = "memory_" + t, nRead = "read_" + t, nPC = "PC_" + t,
                      nPCtmp = "PCtmp_" + t, nInstruction = "instruction_" + t;
    Signal memory(1, nMemory.c_str()), read(1, nRead.c_str()), PC(16, nPC.c_str()),
        PCtmp(16, nPCtmp.c_str()), instruction(16, nInstruction.c_str());
    IF(SD(cell, nullptr), *rst, *clk, stall, branch, branchAddr, dataIn, memory, read, PC, PCtmp,
       instruction);
    bench::probe("zz", memory);
    bench::probe("zz", read);
    bench::probe("zz", PC);
    bench::probe("zz", PCtmp);
    bench::probe("zz", instruction);
}

}  // namespace

void simnet()
{
    const bench::Timing timing;
    const Signal &nclock = timing.nclock, &count = timing.count;
    clk = &timing.clock;
    rst = &timing.reset;
    bench::probe("zz", timing.clock);

    Signal words(16, "words");
    bench::words("zc", nclock, count, words,
                 {0x0A41, 0x1204, 0xFFFE, 0x8001, 0x0000, 0x7FFF, 0x4B05, 0xC3FF});
    bench::probe("zz", words);
    const Signal zero16 = bench::constant(0, 16);
    const Signal addr1234 = bench::constant(0x1234, 16);
    const Signal addrFFFE = bench::constant(0xFFFE, 16);

    // Plain: no stall, no branch.
    fetch("a", "aa", Zero, Zero, addr1234, words);

    // Branch ONE around the falling edge at the end of cycle 3 only.
    Signal branchB(1, "branchB");
    bench::pulse("zd", branchB, 3009 + 2 * 4018 + 500, 3009 + 3 * 4018 + 500);
    fetch("b", "ab", Zero, branchB, addrFFFE, zero16);

    // Branch neither ZERO nor ONE.
    Signal branchC(1, "branchC");
    bench::unknown("zd", branchC);
    fetch("c", "ac", Zero, branchC, addrFFFE, zero16);

    // Stall ONE from the ZERO phase after the 2nd load edge to that after the 4th.
    Signal stallD(1, "stallD");
    bench::pulse("zd", stallD, 3009 + 2 * 4018 + 500, 3009 + 4 * 4018 + 500);
    fetch("d", "ad", stallD, Zero, addrFFFE, zero16);

    // Stall rising inside a ONE phase of the clock.
    Signal stallE(1, "stallE");
    bench::pulse("zd", stallE, 1000 + 3 * 4018 + 500, 3009 + 4 * 4018 + 500);
    fetch("e", "ae", stallE, Zero, addrFFFE, zero16);
}
