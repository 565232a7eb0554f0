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

    PowerOn(SD("aa", nullptr), n.reset, 1000, One);
    Clock(SD("ab", nullptr), n.clock, 2000, 2000, 4000, Zero);

    Probe(SD("ac", nullptr), n.clock, "", 0, 0);
    Probe(SD("ad", nullptr), n.reset, "", 0, 0);
    Probe(SD("ae", nullptr), n.memory, "", 0, 0);
    Probe(SD("af", nullptr), n.read, "", 0, 0);
    Probe(SD("ag", nullptr), n.stallIF, "", 0, 0);
    Probe(SD("ah", nullptr), n.N, "", 0, 0);
    Probe(SD("ai", nullptr), n.Z, "", 0, 0);
    Probe(SD("ba", nullptr), n.PC, "", 0, 0);
    Probe(SD("bb", nullptr), n.PCtmp, "", 0, 0);
    Probe(SD("bc", nullptr), n.IR_ID, "", 0, 0);
    Probe(SD("bd", nullptr), n.IR_EX, "", 0, 0);
    Probe(SD("be", nullptr), n.IR_MEM, "", 0, 0);
    Probe(SD("bf", nullptr), n.IR_WB, "", 0, 0);
    Probe(SD("bg", nullptr), n.PC1, "", 0, 0);
    Probe(SD("bh", nullptr), n.DataBus, "", 0, 0);
    Probe(SD("bi", nullptr), n.DataWrite, "", 0, 0);
    Probe(SD("ca", nullptr), n.Reg1, "", 0, 0);
    Probe(SD("cb", nullptr), n.Reg2, "", 0, 0);
    Probe(SD("cc", nullptr), n.Reg3, "", 0, 0);
    Probe(SD("cd", nullptr), n.Reg4, "", 0, 0);
    Probe(SD("ce", nullptr), n.Reg5, "", 0, 0);
    Probe(SD("cf", nullptr), n.Reg6, "", 0, 0);
    Probe(SD("cg", nullptr), n.Reg7, "", 0, 0);
}
