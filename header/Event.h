// One queued change of one wire.
#ifndef EVENT_H
#define EVENT_H

#include <cstdint>
#include "Signal.h"

enum EventType : int { signalChange = 0 };

class Event {
public:
    Event* lptr;
    Event* rptr;
    uint64_t time;
    int eventType;
    int signalSerialNumber;
    SignalValue sigValue;

    Event();
    Event(uint64_t x, EventType et, int sn, SignalValue val);

    Event* getLeft() const { return lptr; }
    Event* getRight() const { return rptr; }
    void putLeft(Event* p) { lptr = p; }
    void putRight(Event* p) { rptr = p; }
    uint64_t getValue() const { return time; }
    void printEvent() const;
};

#endif
