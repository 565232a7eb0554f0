// The register file through one rising clock edge at 300. Flags (-u): 0 data,
// 1 data's XXX bits, 2 data's HIZ bits (both from 200 on), 3 select, 4 load
// (0 ZERO, 1 ONE, 2 rising at 500, while clock is ONE), 5 reset (0 ONE until
// 100, 1 always ONE, 2 always ZERO).
#include <initializer_list>

#include "Datapath.h"
#include "datapath_stimulus.h"

using namespace stimulus;

namespace {
Waveform step(unsigned from, unsigned to)
{
    Waveform w;
    w.before = from;
    w.between = w.after = to;
    return w;
}
}

void simnet()
{
    Signal reset(1, "reset"), clock(1, "clock"), load(1, "load"), select(3, "select"),
        data(16, "data");
    Signal Reg7(16, "Reg7"), Reg6(16, "Reg6"), Reg5(16, "Reg5"), Reg4(16, "Reg4"), Reg3(16, "Reg3"),
        Reg2(16, "Reg2"), Reg1(16, "Reg1"), Reg0(16, "Reg0");
    Registers(SD("ca", nullptr), reset, clock, load, select, data, Reg7, Reg6, Reg5, Reg4, Reg3,
              Reg2, Reg1, Reg0);

    const unsigned resetMode = flag(5), loadMode = flag(4);
    drive("aa", reset, resetMode == 0 ? step(1, 0) : constant(resetMode == 1), 100, 100);
    drive("ab", clock, step(0, 1), 300, 300);
    drive("ac", load, loadMode == 2 ? step(0, 1) : constant(loadMode), 500, 500);
    drive("ad", select, constant(flag(3)), 0, 0);
    drive("ae", data, constant(flag(0), flag(1), flag(2), 200), 0, 0);
    for (const Signal* reg : {&Reg7, &Reg6, &Reg5, &Reg4, &Reg3, &Reg2, &Reg1, &Reg0})
        probe("da", *reg);
}
