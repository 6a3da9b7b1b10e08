#pragma once
// The delayed calls that wait for the next frame's dynamic passes with no delay, as a coroutine's
// "yield null" does. They come in the order of their due times, frames and updates, so they sit in
// a plain array apart from the general queue: a call joins at the end, and the calls a pass may
// run are always a prefix, which the pass takes in one go. A removed call keeps its slot, with no
// callback, until Compact.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/Misc/DelayedCallQueue.h"

class NextFrameCallList
{
public:
    // The call keeps the list in order: due and allowed to run no earlier than the last one.
    bool Accepts(const DelayedCall& call) const
    {
        if (m_Calls.size() == m_Head)
            return true;
        const DelayedCall& last = m_Calls.back();
        return last.time <= call.time && last.frame <= call.frame && last.scheduledInUpdate <= call.scheduledInUpdate;
    }
    void Append(const DelayedCall& call)
    {
        if (m_Calls.size() == m_Head)
            m_SoleCallback = call.callback;
        else if (call.callback != m_SoleCallback)
            m_SoleCallback = nullptr;
        m_Calls.push_back(call);
    }
    // The callback of every call in the list, when they share one (else null).
    DelayedCallback* SoleCallback() const { return m_SoleCallback; }

    // Slots, removed ones included, from 0 (the earliest).
    size_t SlotCount() const { return m_Calls.size() - m_Head; }
    size_t LiveCount() const { return SlotCount() - m_Removed; }
    bool IsRemoved(size_t position) const { return m_Calls[m_Head + position].callback == nullptr; }
    const DelayedCall& At(size_t position) const { return m_Calls[m_Head + position]; }
    void Remove(size_t position);

    // Moves the first count slots into calls (replaced), and marks in cancelled (replaced) the
    // removed ones; taking every slot hands over the storage itself.
    void TakeFront(size_t count, std::vector<DelayedCall>& calls, std::vector<uint8_t>& cancelled);
    // The list, empty, takes over the first count calls of calls, all of them with callback, as
    // its own storage (calls gets the list's old storage, empty).
    void TakeOver(std::vector<DelayedCall>& calls, size_t count, DelayedCallback* callback);
    // Drops removed slots; positions change.
    void Compact();

private:
    std::vector<DelayedCall> m_Calls;
    size_t m_Head = 0;      // slots before it are gone
    size_t m_Removed = 0;   // removed slots from m_Head on
    DelayedCallback* m_SoleCallback = nullptr;
};
