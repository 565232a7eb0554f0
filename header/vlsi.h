// Large-scale component constructors: multi-port memories and the ROM. A
// failed width test is counted as a fatal diagnostic. docs/reference has
// their pins, timing and messages.
#ifndef VLSI_H
#define VLSI_H

class Signal;
class SD;

// Multi-port memories over one store of numberOfWords words; every address
// has portAddressSize bits (a below) and must stay below numberOfWords.
// controlIn, from pin 0: each read port's address, then for each write port
// its address, its clock C and its enable E (a write on a rise of C while E
// is ONE); for one port of each: (enable, clock, writeAddress, readAddress).
// dataIn: one word per write port; out: one word per read port, put out 10
// units after every evaluation, without XXX between. Words read
// UNINITIALIZED until written; a RegisterFile's word 0 always reads ZERO.
void RegisterFile(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
                  int numberOfWords, int bitWordWidth, int portAddressSize, int numberOfReadPorts,
                  int numberOfWritePorts);
void Ram(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
         int numberOfWords, int bitWordWidth, int portAddressSize, int numberOfReadPorts,
         int numberOfWritePorts);

// Read-only memory: in is the address (2^in.length == words), out the word
// (bitsPerWord bits), through XXX at 17 to the word at 23. contents holds
// words * ((bitsPerWord - 1) / 8 + 1) bytes, each word most significant byte
// first; it is copied.
void Rom(const SD& sd, const Signal& in, const Signal& out, int words, int bitsPerWord,
         const unsigned char* contents);

#endif
