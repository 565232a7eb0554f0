// Run-time functions of the large-scale components, each called with the
// component number.
#ifndef VLSIRT_H
#define VLSIRT_H

void multiPortRam(int cind);
void rom(int cind);

#endif
