// The edges of the small-scale interface, one case per run, chosen by the
// environment variable SSI_CASE: the widest probe row. A run that gets past
// its case is ended by a PowerOn and Stop.
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include "Signal.h"
#include "Schmtc.h"

void simnet()
{
    SD at("ea", nullptr);
    const std::map<std::string, std::function<void()>> cases = {
        {"row26", [&] { ProbeH(at, 26 * One, "w"); }},
        {"row27", [&] { ProbeH(at, 27 * One, "w"); }},
        {"row131", [&] { ProbeH(SD(at, "bc", nullptr), 131 * One, "w"); }},
    };
    const char* chosen = std::getenv("SSI_CASE");
    auto it = cases.find(chosen != nullptr ? chosen : "");
    if (it != cases.end())
        it->second();
    Signal finish(1, "finish");
    PowerOn(SD("fa", nullptr), finish, 10, Zero);
    Stop(SD("fb", nullptr), finish);
}
