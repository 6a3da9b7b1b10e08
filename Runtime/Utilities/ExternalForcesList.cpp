#include "Runtime/Utilities/ExternalForcesList.h"

#include <cstdlib>

void ListNode::InsertBefore(ListNode& position)
{
    previous = position.previous;
    next = &position;
    position.previous->next = this;
    position.previous = this;
}

void ListNode::RemoveFromList()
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
ListNode* s_ExternalForces = nullptr;

void ReleaseExternalForcesList()
{
    while (s_ExternalForces->next != s_ExternalForces)
        s_ExternalForces->next->RemoveFromList();
    delete s_ExternalForces;
    s_ExternalForces = nullptr;
}
}

ListNode& GetExternalForcesList()
{
    if (s_ExternalForces == nullptr)
    {
        s_ExternalForces = new ListNode;
        s_ExternalForces->previous = s_ExternalForces;
        s_ExternalForces->next = s_ExternalForces;
        atexit(ReleaseExternalForcesList);
    }
    return *s_ExternalForces;
}
