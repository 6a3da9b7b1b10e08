#pragma once
// The lists the physics manager keeps of rigid bodies: intrusive, circular lists with a sentinel
// head, so that linking and unlinking cost nothing and a node knows whether it is linked.

#include <cstdint>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

class Rigidbody;

template<class T>
struct ListLink
{
    ListLink* next = nullptr;
    ListLink* previous = nullptr;
    T* owner = nullptr;

    bool IsLinked() const { return next != nullptr; }
    void Unlink()
    {
        if (!IsLinked())
            return;
        next->previous = previous;
        previous->next = next;
        next = previous = nullptr;
    }
};

template<class T>
class LinkedList
{
public:
    LinkedList() { m_Head.next = m_Head.previous = &m_Head; }
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    ~LinkedList()
    {
        while (!IsEmpty())
            m_Head.next->Unlink();
    }

    bool IsEmpty() const { return m_Head.next == &m_Head; }
    bool Contains(const ListLink<T>& link) const
    {
        for (const ListLink<T>* at = m_Head.next; at != &m_Head; at = at->next)
        {
            if (at == &link)
                return true;
        }
        return false;
    }
    void PushFront(ListLink<T>& link)
    {
        link.Unlink();
        link.next = m_Head.next;
        link.previous = &m_Head;
        m_Head.next->previous = &link;
        m_Head.next = &link;
    }

    // Visits the owners front to back; the visited node may unlink itself.
    template<class Visit>
    void ForEach(Visit visit)
    {
        for (ListLink<T>* link = m_Head.next; link != &m_Head;)
        {
            ListLink<T>* next = link->next;
            visit(*link->owner);
            link = next;
        }
    }

private:
    ListLink<T> m_Head;
};

// The display pose a rigid body had before the last fixed step, for interpolation. While skip is
// set the body is left alone until the next fixed step (it was just teleported).
struct InterpolationNode
{
    ListLink<InterpolationNode> link;
    Vector3f position = Vector3f::zero;
    Quaternionf rotation = Quaternionf::identity();
    Rigidbody* body = nullptr;
    int32_t skip = 1;
};
