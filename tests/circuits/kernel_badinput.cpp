// Bundles and designations made from bad input: null names and positions.
// One case per run, chosen by the environment variable KERNEL_CASE.
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include "Sim.h"
#include "addStCmp.h"

void simnet()
{
    const Signal none(0, "UnNamed");
    const std::map<std::string, std::function<void()>> cases = {
        // Undriven, so the connectivity check names every wire.
        {"nullName", [&] {
             Signal s(2, nullptr);
             addStandardComponent(nullptr, nullptr, "use", SD("aa", nullptr), s, none, none);
         }},
        {"nullNameJoined", [&] {
             Signal s(2, nullptr), t(1, "t");
             (s, t)[3];
         }},
        {"nullPositions", [&] {
             addStandardComponent(nullptr, nullptr, "top", SD(nullptr, nullptr), none, none,
                                  none);
             addStandardComponent(nullptr, nullptr, "in", SD(SD("aa", nullptr), nullptr, "x"),
                                  none, none, none);
         }},
        {"nullPositionError", [&] {
             Signal a(2, "a"), o(1, "o");
             Not(SD(nullptr, nullptr), a, o);
         }},
    };
    const char* chosen = std::getenv("KERNEL_CASE");
    auto it = cases.find(chosen ? chosen : "");
    if (it != cases.end())
        it->second();
}
