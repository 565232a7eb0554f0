// X errors: the first protocol error is kept and ends the run, to be told
// once the window is closed; a lost connection ends the program at once.
// When another client destroys the program's window, the requests that
// still reach the window fail; those errors are part of that ending, which
// is as quiet as F10's, and are not told.
#include <X11/Xproto.h>
#include <cstdlib>
#include <iostream>
#include "Window.h"
#include "Display.h"
#include "RunTime.h"

namespace {

struct KeptError {
    bool kept;
    char text[256];
    int request;
};

KeptError first;                // told unless the window was destroyed
KeptError firstNotAboutWindow;  // told when it was
Window ownWindow = None;
bool ownWindowDestroyed = false;

// A request on the program's window failed because the window is missing.
bool isAboutOwnWindow(const XErrorEvent& error)
{
    return ownWindow != None && error.resourceid == ownWindow &&
           (error.error_code == BadWindow || error.error_code == BadDrawable);
}

void keep(KeptError& k, Display* display, const XErrorEvent& error)
{
    if (k.kept)
        return;
    k.kept = true;
    // XGetErrorText reads Xlib's own tables and sends no request.
    XGetErrorText(display, error.error_code, k.text, sizeof k.text);
    k.request = error.request_code;
}

[[noreturn]] void tell(const KeptError& k)
{
    std::cerr << "X Window error: " << k.text << " (request code " << k.request << ")" << std::endl;
    std::exit(1);
}

}  // namespace

void watchErrorsAbout(Window window) { ownWindow = window; }

void ownWindowIsDestroyed() { ownWindowDestroyed = true; }

bool ownWindowWasDestroyed() { return ownWindowDestroyed; }

// The DestroyNotify that precedes such an error in the server's stream may
// still be unread in Xlib's queue here, and nothing may be sent from the
// handler to look for it: the error is only sorted here. Whether the window
// was destroyed is settled by that event or, at the latest, by the
// tear-down's own destruction of the window, which then fails.
int catchError(Display* display, XErrorEvent* error)
{
    keep(first, display, *error);
    if (!isAboutOwnWindow(*error))
        keep(firstNotAboutWindow, display, *error);
    // The tear-down's own destruction of the window fails only when another
    // client destroyed it first.
    else if (error->request_code == X_DestroyWindow)
        ownWindowDestroyed = true;
    stopRun();
    return 0;
}

// Xlib ends the process when this returns, and nothing may be sent on the
// dead connection, so neither the run nor the window can be closed: the
// line is written and the program ends here.
int catchIOError(Display*)
{
    std::cerr << "X Window connection lost" << std::endl;
    std::exit(1);
}

void exitOnDisplayError()
{
    const KeptError& told = ownWindowDestroyed ? firstNotAboutWindow : first;
    if (told.kept)
        tell(told);
}
