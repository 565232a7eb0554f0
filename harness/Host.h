// What the benchmark and the tests ask of the machine around them: programs
// on the PATH, children that must end, a steady clock and whole files.
#ifndef HARNESS_HOST_H
#define HARNESS_HOST_H

#include <sys/types.h>

#include <string>

// The program's path when PATH has it, else an empty text.
std::string findOnPath(const std::string& program);

// Ends a child: a polite signal first, then a hard one after 3 s; waits for
// it. Nothing for a pid below 1.
void endChild(pid_t pid);

// Seconds on a clock that only runs forward, for timing and deadlines.
double monotonicSeconds();

// The whole contents of a file; empty when it cannot be read.
std::string fileText(const std::string& path);

#endif
