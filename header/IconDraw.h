// Drawing one component: icon, label, leads and tabs inside its tile.
#ifndef ICONDRAW_H
#define ICONDRAW_H

void iconDraw(int cind, const int* icon);

#endif
