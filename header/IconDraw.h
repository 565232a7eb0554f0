// Drawing one component: icon, label, leads and tabs inside its tile.
#ifndef ICONDRAW_H
#define ICONDRAW_H

void iconDraw(int cind, const int* icon);

// The display-level rule: module boxes and tri-state buffers show only at
// their own level, everything else at its level and every deeper one.
bool levelAdmits(int cind);

#endif
