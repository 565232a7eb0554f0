// Helpers of the small-scale component tests: pick the probe lines of a
// headless run out of its standard error.
#ifndef SSI_LINES_H
#define SSI_LINES_H
#include <map>
#include <string>
#include <vector>
#include "RunProgram.h"

struct ProbeLine {
    std::string time, label, position, value;
};

// "Time = T  Probe for L at P  Value = V"; false for any other line.
inline bool parseProbeLine(const std::string& line, ProbeLine& p)
{
    const std::string t = "Time = ", f = "  Probe for ", a = " at ", v = "  Value = ";
    if (line.compare(0, t.size(), t) != 0)
        return false;
    size_t fp = line.find(f);
    size_t vp = line.rfind(v);
    if (fp == std::string::npos || vp == std::string::npos || vp < fp)
        return false;
    size_t ap = line.rfind(a, vp);
    if (ap == std::string::npos || ap < fp + f.size())
        return false;
    p.time = line.substr(t.size(), fp - t.size());
    p.label = line.substr(fp + f.size(), ap - fp - f.size());
    p.position = line.substr(ap + a.size(), vp - ap - a.size());
    p.value = line.substr(vp + v.size());
    return true;
}

inline std::vector<ProbeLine> probeLines(const std::string& err)
{
    std::vector<ProbeLine> lines;
    for (const std::string& l : splitLines(err)) {
        ProbeLine p;
        if (parseProbeLine(l, p))
            lines.push_back(p);
    }
    return lines;
}

// The value each probe label showed last.
inline std::map<std::string, std::string> finalValues(const std::string& err)
{
    std::map<std::string, std::string> last;
    for (const ProbeLine& p : probeLines(err))
        last[p.label] = p.value;
    return last;
}

// The lines of standard error that are not probe lines.
inline std::vector<std::string> otherLines(const std::string& err)
{
    std::vector<std::string> rest;
    for (const std::string& l : splitLines(err)) {
        ProbeLine p;
        if (!parseProbeLine(l, p))
            rest.push_back(l);
    }
    return rest;
}

#endif
