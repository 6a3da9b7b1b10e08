#include "Runtime/Utilities/ExternalForcesList.h"

#include <cstdlib>

void ExternalForceNode::InsertBefore(ExternalForceNode& position)
{
    previous = position.previous;
    next = &position;
    position.previous->next = this;
    position.previous = this;
}

void ExternalForceNode::RemoveFromList()
{
    if (next == nullptr)
        return;
    previous->next = next;
    next->previous = previous;
    previous = nullptr;
    next = nullptr;
}

namespace
{
ExternalForceNode* s_ExternalForces = nullptr;

void ReleaseExternalForcesList()
{
    while (s_ExternalForces->next != s_ExternalForces)
        s_ExternalForces->next->RemoveFromList();
    delete s_ExternalForces;
    s_ExternalForces = nullptr;
}
}

ExternalForceNode& GetExternalForcesList()
{
    if (s_ExternalForces == nullptr)
    {
        s_ExternalForces = new ExternalForceNode;
        s_ExternalForces->previous = s_ExternalForces;
        s_ExternalForces->next = s_ExternalForces;
        atexit(ReleaseExternalForcesList);
    }
    return *s_ExternalForces;
}
