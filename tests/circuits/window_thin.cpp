// A probe of One at ba, registered first, under 400 probes sharing aa in
// slices too thin to show their panes.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"

void simnet()
{
    Probe(SD("ba", nullptr), One, "big", 0, nullptr);
    Probe(SD("aa", nullptr), 400 * One, "thin", 0, nullptr);
}
