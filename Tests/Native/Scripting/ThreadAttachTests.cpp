#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <mono/metadata/mono-gc.h>
#include <mono/metadata/threads.h>

#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Mono/MonoThreadAttach.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Tests/Native/Scripting/ScriptingTestSupport.h"

namespace
{
// A thread on a stack of its own, so that it never has the id of an exited runtime thread (whose
// collector record refuses the attachment of the next thread with that id, whichever test ran it).
class OwnStackThread
{
public:
    explicit OwnStackThread(std::function<void()> body)
        : m_Body(std::move(body))
    {
        EXPECT_TRUE(m_Thread.Run([](void* body) {
            (*static_cast<std::function<void()>*>(body))();
            return 0;
        }, &m_Body, 1 << 20));
    }
    ~OwnStackThread() { Join(); }
    void Join() { m_Thread.WaitForExit(); }

private:
    std::function<void()> m_Body;
    Thread m_Thread;
};

// Threads that attach and stay attached until released.
class AttachedThreads
{
public:
    explicit AttachedThreads(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            m_Threads.push_back(std::make_unique<OwnStackThread>([this] {
                bool attached = AttachCurrentThreadToScripting(mono_get_root_domain()) != nullptr;
                std::unique_lock<std::mutex> lock(m_Mutex);
                m_Attached += attached ? 1 : 0;
                ++m_Ready;
                m_Changed.notify_all();
                m_Changed.wait(lock, [this] { return m_Release; });
                lock.unlock();
                if (attached)
                    DetachCurrentThreadFromScripting();
            }));
        }
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Changed.wait(lock, [&] { return m_Ready == count; });
    }
    ~AttachedThreads()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Release = true;
        }
        m_Changed.notify_all();
        m_Threads.clear();
    }
    int Attached() const { return m_Attached; }

private:
    std::vector<std::unique_ptr<OwnStackThread>> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_Ready = 0;
    int m_Attached = 0;
    bool m_Release = false;
};

void AllocateManagedStrings(int count)
{
    for (int i = 0; i < count; ++i)
        mono_string_new(mono_domain_get(), "a string made on this thread");
}

struct RuntimeThreadCall
{
    void (*body)(void*);
    void* argument;
    std::atomic<bool> done{false};
};

void RuntimeThreadEntry(void* data)
{
    RuntimeThreadCall* call = static_cast<RuntimeThreadCall*>(data);
    call->body(call->argument);
    call->done.store(true);
}

// Runs body on a thread of the runtime's own with a stack of that size (0: the runtime's default)
// and returns once that thread has had time to end, leaving its stack to the system for the next
// thread.
void RunOnRuntimeThread(void (*body)(void*), void* argument, uint32_t stackSize = 0)
{
    RuntimeThreadCall call;
    call.body = body;
    call.argument = argument;
    uint32_t defaultStackSize = mono_threads_get_default_stacksize();
    mono_threads_set_default_stacksize(stackSize != 0 ? stackSize : defaultStackSize);
    mono_thread_create(mono_get_root_domain(), reinterpret_cast<void*>(RuntimeThreadEntry), &call);
    mono_threads_set_default_stacksize(defaultStackSize);
    while (!call.done.load())
        SleepSeconds(0.001);
    SleepSeconds(0.05);
}

// Makes managed objects on the loading thread and records whether that thread was attached.
class AllocatingOperation : public PreloadManagerOperation
{
public:
    void RunOnLoadingThread() override
    {
        attached = mono_domain_get() != nullptr;
        if (attached)
            AllocateManagedStrings(2000);
        m_Done.store(true);
    }
    void FinishOnMainThread() override {}
    bool NeedsMainThreadFinish() override { return false; }
    bool MustFinishNextFrame() override { return false; }

    bool attached = false;
};
}

TEST(ThreadAttachment, AttachmentsNestPerThread)
{
    OwnStackThread worker([] {
        EXPECT_FALSE(IsCurrentThreadAttachedToScripting());
        EXPECT_FALSE(DetachCurrentThreadFromScripting());
        const ThreadHandle* first = AttachCurrentThreadToScripting(mono_get_root_domain());
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(IsCurrentThreadAttachedToScripting());
        EXPECT_EQ(AttachCurrentThreadToScripting(mono_get_root_domain()), first);
        // An attached thread calls managed code.
        int a = 2, b = 3;
        void* arguments[] = { &a, &b };
        MonoObject* exception = nullptr;
        MonoObject* sum = mono_runtime_invoke(
            mono_class_get_method_from_name(FixtureClass("ScriptingFixtures", "Targets"), "Add", 2), nullptr, arguments, &exception);
        ASSERT_NE(sum, nullptr);
        EXPECT_EQ(*static_cast<int*>(mono_object_unbox(sum)), 5);

        EXPECT_TRUE(DetachCurrentThreadFromScripting());
        EXPECT_TRUE(IsCurrentThreadAttachedToScripting());
        EXPECT_TRUE(DetachCurrentThreadFromScripting());
        EXPECT_FALSE(IsCurrentThreadAttachedToScripting());
        EXPECT_FALSE(DetachCurrentThreadFromScripting());
    });
    worker.Join();
}

