// Whole processes for the benchmark and the tests. Every child starts here:
// argv[0] looked up on the PATH, standard input from /dev/null, the present
// environment with NAME=value entries added (each replaces an entry of the
// same name), and no descriptor of this process but those it is given.
#ifndef HARNESS_PROCESS_H
#define HARNESS_PROCESS_H

#include <sys/types.h>

#include <string>
#include <vector>

#include "Host.h"

// A child's standard output and error (-1: /dev/null) and, unless -1, the
// descriptor that it gets as its descriptor 3.
struct ChildDescriptors {
    int out = -1, err = -1, third = -1;
};

// Starts argv; -1 when its program is not found. A child that endsWithParent
// is sent SIGTERM when this process ends before it.
pid_t spawnChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const ChildDescriptors& descriptors, bool endsWithParent = false);

struct ProcessRun {
    int status = -1;     // exit status, -1 when it did not exit normally
    double seconds = 0;  // wall time from start to end
};

// Runs argv to its end with standard output and error into the two files.
ProcessRun runProcess(const std::vector<std::string>& argv,
                      const std::vector<std::string>& environment, const std::string& outFile,
                      const std::string& errFile);

// A process started and not yet waited for.
struct StartedProcess {
    pid_t pid = -1;      // -1 when it could not be started
    double started = 0;  // monotonicSeconds() just before the start
};

// Starts argv as runProcess does and returns at once.
StartedProcess startProcess(const std::vector<std::string>& argv,
                            const std::vector<std::string>& environment, const std::string& outFile,
                            const std::string& errFile);

// Ends a started process, as endChild does.
void endProcess(const StartedProcess& process);

// Processor time, user and system, that a running child has used so far.
double cpuSeconds(pid_t pid);

#endif
