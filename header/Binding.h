// Input bindings: tables of records whose field `code` names the key, button
// or event code an entry binds.
#ifndef BINDING_H
#define BINDING_H

#include <cstddef>

// The table's entry for code, or null when nothing is bound to it.
template <class Entry, std::size_t N>
const Entry* boundTo(const Entry (&table)[N], int code)
{
    for (const Entry& entry : table)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

#endif
