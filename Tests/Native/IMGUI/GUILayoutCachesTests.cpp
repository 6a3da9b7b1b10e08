// Dropping a behaviour's managed layout cache: from mono's finalizer thread the drop waits for the
// main thread; on the main thread it happens at once. Without scripting there is nothing to drop.
#include <thread>

#include <gtest/gtest.h>

#include "Runtime/IMGUI/GUILayoutCaches.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"

TEST(GUILayoutCachesTest, ADropOffTheMainThreadWaitsForTheMainThread)
{
    MainThreadReleaseQueue& queue = GetMainThreadReleaseQueue();
    queue.Drain();
    std::thread finalizer([] { ReleaseGUILayoutCache(41); });
    finalizer.join();
    EXPECT_EQ(queue.GetPendingCount(), 1u);
    queue.Drain();
    EXPECT_EQ(queue.GetPendingCount(), 0u);

    ReleaseGUILayoutCache(42);
    EXPECT_EQ(queue.GetPendingCount(), 0u);
    ClearGUILayoutCaches();
}
