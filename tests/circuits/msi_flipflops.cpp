// Dff and Jkff: clock edges through XXX, set and reset, both at ONE, HIZ
// data, and the JK master's decisions including an unknown Q.
#include "msi_stimulus.h"

using namespace msiTest;

void simnet()
{
    // Wires of the D flip-flop.
    Signal r(1, "r"), set(1, "set"), c(1, "c"), d(1, "d"), q(1, "q");
    // Wires of the JK flip-flop, kept apart from the D side.
    Signal jr(1, "jr"), js(1, "js"), jc(1, "jc"), j(1, "j"), k(1, "k");
    Signal jq(1, "jq"), jqp(1, "jqp");
    SD at("aa", nullptr);

    Script s;
    s.set(100, r, ZERO);
    s.set(100, set, ZERO);
    s.set(100, c, ONE);
    s.set(100, d, ONE);
    s.set(110, d, ZERO);
    s.set(120, c, ZERO);
    // The clock passes from ZERO through XXX to ONE at 140.
    s.set(130, c, XXX);
    s.set(140, c, ONE);
    s.set(150, d, ONE);
    s.set(160, c, ZERO);
    // Data is HIZ when the clock rises at 180.
    s.set(170, d, HIZ);
    s.set(180, c, ONE);
    s.set(190, c, ZERO);
    s.set(195, d, ONE);
    // Reset and set are both ONE from 200 to 205; the clock then rises at 210.
    s.set(200, r, ONE);
    s.set(200, set, ONE);
    s.set(205, r, ZERO);
    s.set(205, set, ZERO);
    s.set(210, c, ONE);
    s.set(215, c, ZERO);
    s.set(230, r, ONE);
    s.set(240, r, ZERO);
    // At 240 reset falls as set rises, so the two are never ONE together here.
    s.set(240, set, ONE);
    s.set(250, set, ZERO);
    s.set(260, d, ZERO);
    s.set(270, c, ONE);
    s.set(280, c, ZERO);

    // The JK flip-flop starts under reset until 110.
    s.set(100, jr, ONE);
    s.set(100, js, ZERO);
    s.set(110, jr, ZERO);
    s.set(110, jc, ZERO);
    s.set(120, j, ONE);
    // J and K are both ONE over the clock pulses at 130 and 160.
    s.set(120, k, ONE);
    s.set(130, jc, ONE);
    s.set(140, jc, ZERO);
    s.set(160, jc, ONE);
    s.set(170, jc, ZERO);
    s.set(180, j, ZERO);
    s.set(180, k, ZERO);
    s.set(190, jc, ONE);
    s.set(200, jc, ZERO);
    s.set(210, j, ONE);
    s.set(220, jc, ONE);
    s.set(230, jc, ZERO);
    s.set(240, j, ZERO);
    // J ZERO with K ONE over the pulse at 250.
    s.set(240, k, ONE);
    s.set(250, jc, ONE);
    s.set(260, jc, ZERO);
    // J is XXX over the pulse at 280.
    s.set(270, j, XXX);
    s.set(280, jc, ONE);
    s.set(290, jc, ZERO);
    s.set(300, j, ONE);
    s.set(310, jc, ONE);
    s.set(320, jc, ZERO);
    // A JK set pulse at 330, then one more clock pulse at 350.
    s.set(330, js, ONE);
    s.set(340, js, ZERO);
    s.set(350, jc, ONE);
    s.set(360, jc, ZERO);
    s.place(at, (r, set, c, d, jr, js, jc, j, k));

    // The D flip-flop's one input bundle is ordered set, data, clock, reset.
    Dff(at, (set, d, c, r), q);
    // The JK inputs are ordered set, J, clock, K, reset, and its two outputs form one bundle.
    Jkff(at, (js, j, jc, k, jr), (jq, jqp));

    watch(q);
    watch(jq);
    watch(jqp);
}
