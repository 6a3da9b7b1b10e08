#pragma once
// User lists: a DependentList is the list an object keeps of its users, so a change or its
// destruction can be told to every user. A DependentListNode is a user's one-way entry point (in at
// most one list); two lists can also be linked mutually. Every link stores where its counterpart
// sits, so removal is constant time in both directions. Main thread only.
//
// Invariants: for every entry (node, -1), node.list is this list and node.index the entry's
// position; for every entry (list B, i), entry i of B is (this list, position of the first entry).

#include <cstdint>

#include "Runtime/Utilities/dynamic_array.h"

class Object;
class MessageDescriptor;
class DependentList;

// Both DependentList and DependentListNode begin with their owner, so an entry's partner always
// yields the owning object.
struct DependentListNode
{
    explicit DependentListNode(Object* owner = nullptr) : owner(owner), list(nullptr), index(-1) {}
    ~DependentListNode() { Unlink(); }
    DependentListNode(const DependentListNode&) = delete;
    DependentListNode& operator=(const DependentListNode&) = delete;

    void Unlink();
    bool IsLinked() const { return list != nullptr; }

    Object* owner;
    DependentList* list;
    int32_t index;
};

class DependentList
{
public:
    struct Entry
    {
        void* partner;       // a DependentListNode, or another DependentList
        int32_t backIndex;   // -1 for a node, else the matching entry's position in the partner list
    };

    explicit DependentList(Object* owner = nullptr, MemoryLabel label = kMemDynamicArray) : m_Owner(owner), m_Entries(label) {}
    ~DependentList() { ReleaseAll(); }
    DependentList(const DependentList&) = delete;
    DependentList& operator=(const DependentList&) = delete;

    void AddUser(DependentListNode& node);
    void AddMutual(DependentList& other);
    void RemoveAt(int index);
    // Unlinks every node and removes this list from every mutual partner, then frees the entries.
    void ReleaseAll();
    void Reserve(size_t count) { m_Entries.reserve(count); }
    // Sends the message to every user's owner, last entry first; users that leave the list
    // during the notification are skipped safely.
    void NotifyUsers(const MessageDescriptor& message);

    Object* GetOwner() const { return m_Owner; }
    size_t size() const { return m_Entries.size(); }
    const Entry& operator[](size_t i) const { return m_Entries[i]; }

private:
    Object* m_Owner;
    dynamic_array<Entry> m_Entries;
};
