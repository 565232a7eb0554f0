// Schematic designations: display level, cell designation and label of an
// instance. Also brings in every component constructor for circuit code.
#ifndef SCHMTC_H
#define SCHMTC_H

class SD {
public:
    int graphicLevel;
    char* graphicPosition;
    char* decal;  // label, or null

    // At the top level (level 1), at cell pos ("ab", or a block "aa-cd");
    // thisDecal, when not null, replaces the component's own label.
    SD(const char* pos, const char* thisDecal);
    // Inside the module placed at sd: one level deeper, at cell "sd.pos"; the
    // label is sd's, followed by thisDecal.
    SD(const SD& sd, const char* pos, const char* thisDecal);
    // Filled by operator, only: no place for a component.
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
