// Builds that need more memory than there is, run under a limit of the
// address space so that the allocation fails at once. One case per run,
// chosen by the environment variable MEMORY_CASE.
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include "Sim.h"

void simnet()
{
    const std::map<std::string, std::function<void()>> cases = {
        {"bundle", [] { Signal w(INT_MAX, "w"); }},
        {"replication", [] { Signal copies = INT_MAX * One; }},
        // One read and one write port of 31 address bits: the store takes
        // one 32-bit word per word of 8 bits.
        {"ram",
         [] {
             Signal control(64, "control"), data(8, "data"), out(8, "out");
             Ram(SD("ab", nullptr), control, data, out, INT_MAX, 8, 31, 1, 1);
         }},
        {"netlist",
         [] {
             Signal y(1, "y");
             for (;;)
                 Not(SD("aa", nullptr), Zero, y);
         }},
    };
    const char* chosen = std::getenv("MEMORY_CASE");
    auto it = cases.find(chosen ? chosen : "");
    if (it != cases.end())
        it->second();
}
