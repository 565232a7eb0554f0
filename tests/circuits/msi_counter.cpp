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
    for (int t = 130; t <= 350; t += 30) {
        s.set(t, clock, ONE);
        s.set(t + 10, clock, ZERO);
    }
    s.set(380, clock, ONE);
    s.set(385, clock, ZERO);
    s.set(400, clock, ONE);
    s.set(405, clock, ZERO);
    // Bit 0 is XXX from 418 to 422: this fall finds it in transition.
    s.set(410, clock, ONE);
    s.set(420, clock, ZERO);
    s.set(430, clock, ONE);
    s.set(440, clock, ZERO);
    s.set(450, clear, ZERO);
    s.set(460, clear, ONE);
    s.set(470, clock, ONE);
    s.set(480, clock, ZERO);
    s.set(490, clear, XXX);
    s.set(500, clock, ONE);
    s.set(510, clock, ZERO);
    s.place(at, (clock, clear));

    Counter(at, (clear, clock), q);
    Counter(at, (One, clock), held);

    watch(q);
    watch(held);
}
