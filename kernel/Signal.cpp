// Signal bundles: constructors create netlist wires, operators regroup them.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <charconv>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include "Signal.h"
#include "Ph1.h"

namespace {

// Names made for operator results. A bundle never releases its name, so
// they are chained from here and stay reachable until the program ends.
struct MadeName {
    MadeName* next;
};
MadeName* madeNames = nullptr;

// A name is given as its parts, joined without a separator.
typedef std::initializer_list<std::string_view> NameParts;

// The parts joined into one new name, copied once.
const char* makeName(NameParts parts)
{
    size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    void* block = ::operator new(sizeof(MadeName) + size + 1);
    MadeName* made = new (block) MadeName{madeNames};
    madeNames = made;
    char* name = reinterpret_cast<char*>(made + 1);
    char* at = name;
    for (std::string_view part : parts) {
        std::memcpy(at, part.data(), part.size());
        at += part.size();
    }
    *at = '\0';
    return name;
}

void needCollection()
{
    if (!phaseOne)
        phaseOne = new PhaseOne;
}

// A new wire under the given name; returns its number.
int newWire(SignalValue value, const char* name, int constFlag)
{
    SignalList& list = phaseOne->signalList;
    int number = list.numberOfSignals;
    list.add(number, value, name, constFlag);
    ++list.numberOfSignals;
    return number;
}

// "[i]", written into the caller's buffer.
std::string_view bitSuffix(int i, char (&buffer)[16])
{
    buffer[0] = '[';
    char* end = std::to_chars(buffer + 1, buffer + sizeof buffer - 1, i).ptr;
    *end++ = ']';
    return std::string_view(buffer, size_t(end - buffer));
}

// The names of a bundle's wires: its name with the bit index appended, each
// built in the same buffer.
class WireNames {
public:
    explicit WireNames(const char* name) : text(name), stem(text.size()) {}
    const char* of(int i)
    {
        char buffer[16];
        text.resize(stem);
        text.append(bitSuffix(i, buffer));
        return text.c_str();
    }

private:
    std::string text;
    size_t stem;
};

// A null name is taken as the empty name.
const char* orEmpty(const char* name) { return name ? name : ""; }

// A bundle's length must fit its int; one that does not ends the program at
// once, as a bad subscript does.
int fittingLength(const char* where, NameParts name, long long length)
{
    if (length <= INT_MAX)
        return static_cast<int>(length);
    std::cerr << "Signal :: " << where << " length out of range--" << std::endl;
    std::cerr << "  -- Signal = ";
    for (std::string_view part : name)
        std::cerr << part;
    std::cerr << " length = " << length << std::endl;
    std::exit(1);
}

// Memory that runs out while a bundle is built ends the program too, with
// one line that names the bundle.
template <typename Build>
void building(const char* where, NameParts name, long long length, Build build)
{
    try {
        build();
    } catch (const std::bad_alloc&) {
        std::cerr << "Out of memory building Signal ";
        for (std::string_view part : name)
            std::cerr << part;
        std::cerr << " of " << length << " bits";
        if (where)
            std::cerr << " in " << where;
        std::cerr << std::endl;
        std::exit(1);
    }
}

// The wire-number array of an operator's result.
int* wireNumbers(const char* where, NameParts name, int length)
{
    int* numbers = nullptr;
    building(where, name, length, [&] { numbers = new int[length]; });
    return numbers;
}

}

// The standard streams are set up first: a circuit's file-scope bundle may
// print its message before the stream objects of the library's other files
// exist, and its file need not include a stream header.
static std::ios_base::Init streams __attribute__((init_priority(101)));

// Zero and One are wires 0 and 1: they are built before every other global.
Signal Zero __attribute__((init_priority(101))) (1, 0u, "Zero");
Signal One __attribute__((init_priority(101))) (1, 1u, "One");

Signal::Signal(unsigned nr, const char* name)
    : length(fittingLength("constructor", {orEmpty(name)}, nr)), serialNumber(nullptr),
      constSignal(0), nameTag(orEmpty(name))
{
    needCollection();
    if (nr == 0)
        return;
    building(nullptr, {nameTag}, length, [&] {
        serialNumber = new int[nr];
        WireNames names(nameTag);
        for (int i = 0; i < length; ++i)
            serialNumber[i] = newWire(UNINITIALIZED, names.of(i), 0);
    });
}

Signal::Signal(unsigned nr, unsigned setMask, const char* name)
    : length(fittingLength("constructor", {orEmpty(name)}, nr)), serialNumber(nullptr),
      constSignal(1), nameTag(orEmpty(name))
{
    needCollection();
    if (nr == 0)
        return;
    building(nullptr, {nameTag}, length, [&] {
        serialNumber = new int[nr];
        WireNames names(nameTag);
        for (int i = 0; i < length; ++i) {
            // The mask has 32 bits; bits above it are ZERO.
            bool set = i < 32 && ((setMask >> i) & 1u);
            serialNumber[i] = newWire(set ? ONE : ZERO, names.of(i), 1);
        }
    });
}

Signal::Signal(unsigned nr, SignalValue initValue, int constValue, const char* name)
    : length(fittingLength("constructor", {name ? name : "Annon"}, nr)), serialNumber(nullptr),
      constSignal(constValue ? 1 : 0), nameTag(name ? name : "Annon")
{
    needCollection();
    if (nr == 0)
        return;
    building(nullptr, {nameTag}, length, [&] {
        serialNumber = new int[nr];
        WireNames names(name ? name : "");
        for (int i = 0; i < length; ++i) {
            serialNumber[i] = newWire(initValue, name ? names.of(i) : "Annon", constValue);
        }
    });
}

