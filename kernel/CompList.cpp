// The list of registered components; appending numbers them.
#include <iostream>
#include "Ph1.h"

ComponentList::ComponentList() : numberOfComponents(0), start(nullptr), end(nullptr) {}

ComponentList::~ComponentList()
{
    std::cerr << "There are " << numberOfComponents << " components." << std::endl;
    for (ComponentNode* p = start; p;) {
        ComponentNode* next = p->ptr;
        delete[] p->graphicPosition;
        delete[] p->decal;
        delete[] p->dataInputs;
        delete[] p->controlInputs;
        delete[] p->outputs;
        delete[] p->integerParameters;
        delete[] p->byteParameters;
        delete p;
        p = next;
    }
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
    std::cerr << "  componentIndex = " << componentIndex << " decal = " << decal
              << std::endl;
}
