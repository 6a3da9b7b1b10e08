#include "Runtime/Mono/MonoThreadAttach.h"

#include <mono/metadata/threads.h>

#include "Runtime/Utilities/Mutex.h"

namespace
{
struct AttachedThread
{
    ThreadHandle nativeThread;
    bool used;
    MonoThread* runtimeThread;
    int count;
};

const int kAttachSlotCount = 4;
AttachedThread gAttachedThreads[kAttachSlotCount];
// Made by this unit's static initialisation, destroyed at exit.
RecursiveMutex gAttachMutex;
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
    for (AttachedThread& slot : gAttachedThreads)
    {
        if (slot.used)
            continue;
        slot.used = true;
        slot.nativeThread = GetCurrentThreadHandle();
        slot.runtimeThread = mono_thread_attach(domain);
        slot.count = 1;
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
