// The event queue: a skew heap ordered by time.
#ifndef SKEWHEAP_H
#define SKEWHEAP_H

#include "Event.h"

class SkewHeap {
public:
    Event* root;
    int length;

    SkewHeap();
    ~SkewHeap();
    SkewHeap(const SkewHeap&) = delete;
    SkewHeap& operator=(const SkewHeap&) = delete;

    void add(Event qe);
    void removeMin();
    Event min() const;
    int isEmpty() const;
    int getLength() const;
    Event* merge(Event* h1, Event* h2);
    void print() const;
    void traverse(const Event* p) const;
};

#endif
