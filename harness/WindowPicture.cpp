/*
 * Reads a window's full extent from its X server as one ZPixmap image and copies its bytes into a
 * string.
 */
#include "WindowPicture.h"

#include <X11/Xutil.h>

std::string windowPicture(Display* display, Window window)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a))
        return "";
    XImage* image =
        XGetImage(display, window, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image)
        return "";
    // Rows keep their padding out to bytes_per_line, and the copy must be made before
    // XDestroyImage frees the data.
    std::string pixels(image->data, size_t(image->bytes_per_line) * size_t(image->height));
    XDestroyImage(image);
    return pixels;
}
