// Reading a .bench file: INPUT(x), OUTPUT(y) and z = KIND(a, b, ...) lines,
// "#" comments, blank lines, either line end. Names may be used before the
// line that defines them; every name must be defined exactly once.
#include "Netlist.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

// A spelling accepted in a .bench file, paired with the gate kind it stands for.
struct Kind {
    const char* name;
    GateKind kind;
};

// Both "BUF" and "BUFF" map to Buff. Lookups compare the upper-cased text, so "nand" matches too.
// gateName takes the first match, so Buff is written back as "BUFF".
const Kind kinds[] = {
    {"AND", GateKind::And},  {"NAND", GateKind::Nand}, {"OR", GateKind::Or},
    {"NOR", GateKind::Nor},  {"NOT", GateKind::Not},   {"BUFF", GateKind::Buff},
    {"BUF", GateKind::Buff}, {"XOR", GateKind::Xor},   {"XNOR", GateKind::Xnor},
};

// Bookkeeping for one name. number is its index in netlist.names, given on the first mention,
// whether that mention is a use or a definition.
struct NetUse {
    int number;
    int definedOn = 0;  // line of its INPUT or gate, 0 while undefined
    // The line where the name was first used, kept so that an undefined net is reported where it
    // first appeared.
    int firstUsedOn = 0;
};

// Parses a file in one pass. fail stores the message in problem, and read prefixes it with the
// path and the current line.
class Reader {
public:
    Reader(const std::string& path, Netlist& netlist) : path(path), netlist(netlist) {}

    bool read(std::string& error);

private:
    // Held by reference, so the string given to the constructor must outlive the Reader.
    const std::string& path;
    Netlist& netlist;
    std::map<std::string, NetUse> nets;
    std::string problem;  // what is wrong with the current line
    // Counts the lines read so far; define and use record it.
    int line = 0;

    // Takes its text by value because the comment part is erased from it.
    bool parseLine(std::string text);
    bool parseGate(const std::string& text);
    bool nameList(const std::string& text, std::vector<std::string>& names);
    NetUse& net(const std::string& name);
    int use(const std::string& name);
    bool define(const std::string& name);
    bool fail(const std::string& what);
};

