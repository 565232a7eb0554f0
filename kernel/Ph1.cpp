// The netlist collection; deleting it reports the counts or ends the build.
#include <cstdlib>
#include <iostream>
#include "Ph1.h"

PhaseOne* phaseOne = nullptr;

PhaseOne::PhaseOne() : fatalDiagnosticCount(0) {}

// The lists report their counts as they are destroyed, components first.
PhaseOne::~PhaseOne()
{
    if (fatalDiagnosticCount > 0) {
        std::cerr << fatalDiagnosticCount << " Fatal Diagnostic(s)--Can't Continue." << std::endl;
        std::exit(1);
    }
}
