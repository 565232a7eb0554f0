// The tree of grids: entering designations and narrowing a rectangle to the
// cell a designation names.
#include <cstring>
#include <iostream>
#include "SchCell.h"

SchematicCell::SchematicCell()
    : name(nullptr), min_v_label(0), min_h_label(0), max_v_label(0), max_h_label(0), nr_v_cells(0),
      nr_h_cells(0), nr_of_subspaces(0), ptr(nullptr), subspaceCapacity(0), subCellByName(nullptr)
{
}

static char* copyText(const char* s, size_t n)
{
    char* t = new char[n + 1];
    std::memcpy(t, s, n);
    t[n] = '\0';
    return t;
}

// Row and column letters compare as signed 8-bit codes.
static int code(char c) { return (signed char)c; }

bool cellFieldValid(const char* f, int length)
{
    if (length == 2)
        return true;
    if (length == 5)
        return code(f[3]) >= code(f[0]) && code(f[4]) >= code(f[1]);
    return false;
}

void breakCell(char* s, char* r, char* c)
{
    r[0] = s[0];
    c[0] = s[1];
    if (s[2] != '\0') {
        r[1] = s[3];
        c[1] = s[4];
    } else {
        r[1] = r[0];
        c[1] = c[0];
    }
}

void firstCell(char* s, char* f)
{
    int i = 0;
    while (i < 5 && s[i] != '\0' && s[i] != '.') {
        f[i] = s[i];
        i++;
    }
    f[i] = '\0';
}

// Reports the empty fields of a designation and calls field(start, length)
// for each of the others, in order.
template <typename Field>
static void scanFields(const char* s, Field&& field)
{
    const char* fieldStart = s;
    for (const char* p = s;; p++) {
        if (*p != '.' && *p != '\0')
            continue;
        size_t n = size_t(p - fieldStart);
        if (n == 0)
            std::cerr << "Length zero field in schematic cell designation: " << s << std::endl;
        else
            field(fieldStart, n);
        if (*p == '\0')
            break;
        fieldStart = p + 1;
    }
}

BreakOutDesc breakOut(char* s)
{
    BreakOutDesc d{0, nullptr};
    if (*s == '\0') {
        std::cerr << "Screen_cell string has zero length.\n";
        return d;
    }
    int nr = 0;
    for (const char* p = s; *p; p++)
        nr += *p == '.';
    d.ptr = new char*[nr + 1];
    scanFields(s, [&d](const char* start, size_t n) { d.ptr[d.nr++] = copyText(start, n); });
    return d;
}

void updateLevelHeading(SchematicCell* ptr, char* s)
{
    char r[2], c[2];
    breakCell(s, r, c);
    if (ptr->nr_h_cells == 0) {
        ptr->min_v_label = r[0];
        ptr->max_v_label = r[1];
        ptr->min_h_label = c[0];
        ptr->max_h_label = c[1];
        ptr->nr_of_subspaces = 0;
        ptr->ptr = nullptr;
        ptr->subspaceCapacity = 0;
        ptr->subCellByName = nullptr;
    } else {
        if (code(r[0]) < code(ptr->min_v_label))
            ptr->min_v_label = r[0];
        if (code(r[1]) > code(ptr->max_v_label))
            ptr->max_v_label = r[1];
        if (code(c[0]) < code(ptr->min_h_label))
            ptr->min_h_label = c[0];
        if (code(c[1]) > code(ptr->max_h_label))
            ptr->max_h_label = c[1];
    }
    ptr->nr_v_cells = code(ptr->max_v_label) - code(ptr->min_v_label) + 1;
    ptr->nr_h_cells = code(ptr->max_h_label) - code(ptr->min_h_label) + 1;
}

SchematicCell* findSubCell(const SchematicCell* ptr, std::string_view name)
{
    if (!ptr->subCellByName)
        return nullptr;
    auto found = ptr->subCellByName->find(name);
    return found == ptr->subCellByName->end() ? nullptr : &ptr->ptr[found->second];
}

