/*
 * Drives the memory system through labelled allocations and checks which allocator serves a block,
 * what the figures say, and what is logged when a request or a free is refused. The first tests
 * need a process whose allocators haven't been started; the fixture then starts them once for the
 * rest. Since the allocators are shared by the whole process, tests mostly compare figures with a
 * reading taken beforehand. Temporary usage is compared with absolute numbers instead, so each
 * test has to leave the main thread's temporary stack empty. Frees made by workers may wait in a
 * queue until the main thread next uses a non-temporary label, which fixes the order of several
 * steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <regex>
#include <thread>
#include <vector>

#include "Runtime/Utilities/BaseAllocator.h"
#include "Runtime/Utilities/DeferredFreeQueue.h"
#include "Runtime/Utilities/EngineString.h"
#include "Runtime/Utilities/LabeledStlAllocator.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemorySystem.h"
#include "Runtime/Utilities/Semaphore.h"
#include "Runtime/Utilities/ShardedAllocationStatistics.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/Utilities/MemoryTestSupport.h"

namespace
{
// Reads the two bytes directly in front of the block, where its header ends. memcpy copies them
// out without treating the memory as a uint16_t object.
uint16_t AlignmentCode(const void* p)
{
    uint16_t code;
    memcpy(&code, static_cast<const char*>(p) - 2, sizeof(code));
    return code;
}

// A label without an allocator gives "none", so callers can compare names without handling null.
const char* ServingAllocatorName(MemoryLabel label)
{
    BaseAllocator* a = GetMemorySystem().GetAllocatorForLabel(label);
    return a != nullptr ? a->GetName() : "none";
}

// Made by a static initialiser, before main and before the runtime start.
const size_t kStaticBlockSize = 48;
// StaticInitialisersAllocateFromTheFallbackHeap frees this block, so nothing may use it after that
// test has run.
void* const s_StaticInitBlock = LabeledAlloc(kStaticBlockSize, kMemResource, false, __FILE__, __LINE__);

// Runs fn on an engine thread (which gets its temporary allocator) and waits for it.
template<class Fn>
void RunOnEngineThread(Fn fn)
{
    Thread thread;
    // Run takes a plain function and one pointer, so a lambda without captures casts the pointer
    // back to the callable. fn lives on this stack frame, which is why the wait below can't be
    // left out.
    thread.Run([](void* user) { (*static_cast<Fn*>(user))(); return 0; }, &fn);
    thread.WaitForExit();
}
}

// Before the runtime start every label is served by the fallback heap. Only meaningful in a fresh
// process (CTest runs each test alone); skipped when an earlier test set the allocators up.
TEST(MemoryBeforeStartTests, EveryLabelIsServedByTheFallbackHeap)
{
    if (GetMemorySystem().IsInitialized())
        GTEST_SKIP() << "the allocators are already set up in this process";
    for (int label = 0; label < kMemLabelCount; ++label)
        EXPECT_STREQ("ALLOC_FALLBACK", ServingAllocatorName(MemoryLabel(label))) << label;
    // Even a temporary label goes to the fallback heap at this point, as there is no thread stack
    // to serve it.
    void* p = LabeledAlloc(64, kMemStringTemp, false, __FILE__, __LINE__);
    EXPECT_TRUE(GetMemorySystem().GetFallbackAllocator()->Contains(p));
    LabeledFree(p, kMemStringTemp);
    // The fallback heap doesn't count as a registered allocator.
    EXPECT_EQ(0, GetMemorySystem().GetRegisteredAllocatorCount());
}

TEST(MemoryBeforeStartTests, StaticInitialisersAllocateFromTheFallbackHeap)
{
    RecordMainThread();
    InitializeMemoryForThread();
    BaseAllocator* fallback = GetMemorySystem().GetFallbackAllocator();
    ASSERT_TRUE(fallback->Contains(s_StaticInitBlock));
    // The size reported is the one asked for, without header or rounding.
    EXPECT_EQ(kStaticBlockSize, fallback->RequestedSize(s_StaticInitBlock));
    // Freed under its label once the label is routed elsewhere: found by ownership.
    MemoryLogCapture log;
    size_t used = fallback->UsedBytes();
    LabeledFree(s_StaticInitBlock, kMemResource);
    // A pointer without an owner would have been logged, so an empty log shows that the fallback
    // heap was found even though the label now leads elsewhere.
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(used - kStaticBlockSize, fallback->UsedBytes());
}

// Starts the allocators once for the suite, on the thread that runs the tests. They stay up
// between tests, so a block that a test leaks shifts the figures later tests read.
class MemoryManagerTests : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        RecordMainThread();
        InitializeMemoryForThread();
    }
    MemorySystem& memory = GetMemorySystem();
};

TEST_F(MemoryManagerTests, LabelsAreRoutedToTheirAllocators)
{
    // Several labels share an allocator, and kMemStaticString stays with the fallback heap after
    // the start. 173 lies past the last label and has no allocator.
    const struct
    {
        MemoryLabel label;
        const char* allocator;
    } routes[] = {
        {kMemDefault, "ALLOC_DEFAULT"},          {kMemString, "ALLOC_DEFAULT"},
        {kMemTempOverflow, "ALLOC_DEFAULT"},     {kMemNewDelete, "IOS new_delete"},
        {kMemDynamicGeometry, "ALLOC_GFX"},      {kMemVertexData, "ALLOC_GFX"},
        {kMemTexture, "ALLOC_GFX"},              {kMemParticles, "ALLOC_DEFAULT"},
        {kMemBaseObject, "ALLOC_GAMEOBJECT"},    {kMemProfiler, "ALLOC_PROFILER"},
        {kMemMemoryProfilerString, "ALLOC_PROFILER"}, {kMemStaticString, "ALLOC_FALLBACK"},
        {kMemLabelSeperator, "ALLOC_TEMP_THREAD"}, {kMemStringTemp, "ALLOC_TEMP_THREAD"},
        {kMemPS3DelayedReleaseTemp, "ALLOC_TEMP_THREAD"}, {MemoryLabel(173), "none"},
    };
    for (const auto& route : routes)
    {
        EXPECT_STREQ(route.allocator, ServingAllocatorName(route.label)) << GetMemoryLabelName(route.label);
        // An unknown label has a null allocator, so the Contains call below would go through a
        // null pointer. The separator has a route but is not used for allocating here.
        if (route.label >= kMemLabelCount || route.label == kMemLabelSeperator)
            continue;
        void* p = LabeledAlloc(40, route.label, false, __FILE__, __LINE__);
        EXPECT_TRUE(memory.GetAllocatorForLabel(route.label)->Contains(p)) << GetMemoryLabelName(route.label);
        LabeledFree(p, route.label);
    }

    // The order is part of the check. The fallback heap is absent although a label is routed to
    // it.
    const char* registered[] = {"ALLOC_TEMP_THREAD", "ALLOC_DEFAULT", "IOS new_delete", "ALLOC_GAMEOBJECT", "ALLOC_GFX", "ALLOC_PROFILER"};
    ASSERT_EQ(6, memory.GetRegisteredAllocatorCount());
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(registered[i], memory.GetRegisteredAllocator(i)->GetName());
}

// Small blocks under a label are made and freed inline while the thread's lists and statistics
// shard serve them, and by the routed path when a refill, a spill, a peak update or the thread's
// first use is due: the allocator's figures stay exact across both, on a thread of its own.
TEST_F(MemoryManagerTests, LabelledSmallBlocksKeepTheirAllocatorsFiguresExact)
{
    BaseAllocator* profiler = memory.GetAllocatorForLabel(kMemProfiler);
    const size_t usedBefore = profiler->UsedBytes(), countBefore = profiler->GetAllocationCount();
    // Overhead is worked out as the difference of two figures, so it can be checked apart from the
    // bytes asked for.
    const size_t overheadBefore = profiler->UsedAndOverheadBytes() - usedBefore;
    size_t used = 0, mostUsed = 0, blocks = 0;
    bool corrupt = false;
    RunOnEngineThread([&] {
        std::vector<std::pair<char*, size_t>> live;
        for (int step = 0; step < 6000; ++step)
        {
            // Grows for most of the run, then shrinks; sizes over every class up to 8 KB.
            const bool grow = step < 4000 ? step % 3 != 2 : step % 3 == 2;
            // Up to step 3999 two steps in three allocate, which leaves 1334 blocks alive; after
            // that only one in three does, which leaves 668 for the loop at the end.
            if (grow || live.empty())
            {
                // Step 1 asks for 38 bytes and step 17 for 1017, so each run repeats the same
                // sizes. No size is zero, which the check of first and last byte relies on.
                const size_t size = step % 17 == 0 ? 1000 + size_t(step) % 7000 : 1 + size_t(step * 37) % 300;
                char* p = static_cast<char*>(LabeledAlloc(size, kMemProfiler, false, __FILE__, __LINE__));
                // The whole block gets one byte value, so a first and last byte that differ later
                // mean something else wrote into it.
                memset(p, step & 0xFF, size);
                live.push_back({p, size});
                used += size;
                ++blocks;
            }
            else
            {
                // The multiplier scatters the choice, so blocks are freed out of order yet the
                // same way in every run.
                const size_t at = size_t(step * 7919) % live.size();
                corrupt |= live[at].first[0] != live[at].first[live[at].second - 1];
                used -= live[at].second;
                --blocks;
                LabeledFree(live[at].first, kMemProfiler);
                // The last entry fills the gap, which avoids shifting the rest; the order of the
                // list doesn't matter.
                live[at] = live.back();
                live.pop_back();
            }
            mostUsed = std::max(mostUsed, used);
            if (step == 3999)
            {
                EXPECT_EQ(usedBefore + used, profiler->UsedBytes());
                EXPECT_EQ(countBefore + blocks, profiler->GetAllocationCount());
                // Each live block adds 27 bytes of overhead whatever its size, so 1334 blocks add
                // 36018.
                EXPECT_EQ(overheadBefore + blocks * (16 + 11), profiler->UsedAndOverheadBytes() - profiler->UsedBytes());
            }
        }
        for (const auto& block : live)
            LabeledFree(block.first, kMemProfiler);
    });
    EXPECT_FALSE(corrupt);
    // Makes sure the load rose through many peak steps; with a small load the peak check below
    // would prove little.
    EXPECT_GT(mostUsed, size_t(20 * ShardedAllocationStatistics::kPeakStep));
    EXPECT_EQ(usedBefore, profiler->UsedBytes());
    EXPECT_EQ(countBefore, profiler->GetAllocationCount());
    EXPECT_EQ(overheadBefore, profiler->UsedAndOverheadBytes() - profiler->UsedBytes());
    // The recorded peak may trail the true one by up to kPeakStep, so that much is allowed for.
    // The model's own peak is exact.
    EXPECT_GE(profiler->PeakUsedBytes() + ShardedAllocationStatistics::kPeakStep, usedBefore + mostUsed);
}

TEST(MemoryLabelTests, NamesOfNamedTempAndUnknownLabels)
{
    // A temporary label's id is its base label's id plus 87: Default goes from 0 to 87 and
    // PS3DelayedRelease from 85 to 172. Ids outside the table, negative ones included, read
    // "Custom".
    const struct
    {
        int id;
        const char* name;
    } names[] = {{0, "Default"}, {2, "NewDelete"}, {40, "TempOverflow"}, {85, "PS3DelayedRelease"}, {86, "MemLabelSeperator"},
                 {87, "DefaultTemp"}, {137, "StringTemp"}, {172, "PS3DelayedReleaseTemp"}, {173, "Custom"}, {-1, "Custom"}};
    for (const auto& n : names)
        EXPECT_STREQ(n.name, GetMemoryLabelName(MemoryLabel(n.id))) << n.id;
    EXPECT_EQ(kMemStringTemp, GetTempMemoryLabel(kMemString));
}

TEST_F(MemoryManagerTests, AlignmentIsRoundedUpToMultiplesOf16)
{
    // The header records floor(log2(alignment)) of the alignment the allocator was asked for.
    const struct
    {
        size_t asked;
        int code;
    } alignments[] = {{0, 4}, {1, 4}, {4, 4}, {8, 4}, {16, 4}, {20, 5}, {32, 5}, {64, 6}};
    // Zero and everything up to 16 become 16, which is code 4. 20 becomes 32, so its code is 5 and
    // the two header bytes read 0xDFA5. The address is then checked against the same power of two.
    for (const auto& a : alignments)
    {
        void* p = LabeledAllocAligned(24, a.asked, kMemDefault, kAllocateOptionNone, __FILE__, __LINE__);
        EXPECT_EQ(0xDFA0 | a.code, AlignmentCode(p)) << a.asked;
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % (size_t(1) << a.code)) << a.asked;
        LabeledFree(p, kMemDefault);
    }
}

TEST_F(MemoryManagerTests, ReallocationMovesBlocksBetweenAllocators)
{
    char* p = static_cast<char*>(LabeledAlloc(100, kMemDefault, false, __FILE__, __LINE__));
    memset(p, 'd', 100);
    // Grown under another label: the block moves to that label's allocator with its data.
    char* moved = static_cast<char*>(LabeledRealloc(p, 200, 16, kMemBaseObject, kAllocateOptionNone, __FILE__, __LINE__));
    ASSERT_NE(nullptr, moved);
    EXPECT_TRUE(memory.GetAllocatorForLabel(kMemBaseObject)->Contains(moved));
    // The old block must be gone from its first allocator. p is only looked up by address here,
    // never read.
    EXPECT_FALSE(memory.GetAllocatorForLabel(kMemDefault)->Contains(p));
    // Only the first 100 bytes carry data; the grown part has no defined content.
    EXPECT_EQ(std::string(100, 'd'), std::string(moved, 100));

    // A temporary block moves out of the thread's stack and back in.
    char* temp = static_cast<char*>(LabeledAlloc(64, kMemDefaultTemp, false, __FILE__, __LINE__));
    memset(temp, 't', 64);
    char* out = static_cast<char*>(LabeledRealloc(temp, 64, 16, kMemDefault, kAllocateOptionNone, __FILE__, __LINE__));
    EXPECT_EQ(std::string(64, 't'), std::string(out, 64));
    // Zero shows that the move also released the block on the temporary stack, not just copied it.
    EXPECT_EQ(0u, memory.QueryTempAllocatorUsage());
    // Shrinking from 64 to 32 bytes copies only what fits, and the stack is charged for the new
    // size.
    char* in = static_cast<char*>(LabeledRealloc(out, 32, 16, kMemDefaultTemp, kAllocateOptionNone, __FILE__, __LINE__));
    EXPECT_EQ(std::string(32, 't'), std::string(in, 32));
    EXPECT_EQ(32u, memory.QueryTempAllocatorUsage());
    LabeledFree(in, kMemDefaultTemp);
    LabeledFree(moved, kMemBaseObject);

    // A null pointer allocates.
    void* fresh = LabeledRealloc(nullptr, 10, 16, kMemFile, kAllocateOptionNone, __FILE__, __LINE__);
    EXPECT_TRUE(memory.GetAllocatorForLabel(kMemFile)->Contains(fresh));
    LabeledFree(fresh, kMemFile);
    LabeledFree(nullptr, kMemFile);
}

TEST_F(MemoryManagerTests, TemporaryLabelsUseTheThreadsOwnStack)
{
    size_t before = memory.GetTotalUsedBytes();
    void* mine = LabeledAlloc(500, kMemStringTemp, false, __FILE__, __LINE__);
    // An absolute figure, which holds only if earlier tests left this thread's stack empty.
    EXPECT_EQ(500u, memory.QueryTempAllocatorUsage());
    // The total over all allocators includes the temporary stacks.
    EXPECT_EQ(before + 500, memory.GetTotalUsedBytes());

    // An engine thread has a stack of its own; a plain thread is served by "Default".
    RunOnEngineThread([&] {
        void* p = LabeledAlloc(300, kMemStringTemp, false, __FILE__, __LINE__);
        EXPECT_EQ(300u, memory.QueryTempAllocatorUsage());
        EXPECT_STREQ("ALLOC_TEMP_THREAD", ServingAllocatorName(kMemStringTemp));
        LabeledFree(p, kMemStringTemp);
    });
    std::thread plain([&] {
        EXPECT_STREQ("ALLOC_DEFAULT", ServingAllocatorName(kMemStringTemp));
        void* p = LabeledAlloc(300, kMemStringTemp, false, __FILE__, __LINE__);
        EXPECT_TRUE(memory.GetAllocatorForLabel(kMemDefault)->Contains(p));
        // The block came from the default allocator, so a thread without a stack of its own
        // reports no temporary usage.
        EXPECT_EQ(0u, memory.QueryTempAllocatorUsage());
        LabeledFree(p, kMemStringTemp);
    });
    plain.join();
    LabeledFree(mine, kMemStringTemp);
    EXPECT_EQ(0u, memory.QueryTempAllocatorUsage());

    TempEngineString temp("a temporary string long enough to leave the small-string buffer");
    // The extra byte is the terminator. The string gives its block back at the end of the scope,
    // leaving the stack empty again.
    EXPECT_EQ(temp.capacity() + 1, memory.QueryTempAllocatorUsage());
}

TEST_F(MemoryManagerTests, WorkerFreesOfMainThreadTempBlocksWaitForTheMainThread)
{
    void* temp = LabeledAlloc(256, kMemStringTemp, false, __FILE__, __LINE__);
    ASSERT_EQ(256u, memory.QueryTempAllocatorUsage());
    RunOnEngineThread([&] { LabeledFree(temp, kMemStringTemp); });
    // Queued: still allocated until the main thread allocates or frees under a non-temporary label.
    EXPECT_TRUE(memory.GetDeferredFreeQueue()->IsPending());
    EXPECT_EQ(1u, memory.GetDeferredFreeQueue()->GetCount());
    EXPECT_EQ(256u, memory.QueryTempAllocatorUsage());
    // An allocation under a temporary label must not empty the queue, so the count stays at 1.
    void* other = LabeledAlloc(8, kMemStringTemp, false, __FILE__, __LINE__);
    EXPECT_EQ(1u, memory.GetDeferredFreeQueue()->GetCount());
    LabeledFree(other, kMemStringTemp);

    // By the time this returns the queued free has been carried out: the queue is empty and the
    // 256 bytes are off the stack.
    void* p = LabeledAlloc(8, kMemDefault, false, __FILE__, __LINE__);
    EXPECT_FALSE(memory.GetDeferredFreeQueue()->IsPending());
    EXPECT_EQ(0u, memory.GetDeferredFreeQueue()->GetCount());
    EXPECT_EQ(0u, memory.QueryTempAllocatorUsage());
    LabeledFree(p, kMemDefault);
}

TEST_F(MemoryManagerTests, TempBlocksOfAnotherThreadAreRefusedNotFreed)
{
    // A worker keeps a temporary block alive while the main thread and a second worker try to
    // free it; both are refused with a log entry, and the owner frees it itself afterwards.
    Semaphore allocated, release;
    void* block = nullptr;
    Thread owner;
    // A thread gets a single pointer, so what both sides need is bundled here. It all lives on
    // this stack frame, so the owner must be waited for before the test returns.
    struct Shared
    {
        Semaphore* allocated;
        Semaphore* release;
        void** block;
    } shared = {&allocated, &release, &block};
    owner.Run([](void* user) {
        Shared* s = static_cast<Shared*>(user);
        *s->block = LabeledAlloc(128, kMemStringTemp, false, __FILE__, __LINE__);
        memset(*s->block, 'o', 128);
        // Posted only after the pointer and the contents are written, so the main thread sees both
        // once its wait returns.
        s->allocated->Post();
        // Keeps the owner, and with it the owner's stack, alive while the other two threads try to
        // free the block.
        s->release->Wait();
        bool intact = std::string(static_cast<char*>(*s->block), 128) == std::string(128, 'o');
        LabeledFree(*s->block, kMemStringTemp);
        return intact && GetMemorySystem().QueryTempAllocatorUsage() == 0 ? 0 : 1;
    }, &shared);
    allocated.Wait();

    MemoryLogCapture log;
    LabeledFree(block, kMemStringTemp);
    RunOnEngineThread([&] { LabeledFree(block, kMemStringTemp); });
    // A non-temporary allocation on the main thread works off frees queued by workers, so a
    // refusal put off that way is logged before the entries are read.
    void* flush = LabeledAlloc(8, kMemDefault, false, __FILE__, __LINE__);
    LabeledFree(flush, kMemDefault);

    std::vector<MemoryLogEntry> entries = log.entries();
    ASSERT_EQ(2u, entries.size());
    for (const MemoryLogEntry& e : entries)
    {
        EXPECT_NE(std::string::npos, e.message.find("belongs to the temporary allocator of another thread")) << e.message;
        EXPECT_EQ(kLogModeError, e.mode & kLogModeError);
    }
    release.Post();
    owner.WaitForExit();
}

TEST_F(MemoryManagerTests, PointersNobodyOwnsAreLoggedAndLeftAlone)
{
    char* foreign = static_cast<char*>(malloc(32));
    strcpy(foreign, "still mine");
    MemoryLogCapture log;
    LabeledFree(foreign, kMemDefault);
    // Reallocation of an unowned pointer gives null and leaves the block as it was, so it can
    // still be used below.
    EXPECT_EQ(nullptr, LabeledRealloc(foreign, 64, 16, kMemDefault, kAllocateOptionNone, __FILE__, __LINE__));
    RunOnEngineThread([&] { LabeledFree(foreign, kMemFile); });
    LabeledFree(LabeledAlloc(8, kMemDefault, false, __FILE__, __LINE__), kMemDefault);

    std::vector<MemoryLogEntry> entries = log.entries();
    // One entry each for the free, the reallocation and the worker's free. The allocation before
    // this lets a queued free be handled and logs nothing itself.
    ASSERT_EQ(3u, entries.size());
    for (const MemoryLogEntry& e : entries)
        EXPECT_NE(std::string::npos, e.message.find("no allocator owns it")) << e.message;
    // The C library never saw a free of it: it is still valid.
    EXPECT_STREQ("still mine", foreign);
    free(foreign);
}

TEST_F(MemoryManagerTests, ADoubleFreeIsLoggedOnceWithItsLabel)
{
    // A small block's slot tells that it was freed; a C library block leaves no trace once freed.
    struct Case { size_t size; const char* cause; } cases[] = { { 48, "it was freed already" }, { 1 << 20, "no allocator owns it" } };
    for (const Case& c : cases)
    {
        void* block = LabeledAlloc(c.size, kMemString, false, __FILE__, __LINE__);
        LabeledFree(block, kMemString);
        // Capturing starts after the first free, so the single entry expected can only come from
        // the second.
        MemoryLogCapture log;
        LabeledFree(block, kMemString);
        std::vector<MemoryLogEntry> entries = log.entries();
        ASSERT_EQ(1u, entries.size()) << c.size;
        EXPECT_NE(std::string::npos, entries[0].message.find("(MemoryLabel: String)")) << entries[0].message;
        EXPECT_NE(std::string::npos, entries[0].message.find(c.cause)) << entries[0].message;
        EXPECT_EQ(kLogModeError, entries[0].mode & kLogModeError);
    }
}

TEST_F(MemoryManagerTests, OutOfMemoryReportNamesTheRequestAndTheOverview)
{
    MemoryLogCapture log;
    // 2^40 bytes is 1099511627776, far more than can be served. With this option the caller
    // handles the null itself, so neither the log nor the console gets a line.
    EXPECT_EQ(nullptr, LabeledAllocAligned(size_t(1) << 40, 16, kMemTexture, kAllocateOptionReturnNullIfOutOfMemory, "quiet.cpp", 1));
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(log.console().empty());

    // The report shows the rounded alignment, not the one asked for: 8 appears as 16 and 20 as 32.
    // Label 200 is out of range and must still give a full report, under the name "Custom".
    const struct
    {
        MemoryLabel label;
        size_t alignment;
        const char* lines;
    } cases[] = {
        {kMemTexture, 8, "Trying to allocate: 1099511627776B with 16 alignment. MemoryLabel: Texture\n"
                         "Allocation happend at: Line:42 in Texture.cpp\n"},
        {MemoryLabel(200), 20, "Trying to allocate: 1099511627776B with 32 alignment. MemoryLabel: Custom\n"
                                "Allocation happend at: Line:42 in Texture.cpp\n"},
    };
    for (const auto& c : cases)
    {
        MemoryLogCapture report;
        EXPECT_EQ(nullptr, LabeledAllocAligned(size_t(1) << 40, c.alignment, c.label, kAllocateOptionNone, "Texture.cpp", 42));
        std::string expectedStart = std::string("Could not allocate memory: System out of memory!\n") + c.lines + "Memory overview\n\n";
        std::vector<MemoryLogEntry> entries = report.entries();
        ASSERT_EQ(1u, entries.size());
        // Position 0 means the message starts with this text. The figures after it vary from run
        // to run, so only one allocator line is looked for in the rest.
        EXPECT_EQ(0u, entries[0].message.find(expectedStart)) << entries[0].message;
        EXPECT_NE(std::string::npos, entries[0].message.find("\n[ ALLOC_DEFAULT ] used: "));
        // The entry carries a line of its own; the caller's 42 appears only in the text.
        EXPECT_EQ(885, entries[0].line);
        EXPECT_EQ(0x8011, entries[0].mode);
        EXPECT_EQ(entries[0].message, report.console());
    }
}

TEST_F(MemoryManagerTests, MemoryOverviewListsEveryRegisteredAllocator)
{
    void* p = LabeledAlloc(1000, kMemBaseObject, false, __FILE__, __LINE__);
    // The overview is appended, so the text already in the string has to survive.
    std::string text = "before\n";
    memory.PrintMemoryOverview(text);
    // Captures name, used, peak and reserved. The name pattern allows a space because of "IOS
    // new_delete".
    std::regex line(R"(\n\[ ([A-Za-z_ ]+) \] used: (\d+)B \| peak: (\d+)B \| reserved: (\d+)B \n)");
    ASSERT_EQ(0u, text.find("before\nMemory overview\n\n"));
    std::vector<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it)
    {
        names.push_back((*it)[1]);
        if ((*it)[1] == "ALLOC_GAMEOBJECT")
        {
            // A lower bound, as other objects may be alive under the same allocator.
            EXPECT_GE(std::stoul((*it)[2]), 1000u);
            EXPECT_GE(std::stoul((*it)[3]), std::stoul((*it)[2]));
        }
    }
    EXPECT_EQ((std::vector<std::string>{"ALLOC_TEMP_THREAD", "ALLOC_DEFAULT", "IOS new_delete", "ALLOC_GAMEOBJECT", "ALLOC_GFX", "ALLOC_PROFILER"}), names);
    LabeledFree(p, kMemBaseObject);
}

TEST_F(MemoryManagerTests, CallocZeroFillsAndRefusesOverflow)
{
    unsigned char* p = static_cast<unsigned char*>(LabeledCalloc(100, 3, 16, kMemFile, kAllocateOptionNone, __FILE__, __LINE__));
    ASSERT_NE(nullptr, p);
    // Both strings are built with an explicit length, because a zero byte would end a C string at
    // once.
    EXPECT_EQ(std::string(300, '\0'), std::string(reinterpret_cast<char*>(p), 300));
    LabeledFree(p, kMemFile);
    // The product doesn't fit in size_t. The answer must be null, not a block of the wrapped size.
    EXPECT_EQ(nullptr, LabeledCalloc(SIZE_MAX / 2, 4, 16, kMemFile, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
}

// A string sized from a hostile length: the container gets std::bad_alloc after the report, never
// a null block to write through.
TEST_F(MemoryManagerTests, LabeledStlAllocatorThrowsAfterTheReportInsteadOfReturningNull)
{
    const size_t requests[] = { size_t(1) << 40, size_t(1) << 62 };
    for (size_t count : requests)
    {
        MemoryLogCapture report;
        EngineString text;
        EXPECT_THROW(text.resize(count), std::bad_alloc) << count;
        // A resize that throws leaves the string as it was, here empty.
        EXPECT_TRUE(text.empty());
        std::vector<MemoryLogEntry> entries = report.entries();
        ASSERT_EQ(1u, entries.size()) << count;
        EXPECT_EQ(0u, entries[0].message.find("Could not allocate memory: System out of memory!\n")) << entries[0].message;
        EXPECT_NE(std::string::npos, entries[0].message.find("MemoryLabel: String\n"));
    }
    // Elements of 8 bytes make the count differ from the byte size: SIZE_MAX / 4 of them need
    // about twice what size_t can hold. The failure must still be reported once before the
    // exception.
    LabeledStlAllocator<uint64_t> allocator;
    MemoryLogCapture report;
    EXPECT_THROW(allocator.allocate(SIZE_MAX / 4), std::bad_alloc); // the byte count overflows
    ASSERT_EQ(1u, report.entries().size());
}

#if TARNU_MEMORY_MANAGER
TEST_F(MemoryManagerTests, OperatorNewAllocatesUnderNewDelete)
{
    BaseAllocator* newDelete = memory.GetAllocatorForLabel(kMemNewDelete);
    char* a = new char[0];
    char* b = new char[0];
    int* c = new int(7);
    // C++ demands a distinct address for each live zero-length array, so such a request can't be
    // answered with null or a shared block.
    EXPECT_NE(a, b);
    EXPECT_TRUE(newDelete->Contains(a));
    EXPECT_TRUE(newDelete->Contains(c));
    delete[] a;
    delete[] b;
    delete c;
    // Only the address is looked up; the int itself is gone.
    EXPECT_FALSE(newDelete->Contains(c));
}
#endif

TEST_F(MemoryManagerTests, GfxMemoryIsAccountedByKey)
{
    size_t before = GetRegisteredGfxMemoryBytes();
    MemoryLogCapture log;
    RegisterGfxMemory(7001, 4096, 0);
    RegisterGfxMemory(7002, 1024, 7001);
    RegisterGfxMemory(7001, 99, 0);
    // 4096 + 1024 = 5120: the second registration of 7001 is logged and its 99 bytes are not
    // added.
    EXPECT_EQ(before + 5120, GetRegisteredGfxMemoryBytes());
    ASSERT_EQ(1u, log.entries().size());
    EXPECT_EQ("allocation already registered?", log.entries()[0].message);
    EXPECT_EQ(1167, log.entries()[0].line);
    UnregisterGfxMemory(0, __FILE__, __LINE__);
    UnregisterGfxMemory(7001, __FILE__, __LINE__);
    UnregisterGfxMemory(7001, __FILE__, __LINE__);
    // Key 0 and the repeated 7001 change nothing. 7002 stays counted although it was registered
    // with 7001 as its last argument, so its 1024 bytes need their own call.
    EXPECT_EQ(before + 1024, GetRegisteredGfxMemoryBytes());
    UnregisterGfxMemory(7002, __FILE__, __LINE__);
    EXPECT_EQ(before, GetRegisteredGfxMemoryBytes());
}

// Shutdown runs in a child process: afterwards every label is served by the fallback heap and a
// free of a block whose allocator is gone is ignored.
TEST_F(MemoryManagerTests, ShutdownReturnsEveryLabelToTheFallback)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program anew for the child, so the parent's allocators
    // stay up for later tests. The child leaves a block alive on purpose, releases the deferred
    // queue before the cleanup and frees the block afterwards, when its allocator is gone. Its
    // verdict travels through the exit code, and _exit ends it without running static destructors.
    EXPECT_EXIT({
        RecordMainThread();
        InitializeMemoryForThread();
        void* kept = LabeledAlloc(64, kMemBaseObject, false, __FILE__, __LINE__);
        GetMemorySystem().ReleaseDeferredFreeQueue();
        CleanupMemoryForThread();
        bool fallback = true;
        for (int label = 0; label < kMemLabelCount; ++label)
            fallback = fallback && GetMemorySystem().GetAllocatorForLabel(MemoryLabel(label)) == GetMemorySystem().GetFallbackAllocator();
        MemoryLogCapture log;
        LabeledFree(kept, kMemBaseObject);
        void* after = LabeledAlloc(64, kMemDefault, false, __FILE__, __LINE__);
        bool served = GetMemorySystem().GetFallbackAllocator()->Contains(after);
        LabeledFree(after, kMemDefault);
        bool ok = fallback && served && log.entries().empty() && GetMemorySystem().IsShutDown() &&
                  GetMemorySystem().GetRegisteredAllocatorCount() == 0;
        fprintf(stderr, ok ? "shut down\n" : "not shut down\n");
        _exit(ok ? 0 : 1);
    }, testing::ExitedWithCode(0), "shut down");
}
