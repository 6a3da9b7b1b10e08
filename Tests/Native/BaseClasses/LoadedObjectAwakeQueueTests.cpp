/*
 * Drives the queue that runs the post-load awakes of freshly loaded objects. The tests fill it
 * singly or by batch, run it, then compare the event log, to which the fakes add a line when
 * awoken, or look into the buckets. Objects made in loading-thread mode are registered between
 * filling and awaking. The queue does not own its objects: the tests delete them at the end, apart
 * from a victim that another object's awake has already deleted.
 */
#include "ObjectModelTestSupport.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"

namespace
{
class AwakeQueueTest : public ObjectModelTest {};

// The base is a parameter so that a named object and a manager can share one recorder.
// PostLoadAwake replaces the base version without calling it, so the log line is its entire
// effect.
template<class Base, int ClassIDValue>
class RecordingObject : public Base
{
public:
    static constexpr int kClassID = ClassIDValue;
    RecordingObject(MemoryLabel label, ObjectCreationMode mode) : Base(label, mode) {}
    int QueryClassID() const override { return kClassID; }
    void PostLoadAwake(int mode) override { EventLog().push_back("awake:" + std::to_string(this->GetInstanceID()) + ":" + std::to_string(mode)); }
};
typedef RecordingObject<NamedObject, ClassID_Material> FakeMaterial;
typedef RecordingObject<GlobalGameManager, ClassID_TimeManager> FakeManager;

TEST_F(AwakeQueueTest, AwakesBucketByBucket)
{
    FakeTransform* transform = NewObject<FakeTransform>();
    FakeRigidbody* body = NewObject<FakeRigidbody>();
    FakeScript* script = NewObject<FakeScript>();
    FakeMaterial* material = NewObject<FakeMaterial>();
    FakeManager* manager = NewObject<FakeManager>();
    Tarnu::GameObject* gameObject = NewBareGameObject("Queued", false);
    ClearEventLog();

    LoadedObjectAwakeQueue queue;
    // Added in an order the queue must not keep: the manager goes in last and comes out first, and
    // the body overtakes the transform. The game object stays out, so it must leave no line.
    for (Object* object : std::vector<Object*>{ transform, body, script, material, manager })
        queue.Add(*object);
    EXPECT_EQ(3, LoadedObjectAwakeQueue::BucketOfClass(ClassID_GameObject));
    EXPECT_EQ(4, LoadedObjectAwakeQueue::BucketOfClass(156));
    EXPECT_EQ(1, LoadedObjectAwakeQueue::BucketOfClass(7));
    queue.AwakeAll(3);
    EXPECT_EQ((std::vector<std::string>{ Awake(manager, 3), Awake(material, 3), Awake(body, 3), Awake(transform, 3), Awake(script, 3) }), EventLog());
    for (Object* object : std::vector<Object*>{ transform, body, script, material, manager, gameObject })
        DeleteObject(object);
}

TEST_F(AwakeQueueTest, ScriptsAwakeByExecutionOrderThenLargerIdFirst)
{
    FakeScript* early = NewObject<FakeScript>();
    FakeScript* plain = NewObject<FakeScript>();    // no script: order 0
    FakeScript* plainer = NewObject<FakeScript>();  // order 0, smaller id
    // The fake host answers 0 for ids missing from this map, so -10 puts this script ahead of the
    // other two although it is added second.
    TestScriptingHost().executionOrders[early->GetInstanceID()] = -10;
    ClearEventLog();

    LoadedObjectAwakeQueue queue;
    queue.Add(*plain);
    queue.Add(*early);
    queue.Add(*plainer);
    queue.AwakeAll(1);
    EXPECT_EQ((std::vector<std::string>{ Awake(early, 1), Awake(plain, 1), Awake(plainer, 1) }), EventLog());
    for (Object* object : std::vector<Object*>{ early, plain, plainer })
        DeleteObject(object);
}

TEST_F(AwakeQueueTest, SkipsObjectsDestroyedByAnEarlierAwake)
{
    // onAwake is a plain function pointer, so its lambda cannot capture; a static local is
    // reachable without a capture.
    static Object* sVictim;
    FakeTransform* killer = NewObject<FakeTransform>();
    FakeTransform* victim = NewObject<FakeTransform>();
    sVictim = victim;
    killer->onAwake = [](Tarnu::Component&) { DeleteObject(sVictim); };
    ClearEventLog();

    LoadedObjectAwakeQueue queue;
    // Both are transforms and share a bucket, so adding the killer first makes it awake first. The
    // other way round, the victim would be awoken before it is deleted.
    queue.Add(*killer);
    queue.Add(*victim);
    queue.AwakeAll(8);
    EXPECT_EQ(std::vector<std::string>{ Awake(killer, 8) }, EventLog());
    DeleteObject(killer);
}

TEST_F(AwakeQueueTest, RegisteredQueueStillSkipsObjectsDestroyedByAnEarlierAwake)
{
    // Registered objects are awoken without a lookup only while the map is unchanged.
    static Object* sVictim;
    // Made without NewObject, which would register the object under a run-time id; here the test
    // sets the id and the queue does the registering.
    FakeTransform* killer = static_cast<FakeTransform*>(ProduceObjectHelper<FakeTransform>(kMemBaseObject, CreationModeFromLoadingThread));
    FakeTransform* victim = static_cast<FakeTransform*>(ProduceObjectHelper<FakeTransform>(kMemBaseObject, CreationModeFromLoadingThread));
    // 20 sorts below 22, so the killer awakes first in AwakeAllSortedByID.
    killer->SetInstanceID(20);
    victim->SetInstanceID(22);
    sVictim = victim;
    killer->onAwake = [](Tarnu::Component&) { DeleteObject(sVictim); };
    LoadedObjectAwakeQueue queue;
    queue.Add(*killer);
    queue.Add(*victim);
    queue.RegisterObjects();
    EXPECT_EQ(victim, FindObjectWithInstanceID(22));
    ClearEventLog();
    queue.AwakeAllSortedByID(8);
    EXPECT_EQ(std::vector<std::string>{ Awake(killer, 8) }, EventLog());
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(22));
    DeleteObject(killer);
}

