// Bundles built at file scope, while the program initialises: before main
// and, since this file includes no stream header, perhaps before the
// library's own stream objects. The case is chosen by the environment
// variable STATIC_CASE.
#include <cstdlib>
#include <cstring>
#include "Sim.h"
#include "addStCmp.h"

namespace {

bool chosen(const char* name)
{
    const char* c = std::getenv("STATIC_CASE");
    return c && std::strcmp(c, name) == 0;
}

Signal early(2, "early");
Signal bit = early[chosen("subscript") ? 9 : 1];
const bool gateBuilt = chosen("gate") && (Not(SD("ab", nullptr), early, bit), true);

}

void simnet()
{
    Signal later(1, "later");
    Signal none(0, "UnNamed");
    // Nothing drives either bit: the warnings name their wires.
    addStandardComponent(nullptr, nullptr, "use", SD("aa", nullptr), (bit, later), none, none);
}
