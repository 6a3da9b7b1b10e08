/*
 * Tests loading on a second thread: objects are read and queued there, then registered and awoken
 * by the thread that integrates them. The tests write small text data files, run the loading
 * either on a real thread or by calling its functions directly, and check ids, queue state,
 * progress and the awake log. A loader that calls AllowIntegrationAndWait returns once the queue
 * is empty, so the main thread must keep integrating or extract the queue before it joins.
 */
#include <algorithm>
#include <atomic>

#include <gtest/gtest.h>

#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/Loading/LoadingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// A file of count textures; each references the next one.
std::string TexturesText(int count)
{
    // Each width equals the local id, so a test can tell which file object it holds. For a count
    // of 2, object 1 refers to 2 and object 2 has no m_Refs line.
    std::string text;
    for (int localID = 1; localID <= count; ++localID)
    {
        text += "object " + std::to_string(localID) + " Texture2D\n  m_Width = " + std::to_string(localID) + "\n";
        if (localID < count)
            text += "  m_Refs = [ ref " + std::to_string(localID + 1) + " ]\n";
        text += "end\n";
    }
    return text;
}

// Each reading advances by one second.
class SteppingClock : public RealtimeClock
{
public:
    // The first reading gives 1.0. As a whole second passes between any two readings, a time
    // budget of 0 is used up whatever the speed of the machine.
    double Seconds() override { return m_Now += 1.0; }

private:
    double m_Now = 0.0;
};

// The flag is set after the wait returns, so true means that the queue has been drained. It is
// atomic because another thread may poll it.
struct WaitingLoader
{
    PersistentManager* manager;
    std::atomic<bool> finished { false };

    // The thread takes a plain function and a user pointer, so the loader must outlive the thread:
    // join before it goes out of scope.
    static int Run(void* userData)
    {
        WaitingLoader& loader = *static_cast<WaitingLoader*>(userData);
        loader.manager->AllowIntegrationAndWait();
        loader.finished = true;
        return 0;
    }
};

StandInAsset* AsAsset(Object* object)
{
    return static_cast<StandInAsset*>(object);
}

class ObjectLoadingTest : public LoadingTest
{
protected:
    // Repeated calls with the same local id give the same instance id, so tests call it freely
    // before and after loading.
    int32_t IDOf(int localID) { return Manager().ResolveInstanceIDInFile("level.assets", localID); }
};
}

TEST(LoadProgressTest, AdvancesTowardsTheScaledTotal)
{
    struct Case
    {
        float total;
        float scale;
        int advances;
        float expected;
    };
    // Output is done / total * scale: 5 / 10 * 0.9 = 0.45. Twelve advances stop at the total and
    // give 0.9. A total of 0 gives 1, with no division by zero and without the scale.
    const Case cases[] = { { 10, 0.9f, 5, 0.45f }, { 10, 0.9f, 12, 0.9f }, { 0, 0.9f, 1, 1.0f }, { 4, 1.0f, 1, 0.25f } };
    for (const Case& c : cases)
    {
        // -1 can't be a valid progress, so a missing write would show.
        float output = -1.0f;
        LoadProgress progress;
        progress.output = &output;
        progress.scale = c.scale;
        progress.total = c.total;
        for (int i = 0; i < c.advances; ++i)
            progress.Advance(1.0f);
        EXPECT_FLOAT_EQ(c.expected, output) << c.total << " " << c.advances;
        EXPECT_LE(progress.done, c.total);
    }
}

