#pragma once
// The global list of the particle system's external-force sources: an intrusive circular list of
// (previous, next) nodes whose head is created empty on first use and released at exit.

struct ListNode
{
    ListNode* previous;
    ListNode* next;

    bool IsInList() const { return next != nullptr; }
    // Links this node in before the given one.
    void InsertBefore(ListNode& position);
    void RemoveFromList();
};

ListNode& GetExternalForcesList();
// The accessor through which the force users reach the list: the list itself.
inline ListNode& IdentityListAccessor(ListNode& list) { return list; }
