// The instruction register on a free-running clock: ONE from 119 to 173, then
// every 218 units (ZERO again at 178, 396, 614, 832, ...). Flags (-u): 0 in
// until the time in flag 2, 1 in after it, 3 4 5 stall before flag 6's time,
// between it and flag 7's, after; 8 reset (0 ONE until 200, 1 always ONE,
// 2 always ZERO).
#include "Datapath.h"
#include "datapath_stimulus.h"

using namespace stimulus;

void simnet()
{
    Signal reset(1, "reset"), clock(1, "clock"), stall(1, "stall"), in(16, "in"), out(16, "out");
    IR(SD("ca", nullptr), reset, clock, stall, in, out);

    Clock(SD("aa", nullptr), clock, 50, 100, 200, Zero);
    Waveform r = constant(flag(8) != 2);
    if (flag(8) == 0)
        r.between = r.after = 0;
    drive("ab", reset, r, 200, 200);
    Waveform s;
    s.before = flag(3);
    s.between = flag(4);
    s.after = flag(5);
    drive("ac", stall, s, static_cast<int>(flag(6)), static_cast<int>(flag(7)));
    Waveform w;
    w.before = flag(0);
    w.between = w.after = flag(1);
    const int inTime = static_cast<int>(flag(2));
    drive("ad", in, w, inTime, inTime);
    probe("da", out);
}
