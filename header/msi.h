// Medium-scale component constructors: sequential components, combinational
// blocks and output devices. A failed width test is counted as a fatal
// diagnostic; the component is registered all the same.
#ifndef MSI_H
#define MSI_H

class Signal;
class SD;

// Sequential components.
void Counter(const SD& sd, const Signal& in, const Signal& out);
void Gate(const SD& sd, const Signal& in, const Signal& out);
void Dff(const SD& sd, const Signal& in, const Signal& out);
void Jkff(const SD& sd, const Signal& in, const Signal& out);
void Register(const SD& sd, const Signal& enable, const Signal& write, const Signal& dataIn,
              const Signal& out);
void BitAddressibleRegister(const SD& sd, const Signal& clear, const Signal& set,
                            const Signal& enable, const Signal& write, const Signal& bitIn,
                            const Signal& writeAddress, const Signal& readAddress,
                            const Signal& bitOut, const Signal& registerOut);

// Combinational blocks. This Adder takes both operands in one bundle; a
// circuit's own one-bit adder module with more parameters stands beside it.
void Adder(const SD& sd, const Signal& dataIn, const Signal& out);
void Increment(const SD& sd, const Signal& in, const Signal& out);
void Mux(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out);
void Decoder(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out);
void Encoder(const SD& sd, const Signal& dataIn, const Signal& out, const Signal& valid);

// Output devices: they write text on standard error when clocked.
void Stderr(const SD& sd, const Signal& in);
void IntOut(const SD& sd, const Signal& control, const Signal& data);
void HexOut(const SD& sd, const Signal& control, const Signal& data);

#endif
