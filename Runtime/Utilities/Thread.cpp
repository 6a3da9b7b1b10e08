#include "Runtime/Utilities/Thread.h"

#include <link.h>
#include <sched.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

Thread::Thread()
    : m_Thread()
    , m_HasThread(false)
    , m_DefaultPriority(0)
    , m_Processor(-1)
    , m_UserData(nullptr)
    , m_EntryFunction(nullptr)
    , m_Running(false)
    , m_QuitRequested(false)
    , m_Priority(kNormalPriority)
    , m_Name(nullptr)
    , m_StackMapping(nullptr)
    , m_StackMappingSize(0)
{
}

Thread::~Thread()
{
    if (IsRunning() || m_HasThread)
        LogErrorString(FormatString("***Thread '%s' was not cleaned up!***", m_Name ? m_Name : ""), 474);
    else if (m_StackMapping != nullptr)
        munmap(m_StackMapping, m_StackMappingSize);
}

static size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

// The C library puts a thread's static thread-local storage at the top of a stack it is given; in
// a thread-sanitized build that storage alone is larger than the stacks asked for here. The sum
// of the loaded objects' thread-local segments, and a page for the thread's own record, is added
// to a sized stack so that the thread still has the room asked for.
static size_t StaticTLSRoom()
{
    static const size_t room = [] {
        size_t bytes = PageSize();
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* total) {
                for (int i = 0; i < info->dlpi_phnum; ++i)
                    if (info->dlpi_phdr[i].p_type == PT_TLS)
                        *static_cast<size_t*>(total) += info->dlpi_phdr[i].p_memsz + info->dlpi_phdr[i].p_align;
                return 0;
            },
            &bytes);
        return bytes;
    }();
    return room;
}

