// Logic values and signal bundles: the circuit code's handle on netlist wires.
#ifndef SIGNAL_H
#define SIGNAL_H

// The order matters: an AND output is the smallest input value, an OR
// output the largest.
enum SignalValue : int { ZERO = 0, UNINITIALIZED = 1, XXX = 2, HIZ = 3, ONE = 4 };

// Writes the value's name on standard error, without a line end.
void saySignalValue(SignalValue sv);

class Signal {
public:
    int length;
    int* serialNumber;  // wire number of every bit, index 0 = bit 0
    int constSignal;
    const char* nameTag;

    // nr new wires named name[0] to name[nr-1]; 0 makes an empty bundle.
    Signal(unsigned nr, const char* name);
    // nr constant wires: bit i is ONE where bit i of setMask is 1, else ZERO.
    Signal(unsigned nr, unsigned setMask, const char* name);
    // nr wires; with constValue 1 they hold initValue for good.
    Signal(unsigned nr, SignalValue initValue, int constValue, const char* name);
    Signal(const Signal& sig);
    ~Signal();

    // One bit; a subscript outside the bundle ends the program.
    Signal operator[](int sub) const;
    // Bits start down to end: bit 0 of the result is bit end, so sub(7, 0)
    // keeps the order and sub(0, 7) reverses it.
    Signal sub(int start, int end) const;
    // (a, b): b in the low bits, a above it.
    Signal operator,(const Signal& siga) const;
    // a - b: the run of consecutive wire numbers from b (bit 0) to a, between
    // two one-bit bundles.
    Signal operator-(const Signal& sig) const;
    // Assigns nothing: it reports itself; bundles are made by initialisation.
    Signal operator=(const Signal& sig) const;
    void print() const;
};

// reps copies of siga, repeating upward from bit 0: 8 * Zero is 8 wires of Zero.
Signal operator*(int reps, const Signal& siga);

// The constant wires 0 and 1.
extern Signal Zero;
extern Signal One;

#endif
