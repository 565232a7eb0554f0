// Stall units with constant inputs: every instruction class in the
// memory-access stage, the chained stalls, and unknown class bits.
#include <string>

#include "Stages.h"
#include "stages_bench.h"

namespace {

// Set by simnet to its XXX wire; level dereferences it, so it must be set before the first
// fetchStall call.
const Signal* unknownBit;

// Maps 'X' to the unknown wire, '1' to One, and any other character to Zero.
const Signal& level(char v) { return v == 'X' ? *unknownBit : v == '1' ? One : Zero; }

// IR_MEM is (b15, b14, low 14 bits); IR_ID and IR_EX hold a load and a store.
void fetchStall(char idStall, char b15, char b14, unsigned low)
{
    // For example idStall '1', b15 '0', b14 'X' names the output stallIF_s1_c0X.
    const std::string name = std::string("stallIF_s") + idStall + "_c" + b15 + b14;
    Signal stall(1, name.c_str());
    // The 14 low bits follow b15 and b14, so '1', '0', 0x3FFF gives IR_MEM 0xBFFF.
    Stall_IF(SD("aa", nullptr), level(idStall), bench::constant(0x4000, 16),
             bench::constant(0x8000, 16), (level(b15), level(b14), bench::constant(low, 14)),
             stall);
    bench::probe("zz", stall);
}

}  // namespace

void simnet()
{
    Signal x(1, "x");
    bench::unknown("zd", x);
    unknownBit = &x;

    // Each class pattern, including the two with an unknown bit, is tried with the first input
    // ZERO and with it ONE.
    for (char idStall : {'0', '1'}) {
        fetchStall(idStall, '0', '0', 0x0000);
        fetchStall(idStall, '0', '1', 0x2BC5);
        fetchStall(idStall, '1', '0', 0x3FFF);
        fetchStall(idStall, '1', '1', 0x3FFE);
        fetchStall(idStall, 'X', '0', 0x0000);
        fetchStall(idStall, '0', 'X', 0x0000);
    }

    const Signal load = bench::constant(0x4000, 16), store = bench::constant(0x8000, 16);
    Signal id0(1, "stallID_0"), id1(1, "stallID_1"), ex0(1, "stallEX_0"), ex1(1, "stallEX_1"),
        memLoads(1, "stallMEM_loads"), memStores(1, "stallMEM_stores");
    // Each chained unit is built for both levels of its first input, once with the stage words
    // swapped between load and store.
    Stall_ID(SD("ab", nullptr), Zero, load, store, load, id0);
    Stall_ID(SD("ab", nullptr), One, store, load, store, id1);
    Stall_EX(SD("ac", nullptr), Zero, load, store, load, ex0);
    Stall_EX(SD("ac", nullptr), One, store, load, store, ex1);
    // Stall_MEM takes no such input; here it gets all loads, then all stores.
    Stall_MEM(SD("ad", nullptr), load, load, load, memLoads);
    Stall_MEM(SD("ad", nullptr), store, store, store, memStores);
    for (const Signal* s : {&id0, &id1, &ex0, &ex1, &memLoads, &memStores})
        bench::probe("zz", *s);
}
