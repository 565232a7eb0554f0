// Schematic designations. A designation owns copies of its texts.
#include "TextCopy.h"
#include <cstring>
#include "Schmtc.h"

namespace {

// A null position is taken as the empty designation.
const char* orEmpty(const char* pos) { return pos ? pos : ""; }

char* joinTexts(const char* a, const char* separator, const char* b)
{
    size_t la = std::strlen(a), ls = std::strlen(separator), lb = std::strlen(b);
    char* t = new char[la + ls + lb + 1];
    std::memcpy(t, a, la);
    std::memcpy(t + la, separator, ls);
    std::memcpy(t + la + ls, b, lb + 1);
    return t;
}

}

SD::SD(const char* pos, const char* thisDecal)
    : graphicLevel(1), graphicPosition(copyText(orEmpty(pos))), decal(copyText(thisDecal))
{
}

// A label on a module reaches everything inside it, the instance's own
// label appended.
SD::SD(const SD& sd, const char* pos, const char* thisDecal)
    : graphicLevel(sd.graphicLevel + 1),
      graphicPosition(joinTexts(orEmpty(sd.graphicPosition), ".", orEmpty(pos))), decal(nullptr)
{
    if (sd.decal && thisDecal)
        decal = joinTexts(sd.decal, "", thisDecal);
    else if (sd.decal)
        decal = copyText(sd.decal);
    else
        decal = copyText(thisDecal);
}

SD::SD() : graphicLevel(0), graphicPosition(nullptr), decal(nullptr) {}

SD::SD(const SD& sd)
    : graphicLevel(sd.graphicLevel), graphicPosition(copyText(sd.graphicPosition)),
      decal(copyText(sd.decal))
{
}

SD::~SD()
{
    delete[] graphicPosition;
    delete[] decal;
    graphicPosition = nullptr;
    decal = nullptr;
}

// The formatter glues the parameter of operator, to its type.
// clang-format off
SD SD::operator,(const char* thisDecal) const
// clang-format on
{
    SD result;
    result.graphicLevel = graphicLevel;
    result.graphicPosition = copyText(graphicPosition);
    result.decal = copyText(thisDecal);
    return result;
}
