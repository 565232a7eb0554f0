// The list of registered components; appending numbers them.
#include <iostream>
#include "Ph1.h"

ComponentList::ComponentList() : numberOfComponents(0), start(nullptr), end(nullptr) {}

// The nodes and what is left of their texts and arrays go with the blocks.
ComponentList::~ComponentList()
{
    std::cerr << "There are " << numberOfComponents << " components." << std::endl;
}

ComponentNode* ComponentList::newNode()
{
    ComponentNode* node = nodes.carve(1);
    *node = ComponentNode{};
    return node;
}

void ComponentList::add(ComponentNode* newComponent)
{
    newComponent->componentIndex = numberOfComponents;
    newComponent->ptr = nullptr;
    if (end)
        end->ptr = newComponent;
    else
        start = newComponent;
    end = newComponent;
    ++numberOfComponents;
}

void ComponentList::print() const
{
    for (const ComponentNode* p = start; p; p = p->ptr)
        p->print();
}

void ComponentNode::print() const
{
    std::cerr << "  componentIndex = " << componentIndex << " decal = " << decal << std::endl;
}