TEST_F(AwakeQueueTest, SortedByIdAndRegisteredInOneStep)
{
    std::vector<Object*> objects;
    LoadedObjectAwakeQueue queue;
    queue.Reserve(3);
    for (int id : { 14, 6, 10 })
    {
        Object* object = ProduceObjectOfClass(ClassID_EditorExtension, id, kMemBaseObject, CreationModeFromLoadingThread);
        objects.push_back(object);
        queue.Add(*object);
    }
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(6));
    queue.RegisterObjects();
    EXPECT_EQ(objects[1], FindObjectWithInstanceID(6));
    EXPECT_EQ(ClassID_EditorExtension, objects[1]->GetClassID());

    // Held by reference: the checks below see the sort done in place and, later, the emptied
    // bucket.
    const LoadedObjectAwakeQueue::Bucket& assets = queue.GetBucket(1);
    queue.AwakeBucketSortedByID(1, 1);
    ASSERT_EQ(3u, assets.size());
    EXPECT_EQ(6, assets[0].instanceID);
    EXPECT_EQ(10, assets[1].instanceID);
    EXPECT_EQ(14, assets[2].instanceID);
    queue.ClearAll();
    // A capacity of zero means that ClearAll gives the memory back, which a plain vector clear()
    // need not do.
    EXPECT_EQ(0u, assets.capacity());
    for (Object* object : objects)
        DeleteObject(object);
}
}

// A load's batch goes to the buckets its classes name, after what they hold and in load order;
// a batch of one bucket that is still empty is taken over whole.
TEST_F(AwakeQueueTest, BatchesJoinTheirBucketsInLoadOrder)
{
    FakeTransform* first = NewObject<FakeTransform>();
    FakeTransform* second = NewObject<FakeTransform>();
    FakeMaterial* material = NewObject<FakeMaterial>();
    FakeScript* script = NewObject<FakeScript>();
    FakeMaterial* queued = NewObject<FakeMaterial>();
    auto entry = [](Object* object) { return LoadedObjectEntry{ object, object->GetInstanceID(), object->QueryClassID() }; };
    auto objects = [](const LoadedObjectAwakeQueue::Bucket& bucket) {
        std::vector<Object*> found;
        for (const LoadedObjectEntry& e : bucket)
            found.push_back(e.object);
        return found;
    };

    LoadedObjectAwakeQueue mixed;
    // Puts one entry in bucket 1 beforehand, so the batch's material has to line up behind it.
    mixed.Add(*queued);
    LoadedObjectAwakeQueue::Bucket batch;
    // second precedes first on purpose: bucket 3 must keep this order instead of the order of
    // creation.
    for (Object* object : std::vector<Object*>{ second, material, script, first })
        batch.push_back(entry(object));
    mixed.AddBatch(batch);
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ((std::vector<Object*>{ queued, material }), objects(mixed.GetBucket(1)));
    EXPECT_EQ((std::vector<Object*>{ second, first }), objects(mixed.GetBucket(3)));
    EXPECT_EQ((std::vector<Object*>{ script }), objects(mixed.GetBucket(5)));

    LoadedObjectAwakeQueue whole;
    for (Object* object : std::vector<Object*>{ first, second })
        batch.push_back(entry(object));
    // Read before the call, because AddBatch leaves the batch empty.
    const LoadedObjectEntry* taken = batch.data();
    whole.AddBatch(batch);
    EXPECT_EQ(taken, whole.GetBucket(3).data()) << "taken over, not copied";
    EXPECT_EQ((std::vector<Object*>{ first, second }), objects(whole.GetBucket(3)));
    EXPECT_TRUE(batch.empty());
    for (Object* object : std::vector<Object*>{ first, second, material, script, queued })
        DeleteObject(object);
}
