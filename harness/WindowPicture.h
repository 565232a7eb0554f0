// Every pixel of a window, read back from its X server, to compare pictures.
#ifndef HARNESS_WINDOW_PICTURE_H
#define HARNESS_WINDOW_PICTURE_H

#include <X11/Xlib.h>

#include <string>

// The window's pixels row by row as the server holds them; empty when the
// window cannot be read.
std::string windowPicture(Display* display, Window window);

#endif
