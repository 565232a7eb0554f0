// A bundle built by this file's own static initialisation, which runs
// before the library's: Zero and One must still be wires 0 and 1.
#include <iostream>
#include "Sim.h"

Signal early(2, "early");

void simnet()
{
    std::cerr << "Zero " << Zero.serialNumber[0] << " One " << One.serialNumber[0] << " early "
              << early.serialNumber[0] << " " << early.serialNumber[1] << std::endl;
}
