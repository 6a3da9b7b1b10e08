#include <condition_variable>
#include <mutex>
#include <thread>

#include "Runtime/Mono/MonoThreadAttach.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Tests/Native/Scripting/ScriptingTestSupport.h"

namespace
{
// Threads that attach and stay attached until released.
class AttachedThreads
{
public:
    explicit AttachedThreads(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            m_Threads.emplace_back([this] {
                bool attached = AttachCurrentThreadToScripting(mono_get_root_domain()) != nullptr;
                std::unique_lock<std::mutex> lock(m_Mutex);
                m_Attached += attached ? 1 : 0;
                ++m_Ready;
                m_Changed.notify_all();
                m_Changed.wait(lock, [this] { return m_Release; });
                lock.unlock();
                if (attached)
                    DetachCurrentThreadFromScripting();
            });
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
        for (std::thread& thread : m_Threads)
            thread.join();
    }
    int Attached() const { return m_Attached; }

private:
    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_Ready = 0;
    int m_Attached = 0;
    bool m_Release = false;
};
}

TEST(ThreadAttachment, AttachmentsNestPerThread)
{
    std::thread worker([] {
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
    worker.join();
}

TEST(ThreadAttachment, FifthThreadGetsNoSlot)
{
    AttachedThreads four(4);
    ASSERT_EQ(four.Attached(), 4);
    std::thread fifth([] {
        EXPECT_EQ(AttachCurrentThreadToScripting(mono_get_root_domain()), nullptr);
        EXPECT_FALSE(IsCurrentThreadAttachedToScripting());
        EXPECT_FALSE(DetachCurrentThreadFromScripting());
    });
    fifth.join();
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
