/*
 * Copies a string into new[] storage, passing null through unchanged.
 */
#include "TextCopy.h"
#include <cstring>

char* copyText(const char* s)
{
    if (!s)
        return nullptr;
    char* t = new char[std::strlen(s) + 1];
    std::strcpy(t, s);
    return t;
}
