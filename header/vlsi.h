// Large-scale component constructors: multi-port memories and the ROM.
#ifndef VLSI_H
#define VLSI_H

class Signal;
class SD;

// Multi-port memories over one store. The control group holds the read
// addresses, then address, clock and enable of each write port; the data
// group holds one word per write port, the outputs one word per read port.
void RegisterFile(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
                  int numberOfWords, int bitWordWidth, int portAddressSize, int numberOfReadPorts,
                  int numberOfWritePorts);
void Ram(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
         int numberOfWords, int bitWordWidth, int portAddressSize, int numberOfReadPorts,
         int numberOfWritePorts);

// Read-only memory: contents holds words * ((bitsPerWord - 1) / 8 + 1)
// bytes, each word most significant byte first; it is copied.
void Rom(const SD& sd, const Signal& in, const Signal& out, int words, int bitsPerWord,
         const unsigned char* contents);

#endif