TEST_F(ObjectLoadingTest, LoadingThreadReadsAWholeFileWhileTheMainThreadIntegratesOneEntryPerFrame)
{
    const int kCount = 40;
    WriteDataFile("level.assets", TexturesText(kCount));
    // Taken before the load, because the fresh ids are counted from here: local id n gets highest
    // + 2 + 2 * n.
    int32_t highest = Manager().GetRemapper().GetHighestInstanceID();
    float output = 0.0f;
    LoadProgress progress;
    progress.output = &output;

    struct Loader
    {
        PersistentManager* manager;
        LoadProgress* progress;
        std::atomic<bool> finished { false };
        static int Run(void* userData)
        {
            Loader& loader = *static_cast<Loader*>(userData);
            // Null arrays with a count of -1 request the whole file, and the true flag asks for
            // fresh ids instead of the file's own.
            loader.manager->LoadFileCompletelyThreaded("level.assets", nullptr, nullptr, -1, true, loader.progress);
            loader.manager->AllowIntegrationAndWait();
            loader.finished = true;
            return 0;
        }
    } loader { &Manager(), &progress };

    SteppingClock clock;
    // The clock is a local object, so it is installed before the thread starts and removed after
    // the thread has ended.
    SetRealtimeClock(&clock);
    Thread thread;
    thread.Run(Loader::Run, &loader);
    int activatingFrames = 0;
    int activated = 0;
    while (!loader.finished)
    {
        Manager().IntegrateLoadedObjects(0.0f);
        int now = 0;
        // Counts the textures registered so far by probing their expected ids, from highest + 4 to
        // highest + 82.
        for (int localID = 1; localID <= kCount; ++localID)
            now += FindObjectWithInstanceID(highest + 2 + 2 * localID) != nullptr ? 1 : 0;
        EXPECT_LE(now - activated, 1) << "a zero budget activates one entry per call";
        // A call may find nothing published yet, so just the frames in which the count rose are
        // counted. With at most one activation per call, 40 textures need exactly 40 such frames.
        activatingFrames += now > activated ? 1 : 0;
        activated = now;
        SleepSeconds(0.001);
    }
    thread.WaitForExit();
    SetRealtimeClock(nullptr);

    EXPECT_EQ(kCount, activatingFrames);
    EXPECT_FLOAT_EQ(1.0f, output);
    EXPECT_FALSE(Manager().HasPendingActivations());
    EXPECT_EQ(highest + 2 + 2 * kCount, Manager().GetRemapper().GetHighestInstanceID());
    // The id range reserved for the load is released once the load is over.
    EXPECT_FALSE(Manager().GetRemapper().IsInPreallocatedRange(highest + 4));
    for (int localID = 1; localID <= kCount; ++localID)
    {
        StandInAsset* texture = AsAsset(FindObjectWithInstanceID(highest + 2 + 2 * localID));
        ASSERT_NE(nullptr, texture) << localID;
        EXPECT_EQ(localID, texture->m_Width);
        EXPECT_FALSE(texture->IsPersistent()) << "fresh ids are not persistent";
        // The next texture has local id n + 1, hence highest + 2 + 2 * (n + 1). The last texture
        // has no reference to check.
        if (localID < kCount)
            EXPECT_EQ(highest + 4 + 2 * localID, texture->m_Refs[0].GetInstanceID()) << "references follow the fresh range";
    }
    // Compares the last two characters of each entry, which hold the mode. The total shows that 40
    // awakes ran in mode 3.
    EXPECT_EQ(kCount, static_cast<int>(std::count_if(AwakeLog().begin(), AwakeLog().end(),
                                                     [](const std::string& entry) { return entry.compare(entry.size() - 2, 2, ":3") == 0; })));
}

