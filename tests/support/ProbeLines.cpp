/*
 * Sorts a run's standard error into probe lines and other lines. parseProbeLine alone decides what
 * a probe line is: probeLines keeps the lines it accepts, in order, otherLines keeps the ones it
 * rejects, and lastValues folds the accepted lines into each label's last value.
 */
#include "ProbeLines.h"

#include "RunProgram.h"

namespace {

bool digits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool word(const std::string& text) { return !text.empty() && text.find(' ') == std::string::npos; }

}  // namespace

bool parseProbeLine(const std::string& line, ProbeLine& p)
{
    // The label may hold anything, " at " too: the cell and the value,
    // which hold no space, are found from the end.
    const std::string t = "Time = ", f = "  Probe for ", a = " at ", v = "  Value = ";
    if (line.compare(0, t.size(), t) != 0)
        return false;
    const size_t fp = line.find(f), vp = line.rfind(v);
    if (fp == std::string::npos || vp == std::string::npos || vp < fp + f.size())
        return false;
    // Searching back from vp finds the last " at " before the value, so "Time = 12  Probe for a at
    // b at c  Value = ONE" gives the label "a at b" and the cell "c".
    const size_t ap = line.rfind(a, vp);
    if (ap == std::string::npos || ap < fp + f.size())
        return false;
    const std::string time = line.substr(t.size(), fp - t.size());
    const std::string cell = line.substr(ap + a.size(), vp - ap - a.size());
    const std::string value = line.substr(vp + v.size());
    if (!digits(time) || !word(cell) || !word(value))
        return false;
    p.time = std::stoull(time);
    p.label = line.substr(fp + f.size(), ap - fp - f.size());
    p.cell = cell;
    p.value = value;
    return true;
}

std::vector<ProbeLine> probeLines(const std::string& err)
{
    std::vector<ProbeLine> lines;
    ProbeLine p;
    for (const std::string& l : splitLines(err))
        if (parseProbeLine(l, p))
            lines.push_back(p);
    return lines;
}

std::map<std::string, std::string> lastValues(const std::string& err)
{
    std::map<std::string, std::string> last;
    for (const ProbeLine& p : probeLines(err))
        last[p.label] = p.value;
    return last;
}

std::vector<std::string> otherLines(const std::string& err)
{
    std::vector<std::string> rest;
    ProbeLine p;
    for (const std::string& l : splitLines(err))
        if (!parseProbeLine(l, p))
            rest.push_back(l);
    return rest;
}
