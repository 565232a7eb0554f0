// The window section of a driver built without the XTEST and DAMAGE
// client libraries.
#include <cstdio>

#include "BenchDriver.h"

void windowSection(const Options&)
{
    std::printf("\nwindow section skipped: built without libXtst and libXdamage "
                "(apt-get install libxtst-dev libxdamage-dev, then build again)\n");
}