Signal::Signal(const Signal& sig)
    : length(sig.length), serialNumber(nullptr), constSignal(sig.constSignal),
      nameTag(makeName({sig.nameTag}))
{
    if (length > 0) {
        serialNumber = new int[length];
        std::memcpy(serialNumber, sig.serialNumber, sizeof(int) * length);
    }
}

Signal::~Signal()
{
    delete[] serialNumber;
    serialNumber = nullptr;
    nameTag = "DELETED";
}

Signal Signal::operator[](int sub) const
{
    if (sub < 0 || sub >= length) {
        std::cerr << "Signal :: operator[] subscript out of range--" << std::endl;
        std::cerr << "  -- Signal = " << nameTag << " sub = " << sub << std::endl;
        std::exit(1);
    }
    Signal result(0, "UnNamed");
    result.length = 1;
    result.serialNumber = new int[1]{serialNumber[sub]};
    result.constSignal = constSignal;
    char buffer[16];
    result.nameTag = length > 1 ? makeName({nameTag, bitSuffix(sub, buffer)}) : nameTag;
    return result;
}

Signal Signal::sub(int start, int end) const
{
    Signal result(0, "UnNamed");
    if (start < 0 || start >= length || end < 0 || end >= length) {
        std::cerr << "Signal member sub(int,int)--bad range: " << start << "," << end << std::endl;
        std::cerr << "Source length = " << length << std::endl;
        return result;
    }
    int step = start >= end ? 1 : -1;
    result.length = (start - end) * step + 1;
    result.serialNumber = wireNumbers("sub", {nameTag}, result.length);
    for (int i = 0; i < result.length; ++i)
        result.serialNumber[i] = serialNumber[end + i * step];
    result.constSignal = constSignal;
    result.nameTag = makeName({nameTag});
    return result;
}

// The formatter glues the parameter of operator, to its type.
// clang-format off
Signal Signal::operator,(const Signal& siga) const
// clang-format on
{
    Signal result(0, "UnNamed");
    const NameParts name = {nameTag, ",", siga.nameTag};
    result.length = fittingLength("operator,", name, static_cast<long long>(length) + siga.length);
    if (result.length > 0) {
        result.serialNumber = wireNumbers("operator,", name, result.length);
        for (int i = 0; i < siga.length; ++i)
            result.serialNumber[i] = siga.serialNumber[i];
        for (int i = 0; i < length; ++i)
            result.serialNumber[siga.length + i] = serialNumber[i];
    }
    result.constSignal = constSignal;
    result.nameTag = makeName(name);
    return result;
}

Signal Signal::operator-(const Signal& sig) const
{
    if (length != 1 || sig.length != 1) {
        std::cerr << "Error--operator - arguments are not length = 1." << std::endl;
        std::exit(1);
    }
    int a = serialNumber[0];
    int b = sig.serialNumber[0];
    int step = a >= b ? 1 : -1;
    Signal result(0, "UnNamed");
    result.length =
        fittingLength("operator-", {nameTag}, (static_cast<long long>(a) - b) * step + 1);
    result.serialNumber = wireNumbers("operator-", {nameTag}, result.length);
    for (int i = 0; i < result.length; ++i)
        result.serialNumber[i] = b + i * step;
    result.constSignal = constSignal;
    result.nameTag = makeName({nameTag});
    return result;
}

Signal operator*(int reps, const Signal& siga)
{
    Signal result(0, "UnNamed");
    // A negative count gives the empty bundle.
    long long total = reps < 0 ? 0 : static_cast<long long>(reps) * siga.length;
    result.length = fittingLength("operator*", {siga.nameTag}, total);
    if (result.length > 0) {
        result.serialNumber = wireNumbers("operator*", {siga.nameTag}, result.length);
        for (int p = 0; p < result.length; ++p)
            result.serialNumber[p] = siga.serialNumber[p % siga.length];
    }
    result.constSignal = siga.constSignal;
    result.nameTag = makeName({siga.nameTag});
    return result;
}

Signal Signal::operator=(const Signal& sig) const
{
    std::cerr << "Assignment from SignalName = " << sig.nameTag << " to Signal Name = " << nameTag
              << " not implemented." << std::endl;
    std::cerr << "  Try to use initialization instead -- or talk to the Prof." << std::endl;
    return Signal(0, "UnNamed");
}

void Signal::print() const
{
    std::cerr << "Signal.print() this=" << static_cast<const void*>(this) << " nameTag=" << nameTag
              << " constSignal=" << constSignal << " length=" << length << ", numbered:\n     ";
    for (int i = length - 1; i >= 0; --i)
        std::cerr << serialNumber[i] << " ";
    std::cerr << std::endl;
}

void saySignalValue(SignalValue sv)
{
    switch (sv) {
    case ZERO: std::cerr << "ZERO"; break;
    case UNINITIALIZED: std::cerr << "UNINITIALIZED"; break;
    case XXX: std::cerr << "XXX"; break;
    case HIZ: std::cerr << "HIZ"; break;
    case ONE: std::cerr << "ONE"; break;
    default: std::cerr << "NOT A SIGNAL"; break;
    }
}
