// The event queue. The merge rule also fixes the order in which events of
// equal time leave, which decides the simulation's results.
#include <cstdlib>
#include <iostream>
#include <new>
#include <utility>
#include "SkewHeap.h"

SkewHeap::SkewHeap()
    : root(0), length(0), links(nullptr), payloads(nullptr), capacity(0), unused(1), freeList(0)
{
}

// Events still queued at the end are released with the pool.
SkewHeap::~SkewHeap()
{
    std::free(links);
    std::free(payloads);
}

void SkewHeap::grow()
{
    uint32_t more = capacity < 1024 ? 1024 : capacity;
    if (capacity > UINT32_MAX - more)
        throw std::bad_alloc();
    uint32_t bigger = capacity + more;
    Link* l = static_cast<Link*>(std::realloc(links, sizeof(Link) * bigger));
    if (!l)
        throw std::bad_alloc();
    links = l;
    Payload* p = static_cast<Payload*>(std::realloc(payloads, sizeof(Payload) * bigger));
    if (!p)
        throw std::bad_alloc();
    payloads = p;
    capacity = bigger;
}

// Top-down skew merge without recursion: at every step the node with the
// earlier time (the first argument's at equal times) stays on top, its old
// left child becomes its right child, and the merge goes on in its left.
// A node without a left child never has a right one, so one test ends it.
uint32_t SkewHeap::merge(uint32_t h1, uint32_t h2)
{
    if (!h1)
        return h2;
    if (!h2)
        return h1;
    Link* const n = links;
    if (n[h2].time < n[h1].time)
        std::swap(h1, h2);
    const uint32_t top = h1;
    for (;;) {
        Link& a = n[h1];
        const uint32_t right = a.right;
        a.right = a.left;
        if (!right) {
            a.left = h2;
            break;
        }
        const bool earlier = n[h2].time < n[right].time;
        const uint32_t next = earlier ? h2 : right;
        h2 = earlier ? right : h2;
        a.left = next;
        h1 = next;
    }
    return top;
}

Event SkewHeap::min() const
{
    return Event(links[root].time, signalChange, payloads[root].signalSerialNumber,
                 payloads[root].sigValue);
}

void SkewHeap::print() const
{
    traverse(root);
    std::cerr << std::endl;
}

void SkewHeap::traverse(uint32_t p) const
{
    if (!p)
        return;
    Event(links[p].time, signalChange, payloads[p].signalSerialNumber, payloads[p].sigValue)
        .printEvent();
    std::cerr << " down-left";
    traverse(links[p].left);
    std::cerr << " up";
    std::cerr << " down-right";
    traverse(links[p].right);
    std::cerr << " up";
}
