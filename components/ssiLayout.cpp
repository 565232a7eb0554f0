// Constructors of the components that exist for the schematic alone: the
// module box and the empty slice.
#include "addStCmp.h"
#include "iconData.h"

static SecondaryEvaluatePointer sep;

void Module(const SD& sd, Signals in, Signals out) { Module(sd, "Module", in, out); }

// Without a tag the box shows an empty label, unless sd gives one.
void Module(const SD& sd, const char* tag, Signals in, Signals out)
{
    Signal none(0, "UnNamed");
    addStandardComponent(nullptr, sep, rectIcon, nullptr, nullptr, nullptr, 1, 0,
                         tag != nullptr ? tag : "", sd, in, none, out, 0, nullptr, 0, nullptr, 0, 0,
                         0);
}

void Space(const SD& sd)
{
    Signal none(0, "UnNamed");
    addStandardComponent(nullptr, sep, spaceIcon, nullptr, nullptr, nullptr, 0, 0, "", sd, none,
                         none, none, 0, nullptr, 0, nullptr, 0, 0, 0);
}
