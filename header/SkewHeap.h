// The event queue: a skew heap ordered by time.
#ifndef SKEWHEAP_H
#define SKEWHEAP_H

#include <cstdint>
#include "Event.h"
#include "Counters.h"

// The queue takes its nodes from slabs of its own and gives them back to a
// free list, so that queueing an event allocates nothing once the slabs
// hold the run's largest queue; a node is half a cache line.
class SkewHeap {
public:
    struct Node {
        uint64_t time;
        Node* left;
        Node* right;
        int signalSerialNumber;
        SignalValue sigValue;
    };

    Node* root;
    int length;

    SkewHeap();
    ~SkewHeap();
    SkewHeap(const SkewHeap&) = delete;
    SkewHeap& operator=(const SkewHeap&) = delete;

    void add(Event qe) { push(qe.time, qe.signalSerialNumber, qe.sigValue); }
    void push(uint64_t time, int signalSerialNumber, SignalValue sigValue)
    {
        if (!freeList)
            addSlab();
        Node* node = freeList;
        freeList = node->left;
        *node = Node{time, nullptr, nullptr, signalSerialNumber, sigValue};
        root = merge(root, node);
        ++length;
        ++kernelCounters.queuedEvents;
    }
    void removeMin()
    {
        Node* old = root;
        root = merge(old->right, old->left);
        old->left = freeList;
        freeList = old;
        --length;
    }
    Event min() const
    {
        return Event(root->time, signalChange, root->signalSerialNumber, root->sigValue);
    }
    int isEmpty() const { return root == nullptr ? 1 : 0; }
    int getLength() const { return length; }
    static Node* merge(Node* h1, Node* h2);
    void print() const;
    void traverse(const Node* p) const;

private:
    Node* freeList;  // taken nodes, chained through their left links
    Node* slabs;     // every slab, chained through the left link of its first node

    void addSlab();
};

#endif
