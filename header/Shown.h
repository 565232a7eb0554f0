// Texts as messages print them.
#ifndef SHOWN_H
#define SHOWN_H

// A null text prints as empty: a stream handed a null text fails and
// prints nothing more, not even the lines after it.
inline const char* shown(const char* text) { return text ? text : ""; }
inline const char* shown(char* text) { return text ? text : ""; }

// Anything else prints as it is.
template <typename T>
const T& shown(const T& item)
{
    return item;
}

#endif
