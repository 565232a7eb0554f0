// Run-time functions of the medium-scale components, each called with the
// component number.
#ifndef MSIRT_H
#define MSIRT_H

// Sequential components.
void counter(int cind);
void gate(int cind);
void dff(int cind);
void jkff(int cind);
void enabledRegister(int cind);
void bitAddressibleRegister(int cind);

// Combinational blocks.
void adder(int cind);
void increment(int cind);
void mux(int cind);
void decoder(int cind);
void encoder(int cind);

// Output devices.
void _stderr(int cind);
void intOut(int cind);
void hexOut(int cind);

#endif
