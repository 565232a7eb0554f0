// Test circuits that build one case per run: the case that an environment
// variable names, and none when it names no case.
#ifndef CHOSEN_CASE_H
#define CHOSEN_CASE_H

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

using CircuitCases = std::map<std::string, std::function<void()>>;

inline void buildChosenCase(const char* variable, const CircuitCases& cases)
{
    const char* chosen = std::getenv(variable);
    auto it = cases.find(chosen ? chosen : "");
    if (it != cases.end())
        it->second();
}

#endif
