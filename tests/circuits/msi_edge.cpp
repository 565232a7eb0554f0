// The edge machine through its users Register and Gate: arming, firing once
// per clock period, indeterminate clocks and enables, a rising enable while
// the clock stays ONE, and a first evaluation that already sees both ONE.
#include "msi_stimulus.h"

using namespace msiTest;

void simnet()
{
    Signal c(1, "c"), e(1, "e"), d(4, "d"), c2(1, "c2"), e2(1, "e2");
    Signal q(4, "q"), p(4, "p"), gc(1, "gc"), gcOnes(1, "gcOnes"), gcArmed(1, "gcArmed");
    SD at("aa", nullptr);

    Script s;
    s.set(100, e, ZERO);
    s.set(100, c2, ONE);
    s.set(100, e2, ONE);
    s.word(110, d, 5);
    s.set(120, c, ONE);
    s.set(130, e, ONE);
    s.set(140, c, XXX);
    s.set(150, c, ZERO);
    s.set(160, c, XXX);
    s.set(170, c, ONE);
    s.word(180, d, 10);
    s.set(190, c, ZERO);
    s.set(200, c, ONE);
    s.set(210, e, XXX);
    s.set(220, c, ZERO);
    s.set(230, c, ONE);
    s.set(240, c, ZERO);
    s.set(250, d[0], HIZ);
    s.set(255, e, ONE);
    s.set(260, c, ONE);
    s.place(at, (c, e, d, c2, e2));

    Register(at, e, c, d, q);
    Register(at, e2, c2, d, p);
    Gate(at, (e, c), gc);
    Gate(at, (One, One), gcOnes);
    Gate(at, (One, Zero), gcArmed);

    watch(q);
    watch(p);
    watch(gc);
    watch(gcOnes);
    watch(gcArmed);
}
