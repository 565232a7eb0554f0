// Reading the window: one pending X event turned into an event code and a
// key or pointer word; exposures repaint here.
#include <X11/XKBlib.h>
#include "WindowIn.h"
#include "Ph5.h"
#include "Window.h"
#include "RunTime.h"

namespace {

const unsigned long keysymF1 = 0xFFBE, keysymF35 = 0xFFE0;
const unsigned long keysymHome = 0xFF50, keysymLeft = 0xFF51, keysymBlockEnd = 0xFF5F;

int clampField(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

// Every event of the window, in the order the server sent them: those of
// the input mask and the client messages, which no mask selects. A
// MappingNotify names no window, and extension events have none.
Bool ofWindow(Display*, XEvent* e, XPointer window)
{
    return e->type != MappingNotify && e->type < GenericEvent &&
           e->xany.window == *reinterpret_cast<Window*>(window);
}

}  // namespace

int keyEventCode(unsigned long keysym, const char* text, int textLength, int& keyChar)
{
    if (keysym >= keysymF1 && keysym <= keysymF35) {
        keyChar = int(keysym - (keysymF1 - 1));
        return evFunctionKey;
    }
    if (keysym >= keysymHome && keysym <= keysymBlockEnd) {
        keyChar = int(keysym) - int(keysymLeft);
        return evCursorKey;
    }
    if (textLength == 1) {
        keyChar = (signed char)text[0];
        return evCharacter;
    }
    return evNone;
}

int pointerWord(int button, int x, int y)
{
    // Out-of-range values would spill into the neighbouring fields.
    unsigned b = unsigned(clampField(button, 127));
    unsigned ux = unsigned(clampField(x, 4095));
    unsigned uy = unsigned(clampField(y, 4095));
    return int((b << 24) | (ux << 12) | uy);
}

int pointerButton(int word) { return int(unsigned(word) >> 24); }
int pointerX(int word) { return (word >> 12) & 0xFFF; }
int pointerY(int word) { return word & 0xFFF; }

void Windex::checkEvent(int& eventType, int& keyChar)
{
    eventType = evNone;
    if (!display)
        return;
    if (!XCheckIfEvent(display, &event, ofWindow, reinterpret_cast<XPointer>(&window)))
        return;
    switch (event.type) {
    case KeyPress: {
        KeySym keysym = XkbKeycodeToKeysym(display, KeyCode(event.xkey.keycode), 0, 0);
        char text[25];
        KeySym ignored;
        int n = XLookupString(&event.xkey, text, sizeof text, &ignored, nullptr);
        eventType = keyEventCode(keysym, text, n, keyChar);
        break;
    }
    case ButtonPress:
        eventType = evButtonPress;
        keyChar = pointerWord(int(event.xbutton.button), event.xbutton.x, event.xbutton.y);
        break;
    case ButtonRelease:
        eventType = evButtonRelease;
        keyChar = pointerWord(int(event.xbutton.button), event.xbutton.x, event.xbutton.y);
        break;
    case MotionNotify:
        eventType = evPointerMotion;
        keyChar = pointerWord(0, event.xmotion.x, event.xmotion.y);
        break;
    case Expose: {
        const XExposeEvent& e = event.xexpose;
        if (numClips < 16) {
            clips[numClips].x = short(e.x);
            clips[numClips].y = short(e.y);
            clips[numClips].width = (unsigned short)e.width;
            clips[numClips].height = (unsigned short)e.height;
            numClips++;
        }
        if (e.count == 0 || numClips == 16) {
            XSetClipRectangles(display, gc, 0, 0, clips, numClips, Unsorted);
            // The classic mouse mode redraws the exposed part without lines.
            phaseFive->drawPicture(phaseFive->newWindowingMode
                                       ? PhaseFive::withLines | PhaseFive::withFrame
                                       : PhaseFive::withFrame);
            XSetClipMask(display, gc, None);
            numClips = 0;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, window, &attributes)) {
                xPixels = attributes.width;
                yPixels = attributes.height;
            }
        }
        repaint();
        break;
    }
    case DestroyNotify:
        // Closed from outside: the run ends as by F10.
        ownWindowIsDestroyed();
        stopRun();
        break;
    case ClientMessage:
        // The window manager's close button: the run ends as by F10.
        if (isCloseRequest(event.xclient))
            stopRun();
        break;
    default: break;
    }
}

bool Windex::isCloseRequest(const XClientMessageEvent& e) const
{
    return e.message_type == wmProtocols && e.format == 32 && Atom(e.data.l[0]) == wmDeleteWindow;
}

// An event taken to see whether one is pending goes back to the head of the
// queue, where checkEvent finds it first again: the order of the events
// that checkEvent takes stays as it was.
void Windex::waitForEvent()
{
    if (!display)
        return;
    for (;;) {
        if (XCheckIfEvent(display, &event, ofWindow, reinterpret_cast<XPointer>(&window))) {
            XPutBackEvent(display, &event);
            return;
        }
        // An error read by that look sets done, and nothing more may come.
        if (done)
            return;
        awaitServer();
    }
}

// Everything but the super probes.
void Windex::repaint()
{
    phaseFive->drawPicture(PhaseFive::clearWindow | PhaseFive::withLines | PhaseFive::withFrame);
}
