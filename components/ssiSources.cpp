// Constructors of the sources (switch, pulser, power-on, clock) and of Stop.
#include <climits>
#include <iostream>
#include <string>
#include "Ph1.h"
#include "addStCmp.h"
#include "OutputDelays.h"
#include "iconData.h"
#include "ssiFatal.h"
#include "ssiRT.h"

static SecondaryEvaluatePointer sep;

// The timed sources add up to 9 to a delay as a signed int; a larger or a
// negative delay would wrap time or move it backwards.
static bool delayInRange(int delay)
{
    return delay >= 0 && delay <= INT_MAX - defaultLazyTimeDelta;
}

// Every source drives output pin 0 from the value of init bit 0.
static void checkSourcePins(const char* name, const SD& sd, Signals out, Signals init)
{
    if (out.length < 1 || init.length < 1)
        ssiFatal("ERROR -- ", name, " at ", sd.graphicPosition,
                 " length error: ", " out.length = ", out.length, " init.length = ", init.length);
}

// A key press reaches a switch only as a character from 32 to 127, read as
// a signed byte: a key with the high bit set arrives negative and one below
// 32 is a control character, so the component just registered would never
// be pressed. The run goes on; control bytes of its label are shown as ^@
// to ^_ so that the warning stays one line.
static void warnUnpressableKey(const char* name, const SD& sd, char key)
{
    int code = static_cast<signed char>(key);
    if (code > 31)
        return;
    std::string label;
    for (const char* p = phaseOne->componentList.end->decal; *p != '\0'; p++) {
        if (static_cast<unsigned char>(*p) < 32) {
            label += '^';
            label += static_cast<char>(*p + '@');
        } else {
            label += *p;
        }
    }
    std::cerr << "Warning -- " << name << " at " << sd.graphicPosition << " label " << label
              << " has key = " << code << ", outside 32 to 127: no key press reaches it"
              << std::endl;
}

static void source(functionPointer evaluate, functionPointer keyHandler, const char* decal,
                   const SD& sd, Signals out, int numberOfIntegerParameters,
                   const int* integerParameters)
{
    Signal none(0, "UnNamed");
    addStandardComponent(evaluate, sep, rectIcon, switchPane, keyHandler, nullptr, 0, 1, decal, sd,
                         none, none, out, numberOfIntegerParameters, integerParameters, 0, nullptr,
                         0, 0, 0);
}

void Switch(const SD& sd, Signals out, char keyChar, Signals init, const std::string& label)
{
    checkSourcePins("Switch", sd, out, init);
    std::string decal(1, keyChar);
    decal += ":";
    decal += label.empty() ? std::string(out[0].nameTag) : label;
    int initWire = init.serialNumber[0];
    for (int b = out.length - 1; b >= 0; b--) {
        // The top bit answers to keyChar, each lower bit to the next one.
        char key = static_cast<char>(static_cast<unsigned char>(keyChar) +
                                     static_cast<unsigned>(out.length - 1 - b));
        phaseOne->switchList.add(out.serialNumber[b], key);
        source(nullptr, toggleSwitch, decal.c_str(), sd, out[b], 1, &initWire);
        warnUnpressableKey("Switch", sd, key);
    }
}

void Pulser(const SD& sd, Signals out, char keyChar, int duration, Signals init)
{
    checkSourcePins("Pulser", sd, out, init);
    if (!delayInRange(duration))
        ssiFatal("ERROR -- Pulser at ", sd.graphicPosition,
                 " timing error: ", " duration = ", duration);
    std::string decal(1, keyChar);
    int parameters[2] = {duration, init.serialNumber[0]};
    phaseOne->switchList.add(out.serialNumber[0], keyChar);
    source(nullptr, togglePulser, decal.c_str(), sd, out, 2, parameters);
    warnUnpressableKey("Pulser", sd, keyChar);
}

void PowerOn(const SD& sd, Signals out, int time, Signals init)
{
    checkSourcePins("PowerOn", sd, out, init);
    if (!delayInRange(time))
        ssiFatal("ERROR -- PowerOn at ", sd.graphicPosition, " timing error: ", " time = ", time);
    int parameters[2] = {time, init.serialNumber[0]};
    source(powerOn, nullptr, "PowerOn", sd, out, 2, parameters);
}

void Clock(const SD& sd, Signals out, int duration, int offset, int period, Signals init)
{
    checkSourcePins("Clock", sd, out, init);
    // The off phase waits period - duration, which must not be negative.
    if (!delayInRange(duration) || !delayInRange(offset) || !delayInRange(period) ||
        period < duration)
        ssiFatal("ERROR -- Clock at ", sd.graphicPosition,
                 " timing error: ", " duration = ", duration, " offset = ", offset,
                 " period = ", period);
    int parameters[4] = {duration, offset, period, init.serialNumber[0]};
    source(clock, nullptr, "Clock", sd, out, 4, parameters);
}

// Stop reads data pin 0.
void Stop(const SD& sd, Signals in)
{
    if (in.length < 1)
        ssiFatal("ERROR -- Stop at ", sd.graphicPosition,
                 " length error: ", " in.length = ", in.length);
    Signal none(0, "UnNamed");
    addStandardComponent(stop, rectIcon, "Stop", sd, in, none, none);
}