// A thread on a stack the system keeps for reuse takes over the id of the thread that ran on it
// last, and the managed runtime's collector keeps records of its own exited threads under their
// ids: attaching such a thread to the runtime would fail. A stack the object owns never carried
// another thread.
bool Thread::ReserveStack(size_t stackSize)
{
    const size_t page = PageSize();
    stackSize += StaticTLSRoom();
    const size_t stackBytes = (stackSize + page - 1) / page * page;
    if (m_StackMapping != nullptr && m_StackMappingSize - page >= stackBytes)
        return true;
    if (m_StackMapping != nullptr)
        munmap(m_StackMapping, m_StackMappingSize);
    m_StackMappingSize = stackBytes + page;
    m_StackMapping = mmap(nullptr, m_StackMappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (m_StackMapping == MAP_FAILED)
    {
        m_StackMapping = nullptr;
        m_StackMappingSize = 0;
        return false;
    }
    mprotect(m_StackMapping, page, PROT_NONE);
    return true;
}

bool Thread::Run(EntryFunction entry, void* userData, size_t stackSize, int processor)
{
    m_QuitRequested.store(false);
    m_EntryFunction = entry;
    m_UserData = userData;
    m_Running.store(true);

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int result = 0;
    if (stackSize != 0)
    {
        const size_t page = PageSize();
        result = ReserveStack(stackSize) ? pthread_attr_setstack(&attributes, static_cast<char*>(m_StackMapping) + page,
                                                                  m_StackMappingSize - page)
                                         : ENOMEM;
    }
    if (result == 0)
        result = pthread_create(&m_Thread, &attributes, ThreadTrampoline, this);
    pthread_attr_destroy(&attributes);
    if (result != 0)
    {
        m_Running.store(false);
        LogErrorString(FormatString("Failed to create thread '%s' (error %d)", m_Name ? m_Name : "", result));
        return false;
    }
    m_HasThread = true;

    int policy;
    sched_param parameters;
    if (pthread_getschedparam(m_Thread, &policy, &parameters) == 0)
        m_DefaultPriority = parameters.sched_priority;
    m_Processor = processor;

    if (m_Priority != kNormalPriority)
    {
        int priorityClass = m_Priority;
        m_Priority = kNormalPriority;
        SetPriority(priorityClass);
    }
    return true;
}

int Thread::PriorityForClass(int priorityClass, int policy, int defaultPriority)
{
    int minimum = sched_get_priority_min(policy);
    switch (priorityClass)
    {
        case kHighestPriority: return sched_get_priority_max(policy);
        case kNormalPriority: return defaultPriority;
        case kBelowNormalPriority: return minimum + (defaultPriority - minimum) / 2;
        default: return minimum;
    }
}

void Thread::SetPriority(int priorityClass)
{
    if (m_HasThread && IsRunning() && priorityClass != m_Priority)
    {
        int policy;
        sched_param parameters;
        if (pthread_getschedparam(m_Thread, &policy, &parameters) != 0)
            LogErrorString("pthread_getschedparam(m_Thread, &policy, &param)", 148);
        else
        {
            parameters.sched_priority = PriorityForClass(priorityClass, policy, m_DefaultPriority);
            if (pthread_setschedparam(m_Thread, policy, &parameters) != 0)
                LogErrorString("pthread_setschedparam(m_Thread, policy, &param)", 183);
        }
    }
    m_Priority = priorityClass;
}

void Thread::WaitForExit(bool signalQuit)
{
    if (IsRunning() && signalQuit)
        m_QuitRequested.store(true);
    if (m_HasThread)
    {
        int result = pthread_join(m_Thread, nullptr);
        if (result != 0)
            LogErrorString(FormatString("Error joining threads: %d", result), 530);
        m_HasThread = false;
        m_Thread = pthread_t();
    }
    if (IsRunning())
        LogErrorString("Thread shouldn't be running anymore", 536);
    m_Running.store(false);
}

void* Thread::ThreadTrampoline(void* argument)
{
    Thread* thread = static_cast<Thread*>(argument);
    InitializeMemoryForThread();
    intptr_t result = thread->m_EntryFunction(thread->m_UserData);
    thread->m_Running.store(false, std::memory_order_seq_cst);
    CleanupMemoryForThread();
    return reinterpret_cast<void*>(result);
}

void SleepSeconds(double seconds)
{
    double whole = std::floor(seconds);
    timespec duration;
    duration.tv_sec = static_cast<time_t>(whole);
    duration.tv_nsec = static_cast<long>((seconds - whole) * 1000000.0) * 1000;
    nanosleep(&duration, nullptr);
}

namespace
{
// Recorded once at runtime start and read from every thread.
std::atomic<pthread_t> s_MainThread;

MachTimebase PlatformTimebase()
{
    // The monotonic clock counts nanoseconds: the timebase that mach_timebase_info reports elsewhere
    // is 1/1 here.
    return MachTimebase{1, 1};
}

MachTimebaseReader s_TimebaseReader = PlatformTimebase;
uint64_t s_TimebaseNumerator = 0;
uint64_t s_TimebaseDenominator = 0;
bool s_HasTimebase = false;
}

ThreadHandle GetCurrentThreadHandle()
{
    return pthread_self();
}

bool IsCurrentThread(ThreadHandle handle)
{
    return pthread_equal(pthread_self(), handle) != 0;
}

void RecordMainThread()
{
    s_MainThread.store(pthread_self(), std::memory_order_relaxed);
}

ThreadHandle GetMainThreadHandle()
{
    return s_MainThread.load(std::memory_order_relaxed);
}

bool IsMainThread()
{
    return IsCurrentThread(GetMainThreadHandle());
}

uint64_t GetMachAbsoluteTime()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
}

uint64_t MachTicksToNanoseconds(uint64_t ticks)
{
    if (!s_HasTimebase)
    {
        MachTimebase timebase = s_TimebaseReader();
        s_TimebaseNumerator = timebase.numerator;
        s_TimebaseDenominator = timebase.denominator;
        s_HasTimebase = true;
    }
    return (ticks * s_TimebaseNumerator) / s_TimebaseDenominator;
}

void SetMachTimebaseReader(MachTimebaseReader reader)
{
    s_TimebaseReader = reader ? reader : PlatformTimebase;
    s_HasTimebase = false;
}