std::string trim(const std::string& text)
{
    size_t begin = 0, end = text.size();
    // An all-whitespace text trims to empty. Because '\r' counts as space, this also drops the
    // carriage return of a CRLF line end.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool validName(const std::string& name)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (std::isspace(static_cast<unsigned char>(c)) || std::strchr("(),=#", c))
            return false;
    return true;
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool Reader::fail(const std::string& what)
{
    problem = what;
    return false;
}

NetUse& Reader::net(const std::string& name)
{
    auto found = nets.find(name);
    // New names are appended to netlist.names, so numbers follow first mention. For example, a
    // first line "z = AND(a, b)" gives z 0, a 1, b 2, because the target is defined before its
    // inputs are used.
    if (found == nets.end()) {
        NetUse fresh;
        fresh.number = static_cast<int>(netlist.names.size());
        netlist.names.push_back(name);
        found = nets.emplace(name, fresh).first;
    }
    return found->second;
}

int Reader::use(const std::string& name)
{
    NetUse& used = net(name);
    // Only the first use's line is kept.
    if (used.firstUsedOn == 0)
        used.firstUsedOn = line;
    return used.number;
}

bool Reader::define(const std::string& name)
{
    NetUse& defined = net(name);
    // A second definition fails and names the line of the first.
    if (defined.definedOn != 0)
        return fail("net '" + name + "' is defined twice (first on line " +
                    std::to_string(defined.definedOn) + ")");
    defined.definedOn = line;
    return true;
}

// "a, b, c" into its names; every name must be present and well formed.
bool Reader::nameList(const std::string& text, std::vector<std::string>& names)
{
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string name = trim(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // Catches "a,,b", a trailing comma, and an empty "()", so every gate has at least one
        // input.
        if (name.empty())
            return fail("empty name in the input list");
        if (!validName(name))
            return fail("bad net name '" + name + "'");
        names.push_back(name);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

bool Reader::parseGate(const std::string& text)
{
    // parseLine only calls this when '=' is present, so equals is never npos here.
    size_t equals = text.find('=');
    std::string target = trim(text.substr(0, equals));
    if (!validName(target))
        return fail("bad net name '" + target + "'");
    std::string rest = trim(text.substr(equals + 1));
    size_t open = rest.find('(');
    if (open == std::string::npos)
        return fail("expected a gate, KIND(inputs), after '='");
    std::string kindText = trim(rest.substr(0, open));
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
        if (upper(kindText) == k.name)
            kind = &k;
    if (!kind)
        return fail("unknown gate type '" + kindText + "'");
    if (rest.back() != ')')
        return fail("missing ')' at the end of the gate");
    std::vector<std::string> inputNames;
    // The slice drops '(' and the final ')'. For "AND(a, b)", open is 3 and the size is 9, giving
    // 9 - 3 - 2 = 4 characters: "a, b".
    if (!nameList(rest.substr(open + 1, rest.size() - open - 2), inputNames))
        return false;
    // Only NOT and BUFF are restricted; the other kinds accept any count, including one.
    bool oneInput = kind->kind == GateKind::Not || kind->kind == GateKind::Buff;
    if (oneInput && inputNames.size() != 1)
        return fail(std::string(kind->name) + " takes one input, not " +
                    std::to_string(inputNames.size()));
    if (!define(target))
        return false;
    NetGate gate{kind->kind, net(target).number, {}};
    for (const std::string& name : inputNames)
        gate.inputs.push_back(use(name));
    netlist.gates.push_back(gate);
    return true;
}

bool Reader::parseLine(std::string text)
{
    size_t hash = text.find('#');
    if (hash != std::string::npos)
        text.erase(hash);
    text = trim(text);
    if (text.empty())
        return true;
    // Any line containing '=' is treated as a gate, whatever word it starts with.
    if (text.find('=') != std::string::npos)
        return parseGate(text);
    size_t open = text.find('(');
    std::string keyword = upper(trim(text.substr(0, open)));
    if (open == std::string::npos || (keyword != "INPUT" && keyword != "OUTPUT"))
        return fail("expected INPUT(name), OUTPUT(name) or name = KIND(inputs)");
    if (text.back() != ')')
        return fail("missing ')' after the " + keyword + " name");
    std::string name = trim(text.substr(open + 1, text.size() - open - 2));
    if (!validName(name))
        return fail("bad net name '" + name + "'");
    if (keyword == "OUTPUT") {
        // OUTPUT only uses the name, so the net may be an input or may be defined on a later line.
        netlist.outputs.push_back(use(name));
        return true;
    }
    if (!define(name))
        return false;
    netlist.inputs.push_back(net(name).number);
    return true;
}

bool Reader::read(std::string& error)
{
    // Binary mode passes '\r' through to trim, so either line end reads alike.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read: " + std::strerror(errno);
        return false;
    }
    std::string text;
    while (std::getline(in, text)) {
        ++line;
        if (!parseLine(text)) {
            error = path + ":" + std::to_string(line) + ": " + problem;
            return false;
        }
    }
    // bad() separates a read error from the normal end of the file.
    if (in.bad()) {
        error = path + ": cannot be read: " + std::strerror(errno);
        return false;
    }
    // The first use of a name that nothing defines, in file order.
    const std::pair<const std::string, NetUse>* undefined = nullptr;
    // The map iterates in name order. The strict '<' keeps the earliest line, and on a tie keeps
    // the alphabetically first name.
    for (const auto& entry : nets)
        if (entry.second.definedOn == 0 &&
            (!undefined || entry.second.firstUsedOn < undefined->second.firstUsedOn))
            undefined = &entry;
    if (undefined) {
        error = path + ":" + std::to_string(undefined->second.firstUsedOn) + ": net '" +
                undefined->first + "' is used but never defined";
        return false;
    }
    // Missing inputs are reported before missing outputs, against the last line read.
    const char* missing = netlist.inputs.empty()    ? "no INPUT line in the file"
                          : netlist.outputs.empty() ? "no OUTPUT line in the file"
                                                    : nullptr;
    if (missing) {
        error = path + ":" + std::to_string(line) + ": " + missing;
        return false;
    }
    return true;
}

}  // namespace

const char* gateName(GateKind kind)
{
    for (const Kind& k : kinds)
        if (k.kind == kind)
            return k.name;
    // Reached only for a kind that has no entry in kinds.
    return "?";
}

bool readBenchFile(const std::string& path, Netlist& netlist, std::string& error)
{
    // Resetting first means that after a failure, netlist holds only what this file produced.
    netlist = Netlist();
    return Reader(path, netlist).read(error);
}