// Appends a fresh sub-cell; the array doubles when full, so that entering
// many sub-cells costs time in proportion to their number.
static SchematicCell* appendSubCell(SchematicCell* ptr, const char* name)
{
    if (ptr->nr_of_subspaces == ptr->subspaceCapacity) {
        int capacity = ptr->subspaceCapacity > 0 ? 2 * ptr->subspaceCapacity : 1;
        SchematicCell* grown = new SchematicCell[capacity];
        for (int i = 0; i < ptr->nr_of_subspaces; i++)
            grown[i] = ptr->ptr[i];
        delete[] ptr->ptr;
        ptr->ptr = grown;
        ptr->subspaceCapacity = capacity;
    }
    if (!ptr->subCellByName)
        ptr->subCellByName = new std::unordered_map<std::string_view, int>;
    SchematicCell* sub = &ptr->ptr[ptr->nr_of_subspaces];
    sub->name = copyText(name, std::strlen(name));
    // The key is the sub-cell's own copy of its name, which never moves.
    ptr->subCellByName->emplace(std::string_view(sub->name), ptr->nr_of_subspaces);
    ptr->nr_of_subspaces++;
    return sub;
}

void getSubCell(SchematicCell* ptr, char* sa, char* sb, SchematicCell** next)
{
    SchematicCell* sub = findSubCell(ptr, sa);
    if (!sub)
        sub = appendSubCell(ptr, sa);
    updateLevelHeading(sub, sb);
    *next = sub;
}

// The next field of a designation at *s, empty fields skipped, copied into f
// (room for 5 characters and the zero); false at the end or at a malformed
// field, which *malformed then tells.
static bool nextField(const char*& s, char* f, bool* malformed)
{
    while (*s == '.')
        s++;
    if (*s == '\0')
        return false;
    int length = int(std::strcspn(s, "."));
    if (!cellFieldValid(s, length)) {
        *malformed = true;
        return false;
    }
    std::memcpy(f, s, size_t(length));
    f[length] = '\0';
    s += length;
    return true;
}

// Walks the designation in place: no field is copied to the heap.
void enterSchematicCell(SchematicCell* schematic, char* s)
{
    if (*s == '\0') {
        std::cerr << "Screen_cell string has zero length.\n";
        return;
    }
    // Empty fields are reported first, as splitting the designation does.
    scanFields(s, [](const char*, size_t) {});
    // Fields from the first malformed one on are left out of the tree.
    bool malformed = false;
    const char* rest = s;
    char field[6], next[6];
    SchematicCell* level = schematic;
    for (bool have = nextField(rest, field, &malformed); have;) {
        updateLevelHeading(level, field);
        have = nextField(rest, next, &malformed);
        if (have) {
            getSubCell(level, field, next, &level);
            std::memcpy(field, next, sizeof field);
        }
    }
    if (malformed)
        std::cerr << "Malformed field in schematic cell designation: " << s << std::endl;
}

void schematicSubSpace(SchematicCell* p, char* s, int* x, int* y, int* w, int* h)
{
    for (;;) {
        // Empty fields are skipped, as the tree skipped them.
        while (*s == '.')
            s++;
        int length = int(std::strcspn(s, "."));
        if (length == 0 || !cellFieldValid(s, length) || p->nr_h_cells == 0)
            return;
        char f[6];
        firstCell(s, f);
        char r[2], c[2];
        breakCell(f, r, c);
        int ox = *x, oy = *y, ow = *w, oh = *h;
        *x = int(float(code(c[0]) - code(p->min_h_label)) * float(ow) / float(p->nr_h_cells) +
                 float(ox));
        *y = int(float(code(r[0]) - code(p->min_v_label)) * float(oh) / float(p->nr_v_cells) +
                 float(oy));
        *w = int(float(code(c[1]) - code(c[0]) + 1) * float(ow) / float(p->nr_h_cells));
        *h = int(float(code(r[1]) - code(r[0]) + 1) * float(oh) / float(p->nr_v_cells));
        if (s[length] == '\0')
            return;
        SchematicCell* sub = findSubCell(p, f);
        if (!sub)
            return;
        p = sub;
        s += length + 1;
    }
}
