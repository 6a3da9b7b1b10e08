#pragma once
// The global list of the particle system's external-force sources: an intrusive circular list of
// (previous, next) nodes whose head is created empty on first use and released at exit.

struct ExternalForceNode
{
    ExternalForceNode* previous;
    ExternalForceNode* next;

    bool IsInList() const { return next != nullptr; }
    // Links this node in before the given one.
    void InsertBefore(ExternalForceNode& position);
    void RemoveFromList();
};

ExternalForceNode& GetExternalForcesList();
// The accessor through which the force users reach the list: the list itself.
inline ExternalForceNode& IdentityListAccessor(ExternalForceNode& list) { return list; }
