// Branch decision over every condition, flag pair and branch flag, held
// constant, and over unknown condition bits and flags.
#include <string>

#include "Stages.h"
#include "stages_bench.h"

namespace {

const Signal* unknownBit;

// 0, 1 or X for a constant ZERO, ONE or an XXX wire.
const Signal& level(char v) { return v == 'X' ? *unknownBit : v == '1' ? One : Zero; }

// The output is named br_i<isBranch>_c<c2><c1><c0>_l<lt>_e<eq>.
void decide(char isBranch, const char* c, char lt, char eq)
{
    const std::string name = std::string("br_i") + isBranch + "_c" + c + "_l" + lt + "_e" + eq;
    Signal branch(1, name.c_str());
    BranchDecision(SD("aa", nullptr), level(isBranch), (level(c[0]), level(c[1]), level(c[2])),
                   level(lt), level(eq), branch);
    bench::probe("zz", branch);
}

}  // namespace

void simnet()
{
    Signal x(1, "x");
    bench::unknown("zd", x);
    unknownBit = &x;

    const char* codes[] = {"000", "001", "010", "011", "100", "101", "110", "111"};
    for (char isBranch : {'0', '1'})
        for (const char* c : codes)
            for (char lt : {'0', '1'})
                for (char eq : {'0', '1'})
                    decide(isBranch, c, lt, eq);

    // Unknown condition bits, flags and branch flag.
    decide('1', "X00", '0', '0');
    decide('1', "0X0", '1', '1');
    decide('1', "00X", '0', '1');
    decide('0', "XXX", 'X', 'X');
    for (const char* c : codes) {
        decide('1', c, 'X', '0');
        decide('1', c, 'X', '1');
        decide('1', c, '0', 'X');
        decide('1', c, '1', 'X');
    }
    decide('X', "000", '0', '0');
    decide('X', "111", '0', '0');
}
