#pragma once
// DelayedCallManager: deferred native callbacks ("call this for this object at this time, in these
// phases of the frame, once or repeatedly"). The frame loop runs Update at fixed points, each with
// a mask of the phases it stands for. Callbacks may schedule and cancel calls while an update runs:
// new calls wait for the next update, cancelled ones are skipped. Due times are kept as double
// seconds so that repeating calls do not drift late in a long session. Main thread only.

#include <cstddef>
#include <functional>
#include <set>

#include "Runtime/BaseClasses/GameManager.h"

class MemoryPool;

// Mode mask bits.
enum DelayedCallMode
{
    kRunAfterFixedStep = 1,
    kRunDynamicFrameRate = 2,     // after the Update pass and again after the LateUpdate pass
    kRunStartOfFrame = 4,         // before the fixed steps
    kWaitForNextFrame = 8,        // not a phase: never before the next frame
    kAfterLoadingCompleted = 16,
    kEndOfFrame = 32,             // after the frame is drawn
};

typedef void DelayedCallback(Object* object, void* userData);
typedef void DelayedCallCleanup(void* userData);
// Returns true for the entries to cancel.
typedef bool DelayedCallPredicate(void* userData, void* argument);

struct DelayedCall
{
    double time;              // due time, seconds of game time
    int frame;                // -1, or the first frame count at which the call may run
    float repeatRate;
    bool repeat;
    void* userData;
    DelayedCallback* callback;
    DelayedCallCleanup* cleanup;
    int objectId;
    int modes;
    int scheduledInUpdate;

    // Entries of equal time keep the order in which they were inserted.
    bool operator<(const DelayedCall& other) const { return time < other.time; }
};

// Single nodes come from the pool "mempoolalloc" (made on first use with the node's size, chunks of
// 0x8000 bytes); anything else from the memory manager.
void* AllocateDelayedCallNode(MemoryPool** pool, size_t size, size_t count);
void FreeDelayedCallNode(MemoryPool** pool, void* node, size_t count);

template<class T>
class DelayedCallNodeAllocator
{
public:
    typedef T value_type;
    template<class U> struct rebind { typedef DelayedCallNodeAllocator<U> other; };

    explicit DelayedCallNodeAllocator(MemoryPool** pool) noexcept : m_Pool(pool) {}
    template<class U> DelayedCallNodeAllocator(const DelayedCallNodeAllocator<U>& other) noexcept : m_Pool(other.m_Pool) {}

    T* allocate(size_t count) { return static_cast<T*>(AllocateDelayedCallNode(m_Pool, sizeof(T), count)); }
    void deallocate(T* node, size_t count) noexcept { FreeDelayedCallNode(m_Pool, node, count); }

    template<class U> bool operator==(const DelayedCallNodeAllocator<U>& other) const noexcept { return m_Pool == other.m_Pool; }
    template<class U> bool operator!=(const DelayedCallNodeAllocator<U>& other) const noexcept { return m_Pool != other.m_Pool; }

    MemoryPool** m_Pool;
};

class DelayedCallManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_DelayedCallManager;
    typedef std::multiset<DelayedCall, std::less<DelayedCall>, DelayedCallNodeAllocator<DelayedCall>> Container;

    DelayedCallManager(MemoryLabel label, ObjectCreationMode mode);
    ~DelayedCallManager() override;

    // Queues callback(object, userData) to run delay seconds of game time from now (0: at once)
    // in the phases of modes; repeatRate != 0 makes it repeat. cleanup(userData), when both are
    // set, runs when the entry goes away. A call whose object is gone when it is due (or that has
    // no object) is dropped with its cleanup.
    void Schedule(DelayedCallback* callback, Object* object, float delay, void* userData, float repeatRate,
                  DelayedCallCleanup* cleanup, int modes);
    // Runs the due calls whose modes meet the mask.
    void Update(int modeMask);

    // Removes the object's entries with this callback (and, when a predicate is given, for which
    // it returns true), running their cleanups.
    void CancelMatching(Object* object, DelayedCallback* callback, DelayedCallPredicate* predicate, void* argument);
    void CancelByCallbacks(Object* object, DelayedCallback* callbackA, DelayedCallback* callbackB);
    // Runs every entry's cleanup, then frees all entries.
    void DropAll();

    size_t GetCallCount() const { return m_Calls.size(); }
    int QueryClassID() const override { return kClassID; }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

private:
    struct PoolHolder
    {
        MemoryPool* pool = nullptr;
        ~PoolHolder();
    };
    struct PendingCleanup
    {
        DelayedCallCleanup* cleanup;
        void* userData;
    };

    // Erases the entry (moving the visit cursor past it first); returns its cleanup.
    PendingCleanup Remove(Container::iterator entry);
    template<class Matches> void CancelWhere(Matches matches);

    PoolHolder m_NodePool;
    Container m_Calls;
    Container::iterator m_VisitCursor;
    int m_UpdateCounter;
};

// The manager in ManagerTable slot 9.
DelayedCallManager& GetDelayedCallManager();
DelayedCallManager* DelayedCallManagerInstance();