// A file's objects are read where no other thread sees them: in the middle of the file nothing is
// queued or registered, while the load's own threaded steps find the objects it has read (no
// second copy). When the load ends they are queued together; a calling-thread request takes one
// from the middle and the rest are activated after it.
TEST_F(ObjectLoadingTest, AFileLoadsObjectsStayUnseenUntilTheWholeFileIsPublished)
{
    const int kCount = 6;
    WriteDataFile("level.assets", TexturesText(kCount));
    std::vector<int32_t> ids;
    for (int localID = 1; localID <= kCount; ++localID)
        ids.push_back(IDOf(localID));
    // The two flags form a handshake: the loading thread reports that it is in mid-file, then
    // waits until the main thread has made its checks.
    std::atomic<bool> reached { false }, resume { false };
    std::vector<Object*> firstSeenByTheLoad;
    // Runs on the loading thread. Texture 1 returns early, as it is the one being looked up;
    // textures 2 to 6 each ask for it, which gives five results. Texture 4 then holds the load
    // while three objects are complete.
    ThreadedAwakeHook() = [&](StandInAsset& asset) {
        if (asset.m_Width == 1)
            return;
        firstSeenByTheLoad.push_back(Manager().LoadObjectOnLoadingThread(ids[0]));
        if (asset.m_Width != 4)
            return;
        reached = true;
        // The wait is bounded, at 5000 sleeps of a millisecond, so a failed check cannot hang the
        // test.
        for (int wait = 0; wait < 5000 && !resume; ++wait)
            SleepSeconds(0.001);
    };
    struct Loader
    {
        static int Run(void* manager)
        {
            static_cast<PersistentManager*>(manager)->LoadFileCompletelyThreaded("level.assets", nullptr, nullptr, -1, false, nullptr);
            return 0;
        }
    };
    Thread thread;
    thread.Run(Loader::Run, &Manager());
    for (int wait = 0; wait < 5000 && !reached; ++wait)
        SleepSeconds(0.001);
    EXPECT_TRUE(reached);
    EXPECT_FALSE(Manager().HasPendingActivations()) << "three objects read, none published";
    for (int32_t id : ids)
    {
        EXPECT_FALSE(Manager().IsInActivationQueue(id)) << id;
        EXPECT_EQ(nullptr, FindObjectWithInstanceID(id)) << id;
    }
    resume = true;
    thread.WaitForExit();
    // The hook captures locals by reference and so must be gone before the test returns. It is
    // cleared after the join, when the loading thread can no longer call it.
    ThreadedAwakeHook() = nullptr;

    EXPECT_TRUE(Manager().HasPendingActivations());
    for (int32_t id : ids)
        EXPECT_TRUE(Manager().IsInActivationQueue(id)) << id;
    // Resolving texture 3 takes that entry out of the queue and awakes it alone, which the single
    // log entry below confirms.
    Object* middle = PPtr<Object>(ids[2]).Resolve();
    ASSERT_NE(nullptr, middle);
    EXPECT_EQ(3, AsAsset(middle)->m_Width);
    EXPECT_FALSE(Manager().IsInActivationQueue(ids[2]));
    EXPECT_EQ(std::vector<std::string> { "Texture2D:" + std::to_string(ids[2]) + ":3" }, AwakeLog());
    Manager().IntegrateAllThreadedObjects();
    EXPECT_FALSE(Manager().HasPendingActivations());
    // The expected list starts with the entry already logged for texture 3; the loop then adds 1,
    // 2, 4, 5 and 6.
    std::vector<std::string> awakes { AwakeLog()[0] };
    for (int i = 0; i < kCount; ++i)
    {
        if (i != 2)
            awakes.push_back("Texture2D:" + std::to_string(ids[i]) + ":3");
        StandInAsset* texture = AsAsset(FindObjectWithInstanceID(ids[i]));
        ASSERT_NE(nullptr, texture) << i;
        EXPECT_EQ(i + 1, texture->m_Width);
    }
    EXPECT_EQ(awakes, AwakeLog()) << "each object once, the rest in id order";
    // Five equal pointers to the registered texture 1 prove that no lookup made a second copy. The
    // vector has no lock, but it is read after the join.
    EXPECT_EQ(std::vector<Object*>(kCount - 1, FindObjectWithInstanceID(ids[0])), firstSeenByTheLoad);
}

TEST_F(ObjectLoadingTest, FreshIDsFollowTheHighestIDInARangeOfTheirOwn)
{
    WriteDataFile("level.assets", "object 1 Texture2D\nend\nobject 2 Texture2D\nend\nobject 5 Texture2D\nend\n");
    // A fixed starting point makes the ids predictable: 20000 + 2 + 2 * 1 = 20004, then 20006 for
    // 2 and 20012 for 5. The missing local ids 3 and 4 leave a gap.
    Manager().GetRemapper().SetHighestInstanceID(20000);
    const int32_t localIDs[] = { 1, 2, 5 };
    int32_t ids[3] = {};
    // False means success here; the missing file at the end of the test returns true.
    EXPECT_FALSE(Manager().LoadFileCompletelyThreaded("level.assets", localIDs, ids, 3, true, nullptr));
    EXPECT_EQ(20004, ids[0]);
    EXPECT_EQ(20006, ids[1]);
    EXPECT_EQ(20012, ids[2]);
    EXPECT_EQ(20012, Manager().GetRemapper().GetHighestInstanceID());
    EXPECT_FALSE(Manager().GetRemapper().IsInPreallocatedRange(20006));
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(20004)) << "not visible before activation";

    // Integration makes the objects findable and awakes them in the order of their ids.
    Manager().IntegrateAllThreadedObjects();
    EXPECT_FALSE(Manager().HasPendingActivations());
    std::vector<std::string> expected;
    for (int32_t id : ids)
    {
        ASSERT_NE(nullptr, FindObjectWithInstanceID(id));
        expected.push_back("Texture2D:" + std::to_string(id) + ":3");
    }
    EXPECT_EQ(expected, AwakeLog());
    EXPECT_TRUE(Manager().LoadFileCompletelyThreaded("missing.assets", localIDs, ids, 3, false, nullptr));
}

