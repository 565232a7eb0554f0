// The event queue: a skew heap ordered by time.
#ifndef SKEWHEAP_H
#define SKEWHEAP_H

#include <cstdint>
#include "Event.h"
#include "Counters.h"

// The queue keeps its nodes in a pool of its own and links them by index,
// so that queueing an event allocates nothing once the pool has grown to
// the run's largest queue, and the links that the merge walks stay small.
// Index 0 is no node.
class SkewHeap {
public:
    struct Link {
        uint64_t time;
        uint32_t left;
        uint32_t right;
    };
    struct Payload {
        int signalSerialNumber;
        SignalValue sigValue;
    };

    uint32_t root;
    int length;

    SkewHeap();
    ~SkewHeap();
    SkewHeap(const SkewHeap&) = delete;
    SkewHeap& operator=(const SkewHeap&) = delete;

    void add(Event qe) { push(qe.time, qe.signalSerialNumber, qe.sigValue); }
    void push(uint64_t time, int signalSerialNumber, SignalValue sigValue)
    {
        const uint32_t node = newNode();
        links[node] = Link{time, 0, 0};
        payloads[node] = Payload{signalSerialNumber, sigValue};
        root = merge(root, node);
        ++length;
        ++kernelCounters.queuedEvents;
    }
    void removeMin()
    {
        const uint32_t old = root;
        root = merge(links[old].right, links[old].left);
        links[old].left = freeList;
        freeList = old;
        --length;
    }
    Event min() const;
    int isEmpty() const { return root == 0 ? 1 : 0; }
    int getLength() const { return length; }
    uint32_t merge(uint32_t h1, uint32_t h2);
    void print() const;
    void traverse(uint32_t p) const;

    // The earliest event's fields, for the run loop; the queue is not empty.
    uint64_t minTime() const { return links[root].time; }
    const Payload& minPayload() const { return payloads[root]; }

private:
    Link* links;
    Payload* payloads;
    uint32_t capacity;     // nodes in the pool, index 0 included
    uint32_t unused;       // first index never handed out
    uint32_t freeList;     // taken nodes, chained through their left links

    uint32_t newNode()
    {
        if (freeList) {
            const uint32_t n = freeList;
            freeList = links[n].left;
            return n;
        }
        if (unused >= capacity)
            grow();
        return unused++;
    }
    void grow();
};

#endif
