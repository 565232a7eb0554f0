// One queued change of one wire.
#ifndef EVENT_H
#define EVENT_H

#include <cstdint>
#include "Signal.h"

// Every event changes a wire's value; the type travels with it into the
// printouts, and nothing branches on it.
enum EventType : int { signalChange = 0 };

class Event {
public:
    uint64_t time;
    int eventType;
    int signalSerialNumber;
    SignalValue sigValue;

    Event(uint64_t x, EventType et, int sn, SignalValue val)
        : time(x), eventType(et), signalSerialNumber(sn), sigValue(val)
    {
    }

    void printEvent() const;
};

#endif
