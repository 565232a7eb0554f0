// Execute stage: results and decoded lines for a sequence of words, the flag
// captures (regular, after a flag-setting word leaves, on a stall, and after a
// class change that raises bit 10), and the EX/MEM registers under a stall.
#include <string>
#include <vector>

#include "Stages.h"
#include "stages_bench.h"

namespace {

const Signal* clk;
const Signal* rst;

// One EX instance; its outputs are named <port>_<tag> and probed.
void execute(const char* tag, const char* cell, const Signal& stall, const Signal& IR,
             const Signal& alu1, const Signal& alu2, const Signal& D)
{
    const std::string t(tag);
    const std::string nB = "exBranch_" + t, nS = "exSetlo_" + t, nH = "exHilo_" + t,
                      nI = "exImmediate_" + t, nN = "N_" + t, nZ = "Z_" + t, nO = "ALUo_" + t,
                      nM = "DMAR_" + t, nD = "SMDR_" + t;
    Signal exBranch(1, nB.c_str()), exSetlo(1, nS.c_str()), exHilo(1, nH.c_str()),
        exImmediate(1, nI.c_str()), N(1, nN.c_str()), Z(1, nZ.c_str()), ALUo(16, nO.c_str()),
        DMAR(16, nM.c_str()), SMDR(16, nD.c_str());
    EX(SD(cell, nullptr), *rst, *clk, stall, IR, alu1, alu2, D, exBranch, exSetlo, exHilo,
       exImmediate, N, Z, ALUo, DMAR, SMDR);
    for (const Signal* s :
         {&exBranch, &exSetlo, &exHilo, &exImmediate, &N, &Z, &ALUo, &DMAR, &SMDR})
        bench::probe("zz", *s);
}

}  // namespace

void simnet()
{
    const bench::Timing timing;
    const Signal &nclock = timing.nclock, &count = timing.count;
    clk = &timing.clock;
    rst = &timing.reset;
    const Signal zero16 = bench::constant(0, 16);

    // Every kind of word; none sets the flags, and no ALU-class word with
    // bit 10 ZERO is followed by another class with bit 10 ONE.
    Signal IRa(16, "IRa"), alu1a(16, "alu1a"), alu2a(16, "alu2a"), Da(16, "Da");
    bench::words("zc", nclock, count, IRa,
                 {0x0000, 0x0080, 0x0100, 0x0180, 0x0A41, 0x8041, 0x4F05, 0xFFFE, 0x0BC5, 0x0000});
    bench::words("zc", nclock, count, alu1a,
                 {0x1234, 0x0001, 0x1234, 0x1234, 0x1234, 0x0100, 0x1234, 0x0020, 0x1234, 0x8000});
    bench::words("zc", nclock, count, alu2a,
                 {0x00F0, 0x0002, 0x00F0, 0x00F0, 0x0041, 0x0001, 0x00F0, 0xFFFE, 0x00C5, 0x8000});
    bench::words("zc", nclock, count, Da,
                 {0xD000, 0xD001, 0xD002, 0xD003, 0xD004, 0xD005, 0xD006, 0xD007, 0xD008, 0xD009});
    execute("a", "aa", Zero, IRa, alu1a, alu2a, Da);

    // Flags: add words with and without bit 10 while alu1 changes in chosen
    // clock phases (alu2 is 0, so the result is alu1).
    Signal IRf(16, "IRf"), f0(1, "f0"), f15(1, "f15");
    bench::words("zc", nclock, count, IRf, {0x0400, 0x0000, 0x0400, 0x0408, 0x0000});
    bench::pulse("zd", f0, 1000 + 1 * 4018 + 1000, 3009 + 3 * 4018 + 500);
    bench::pulse("zd", f15, 3009 + 1 * 4018 + 1000, 3009 + 3 * 4018 + 500);
    execute("f", "ab", Zero, IRf, (f15, bench::constant(0, 14), f0), zero16, zero16);

    // Stall from the ZERO phase after fall(1) to that after fall(3), flag-setting
    // words throughout; alu1 becomes 0x0001 at rise(1)+1000 and 0x8001 at rise(2)+500.
    Signal IRs(16, "IRs"), s0(1, "s0"), s15(1, "s15"), stallS(1, "stallS");
    bench::words("zc", nclock, count, IRs, {0x0400});
    bench::step("zd", s0, 1000 + 1 * 4018 + 1000, Zero);
    bench::step("zd", s15, 1000 + 2 * 4018 + 500, Zero);
    bench::pulse("zd", stallS, 3009 + 1 * 4018 + 500, 3009 + 3 * 4018 + 500);
    Signal Ds(16, "Ds");
    bench::words("zc", nclock, count, Ds, {0xD000, 0xD001, 0xD002, 0xD003, 0xD004, 0xD005});
    execute("s", "ac", stallS, IRs, (s15, bench::constant(0, 14), s0), zero16, Ds);

    // An ALU-class word with bit 10 ZERO followed by a load with bit 10 ONE;
    // the operands stay at 0x8000 + 0.
    Signal IRg(16, "IRg");
    bench::words("zc", nclock, count, IRg, {0x0000, 0x0000, 0x4400});
    execute("g", "ad", Zero, IRg, bench::constant(0x8000, 16), zero16, zero16);
}
