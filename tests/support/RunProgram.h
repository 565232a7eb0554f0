// Runs a program to its end and collects what it wrote, for black-box tests.
#ifndef RUNPROGRAM_H
#define RUNPROGRAM_H
#include <string>
#include <vector>

struct RunResult {
    std::string out;  // standard output
    std::string err;  // standard error
    int status = -1;  // exit status, or -1 when killed (timeout or signal)
    bool timedOut = false;
};

// argv[0] is the program's path; the NAME=value entries are added to its
// environment. The program is killed after timeoutSeconds.
RunResult runProgram(const std::vector<std::string>& argv,
                     const std::vector<std::string>& environment = {}, int timeoutSeconds = 30);

// A test circuit's binary: CIRCUIT_DIR/tc_<name>.
std::string circuitPath(const std::string& name);

// The test circuit tc_<name> with these arguments, run as runProgram does.
RunResult runCircuit(const std::string& name, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment = {}, int timeoutSeconds = 30);

// The text split into lines (a final line end ends the last line, it adds none).
std::vector<std::string> splitLines(const std::string& text);

#endif
