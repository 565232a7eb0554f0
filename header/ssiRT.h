// Run-time functions of the small-scale components, each called with the
// component number: evaluators, painters and key handlers.
#ifndef SSIRT_H
#define SSIRT_H

// Gate evaluators. The formatter takes the names and, or and xor for
// operators.
// clang-format off
void and(int cind);
void or(int cind);
void not(int cind);
void nand(int cind);
void nor(int cind);
void xor(int cind);
void xnor(int cind);
// clang-format on
void multiLevelCompare(int cind);
void iand(int cind);
void inand(int cind);
void cior(int cind);
void cinor(int cind);
void tsb(int cind);

// Source and stop evaluators.
void powerOn(int cind);
void clock(int cind);
void stop(int cind);

// Painters.
void probe(int cind);
void probebyte(int cind);
void probebyteh(int cind);
void switchPane(int cind);

// Key handlers.
void toggleSwitch(int cind);
void togglePulser(int cind);

#endif
