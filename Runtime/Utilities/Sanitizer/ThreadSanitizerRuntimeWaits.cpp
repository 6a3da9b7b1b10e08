// Under the thread sanitizer, a wait and a signal handler of the managed runtime's library are made so that its
// collector's stop of the world is answered by every thread, as it is without the sanitizer.
//
// The collector stops the world with a signal to every attached thread and waits for each to answer,
// holding its allocation lock; the thread answers in its handler and waits there for the signal that
// restarts it. The sanitizer holds a signal that arrives in a thread's own code back until the thread
// leaves its next intercepted call or enters one it knows to block (sleeps, condition and semaphore
// waits), and then runs the handler with every signal blocked, saving the thread's mask in one place
// per thread.
// - A mutex lock is not such a call: a thread waiting for the allocation lock (the finalizer thread,
//   a thread-pool thread leaving a blocking call, an allocating thread) never answered, and the
//   collecting thread waited for ever. A lock the runtime takes is tried in small sleeps instead:
//   each try and each sleep is a place where the held signal is taken.
// - The handler's wait for the restart signal is an intercepted call, whose end runs the handlers of
//   any signal held meanwhile from inside the first handler: the saved mask was then overwritten by
//   the all-blocked one and stayed on the thread when the first handler returned, so that thread
//   never answered a stop again. The runtime's stop handler is wrapped: it runs with the mask of the
//   code it interrupted, so whatever the nested step saves and puts back is that mask.
// Locks and waits of any other code keep the sanitizer's own, with its checks of lock order.
#if defined(__SANITIZE_THREAD__)

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

namespace
{

using LockFunction = int (*)(pthread_mutex_t*);

std::atomic<LockFunction> gSanitizerLock{nullptr};
// The runtime library's mapped range, looked for once: every library the executable links is mapped
// before its first lock, and the runtime is one of them or absent.
std::atomic<bool> gRangeLooked{false};
std::atomic<uintptr_t> gRuntimeBegin{0};
std::atomic<uintptr_t> gRuntimeEnd{0};

int FindRuntimeRange(dl_phdr_info* info, size_t, void*)
{
    if (info->dlpi_name == nullptr || std::strstr(info->dlpi_name, "libmonoboehm-2.0.so") == nullptr)
        return 0;
    uintptr_t begin = UINTPTR_MAX, end = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i)
    {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD)
            continue;
        uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        begin = start < begin ? start : begin;
        end = start + segment.p_memsz > end ? start + segment.p_memsz : end;
    }
    gRuntimeBegin.store(begin, std::memory_order_relaxed);
    gRuntimeEnd.store(end, std::memory_order_relaxed);
    return 1;
}

// Function-local statics are not used here: their guard may itself take a mutex.
bool CalledFromRuntime(uintptr_t caller)
{
    if (!gRangeLooked.load(std::memory_order_acquire))
    {
        dl_iterate_phdr(FindRuntimeRange, nullptr);
        gRangeLooked.store(true, std::memory_order_release);
    }
    return caller >= gRuntimeBegin.load(std::memory_order_relaxed) && caller < gRuntimeEnd.load(std::memory_order_relaxed);
}

LockFunction SanitizerLock()
{
    LockFunction lock = gSanitizerLock.load(std::memory_order_acquire);
    if (lock == nullptr)
    {
        lock = reinterpret_cast<LockFunction>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
        gSanitizerLock.store(lock, std::memory_order_release);
    }
    return lock;
}
} // namespace

// These two are left uninstrumented, so that a call passed on to the sanitizer is a jump to it: the
// sanitizer then sees the original caller, whose library its suppressions may name.
extern "C" __attribute__((visibility("default"), no_sanitize_thread)) int pthread_mutex_lock(pthread_mutex_t* mutex)
{
    // Other callers' locks, and a mutex the caller holds already (answered by an error or a
    // deadlock, as without this), go to the sanitizer's lock.
    if (!CalledFromRuntime(reinterpret_cast<uintptr_t>(__builtin_return_address(0))) ||
        __atomic_load_n(&mutex->__data.__owner, __ATOMIC_RELAXED) == gettid())
        return SanitizerLock()(mutex);
    const timespec pause{0, 20000};
    for (;;)
    {
        int result = pthread_mutex_trylock(mutex);
        if (result != EBUSY)
            return result;
        nanosleep(&pause, nullptr);
    }
}

namespace
{
using InfoHandler = void (*)(int, siginfo_t*, void*);
using PlainHandler = void (*)(int);
using ActionFunction = int (*)(int, const struct sigaction*, struct sigaction*);

// The runtime's own handler of its stop signal: one of the two is set.
std::atomic<InfoHandler> gRuntimeInfoHandler{nullptr};
std::atomic<PlainHandler> gRuntimePlainHandler{nullptr};

void RuntimeStopHandler(int signal, siginfo_t* info, void* context)
{
    // The mask of the interrupted code, which the sanitizer's nested step then saves and puts back.
    pthread_sigmask(SIG_SETMASK, &static_cast<ucontext_t*>(context)->uc_sigmask, nullptr);
    if (InfoHandler handler = gRuntimeInfoHandler.load(std::memory_order_acquire))
        handler(signal, info, context);
    else if (PlainHandler handler = gRuntimePlainHandler.load(std::memory_order_acquire))
        handler(signal);
}
} // namespace

extern "C" __attribute__((visibility("default"), no_sanitize_thread)) int sigaction(int signal, const struct sigaction* action, struct sigaction* previous)
{
    ActionFunction sanitizerAction = reinterpret_cast<ActionFunction>(dlsym(RTLD_NEXT, "sigaction"));
    // The runtime's stop signal on this system is SIGPWR.
    if (signal != SIGPWR || action == nullptr || action->sa_handler == SIG_DFL || action->sa_handler == SIG_IGN ||
        !CalledFromRuntime(reinterpret_cast<uintptr_t>(__builtin_return_address(0))))
        return sanitizerAction(signal, action, previous);
    bool takesInfo = (action->sa_flags & SA_SIGINFO) != 0;
    gRuntimeInfoHandler.store(takesInfo ? action->sa_sigaction : nullptr, std::memory_order_release);
    gRuntimePlainHandler.store(takesInfo ? nullptr : action->sa_handler, std::memory_order_release);
    struct sigaction wrapped = *action;
    wrapped.sa_flags |= SA_SIGINFO;
    wrapped.sa_sigaction = RuntimeStopHandler;
    return sanitizerAction(signal, &wrapped, previous);
}

#endif
