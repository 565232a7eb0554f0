// Constructors of the memories: the multi-port RegisterFile and Ram, and
// the Rom.
#include <climits>
#include "addStCmp.h"
#include "iconData.h"
#include "msiFatal.h"
#include "vlsiRT.h"

static SecondaryEvaluatePointer sep;

// Addresses are read as non-negative ints.
static const int maxAddressBits = 31;

// Checks the sizes, then registers a multiPortRam component; kind opens each error message, and
// zeroIsZERO is handed on for the evaluator, which then reads address 0 as all ZERO.
static void multiPort(const char* kind, const char* defaultDecal, int zeroIsZERO, const SD& sd,
                      const Signal& controlIn, const Signal& dataIn, const Signal& out,
                      int numberOfWords, int bitWordWidth, int portAddressSize,
                      int numberOfReadPorts, int numberOfWritePorts)
{
    long long w = bitWordWidth, a = portAddressSize;
    long long reads = numberOfReadPorts, writes = numberOfWritePorts;
    // Store words per memory word at 16 values each: a width of 20 gives 19 / 16 + 1 = 2, and a
    // width of 1 gives 1; the counts are kept in long long so that the product below is formed
    // before the INT_MAX test.
    long long s = (w - 1) / 16 + 1;
    long long storeWords = numberOfWords * s;
    // Negative counts and stores or addresses that do not fit an int
    // cannot be built.
    bool sane = numberOfWords >= 0 && w >= 0 && a >= 0 && reads >= 0 && writes >= 0 &&
                a <= maxAddressBits && storeWords <= INT_MAX;
    if (!sane)
        msiFatal("Error--", kind, sd.decal, " at ", sd.graphicPosition,
                 ": parameter error numberOfWords = ", numberOfWords,
                 " bitWordWidth = ", bitWordWidth, " portAddressSize = ", portAddressSize,
                 " numberOfReadPorts = ", numberOfReadPorts,
                 " numberOfWritePorts = ", numberOfWritePorts);
    long long dataLength = writes * w;
    // Read-port addresses come first, a bits each, then each write port's a address bits and two
    // edge-control bits: a = 3 with 2 read ports and 1 write port needs 2 * 3 + 1 * 5 = 11 control
    // bits, while data takes w bits per write port and out w bits per read port.
    long long controlLength = writes * (a + 2) + a * reads;
    long long outLength = reads * w;
    if (out.length != outLength || dataIn.length != dataLength || controlIn.length != controlLength)
        msiFatal("Error--", kind, sd.decal, " at ", sd.graphicPosition, ": I/O length error\n",
                 " dataIn.length = ", dataIn.length, " should match: ", dataLength, "\n",
                 " controlIn.length = ", controlIn.length, " should match: ", controlLength, "\n",
                 " out.length = ", out.length, " should match: ", outLength);
    // The store and the port states are only allocated for a memory that
    // can exist.
    if (!sane)
        storeWords = writes = 0;
    // The order matches MultiPortParameter in vlsiRT.cpp, by which the evaluator indexes them;
    // storeWords is the numberOf32BitWords it clears after a reset.
    int parameters[8] = {numberOfWords,      bitWordWidth, portAddressSize, numberOfReadPorts,
                         numberOfWritePorts, int(s),       int(storeWords), zeroIsZERO};
    addStandardComponent(multiPortRam, sep, rectIcon, nullptr, nullptr, nullptr, 0, 0, defaultDecal,
                         sd, dataIn, controlIn, out, 8, parameters, 0, nullptr, int(storeWords), 0,
                         int(writes));
}

void RegisterFile(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
                  int numberOfWords, int bitWordWidth, int portAddressSize, int numberOfReadPorts,
                  int numberOfWritePorts)
{
    // RegisterFile reads address 0 as all ZERO, while Ram reads it from the store like any other
    // word.
    multiPort("RegisterFile ", "RegFile", 1, sd, controlIn, dataIn, out, numberOfWords,
              bitWordWidth, portAddressSize, numberOfReadPorts, numberOfWritePorts);
}

void Ram(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
         int numberOfWords, int bitWordWidth, int portAddressSize, int numberOfReadPorts,
         int numberOfWritePorts)
{
    multiPort("Ram ", "Ram", 0, sd, controlIn, dataIn, out, numberOfWords, bitWordWidth,
              portAddressSize, numberOfReadPorts, numberOfWritePorts);
}

void Rom(const SD& sd, const Signal& in, const Signal& out, int words, int bitsPerWord,
         const unsigned char* contents)
{
    // Whole bytes per word: 12 bits take 11 / 8 + 1 = 2 bytes, and 8 bits take 1.
    int allocatedBytesPerWord = int(((long long)bitsPerWord - 1) / 8 + 1);
    long long bytes = (long long)words * allocatedBytesPerWord;
    // The address width must give exactly words through powerOfTwo, the output width must equal
    // bitsPerWord, and the whole content must fit an int byte count.
    bool fits = words > 0 && powerOfTwo(in.length) == words && out.length == bitsPerWord &&
                bytes <= INT_MAX;
    // A failed test registers no contents, so that nothing is read past
    // the caller's bytes; a Rom without contents is refused as well.
    if (!fits)
        msiFatal("I/O length error--Rom ", sd.decal, " at ", sd.graphicPosition,
                 " in.length = ", in.length, " words = ", words, " out.length = ", out.length,
                 " bitsPerWord = ", bitsPerWord,
                 " allocatedBytesPerWord = ", allocatedBytesPerWord);
    if (!contents)
        msiFatal("Error--Rom ", sd.decal, " at ", sd.graphicPosition, ": no contents");
    // The evaluator reads these three as words, bitsPerWord and bytes per word; contents holds
    // words * allocatedBytesPerWord bytes, one word after another.
    int parameters[3] = {words, bitsPerWord, allocatedBytesPerWord};
    Signal none(0, "UnNamed");
    addStandardComponent(rom, sep, rectIcon, nullptr, nullptr, nullptr, 0, 0, "Rom", sd, in, none,
                         out, 3, parameters, fits ? int(bytes) : 0, contents, 0, 0, 0);
}
