#include "Runtime/Mono/MonoThreadAttach.h"

#include <mono/metadata/threads.h>

#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/Mutex.h"

// The collector's own record of the calling thread (looked up by its thread id).
extern "C" int GC_thread_is_registered(void);

namespace
{
struct AttachedThread
{
    ThreadHandle nativeThread;
    bool used;
    // Null for a thread the runtime had attached itself: it is neither attached nor detached here.
    MonoThread* runtimeThread;
    int count;
};

const int kAttachSlotCount = 4;
AttachedThread gAttachedThreads[kAttachSlotCount];
// Made by this unit's static initialisation, destroyed at exit.
RecursiveMutex gAttachMutex;
// Set once this thread has been attached here: the collector then knows it from that attachment.
thread_local bool t_AttachedHereBefore = false;

// A thread id is that of the thread that last ran on the same system stack, and the collector keeps
// records of exited runtime threads under their ids: a new thread the runtime has not attached yet
// that the collector already knows inherited such a record, and attaching it fails inside the
// collector's allocation.
bool HasStaleCollectorRecord()
{
    return !t_AttachedHereBefore && GC_thread_is_registered() != 0;
}
}

const ThreadHandle* AttachCurrentThreadToScripting(MonoDomain* domain)
{
    RecursiveMutex::AutoLock lock(gAttachMutex);
    for (AttachedThread& slot : gAttachedThreads)
    {
        if (slot.used && IsCurrentThread(slot.nativeThread))
        {
            ++slot.count;
            return &slot.nativeThread;
        }
    }
    bool attachedByRuntime = mono_domain_get() != nullptr;
    ERROR_RETURN_IF(!attachedByRuntime && HasStaleCollectorRecord(),
                    "This thread cannot be attached to the managed runtime: the collector holds the record of an exited "
                    "thread under its id",
                    nullptr);
    for (AttachedThread& slot : gAttachedThreads)
    {
        if (slot.used)
            continue;
        slot.used = true;
        slot.nativeThread = GetCurrentThreadHandle();
        slot.runtimeThread = attachedByRuntime ? nullptr : mono_thread_attach(domain);
        slot.count = 1;
        t_AttachedHereBefore = t_AttachedHereBefore || !attachedByRuntime;
        return &slot.nativeThread;
    }
    return nullptr;
}

bool DetachCurrentThreadFromScripting()
{
    RecursiveMutex::AutoLock lock(gAttachMutex);
    for (AttachedThread& slot : gAttachedThreads)
    {
        if (!slot.used || !IsCurrentThread(slot.nativeThread))
            continue;
        if (--slot.count == 0)
        {
            if (slot.runtimeThread != nullptr)
                mono_thread_detach(slot.runtimeThread);
            slot = AttachedThread();
        }
        return true;
    }
    return false;
}

const ThreadHandle* AttachScriptingThreadIfNeeded()
{
    if (IsMainThread())
        return nullptr;
    return AttachCurrentThreadToScripting(mono_get_root_domain());
}

ScriptingThreadScope::ScriptingThreadScope(MonoDomain* domain)
    : m_Attached(mono_domain_get() == nullptr && domain != nullptr && AttachCurrentThreadToScripting(domain) != nullptr)
{
}

ScriptingThreadScope::~ScriptingThreadScope()
{
    if (m_Attached)
        DetachCurrentThreadFromScripting();
}

bool ScriptingThreadScope::Ready() const
{
    return mono_domain_get() != nullptr;
}
