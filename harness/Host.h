// What the benchmark and the tests ask of the machine around them: programs
// on the PATH, and children that must end.
#ifndef HARNESS_HOST_H
#define HARNESS_HOST_H

#include <sys/types.h>

#include <string>

// The program's path when PATH has it, else an empty text.
std::string findOnPath(const std::string& program);

// Ends a child: a polite signal first, then a hard one after 3 s; waits for
// it. Nothing for a pid below 1.
void endChild(pid_t pid);

#endif
