#pragma once
// The delayed calls in due-time order, an entry of equal time after the ones already there. They
// sit in a ring of slots: nearly every call is queued behind all others (a wait for the next frame)
// and leaves from the front when it runs, so both ends cost a slot write and nothing is allocated
// once the ring has grown. A removed entry leaves a marked slot, so that the positions a running
// update holds stay valid; Compact drops them when no update runs.

#include <cstddef>
#include <cstdint>
#include <vector>

class Object;

typedef void DelayedCallback(Object* object, void* userData);
typedef void DelayedCallCleanup(void* userData);

struct DelayedCall
{
    double time;              // due time, seconds of game time
    uint64_t order;           // when it was queued: of equal times, the earlier runs first
    void* userData;
    DelayedCallback* callback;
    DelayedCallCleanup* cleanup;
    int frame;                // -1, or the first frame count at which the call may run
    float repeatRate;
    int objectId;
    int modes;
    int scheduledInUpdate;
    bool repeat;
};

// True when a is due before b: by time, then by the order they were queued in.
inline bool DueBefore(const DelayedCall& a, const DelayedCall& b)
{
    return a.time < b.time || (a.time == b.time && a.order < b.order);
}

class DelayedCallQueue
{
public:
    DelayedCallQueue() = default;
    DelayedCallQueue(const DelayedCallQueue&) = delete;
    DelayedCallQueue& operator=(const DelayedCallQueue&) = delete;

    // Slots, removed ones included; positions run from 0 (the earliest) to SlotCount() - 1.
    size_t SlotCount() const { return m_Count; }
    size_t LiveCount() const { return m_Count - m_Removed; }
    bool IsRemoved(size_t position) const { return Slot(position).removed; }
    const DelayedCall& At(size_t position) const { return Slot(position).call; }

    // Queues call after every entry due no later; returns its position.
    size_t Insert(const DelayedCall& call);
    void Remove(size_t position);
    // Drops removed slots (at the front always, further in once they are many); positions change.
    void Compact();

private:
    struct Entry
    {
        DelayedCall call;
        bool removed;
    };

    Entry& Slot(size_t position) { return m_Ring[(m_Head + position) & (m_Ring.size() - 1)]; }
    const Entry& Slot(size_t position) const { return m_Ring[(m_Head + position) & (m_Ring.size() - 1)]; }
    void Grow();

    std::vector<Entry> m_Ring;   // a power of two in size, or empty
    size_t m_Head = 0;
    size_t m_Count = 0;
    size_t m_Removed = 0;
};
