// Two fatal diagnostics and an undriven input: the build ends before the
// connectivity check.
#include "Sim.h"
#include "addStCmp.h"

void simnet()
{
    Signal a(1, "a");
    Signal none(0, "UnNamed");
    addStandardComponent(nullptr, nullptr, "rd", SD("aa", nullptr), a, none, none);
    phaseOne->fatalDiagnosticCount += 2;
}
