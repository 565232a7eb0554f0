// The name of the program's window, which the -W label follows, and of its
// icon.
#ifndef WINDOWTITLE_H
#define WINDOWTITLE_H

constexpr const char windowTitle[] = "Korvat v20190215";

#endif