TEST(ThreadAttachment, FifthThreadGetsNoSlot)
{
    AttachedThreads four(4);
    ASSERT_EQ(four.Attached(), 4);
    OwnStackThread fifth([] {
        EXPECT_EQ(AttachCurrentThreadToScripting(mono_get_root_domain()), nullptr);
        EXPECT_FALSE(IsCurrentThreadAttachedToScripting());
        EXPECT_FALSE(DetachCurrentThreadFromScripting());
    });
    fifth.Join();
}

TEST(ThreadAttachment, SlotsAreReusedAndTheMainThreadNeedsNone)
{
    {
        AttachedThreads four(4);
        EXPECT_EQ(four.Attached(), 4);
    }
    AttachedThreads again(4);
    EXPECT_EQ(again.Attached(), 4);
    EXPECT_EQ(AttachScriptingThreadIfNeeded(), nullptr);
}

TEST(ThreadAttachment, AThreadOfTheRuntimesOwnIsCountedButStaysAttached)
{
    static bool counted, stillAttached;
    RunOnRuntimeThread([](void*) {
        counted = AttachCurrentThreadToScripting(mono_get_root_domain()) != nullptr && DetachCurrentThreadFromScripting();
        stillAttached = IsCurrentThreadAttachedToScripting();
        if (stillAttached)
            AllocateManagedStrings(100);
    }, nullptr);
    EXPECT_TRUE(counted);
    EXPECT_TRUE(stillAttached);
}

// Each load starts the loading thread anew after a thread of the runtime ended, as a player loading
// level after level with network threads coming and going does; the runtime's thread had a stack of
// the loading thread's size, which the system hands to the next thread of that size. The loading
// thread attaches and makes managed objects every time.
TEST(ThreadAttachment, TheLoadingThreadAttachesAtEveryStartAfterRuntimeThreadsEnded)
{
    const uint32_t loadingThreadStackSize = 0x80000;
    for (int load = 0; load < 5; ++load)
    {
        RunOnRuntimeThread([](void*) { AllocateManagedStrings(100); }, nullptr, loadingThreadStackSize);
        AllocatingOperation* operation = new AllocatingOperation();
        GetPreloadManager().Enqueue(*operation);
        GetPreloadManager().FinishAllOperations();
        GetPreloadManager().Stop();
        EXPECT_TRUE(operation->IsDone()) << "load " << load;
        EXPECT_TRUE(operation->attached) << "load " << load;
        operation->Release();
    }
    DestroyPreloadManager();
}

// Attached threads make managed objects without pause while this thread collects again and again:
// each collection stops every attached thread, most of them while they wait for the collector's
// allocation lock, and each must answer the stop. (Under the thread sanitizer this is the quick
// case of the collector's hang that README.md describes.)
TEST(ThreadAttachment, CollectionsStopThreadsThatWaitForTheAllocationLock)
{
    constexpr int kAllocators = 4;
    std::atomic<bool> stop{false};
    std::atomic<int> attached{0}, started{0};
    std::vector<std::unique_ptr<OwnStackThread>> allocators;
    for (int i = 0; i < kAllocators; ++i)
        allocators.push_back(std::make_unique<OwnStackThread>([&] {
            bool attaching = AttachCurrentThreadToScripting(mono_get_root_domain()) != nullptr;
            attached += attaching ? 1 : 0;
            ++started;
            if (!attaching)
                return;
            while (!stop.load())
                AllocateManagedStrings(50);
            DetachCurrentThreadFromScripting();
        }));
    while (started.load() < kAllocators)
        std::this_thread::yield();
    const int generation = mono_gc_max_generation();
    const int before = mono_gc_collection_count(generation);
    for (int i = 0; i < 50; ++i)
        mono_gc_collect(generation);
    stop = true;
    allocators.clear();
    EXPECT_EQ(attached.load(), kAllocators);
    EXPECT_GE(mono_gc_collection_count(generation) - before, 50);
}

// Loading threads and the main thread ask for the first field's place of classes none asked for
// before, at once: each gets the class's own answer (the cache behind it is shared).
TEST(ThreadAttachment, FirstFieldOffsetsAnsweredAlikeOnEveryThread)
{
    const char* names[] = { "Version", "Random", "Progress`1", "WeakReference", "Lazy`1", "Tuple`2", "UriBuilder", "TimeZoneInfo" };
    std::vector<ScriptingClass*> classes;
    for (const char* name : names)
    {
        if (ScriptingClass* klass = mono_class_from_name(mono_get_corlib(), "System", name))
            classes.push_back(klass);
    }
    ASSERT_GE(classes.size(), 4u);
    std::vector<int> answers[2];
    {
        std::vector<std::unique_ptr<OwnStackThread>> threads;
        for (std::vector<int>& answer : answers)
        {
            threads.push_back(std::make_unique<OwnStackThread>([&classes, &answer] {
                bool attached = AttachCurrentThreadToScripting(mono_get_root_domain()) != nullptr;
                for (ScriptingClass* klass : classes)
                    answer.push_back(ScriptingFirstFieldOffset(klass));
                if (attached)
                    DetachCurrentThreadFromScripting();
            }));
        }
    }
    for (size_t i = 0; i < classes.size(); ++i)
    {
        const int own = ScriptingFirstFieldOffset(classes[i]);
        EXPECT_GT(own, 0) << i;
        EXPECT_EQ(answers[0].at(i), own) << i;
        EXPECT_EQ(answers[1].at(i), own) << i;
    }
}
