// X errors: the first protocol error is kept and ends the run, to be told
// once the window is closed; a lost connection ends the program at once.
#include <cstdlib>
#include <iostream>
#include "Window.h"
#include "Display.h"
#include "RunTime.h"

namespace {

bool errorKept = false;
char errorText[256];
int errorRequest = 0;

}  // namespace

int catchError(Display* display, XErrorEvent* error)
{
    // XGetErrorText reads Xlib's own tables and sends no request.
    if (!errorKept) {
        errorKept = true;
        XGetErrorText(display, error->error_code, errorText, sizeof errorText);
        errorRequest = error->request_code;
    }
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
    if (!errorKept)
        return;
    std::cerr << "X Window error: " << errorText << " (request code " << errorRequest << ")"
              << std::endl;
    std::exit(1);
}
