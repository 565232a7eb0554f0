// What a one-bit probe writes on standard error in a run without a window,
// each time it is painted: "Time = T  Probe for LABEL at CELL  Value = VALUE".
#ifndef PROBELINES_H
#define PROBELINES_H
#include <map>
#include <string>
#include <vector>

struct ProbeLine {
    unsigned long long time = 0;
    std::string label, cell, value;
};

// The parts of a probe line; false for any other line.
bool parseProbeLine(const std::string& line, ProbeLine& p);

// The probe lines of a run's standard error, in order.
std::vector<ProbeLine> probeLines(const std::string& err);

// Every probe label with the value of its last line.
std::map<std::string, std::string> lastValues(const std::string& err);

// The lines of a run's standard error that are not probe lines.
std::vector<std::string> otherLines(const std::string& err);

#endif
