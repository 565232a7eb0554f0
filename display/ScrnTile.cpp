// Layout: one tile per component from the cell designations.
#include <cstdint>
#include <cstring>
#include "ScrnTile.h"
#include "Ph5.h"

static char noDesignation[1] = "";

static char* designation(int cind)
{
    char* s = phaseTwo->rcpos[cind];
    return s ? s : noDesignation;
}

void PhaseFive::componentTiling(SchematicCell* schematic)
{
    int n = phaseTwo->numberOfComponents;
    int* subPosition = new int[n > 0 ? n : 1]();
    int* totalInThisPosition = new int[n > 0 ? n : 1]();

    // Rank of each component among those sharing its designation, and the
    // size of that group.
    for (int a = 0; a < n; a++) {
        int nr;
        if (subPosition[a] != 0) {
            nr = subPosition[a];
        } else {
            subPosition[a] = 1;
            nr = 1;
        }
        for (int b = a + 1; b < n; b++) {
            if (std::strcmp(designation(a), designation(b)) == 0) {
                nr++;
                subPosition[b] = nr;
            }
        }
        totalInThisPosition[a] = nr;
    }

    // Every grid is complete before any tile is computed.
    for (int a = 0; a < n; a++)
        enterSchematicCell(schematic, designation(a));

    for (int a = 0; a < n; a++) {
        int total = totalInThisPosition[a];
        int sub = subPosition[a];
        int x = 0, y = 0, w = planeMax, h = planeMax;
        schematicSubSpace(schematic, designation(a), &x, &y, &w, &h);
        int ht = h;
        h = ht / total;
        y = y + int(int64_t(sub - 1) * ht / total);
        ScreenTile& t = phaseTwo->tile[a];
        t.x = x;
        t.y = y;
        t.w = w;
        t.h = h;
    }
    delete[] subPosition;
    delete[] totalInThisPosition;
    tilesLaidOut = 1;
}
