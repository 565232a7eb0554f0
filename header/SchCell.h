// The tree of grids built from the components' cell designations.
#ifndef SCHCELL_H
#define SCHCELL_H

#include <string_view>
#include <unordered_map>

class SchematicCell {
public:
    char* name;  // field naming this cell in its parent's grid; null for the root
    char min_v_label;
    char min_h_label;
    char max_v_label;
    char max_h_label;
    int nr_v_cells;
    int nr_h_cells;  // 0: fresh cell, grid not yet set
    int nr_of_subspaces;
    SchematicCell* ptr;    // sub-cells, in order of first appearance
    int subspaceCapacity;  // entries allocated in ptr
    // Position of each sub-cell in ptr by its name; made with the first sub-cell.
    std::unordered_map<std::string_view, int>* subCellByName;

    SchematicCell();
};

// The fields of one designation, each an owned copy.
struct BreakOutDesc {
    int nr;
    char** ptr;
};

void enterSchematicCell(SchematicCell* schematic, char* s);
void schematicSubSpace(SchematicCell* p, char* s, int* x, int* y, int* w, int* h);
BreakOutDesc breakOut(char* s);
void breakCell(char* s, char* r, char* c);
void firstCell(char* s, char* f);
void updateLevelHeading(SchematicCell* ptr, char* s);
void getSubCell(SchematicCell* ptr, char* sa, char* sb, SchematicCell** next);
// The sub-cell of ptr named by exactly this text, or null.
SchematicCell* findSubCell(const SchematicCell* ptr, std::string_view name);

// A field is two characters, or five with the second corner not above or
// left of the first.
bool cellFieldValid(const char* f, int length);

#endif
