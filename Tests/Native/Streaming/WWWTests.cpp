/*
 * Covers the download class from two sides: how arriving bytes lead to a stream loader, and how
 * the end of a download is reported to waiting code. A test download takes its bytes from the
 * test, and time comes from the shared stepped clock, so no network or real delay is involved.
 * Downloads are reference counted, and the count of destroyed ones shows when the last reference
 * has gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Streaming/FileStream.h"
#include "Runtime/Streaming/TarnuWebStream.h"
#include "Runtime/Streaming/WWW.h"
#include "Tests/Native/Streaming/MemoryWWW.h"
#include "Tests/Native/Streaming/StreamingTestEnvironment.h"
#include "Tests/Native/Streaming/WebStreamBuilder.h"


TEST(WWW, AWebStreamGetsALoaderOnceItsWholeHeaderArrived)
{
    Bytes one = PatternBytes(200000, 1);
    Bytes file = BuildWebStream(BuildWebStreamData({{"CAB-one", one}}));
    WebStreamHeader header;
    ParseWebStreamHeader(file.data(), file.data() + file.size(), header);

    MemoryWWW* download = new MemoryWWW();
    // Set before a loader exists, so the download has to remember the priority and apply it when
    // the loader's thread is created.
    download->SetThreadPriority(kBelowNormalPriority);
    download->Receive(file, 12, false);
    EXPECT_EQ(download->GetStreamLoader(), nullptr);
    // 12 bytes have arrived, so this brings the total to one less than the header size. The single
    // byte received next completes the header and creates the loader.
    download->Receive(file, header.headerSize - 12 - 1, false);
    EXPECT_EQ(download->GetStreamLoader(), nullptr);
    EXPECT_EQ(download->GetStreamExpectedSize(), 0);
    download->Receive(file, 1, false);
    ASSERT_NE(download->GetStreamLoader(), nullptr);
    EXPECT_EQ(download->GetStreamLoader()->GetThread().GetPriority(), kBelowNormalPriority);
    EXPECT_FALSE(download->IsCachedDownload());
    // Continues at the end of the header, since those bytes were received above. The last round
    // may be shorter than 5000 and is the one that marks the transfer as done.
    for (size_t at = header.headerSize; at < file.size(); at += 5000)
        download->Receive(file, std::min<size_t>(5000, file.size() - at), at + 5000 >= file.size());
    download->FinishStream();
    EXPECT_TRUE(download->IsDone());
    // Zero until the header was complete; now it is the size of the whole file as the header
    // states it.
    EXPECT_EQ(download->GetStreamExpectedSize(), int(file.size()));
    // Every byte reached the loader exactly once: the entry decodes intact.
    FileStream* stream = download->GetStreamLoader()->GetFileStream();
    ASSERT_EQ(stream->GetEntries().size(), 1u);
    const FileStreamEntry& entry = stream->GetEntries()[0];
    Bytes decoded;
    for (int32_t p = entry.startOffset; p < entry.endOffset; ++p)
        decoded.push_back(entry.blocks[p / kWebStreamBlockSize][p % kWebStreamBlockSize]);
    EXPECT_EQ(decoded, one);
    int destroyedBefore = MemoryWWW::destroyed;
    download->Release();
    EXPECT_EQ(MemoryWWW::destroyed, destroyedBefore + 1);
}

TEST(WWW, OtherDownloadsNeverGetALoader)
{
    const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    Bytes image(png, png + sizeof(png));
    image.resize(4000, 7);
    MemoryWWW* download = new MemoryWWW(true);
    // 16 bytes are enough to see that this is no web stream. Without a loader, being done depends
    // on the transfer alone, so the download is unfinished here and finished after the remaining
    // 3984 bytes.
    download->Receive(image, 16, false);
    EXPECT_FALSE(download->IsDone());
    download->Receive(image, image.size() - 16, true);
    EXPECT_EQ(download->GetStreamLoader(), nullptr);
    EXPECT_TRUE(download->IsDone());
    EXPECT_TRUE(download->IsCachedDownload());
    EXPECT_EQ(download->GetResponseHeaders(), "");
    EXPECT_EQ(download->HasCrossDomainAccess(), 1);
    download->Release();
}

TEST(WWW, RemainingTimeAtTheAverageRate)
{
    SteppedClock& clock = StreamingTestClock();
    double start = clock.now;
    clock.now = start + 2.0;
    // 1000 bytes in 2 seconds make 500 per second, so the 4000 left take 8 seconds.
    EXPECT_DOUBLE_EQ(ComputeDownloadETA(1000, 5000, start), 8.0);
    clock.now = start + 0.05;
    // With 0.1 s as the smallest elapsed time the rate is 10000 per second, and 4000 bytes take
    // 0.4 s. More bytes than expected give 0, and no bytes at all give a rate of zero and a result
    // that is not finite.
    EXPECT_DOUBLE_EQ(ComputeDownloadETA(1000, 5000, start), 0.4); // elapsed counts as 0.1 s
    EXPECT_DOUBLE_EQ(ComputeDownloadETA(6000, 5000, start), 0.0);
    EXPECT_FALSE(std::isfinite(ComputeDownloadETA(0, 5000, start)));
}

namespace
{
// The callbacks are free functions without captured state, so they report through these globals.
int gCallbackRuns = 0;
int gCleanups = 0;
Object* gCallbackObject = nullptr;
void OnDone(Object* object, void*) { ++gCallbackRuns; gCallbackObject = object; }
void OnCleanup(void*) { ++gCleanups; }
}

TEST(WWW, CallWhenDoneRunsOnceAfterTheDownloadIsDone)
{
    TimeManager* time = static_cast<TimeManager*>(ProduceObjectOfClass(ClassID_TimeManager, 0, kMemManager, CreationModeDefault));
    ManagerTable::Instance().Set(ManagerContext_TimeManager, time);
    DelayedCallManager* calls = static_cast<DelayedCallManager*>(ProduceObjectOfClass(ClassID_DelayedCallManager, 0, kMemManager, CreationModeDefault));
    ManagerTable::Instance().Set(ManagerContext_DelayedCallManager, calls);
    Object* waiter = ProduceObjectHelper<EditorExtension>(kMemBaseObject, CreationModeDefault);
    RegisterObjectWithNewInstanceID(waiter);
    // The clock has to move first, then the time manager, so that the delayed calls are run
    // against the new time.
    auto frame = [&] {
        StreamingTestClock().now += 0.1;
        time->Update();
        calls->Update(kRunDynamicFrameRate);
    };
    frame();

    MemoryWWW* download = new MemoryWWW();
    int destroyedBefore = MemoryWWW::destroyed;
    CallWhenWWWDone(download, OnDone, waiter, nullptr, OnCleanup);
    download->Release(); // the delayed call keeps it alive
    EXPECT_EQ(MemoryWWW::destroyed, destroyedBefore);
    frame();
    frame();
    EXPECT_EQ(gCallbackRuns, 0);
    // These bytes form no web stream, so the download is done as soon as the transfer is. The next
    // frame runs the callback and the cleanup once each and drops the last reference.
    download->Receive(Bytes(100, 'x'), 100, true);
    frame();
    EXPECT_EQ(gCallbackRuns, 1);
    EXPECT_EQ(gCallbackObject, waiter);
    EXPECT_EQ(gCleanups, 1);
    EXPECT_EQ(MemoryWWW::destroyed, destroyedBefore + 1);
    frame();
    EXPECT_EQ(gCallbackRuns, 1);

    DeleteObject(waiter);
    // Each table slot is cleared before its manager is deleted, so the table does not point at a
    // destroyed object. The time manager was set up first and goes last.
    ManagerTable::Instance().Set(ManagerContext_DelayedCallManager, nullptr);
    DeleteObject(calls);
    ManagerTable::Instance().Set(ManagerContext_TimeManager, nullptr);
    DeleteObject(time);
}
