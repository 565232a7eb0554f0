// Which X protocol errors are told after the run: a series of errors is
// given to the handler as Xlib would give it, in a child process (the kept
// errors are the process's own), and the tear-down's verdict is read from
// its exit status and standard error.
#include <gtest/gtest.h>
#include <X11/Xproto.h>
#include <cstdlib>
#include <string>
#include <vector>
#include "Display.h"
#include "Window.h"
#include "XServer.h"

namespace {

const XID ownWindow = 0x400001;

struct Error {
    XID resource;
    int code;
    int request;
};

std::string told(Display* d, const Error& e)
{
    char text[256];
    XGetErrorText(d, e.code, text, sizeof text);
    return "X Window error: " + std::string(text) + " (request code " + std::to_string(e.request) +
           ")\n";
}

// The errors, the destruction noted after them (as the tear-down finds its
// DestroyNotify), then the verdict; 0 when nothing is told.
[[noreturn]] void runErrors(Display* d, const std::vector<Error>& errors, bool destroyed)
{
    watchErrorsAbout(ownWindow);
    for (const Error& e : errors) {
        XErrorEvent event{};
        event.display = d;
        event.resourceid = e.resource;
        event.error_code = (unsigned char)e.code;
        event.request_code = (unsigned char)e.request;
        catchError(d, &event);
    }
    if (destroyed)
        ownWindowIsDestroyed();
    exitOnDisplayError();
    std::exit(0);
}

}  // namespace

TEST(WindowErrors, OnlyErrorsAboutTheDestroyedWindowGoUntold)
{
    XServer x;
    if (!x.ok())
        GTEST_SKIP() << "no Xvfb";
    const Error text{ownWindow, BadDrawable, X_ImageText8};
    const Error clear{ownWindow, BadWindow, X_ClearArea};
    const Error cursor{ownWindow + 4, BadCursor, X_ChangeWindowAttributes};
    const Error gc{ownWindow + 6, BadGC, X_ImageText8};
    const Error otherWindow{ownWindow + 1, BadWindow, X_ClearArea};
    const Error match{ownWindow, BadMatch, X_PolyFillRectangle};
    const Error ownDestroy{ownWindow, BadWindow, X_DestroyWindow};
    struct Case {
        const char* name;
        std::vector<Error> errors;
        bool destroyed;
        int status;
        const Error* toldError;
    } const cases[] = {
        {"drawing on the destroyed window", {text, clear, text}, true, 0, nullptr},
        {"the window not destroyed", {text, clear}, false, 1, &text},
        {"a freed cursor, then the destroyed window", {cursor, text}, true, 1, &cursor},
        {"the destroyed window, then a freed GC", {text, gc, clear}, true, 1, &gc},
        {"another window of the program's id range", {otherWindow}, true, 1, &otherWindow},
        {"the window named in an error of another kind", {match}, true, 1, &match},
        {"two errors without a destruction", {cursor, gc}, false, 1, &cursor},
        {"two errors after the destruction", {text, gc, cursor}, true, 1, &gc},
        {"the tear-down's destruction failing, unseen before",
         {text, ownDestroy},
         false,
         0,
         nullptr},
        {"a freed GC, then the tear-down's destruction failing", {gc, ownDestroy}, false, 1, &gc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string expected = c.toldError ? told(x.display, *c.toldError) : "";
        EXPECT_EXIT(runErrors(x.display, c.errors, c.destroyed), testing::ExitedWithCode(c.status),
                    testing::Eq(expected));
    }
}
