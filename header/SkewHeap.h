// The event queue: a skew heap ordered by time.
#ifndef SKEWHEAP_H
#define SKEWHEAP_H

#include <cstdint>
#include "Event.h"
#include "Counters.h"
#include "NodeBlocks.h"

// The queue takes its nodes from blocks and gives them back for reuse, so
// that queueing an event allocates nothing once the blocks hold the run's
// largest queue; a node is half a cache line.
class SkewHeap {
public:
    SkewHeap();
    SkewHeap(const SkewHeap&) = delete;
    SkewHeap& operator=(const SkewHeap&) = delete;

    void add(Event qe) { push(qe.time, qe.signalSerialNumber, qe.sigValue); }
    void push(uint64_t time, int signalSerialNumber, SignalValue sigValue)
    {
        Node* node = nodes.take();
        *node = Node{time, nullptr, nullptr, signalSerialNumber, sigValue};
        root = merge(root, node);
        ++length;
        ++kernelCounters.queuedEvents;
    }
    void removeMin()
    {
        Node* old = root;
        root = merge(old->right, old->left);
        nodes.giveBackOne(old);
        --length;
    }
    Event min() const
    {
        return Event(root->time, signalChange, root->signalSerialNumber, root->sigValue);
    }
    // What the run loop asks of the queue for every event: the earliest
    // time, then the event itself, taken out. Only while it is not empty.
    uint64_t earliestTime() const { return root->time; }
    Event pop()
    {
        const Event earliest = min();
        removeMin();
        return earliest;
    }
    int isEmpty() const { return root == nullptr ? 1 : 0; }
    int getLength() const { return length; }
    void print() const;

private:
    struct Node {
        uint64_t time;
        Node* left;
        Node* right;
        int signalSerialNumber;
        SignalValue sigValue;
    };

    Node* root;
    int length;
    NodeBlocks<Node, &Node::left> nodes;  // spare nodes chained through their left links

    static Node* merge(Node* h1, Node* h2);
    void traverse(const Node* p) const;
};

#endif
