// The processor and its memory run the stored program on their own: a
// power-on source releases reset while the clock is low, a free-running
// clock then gives one cycle every 4018 time units (2004 low, 2009 high
// with the edges' XXX). Top-level probes show the clock and the state.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"
#include "ProcessorNets.h"

void simnet()
{
    const ProcessorNets n;
    processorAndMemory(n);

    PowerOn(SD("aa", 0), n.reset, 1000, One);
    Clock(SD("ab", 0), n.clock, 2000, 2000, 4000, Zero);

    Probe(SD("ac", 0), n.clock, "", 0, 0);
    Probe(SD("ad", 0), n.reset, "", 0, 0);
    Probe(SD("ae", 0), n.memory, "", 0, 0);
    Probe(SD("af", 0), n.read, "", 0, 0);
    Probe(SD("ag", 0), n.stallIF, "", 0, 0);
    Probe(SD("ah", 0), n.N, "", 0, 0);
    Probe(SD("ai", 0), n.Z, "", 0, 0);
    Probe(SD("ba", 0), n.PC, "", 0, 0);
    Probe(SD("bb", 0), n.PCtmp, "", 0, 0);
    Probe(SD("bc", 0), n.IR_ID, "", 0, 0);
    Probe(SD("bd", 0), n.IR_EX, "", 0, 0);
    Probe(SD("be", 0), n.IR_MEM, "", 0, 0);
    Probe(SD("bf", 0), n.IR_WB, "", 0, 0);
    Probe(SD("bg", 0), n.PC1, "", 0, 0);
    Probe(SD("bh", 0), n.DataBus, "", 0, 0);
    Probe(SD("bi", 0), n.DataWrite, "", 0, 0);
    Probe(SD("ca", 0), n.Reg1, "", 0, 0);
    Probe(SD("cb", 0), n.Reg2, "", 0, 0);
    Probe(SD("cc", 0), n.Reg3, "", 0, 0);
    Probe(SD("cd", 0), n.Reg4, "", 0, 0);
    Probe(SD("ce", 0), n.Reg5, "", 0, 0);
    Probe(SD("cf", 0), n.Reg6, "", 0, 0);
    Probe(SD("cg", 0), n.Reg7, "", 0, 0);
}
