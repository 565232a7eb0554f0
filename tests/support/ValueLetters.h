// The one-letter code of the five signal values, in which the tests write
// expected words, truth tables and histories: 0 ZERO, 1 ONE, X XXX, Z HIZ and
// U UNINITIALIZED.
#ifndef VALUELETTERS_H
#define VALUELETTERS_H
#include <string>

// The letter of a value's name; '?' for any other text.
char valueLetter(const std::string& name);

// The name of the value that a letter stands for; "?" for any other letter.
std::string valueName(char letter);

#endif
