#pragma once
// Threads over pthreads: a started thread with a priority class and a quit request, the
// main-thread record, sleeping, and the conversion of machine ticks to nanoseconds.

#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

typedef pthread_t ThreadHandle;

enum ThreadPriority
{
    kLowestPriority = 0, // any value other than the three below also means lowest
    kBelowNormalPriority = 1,
    kNormalPriority = 2,
    kHighestPriority = 4
};

class Thread
{
public:
    typedef int (*EntryFunction)(void* userData);

    Thread();
    // Reports a thread that is still running or was never joined; it is not stopped.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts entry(userData) on a new thread. A stack size of 0 keeps the system default; another
    // size runs every thread of this object on one stack of its own, so that its threads have an
    // id no other thread of the process has had. The processor hint (-1 for none) is kept but not
    // applied. False (logged) when the thread could not be started.
    bool Run(EntryFunction entry, void* userData, size_t stackSize = 0, int processor = -1);
    // With signalQuit, sets the quit request first; then joins the thread.
    void WaitForExit(bool signalQuit = false);

    // Stored always; applied at once only while the thread runs.
    void SetPriority(int priorityClass);
    int GetPriority() const { return m_Priority; }

    void SetName(const char* name) { m_Name = name; }
    const char* GetName() const { return m_Name; }

    bool IsRunning() const { return m_Running.load(std::memory_order_acquire); }
    // Polled by entry functions that loop.
    bool IsQuitSignaled() const { return m_QuitRequested.load(std::memory_order_acquire); }
    void* GetUserData() const { return m_UserData; }
    int GetProcessor() const { return m_Processor; }

private:
    static void* ThreadTrampoline(void* thread);
    static int PriorityForClass(int priorityClass, int policy, int defaultPriority);
    // The object's own stack of at least that size (a guard page below it), made at the first call.
    bool ReserveStack(size_t stackSize);

    pthread_t m_Thread;
    bool m_HasThread;
    int m_DefaultPriority;
    int m_Processor;
    void* m_UserData;
    EntryFunction m_EntryFunction;
    std::atomic<bool> m_Running;
    std::atomic<bool> m_QuitRequested;
    int m_Priority;
    const char* m_Name;
    // The mapping holding the guard page and the stack; null until a sized Run.
    void* m_StackMapping;
    size_t m_StackMappingSize;
};

// Sleeps floor(seconds) whole seconds plus the remaining whole microseconds.
void SleepSeconds(double seconds);

ThreadHandle GetCurrentThreadHandle();
bool IsCurrentThread(ThreadHandle handle);
// Stores the calling thread as the main thread; done once at runtime start.
void RecordMainThread();
ThreadHandle GetMainThreadHandle();
// IsCurrentThread(GetMainThreadHandle()).
bool IsMainThread();

// Machine time: ticks of the monotonic clock and the timebase that turns them into nanoseconds.
struct MachTimebase
{
    uint32_t numerator;
    uint32_t denominator;
};
typedef MachTimebase (*MachTimebaseReader)();

// The current machine time in ticks (monotonic; one tick is one nanosecond on Linux): the
// platform's mach_absolute_time is the monotonic clock here.
uint64_t GetMachAbsoluteTime();
// (ticks x numerator) / denominator in unsigned 64-bit arithmetic; the timebase is read once.
uint64_t MachTicksToNanoseconds(uint64_t ticks);
// Replaces the timebase source (null restores the platform's) and forgets the cached timebase.
void SetMachTimebaseReader(MachTimebaseReader reader);
