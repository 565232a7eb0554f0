// One queued change of one wire.
#include <iostream>
#include "Event.h"

void Event::printEvent() const
{
    std::cerr << " printEvent()--Time: " << time << " "
              << "EventType = " << eventType << " "
              << "signalSerialNumber = " << signalSerialNumber << " "
              << "sigValue = ";
    // saySignalValue prints the value's name, or NOT A SIGNAL for anything else, without ending
    // the line itself.
    saySignalValue(sigValue);
    std::cerr << std::endl;
}