TEST_F(ObjectLoadingTest, ACallingThreadLoadTakesTheFinishedThreadLoadedObject)
{
    WriteDataFile("level.assets", TexturesText(2));
    // The loading-thread function is called directly on the test's own thread, which leaves a
    // finished but inactive entry in the queue.
    Object* threaded = Manager().LoadObjectOnLoadingThread(IDOf(1));
    ASSERT_NE(nullptr, threaded);
    EXPECT_EQ(threaded, Manager().LoadObjectOnLoadingThread(IDOf(1))) << "a second request returns the entry's object";
    EXPECT_TRUE(Manager().IsInActivationQueue(IDOf(1)));

    // The calling thread must take over the queued object, not read the file again, so the pointer
    // is the same and the queue ends up empty.
    EXPECT_EQ(threaded, PPtr<Object>(IDOf(1)).Resolve());
    EXPECT_FALSE(Manager().HasPendingActivations());
    // The object keeps the id that belongs to its file and is therefore persistent, unlike objects
    // loaded with fresh ids.
    EXPECT_TRUE(threaded->IsPersistent());
    EXPECT_EQ(std::vector<std::string> { "Texture2D:" + std::to_string(IDOf(1)) + ":3" }, AwakeLog());
}

TEST_F(ObjectLoadingTest, ListLoadsSkipLoadedAndQueuedIDsButAdvanceTheProgress)
{
    WriteDataFile("level.assets", TexturesText(4));
    // A null list with a count of 0 is valid and queues nothing.
    Manager().LoadObjectsThreaded(nullptr, 0, nullptr);
    EXPECT_FALSE(Manager().HasPendingActivations());

    Object* loaded = Resolve("level.assets", 1);
    Object* queued = Manager().LoadObjectOnLoadingThread(IDOf(2));
    // Mixes the cases: id 0, an object already active, one already queued and two that still have
    // to be read.
    const int32_t ids[] = { 0, IDOf(1), IDOf(2), IDOf(3), IDOf(4) };
    float output = 0.0f;
    LoadProgress progress;
    progress.output = &output;
    progress.total = 5;
    progress.scale = 0.9f;
    Manager().LoadObjectsThreaded(ids, 5, &progress);
    // The progress reaches 5 / 5 * 0.9 although just two of the five ids were read, so skipped ids
    // must advance it too.
    EXPECT_FLOAT_EQ(0.9f, output);

    LoadedObjectAwakeQueue queue;
    Manager().ExtractAwakeQueue(queue);
    std::vector<Object*> extracted;
    // The queue holds textures 2, 3 and 4 in that order: the one queued earlier, then the two from
    // the list. Texture 1 is absent because it was already active.
    for (const auto& entry : queue.GetBucket(1))
        extracted.push_back(entry.object);
    ASSERT_EQ(3u, extracted.size());
    EXPECT_EQ(queued, extracted[0]);
    EXPECT_NE(loaded, extracted[1]);
    EXPECT_EQ(4, AsAsset(extracted[2])->m_Width);
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(IDOf(3))) << "extraction does not register";
    // Extraction hands the objects over unregistered. Registering makes them findable by id, and
    // the awake step follows.
    queue.RegisterObjects();
    Manager().PostLoadAwakeQueue(queue);
    EXPECT_EQ(extracted[1], FindObjectWithInstanceID(IDOf(3)));
}

