/*
 * Maps the five value names to their letters and back through one table, so both directions stay
 * in step; input that matches no entry gives a question mark.
 */
#include "ValueLetters.h"

namespace {

struct Code {
    char letter;
    const char* name;
};

const Code codes[] = {
    {'0', "ZERO"}, {'1', "ONE"}, {'X', "XXX"}, {'Z', "HIZ"}, {'U', "UNINITIALIZED"},
};

}  // namespace

char valueLetter(const std::string& name)
{
    for (const Code& c : codes)
        if (name == c.name)
            return c.letter;
    return '?';
}

std::string valueName(char letter)
{
    for (const Code& c : codes)
        if (letter == c.letter)
            return c.name;
    return "?";
}
