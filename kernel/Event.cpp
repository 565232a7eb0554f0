// One queued change of one wire.
#include <iostream>
#include "Event.h"

Event::Event(uint64_t x, EventType et, int sn, SignalValue val)
    : time(x), eventType(et), signalSerialNumber(sn), sigValue(val)
{
}

void Event::printEvent() const
{
    std::cerr << " printEvent()--Time: " << time << " "
              << "EventType = " << eventType << " "
              << "signalSerialNumber = " << signalSerialNumber << " "
              << "sigValue = ";
    saySignalValue(sigValue);
    std::cerr << std::endl;
}
