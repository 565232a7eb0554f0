// Icon arrays: element 0 is the number of parts, then each part's vertex
// count, then the vertices as (x, y) pairs on a 0..1000 square.
#ifndef ICONDATA_H
#define ICONDATA_H

extern const int spaceIcon[];
extern const int orIcon[];
extern const int CiOrIcon[];
extern const int CiNorIcon[];
extern const int norIcon[];
extern const int xorIcon[];
extern const int xnorIcon[];
extern const int andIcon[];
extern const int iAndIcon[];
extern const int iNandIcon[];
extern const int nandIcon[];
extern const int notIcon[];
extern const int rectIcon[];
extern const int circleIcon[];
extern const int tsbIcon[];

#endif
