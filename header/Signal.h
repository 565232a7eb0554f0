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

    Signal(unsigned nr, const char* name);
    Signal(unsigned nr, unsigned setMask, const char* name);
    Signal(unsigned nr, SignalValue initValue, int constValue, const char* name);
    Signal(const Signal& sig);
    ~Signal();

    Signal operator[](int sub) const;
    Signal sub(int start, int end) const;
    Signal operator,(const Signal& siga) const;
    Signal operator-(const Signal& sig) const;
    Signal operator=(const Signal& sig) const;
    void print() const;
};

Signal operator*(int reps, const Signal& siga);

// The constant wires 0 and 1.
extern Signal Zero;
extern Signal One;

#endif