TEST_F(ObjectLoadingTest, AvailabilityCountsQueuedObjectsAndRegisteredClasses)
{
    WriteDataFile("level.assets", "object 1 Texture2D destroyed\nend\nobject 2 Texture2D\nend\n");
    EXPECT_FALSE(Manager().IsObjectAvailable(IDOf(1)));
    EXPECT_TRUE(Manager().IsObjectAvailable(IDOf(2)));
    // Adds an entry by id alone, with no object read for it. Being queued is enough to count as
    // available.
    Manager().AddActivationEntry(IDOf(1));
    EXPECT_TRUE(Manager().IsObjectAvailable(IDOf(1))) << "queued although its file lists it destroyed";
    // An object created at run time has no file behind it, so it is not available for loading even
    // though it exists.
    EXPECT_FALSE(Manager().IsObjectAvailable(NewObjectOfClass(ClassID_Texture2D)->GetInstanceID()));
    LoadedObjectAwakeQueue queue;
    // Extraction empties the queue, so the unfinished entry does not reach the next test.
    Manager().ExtractAwakeQueue(queue);
}

TEST_F(ObjectLoadingTest, RereadRestoresTheFileStateAndRefusesObjectsWithoutAFile)
{
    WriteDataFile("level.assets", TexturesText(1));
    StandInAsset* texture = AsAsset(Resolve("level.assets", 1));
    texture->m_Width = 99;
    // Drops the awake from the first load, so the log holds just the one from the reread, in mode
    // 1.
    AwakeLog().clear();
    EXPECT_TRUE(Manager().RereadObjectData(*texture));
    EXPECT_EQ(1, texture->m_Width);
    EXPECT_EQ(std::vector<std::string> { "Texture2D:" + std::to_string(texture->GetInstanceID()) + ":1" }, AwakeLog());

    LogCapture log;
    // This object was never tied to a file, which gives the first of two different refusals.
    EXPECT_FALSE(Manager().RereadObjectData(*NewObjectOfClass(ClassID_Texture2D)));
    EXPECT_EQ(1u, log.CountContaining("Trying to reload asset from disk that is not stored on disk"));
    Manager().DetachObjectFromFile(texture->GetInstanceID(), false);
    // This id does map to a path and local id, but no such file was written, so the lookup gets
    // further and fails with the second message.
    int32_t unknownFileID = Manager().ResolveInstanceIDInFile("gone.assets", 1);
    Object* orphan = ProduceObjectOfClass(ClassID_Texture2D, unknownFileID, kMemBaseObject, CreationModeDefault);
    EXPECT_FALSE(Manager().RereadObjectData(*orphan));
    EXPECT_EQ(1u, log.CountContaining("Trying to reload asset but can't find object on disk"));
}

TEST_F(ObjectLoadingTest, IntegrationStallsOnAnUnfinishedEntry)
{
    WaitingLoader loader { &Manager() };
    // The entry is queued before the thread starts, so the wait has something to wait for. No
    // object is ever read for it, so integration can never finish it.
    Manager().AddActivationEntry(12345678);
    Thread thread;
    thread.Run(WaitingLoader::Run, &loader);
    LogCapture log;
    // Polls because the thread needs time to allow integration. It stops at the first stall
    // message, or after 500 tries so that a failure ends the test.
    for (int attempt = 0; attempt < 500 && log.CountContaining("Stalling Integration") == 0; ++attempt)
    {
        Manager().IntegrateLoadedObjects(1.0f);
        SleepSeconds(0.002);
    }
    // The message may be logged more than once, so the count is capped at 1 and the check means
    // "at least once".
    EXPECT_EQ(1u, std::min<size_t>(1, log.CountContaining("Stalling Integration because ThreadAwake for object is not completed")));
    EXPECT_TRUE(Manager().HasPendingActivations());
    // Taking the entry by id is refused as well: it gives null, logs an error and leaves the queue
    // to be emptied below.
    EXPECT_EQ(nullptr, Manager().TakeActivatedObject(12345678));
    EXPECT_EQ(1u, log.CountContaining("Internal thread activation error. Activating object that has not been fully thread loaded."));

    LoadedObjectAwakeQueue queue;
    // Removing the entry lets the waiting thread return. Joining before this would block forever.
    Manager().ExtractAwakeQueue(queue);
    thread.WaitForExit();
    EXPECT_TRUE(loader.finished);
}
