// Owned copies of texts, as the netlist keeps them.
#ifndef TEXTCOPY_H
#define TEXTCOPY_H

// A new copy of s, released by the caller with delete[]; null stays null.
char* copyText(const char* s);

#endif
