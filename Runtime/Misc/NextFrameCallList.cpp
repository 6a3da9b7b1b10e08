#include "Runtime/Misc/NextFrameCallList.h"

void NextFrameCallList::Remove(size_t position)
{
    DelayedCall& call = m_Calls[m_Head + position];
    if (call.callback == nullptr)
        return;
    call.callback = nullptr;
    ++m_Removed;
}

void NextFrameCallList::TakeFront(size_t count, std::vector<DelayedCall>& calls, std::vector<uint8_t>& cancelled)
{
    const auto first = m_Calls.begin() + static_cast<std::ptrdiff_t>(m_Head);
    if (m_Head == 0 && count == m_Calls.size())
    {
        // The other side's storage, emptied, is what the next calls are appended to.
        calls.swap(m_Calls);
        m_Calls.clear();
    }
    else
    {
        calls.assign(first, first + static_cast<std::ptrdiff_t>(count));
        m_Head += count;
    }
    cancelled.assign(count, 0);
    if (m_Removed != 0)
        for (size_t i = 0; i < count; ++i)
            if (calls[i].callback == nullptr)
            {
                cancelled[i] = 1;
                --m_Removed;
            }
    Compact();
}

void NextFrameCallList::TakeOver(std::vector<DelayedCall>& calls, size_t count, DelayedCallback* callback)
{
    calls.resize(count);
    m_Calls.swap(calls);
    calls.clear();
    m_Head = 0;
    m_Removed = 0;
    m_SoleCallback = callback;
}

void NextFrameCallList::Compact()
{
    while (m_Head < m_Calls.size() && m_Calls[m_Head].callback == nullptr)
    {
        ++m_Head;
        --m_Removed;
    }
    if (m_Head == m_Calls.size())
    {
        m_Calls.clear();
        m_Head = 0;
    }
    // The gone front and the removed slots further in are swept once they are a good share of
    // the slots, so the sweep's cost is spread over the calls that made them.
    const bool sweepFront = m_Head != 0 && m_Head * 2 >= m_Calls.size();
    const bool sweepRemoved = m_Removed != 0 && m_Removed * 4 >= SlotCount();
    if (!sweepFront && !sweepRemoved)
        return;
    size_t kept = 0;
    for (size_t i = m_Head; i < m_Calls.size(); ++i)
        if (m_Calls[i].callback != nullptr)
            m_Calls[kept++] = m_Calls[i];
    m_Calls.resize(kept);
    m_Head = 0;
    m_Removed = 0;
}
