// The arguments of a datapath test circuit's headless run, and what its
// one-bit probes reported last.
#ifndef DATAPATH_PROBES_H
#define DATAPATH_PROBES_H
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "ProbeLines.h"
#include "RunProgram.h"
#include "ValueLetters.h"

namespace datapath_test {

struct Flag {
    int number;
    unsigned value;
};

// The arguments of a run without a window up to stopTime, one -u per flag.
inline std::vector<std::string> headless(unsigned stopTime, const std::vector<Flag>& flags)
{
    std::vector<std::string> args = {"-X", "-T", std::to_string(stopTime)};
    for (const Flag& f : flags) {
        args.push_back("-u");
        args.push_back(std::to_string(f.number));
        args.push_back(std::to_string(f.value));
    }
    return args;
}

// Probe label -> letter of the last value it reported.
inline std::map<std::string, char> lastProbeValues(const std::string& err)
{
    std::map<std::string, char> last;
    for (const auto& [label, value] : lastValues(err))
        last[label] = valueLetter(value);
    return last;
}

// Letters of the probes name[width-1] down to name[0]; '?' for a missing probe.
inline std::string word(const std::map<std::string, char>& probes, const std::string& name,
                        int width)
{
    std::string w;
    for (int k = width - 1; k >= 0; --k) {
        auto it = probes.find(name + "[" + std::to_string(k) + "]");
        w += it == probes.end() ? '?' : it->second;
    }
    return w;
}

// A one-bit bundle's probe shows its bare name.
inline char bit(const std::map<std::string, char>& probes, const std::string& name)
{
    auto it = probes.find(name);
    return it == probes.end() ? '?' : it->second;
}

// A test name made of a case's description: letters and digits, the rest '_'.
inline std::string caseName(const std::string& what)
{
    std::string name;
    for (char c : what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The letters of a determinate value, top bit first.
inline std::string bits(unsigned value, int width)
{
    std::string w;
    for (int k = width - 1; k >= 0; --k)
        w += (value >> k & 1u) ? '1' : '0';
    return w;
}

}

#endif
