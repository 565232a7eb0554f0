// Layout: one tile per component from the cell designations.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "Ph2.h"
#include "Ph5.h"
#include "SchCell.h"
#include "ScrnTile.h"

static char noDesignation[1] = "";

static char* designation(int cind)
{
    char* s = phaseTwo->rcpos[cind];
    return s ? s : noDesignation;
}

void PhaseFive::componentTiling(SchematicCell* schematic)
{
    int n = phaseTwo->numberOfComponents;
    std::vector<int> subPosition(size_t(n > 0 ? n : 0));
    std::vector<int> totalInThisPosition(subPosition.size());

    // Rank of each component among those sharing its designation, and the
    // size of that group: one look-up per component in a table of the
    // designation texts, which live as long as the netlist.
    std::unordered_map<std::string_view, int> groupOf;
    groupOf.reserve(size_t(n));
    std::vector<int> groupSize;
    std::vector<int> group(subPosition.size());
    for (int a = 0; a < n; a++) {
        auto found = groupOf.emplace(designation(a), int(groupSize.size()));
        if (found.second)
            groupSize.push_back(0);
        group[a] = found.first->second;
        subPosition[a] = ++groupSize[group[a]];
    }
    for (int a = 0; a < n; a++)
        totalInThisPosition[a] = groupSize[group[a]];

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
    tilesLaidOut = 1;
}
