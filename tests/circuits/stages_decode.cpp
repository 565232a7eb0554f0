// Decode stage: register numbers and constants for a sequence of words, the
// ID/EX registers with and without a stall, and words with unknown bits.
#include <string>

#include "Stages.h"
#include "stages_bench.h"

namespace {

const Signal* clk;
const Signal* rst;

struct Inputs {
    const Signal& IR;
    const Signal& PCtmp;
    const Signal& src1;
    const Signal& src2;
    const Signal& src3;
};

// One ID instance; its outputs are named <port>_<tag> and probed.
void decode(const char* tag, const char* cell, const Signal& stall, const Inputs& in)
{
    const std::string t(tag);
    const std::string n1 = "src1_sel_" + t, n2 = "src2_sel_" + t, n3 = "src3_sel_" + t,
                      nPC1 = "PC1_" + t, nA = "A_" + t, nB = "B_" + t, nIR1 = "IR1_" + t,
                      nD = "D_" + t;
    Signal src1_sel(3, n1.c_str()), src2_sel(3, n2.c_str()), src3_sel(3, n3.c_str()),
        PC1(16, nPC1.c_str()), A(16, nA.c_str()), B(16, nB.c_str()), IR1(16, nIR1.c_str()),
        D(16, nD.c_str());
    ID(SD(cell, nullptr), *rst, *clk, stall, in.IR, in.PCtmp, in.src1, in.src2, in.src3, src1_sel,
       src2_sel, src3_sel, PC1, A, B, IR1, D);
    for (const Signal* s : {&src1_sel, &src2_sel, &src3_sel, &PC1, &A, &B, &IR1, &D})
        bench::probe("zz", *s);
}

}  // namespace

void simnet()
{
    const bench::Timing timing;
    const Signal &nclock = timing.nclock, &count = timing.count;
    clk = &timing.clock;
    rst = &timing.reset;

    Signal IR(16, "IR"), PCtmp(16, "PCtmp"), src1(16, "src1"), src2(16, "src2"), src3(16, "src3");
    bench::words("zc", nclock, count, IR,
                 {0x0A41, 0x0813, 0xFFFE, 0x0004, 0x0007, 0x4B05, 0x0BC5, 0xC3FF, 0x8E5A});
    bench::words("zc", nclock, count, PCtmp,
                 {0x0100, 0x0101, 0x0102, 0x0103, 0x0104, 0x0105, 0x0106, 0x0107, 0x0108});
    bench::words("zc", nclock, count, src1,
                 {0x1100, 0x1101, 0x1102, 0x1103, 0x1104, 0x1105, 0x1106, 0x1107, 0x1108});
    bench::words("zc", nclock, count, src2,
                 {0x2200, 0x2201, 0x2202, 0x2203, 0x2204, 0x2205, 0x2206, 0x2207, 0x2208});
    bench::words("zc", nclock, count, src3,
                 {0x3300, 0x3301, 0x3302, 0x3303, 0x3304, 0x3305, 0x3306, 0x3307, 0x3308});
    const Inputs sequence{IR, PCtmp, src1, src2, src3};

    decode("a", "aa", Zero, sequence);

    // Stall ONE from the ZERO phase after the 2nd load edge to that after the 4th.
    Signal stallS(1, "stallS");
    bench::pulse("zd", stallS, 3009 + 2 * 4018 + 500, 3009 + 4 * 4018 + 500);
    decode("s", "ab", stallS, sequence);

    // An ALU-class word whose operation bit 9 is unknown: hilo is XXX.
    Signal x9(1, "x9"), x15(1, "x15");
    bench::unknown("zd", x9);
    bench::unknown("zd", x15);
    const Signal IRx9 = (bench::constant(0, 6), x9, bench::constant(0, 9));
    decode("x", "ac", Zero, Inputs{IRx9, PCtmp, src1, src2, src3});

    // A word whose class bit 15 is unknown: branch is XXX.
    const Signal IRx15 = (x15, bench::constant(0x4005, 15));
    decode("y", "ad", Zero, Inputs{IRx15, PCtmp, src1, src2, src3});
}
