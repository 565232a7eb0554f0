// Every kernel internal, for the component library and the display.
#ifndef KERNEL_H
#define KERNEL_H

#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"
#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Event.h"
#include "SkewHeap.h"
#include "Transit.h"
#include "RTSigSup.h"
#include "RunTime.h"
#include "cmdLine.h"
#include "addStCmp.h"

class PhaseFive;
extern PhaseFive* phaseFive;

#endif
