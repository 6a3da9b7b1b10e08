#pragma once
// The intrusive lists of the behaviour managers: a node lives inside its behaviour (one per
// manager), a list is a circular doubly linked ring around a sentinel head. Unlinking leaves the
// neighbours linked to each other and clears the node; a node unlinks itself when destroyed.

namespace Tarnu
{
class Behaviour;
}

class BehaviourListNode
{
public:
    explicit BehaviourListNode(Tarnu::Behaviour* owner = nullptr) : m_Prev(nullptr), m_Next(nullptr), m_Owner(owner) {}
    ~BehaviourListNode() { Unlink(); }
    BehaviourListNode(const BehaviourListNode&) = delete;
    BehaviourListNode& operator=(const BehaviourListNode&) = delete;

    bool IsInList() const { return m_Next != nullptr; }
    void Unlink()
    {
        if (m_Next == nullptr)
            return;
        m_Prev->m_Next = m_Next;
        m_Next->m_Prev = m_Prev;
        m_Prev = m_Next = nullptr;
    }
    Tarnu::Behaviour* GetOwner() const { return m_Owner; }

private:
    friend class BehaviourList;
    BehaviourListNode* m_Prev;
    BehaviourListNode* m_Next;
    Tarnu::Behaviour* m_Owner;
};

class BehaviourList
{
public:
    BehaviourList() { m_Head.m_Prev = m_Head.m_Next = &m_Head; }
    // Leaves the remaining nodes unlinked, not pointing at a dead head.
    ~BehaviourList()
    {
        while (!empty())
            front().Unlink();
        m_Head.m_Prev = m_Head.m_Next = nullptr;
    }
    BehaviourList(const BehaviourList&) = delete;
    BehaviourList& operator=(const BehaviourList&) = delete;

    bool empty() const { return m_Head.m_Next == &m_Head; }
    BehaviourListNode& front() { return *m_Head.m_Next; }

    // Appends a node, first unlinking it from any list it is in.
    void push_back(BehaviourListNode& node)
    {
        node.Unlink();
        node.m_Prev = m_Head.m_Prev;
        node.m_Next = &m_Head;
        m_Head.m_Prev->m_Next = &node;
        m_Head.m_Prev = &node;
    }

    // Calls visit(node) for each node in order; visit may unlink the node it is given.
    template<class Visit> void ForEach(Visit visit)
    {
        for (BehaviourListNode* node = m_Head.m_Next; node != &m_Head;)
        {
            BehaviourListNode* next = node->m_Next;
            visit(*node);
            node = next;
        }
    }

    // Moves every node of other to the end of this list; other becomes empty.
    void splice_back(BehaviourList& other)
    {
        if (other.empty())
            return;
        BehaviourListNode* first = other.m_Head.m_Next;
        BehaviourListNode* last = other.m_Head.m_Prev;
        first->m_Prev = m_Head.m_Prev;
        m_Head.m_Prev->m_Next = first;
        last->m_Next = &m_Head;
        m_Head.m_Prev = last;
        other.m_Head.m_Prev = other.m_Head.m_Next = &other.m_Head;
    }

private:
    BehaviourListNode m_Head;
};
