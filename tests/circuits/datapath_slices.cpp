// The one-bit blocks on every combination of constant inputs: for each
// (cin, a, b) from 0 to 7 an Adder and a Subtracter, and for each code 0 to 3
// an ALU slice; outputs probed as add<n>.cout, sub<n>.s, slice<code><n>.cout ...
#include <string>

#include "Datapath.h"
#include "datapath_stimulus.h"

using stimulus::level;

void simnet()
{
    for (unsigned n = 0; n < 8; ++n) {
        const std::string tag = std::to_string(n);
        const Signal& cin = level(n, 2);
        const Signal& a = level(n, 1);
        const Signal& b = level(n, 0);
        Signal addCout(1, "addCout"), addSum(1, "addSum");
        Adder(SD("aa", nullptr), cin, a, b, addCout, addSum);
        Probe(SD("ab", nullptr), addCout, "add" + tag + ".cout", 0, nullptr);
        Probe(SD("ab", nullptr), addSum, "add" + tag + ".sum", 0, nullptr);
        Signal subCout(1, "subCout"), subS(1, "subS");
        Subtracter(SD("ba", nullptr), cin, a, b, subCout, subS);
        Probe(SD("bb", nullptr), subCout, "sub" + tag + ".cout", 0, nullptr);
        Probe(SD("bb", nullptr), subS, "sub" + tag + ".s", 0, nullptr);
        for (unsigned code = 0; code < 4; ++code) {
            const std::string name = "slice" + std::to_string(code) + tag;
            Signal cout(1, "cout"), s(1, "s");
            ALUComponent(SD("ca", nullptr), cin, a, b, (level(code, 1), level(code, 0)), cout, s);
            Probe(SD("cb", nullptr), cout, name + ".cout", 0, nullptr);
            Probe(SD("cb", nullptr), s, name + ".s", 0, nullptr);
        }
    }
}
