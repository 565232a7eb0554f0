// Medium-scale component constructors: sequential components, combinational
// blocks and output devices. Pin k of a group is bit k of the bundle passed;
// in a concatenation (a, b) b takes the low bits. Outputs change through XXX
// at 13 to the new value at 17. A failed width test is counted as a fatal
// diagnostic; the component is registered all the same. docs/reference has
// every component's pins, timing and messages.
#ifndef MSI_H
#define MSI_H

class Signal;
class SD;

// Sequential components. Clock edges are levels seen at evaluations: a rise
// is ZERO seen, then ONE seen; an indeterminate clock or enable moves nothing.

// in: pin 0 clock, 1 clear (acts while ZERO). Counts up at each fall that
// follows a rise, only once clear has been ZERO and then ONE:
// Counter(sd, (clear, clock), count).
void Counter(const SD& sd, const Signal& in, const Signal& out);
// in: pin 0 clock C, 1 enable E; out is ONE from a rise seen with E ONE until
// C is seen ZERO: Gate(sd, (enable, clock), gatedClock).
void Gate(const SD& sd, const Signal& in, const Signal& out);
// in: pin 0 reset R, 1 clock C, 2 data D, 3 set S (R and S act while ONE);
// Q takes D on a rise of C while R and S are ZERO: Dff(sd, (set, d, clock, reset), q).
void Dff(const SD& sd, const Signal& in, const Signal& out);
// in: pin 0 R, 1 K, 2 C, 3 J, 4 S; out: pin 0 QP (Q complement), 1 Q. Decides
// at the rise, drives at the fall: Jkff(sd, (set, j, clock, k, reset), (q, qp)).
void Jkff(const SD& sd, const Signal& in, const Signal& out);
// Loads dataIn into out on a rise of write while enable is ONE (both 1 bit);
// out is UNINITIALIZED until the first load.
void Register(const SD& sd, const Signal& enable, const Signal& write, const Signal& dataIn,
              const Signal& out);
// n-bit addresses, 2^n bits in registerOut. clear and set (act while ONE)
// clear or set every bit; on a rise of write while enable is ONE, bitIn goes
// to bit writeAddress; bitOut shows bit readAddress.
void BitAddressibleRegister(const SD& sd, const Signal& clear, const Signal& set,
                            const Signal& enable, const Signal& write, const Signal& bitIn,
                            const Signal& writeAddress, const Signal& readAddress,
                            const Signal& bitOut, const Signal& registerOut);

// Combinational blocks.

// dataIn: pins 0 to w-1 the first operand, w to 2w-1 the second (w the width
// of out): Adder(sd, (b, a), sum). The sum modulo 2^w, no carry out. A
// circuit's own one-bit adder module with more parameters stands beside it.
void Adder(const SD& sd, const Signal& dataIn, const Signal& out);
// out = in + 1 modulo 2^out.length.
void Increment(const SD& sd, const Signal& in, const Signal& out);
// out = group k of dataIn, k the number on controlIn; group k is pins k*w to
// k*w + w-1, so in (P, Q) select 0 picks Q. An indeterminate select bit makes
// every output XXX.
void Mux(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out);
// controlIn: 1 bit, the enable (ZERO: every output ZERO); dataIn: an n-bit
// code; out: 2^n lines, line j ONE when the code is j.
void Decoder(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out);
// dataIn: 2^w lines; out: the w-bit number of the highest ONE line; valid:
// ONE when a line is ONE. An indeterminate line makes out and valid XXX.
void Encoder(const SD& sd, const Signal& dataIn, const Signal& out, const Signal& valid);

// Output devices: they write text on standard error at each rise of their
// clock while their enable is ONE.

// in: pins 0 to 7 the character code, 8 clock, 9 enable:
// Stderr(sd, (enable, clock, code)).
void Stderr(const SD& sd, const Signal& in);
// control: pin 0 clock, 1 enable: IntOut(sd, (enable, clock), data). Writes
// data in decimal and a line end.
void IntOut(const SD& sd, const Signal& control, const Signal& data);
// control as IntOut's. Writes data in hexadecimal digits, the top group
// first, without a line end.
void HexOut(const SD& sd, const Signal& control, const Signal& data);

#endif
