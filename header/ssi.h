// Small-scale component constructors: gates, tri-state buffer, sources,
// probes, stop, module boxes and spaces.
#ifndef SSI_H
#define SSI_H

#include <string>

class Signal;
class SD;
typedef const Signal& Signals;

// Gates. And and Or have a reduction form (sd, in, out) and a bitwise
// two-operand form (sd, in1, in2, out).
void And(const SD& sd, Signals in, Signals out);
void And(const SD& sd, Signals in1, Signals in2, Signals out);
void Or(const SD& sd, Signals in, Signals out);
void Or(const SD& sd, Signals in1, Signals in2, Signals out);
void Not(const SD& sd, Signals in, Signals out);
void Nand(const SD& sd, Signals in, Signals out);
void Nor(const SD& sd, Signals in, Signals out);
void Xor(const SD& sd, Signals in, Signals out);
void Xnor(const SD& sd, Signals in, Signals out);
void MultiLevelCompare(const SD& sd, Signals in, Signals out);

// Gates over true and complemented inputs.
void Iand(const SD& sd, Signals inTrue, Signals inComplement, Signals out);
void Inand(const SD& sd, Signals inTrue, Signals inComplement, Signals out);
void CiOr(const SD& sd, Signals inTrue, Signals inComplement, Signals out);
void CiNor(const SD& sd, Signals inTrue, Signals inComplement, Signals out);

void Tsb(const SD& sd, Signals in, Signals control, Signals out);

// Probes.
void Probe(const SD& sd, Signals in, const std::string& label, int numberOfPartitions,
           const int* partitionSize);
void ProbeH(const SD& sd, Signals in, const std::string& label);
void ProbeByte(const SD& sd, Signals in, const std::string& label);
void ProbeByteH(const SD& sd, Signals in, const std::string& label);

// Sources. Durations and times are in simulation time units; only bit 0 of
// init is used.
void Switch(const SD& sd, Signals out, char keyChar, Signals init, const std::string& label);
void Pulser(const SD& sd, Signals out, char keyChar, int duration, Signals init);
void PowerOn(const SD& sd, Signals out, int time, Signals init);
void Clock(const SD& sd, Signals out, int duration, int offset, int period, Signals init);

void Stop(const SD& sd, Signals in);

// Layout: a module's box and an empty slice of a cell.
void Module(const SD& sd, Signals in, Signals out);
void Module(const SD& sd, const char* tag, Signals in, Signals out);
void Space(const SD& sd);

#endif
