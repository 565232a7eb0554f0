// Counter: clearing, counting on each fall of the clock after a rise,
// wrapping, the report of a count in transition, an indeterminate clear,
// and a counter whose clear never goes ZERO.
#include "msi_stimulus.h"

using namespace msiTest;

void simnet()
{
    Signal clock(1, "clock"), clear(1, "clear"), q(3, "q"), held(2, "held");
    SD at("aa", nullptr);

    Script s;
    s.set(100, clear, ZERO);
    s.set(120, clear, ONE);
    // Eight counts: 1 to 7 and the wrap to 0.
    for (int t = 130; t <= 350; t += 30)
        s.pulse(t, clock, 10);
    s.pulse(380, clock, 5);
    s.pulse(400, clock, 5);
    // Bit 0 is XXX from 418 to 422: this fall finds it in transition.
    s.pulse(410, clock, 10);
    s.pulse(430, clock, 10);
    s.set(450, clear, ZERO);
    s.set(460, clear, ONE);
    s.pulse(470, clock, 10);
    s.set(490, clear, XXX);
    s.pulse(500, clock, 10);
    s.place(at, (clock, clear));

    Counter(at, (clear, clock), q);
    Counter(at, (One, clock), held);

    watch(q);
    watch(held);
}
