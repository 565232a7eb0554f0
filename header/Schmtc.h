// Schematic designations: display level, cell designation and label of an
// instance. Also brings in every component constructor for circuit code.
#ifndef SCHMTC_H
#define SCHMTC_H

class SD {
public:
    int graphicLevel;
    char* graphicPosition;
    char* decal;  // label, or null

    SD(const char* pos, const char* thisDecal);
    SD(const SD& sd, const char* pos, const char* thisDecal);
    SD();
    SD(const SD& sd);
    ~SD();
    SD& operator=(const SD&) = delete;

    SD operator,(const char* thisDecal) const;
};

#include "ssi.h"
#include "msi.h"
#include "vlsi.h"

#endif
