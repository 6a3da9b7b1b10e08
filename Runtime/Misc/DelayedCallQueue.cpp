#include "Runtime/Misc/DelayedCallQueue.h"

#include <utility>

namespace
{
const size_t kFirstRingSize = 64;
}

void DelayedCallQueue::Grow()
{
    std::vector<Entry> ring(m_Ring.empty() ? kFirstRingSize : m_Ring.size() * 2);
    for (size_t i = 0; i < m_Count; ++i)
        ring[i] = Slot(i);
    m_Ring.swap(ring);
    m_Head = 0;
}

size_t DelayedCallQueue::Insert(const DelayedCall& call)
{
    if (m_Count == m_Ring.size())
        Grow();
    // Removed slots keep their times, so the whole ring stays in order for the search.
    size_t position = m_Count;
    if (m_Count != 0 && !(Slot(m_Count - 1).call.time <= call.time))
    {
        size_t low = 0, high = m_Count;
        while (low < high)
        {
            const size_t middle = (low + high) / 2;
            if (Slot(middle).call.time <= call.time)
                low = middle + 1;
            else
                high = middle;
        }
        position = low;
    }
    for (size_t i = m_Count; i > position; --i)
        Slot(i) = Slot(i - 1);
    Slot(position) = Entry{ call, false };
    ++m_Count;
    return position;
}

void DelayedCallQueue::Remove(size_t position)
{
    Entry& entry = Slot(position);
    if (entry.removed)
        return;
    entry.removed = true;
    ++m_Removed;
}

void DelayedCallQueue::Compact()
{
    while (m_Count != 0 && Slot(0).removed)
    {
        m_Head = (m_Head + 1) & (m_Ring.size() - 1);
        --m_Count;
        --m_Removed;
    }
    // Marks further in are swept once they are a quarter of the slots, so the sweep's cost is
    // spread over the removals that made them.
    if (m_Removed == 0 || m_Removed * 4 < m_Count)
        return;
    size_t kept = 0;
    for (size_t i = 0; i < m_Count; ++i)
        if (!Slot(i).removed)
        {
            if (kept != i)
                Slot(kept) = std::move(Slot(i));
            ++kept;
        }
    m_Count = kept;
    m_Removed = 0;
}
