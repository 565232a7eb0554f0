// Small-scale component constructors: gates, tri-state buffer, sources,
// probes, stop, module boxes and spaces. Pin k of a group is bit k of the
// bundle passed; in a concatenation (a, b) b takes the low bits. A wrong
// width ends the program at once with status 1. docs/reference has every
// component's pins, timing and messages.
#ifndef SSI_H
#define SSI_H

#include <string>

class Signal;
class SD;
typedef const Signal& Signals;

// Reduction: one gate per out bit over N = in.length / out.length bits;
// out[i] reads in[(i+1)N-1 .. iN]; the gate for the top bit is placed first.
void And(const SD& sd, Signals in, Signals out);
// Bitwise: out[i] = in1[i] and in2[i]; a one-bit operand pairs with every
// bit of the other.
void And(const SD& sd, Signals in1, Signals in2, Signals out);
// As And; the one-bit form Or(sd, x, y) is a buffer.
void Or(const SD& sd, Signals in, Signals out);
void Or(const SD& sd, Signals in1, Signals in2, Signals out);
// in and out both 1 bit, or of equal widths: one inverter per bit.
void Not(const SD& sd, Signals in, Signals out);
// One gate over every bit of in; drives out bit 0 only.
void Nand(const SD& sd, Signals in, Signals out);
void Nor(const SD& sd, Signals in, Signals out);
void Xor(const SD& sd, Signals in, Signals out);
void Xnor(const SD& sd, Signals in, Signals out);
// out bit 0 is ONE when in bits 0 and 1 hold the same of the five values.
void MultiLevelCompare(const SD& sd, Signals in, Signals out);

// Gates over inTrue as it is and inComplement complemented; drive out bit 0.
// inTrue is registered as the control inputs, inComplement as the data inputs.
void Iand(const SD& sd, Signals inTrue, Signals inComplement, Signals out);
void Inand(const SD& sd, Signals inTrue, Signals inComplement, Signals out);
void CiOr(const SD& sd, Signals inTrue, Signals inComplement, Signals out);
void CiNor(const SD& sd, Signals inTrue, Signals inComplement, Signals out);

// All 1 bit: drives in onto out while control is ONE, else HIZ. The buffer
// that asks while the bus is scheduled HIZ owns it; the others are refused.
void Tsb(const SD& sd, Signals in, Signals control, Signals out);

// One probe per bit of in, top bit first, stacked top to bottom. Shown label:
// the designation's, else label, else the bit's name. Partitions: group sizes
// counted from the top bit, the last repeating; 0 and nullptr for none.
void Probe(const SD& sd, Signals in, const std::string& label, int numberOfPartitions,
           const int* partitionSize);
// A row of probes in sd's sub-cells 1z, 1y, ..., bit 0 at 1z, at sd's level.
void ProbeH(const SD& sd, Signals in, const std::string& label);
// Eight values in one pane, bit 7 at the top (ProbeByteH: at the left); in
// must have exactly 8 bits, or the first paint ends the program.
void ProbeByte(const SD& sd, Signals in, const std::string& label);
void ProbeByteH(const SD& sd, Signals in, const std::string& label);

// Sources drive out bit 0 (a Switch each bit of out) and read init bit 0 only.
// Durations and times are in simulation time units.
// One switch per bit of out, top bit first: the top bit answers to keyChar,
// each lower bit to the next character. It puts out init after every reset;
// each press flips it.
void Switch(const SD& sd, Signals out, char keyChar, Signals init, const std::string& label);
// Puts out init after every reset; a press of keyChar at t puts out the
// complement from t + 10 and init again from t + duration + 9.
void Pulser(const SD& sd, Signals out, char keyChar, int duration, Signals init);
// Puts out init after every reset, and its complement from time + 9 on.
void PowerOn(const SD& sd, Signals out, int time, Signals init);
// Off level init, on level its complement: the first on edge settles
// offset + 9 after the off level; on for duration + 4, off for
// period - duration + 4, XXX for 5 between: one period is period + 18.
void Clock(const SD& sd, Signals out, int duration, int offset, int period, Signals init);

// Ends the run at the end of the cycle in which in bit 0 is ONE.
void Stop(const SD& sd, Signals in);

// A module's box: in are the module's inputs, out its outputs (counted as
// driven); shown only at sd's own level, labelled "Module" or tag.
void Module(const SD& sd, Signals in, Signals out);
void Module(const SD& sd, const char* tag, Signals in, Signals out);
// An empty slice of sd's cell.
void Space(const SD& sd);

#endif
