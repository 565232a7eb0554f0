// Drawing the super probes: PhaseFive::displaySuperProbes (declared in Ph5.h).
#ifndef SUPDISP_H
#define SUPDISP_H

#include "SupProbe.h"

// Super probes are drawn at two thirds of their tab.
const float superProbeShrink = 0.66f;

#endif
