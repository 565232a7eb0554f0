/*
 * Pulls the "out " lines from a simulator's text and compares two such lists vector by vector. On
 * a mismatch, differingOutputs maps the hexadecimal digits back to output names, with the first
 * primary output as the most significant bit.
 */
#include "Readout.h"

#include <sstream>

std::vector<std::string> readouts(const std::string& text)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.compare(0, 4, "out ") == 0)
            found.push_back(line.substr(4));
    return found;
}

int firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    // Looping to the longer length makes a missing readout a difference. For example, {"a"}
    // against {"a", "b"} gives 1.
    size_t both = std::max(a.size(), b.size());
    for (size_t k = 0; k < both; ++k)
        if (k >= a.size() || k >= b.size() || a[k] != b[k])
            return static_cast<int>(k);
    return -1;
}

namespace {

// Bit i of the readout, counted from the least significant; -1 when that
// digit is not a hexadecimal digit.
int bit(const std::string& digits, size_t i)
{
    // Bit i lives in digit i / 4 counted from the right. For example, i = 5 reads the second digit
    // from the right, bit 1. Only '0'-'9' and lowercase 'a'-'f' give a value.
    char c = digits[digits.size() - 1 - i / 4];
    int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    return value < 0 ? -1 : (value >> (i % 4)) & 1;
}

}  // namespace

std::string differingOutputs(const Netlist& netlist, const std::string& a, const std::string& b)
{
    // Four outputs fill one digit, so 5 outputs need (5 + 3) / 4 = 2 digits.
    const size_t width = netlist.outputs.size(), digits = (width + 3) / 4;
    if (a.size() != digits || b.size() != digits)
        return "all";
    std::string names;
    for (size_t i = 0; i < width; ++i) {
        // Output i sits at bit width-1-i. With 5 outputs, output 0 is bit 4, the low bit of the
        // leading digit. A digit that is not hexadecimal counts as differing.
        int x = bit(a, width - 1 - i), y = bit(b, width - 1 - i);
        if (x < 0 || y < 0 || x != y)
            names += (names.empty() ? "" : " ") + netlist.names[netlist.outputs[i]];
    }
    return names;
}
