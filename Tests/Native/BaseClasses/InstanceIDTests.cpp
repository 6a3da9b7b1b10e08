/*
 * Checks how objects get, keep and lose their instance ids, how references find or load their
 * target through an id, and how the id map behaves on its own. The object tests work on the global
 * map together with a fake persistent manager that records loads and detachments. The map tests
 * build their own map and store made-up pointers computed from the ids, which are only compared.
 * Run-time ids are negative and step down by two, which leaves the lowest bit free for a lazy
 * reference to mark an id it has not resolved yet.
 */
#include <atomic>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "ObjectModelTestSupport.h"
#include "Runtime/BaseClasses/InstanceIdMap.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/TransferUtility.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
class InstanceIDTest : public ObjectModelTest {};

TEST_F(InstanceIDTest, RuntimeIdSequenceAndTheMoveAfterManagerLoading)
{
    EXPECT_EQ(std::make_pair(-12, -14), FirstRuntimeInstanceIDs());
    std::vector<Object*> objects;
    // Id 0 asks for the next run-time id. The objects are kept so that they can be deleted at the
    // end.
    auto next = [&]() {
        objects.push_back(ProduceObjectOfClass(ClassID_EditorExtension, 0, kMemBaseObject, CreationModeDefault));
        return objects.back()->GetInstanceID();
    };
    int before = next();
    // The test needs a counter that has not yet passed -10000, so the objects created earlier in
    // the same process must leave it room.
    ASSERT_GT(before, -10000);
    EXPECT_EQ(before - 2, next());
    AdvanceRuntimeInstanceIDCounter();
    // The counter was moved to -10000 and is lowered by 2 before each use, so the first id after
    // the move is -10002.
    EXPECT_EQ(-10002, next());
    for (int id = -10004; id >= -10010; id -= 2)
        EXPECT_EQ(id, next());
    AdvanceRuntimeInstanceIDCounter(); // already below -10000: stays
    // Moving the counter back to -10000 here would hand out -10002 a second time, while that
    // object is still alive.
    EXPECT_EQ(-10012, next());
    for (Object* object : objects)
        DeleteObject(object);
}

TEST_F(InstanceIDTest, CreationModesRegisterAsStated)
{
    Object* given = ProduceObjectOfClass(ClassID_GameObject, 4000, kMemBaseObject, CreationModeDefault);
    EXPECT_EQ(given, FindObjectWithInstanceID(4000));
    EXPECT_EQ(ClassID_GameObject, given->GetClassID());

    // Only a given id in mode 1 leaves the object outside the map.
    Object* loading = ProduceObjectOfClass(ClassID_GameObject, 4002, kMemBaseObject, CreationModeFromLoadingThread);
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(4002));
    EXPECT_EQ(ClassID_GameObject, loading->GetClassID());
    // Registration is a separate step for this mode; until it runs, a lookup of 4002 finds
    // nothing.
    RegisterLoadedObject(loading);
    EXPECT_EQ(loading, FindObjectWithInstanceID(4002));

    Object* fresh = ProduceObjectOfClass(ClassID_GameObject, 0, kMemBaseObject, CreationModeFromLoadingThread);
    // With id 0 the same mode picks a run-time id and registers the object at once, so no later
    // registration is needed.
    EXPECT_LT(fresh->GetInstanceID(), 0);
    EXPECT_EQ(fresh, FindObjectWithInstanceID(fresh->GetInstanceID()));

    // An id already in the map keeps its entry.
    EditorExtension* duplicate = static_cast<EditorExtension*>(ProduceObjectOfClass(ClassID_EditorExtension, 4000, kMemBaseObject, CreationModeUnlocked));
    EXPECT_EQ(given, FindObjectWithInstanceID(4000));
    // The duplicate carries id 4000 but the map entry belongs to the first object, so it goes
    // through the call for unregistered objects and the first stays for DeleteObject below.
    DestroyUnregisteredObject(duplicate);

    for (Object* object : { given, loading, fresh })
        DeleteObject(object);
}

// Passed to the callbacks as their user pointer, so it has to outlive the DeleteObject call that
// raises them.
struct DestroyProbe
{
    std::vector<std::string> calls;
};

void ProbeFirst(void* user, Object* sender, int code)
{
    // Raised before anything else: the object is still registered under its id.
    auto* probe = static_cast<DestroyProbe*>(user);
    // The last number is 1 when the map still leads from the sender's id to the sender, so a
    // deletion with code 2 gives "first:2:1".
    probe->calls.push_back("first:" + std::to_string(code) + ":" + std::to_string(FindObjectWithInstanceID(sender->GetInstanceID()) == sender));
}

void ProbeSecond(void* user, Object*, int code)
{
    static_cast<DestroyProbe*>(user)->calls.push_back("second:" + std::to_string(code));
}

TEST_F(InstanceIDTest, DeleteRaisesDestroyedNewestFirstBeforeUnregistering)
{
    GameObject* gameObject = NewBareGameObject("Doomed");
    // Saved before the deletion, since the object cannot be asked for its id afterwards.
    int id = gameObject->GetInstanceID();
    DestroyProbe probe;
    gameObject->AddEventCallback(ProbeFirst, &probe);
    gameObject->AddEventCallback(ProbeSecond, &probe);
    DeleteObject(gameObject);
    // The callback added last runs first.
    EXPECT_EQ((std::vector<std::string>{ "second:2", "first:2:1" }), probe.calls);
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(id));
}

TEST_F(InstanceIDTest, PersistentObjectsAreDetachedFromTheirFile)
{
    Object* loaded = ProduceObjectOfClass(ClassID_GameObject, 600, kMemBaseObject, CreationModeDefault);
    loaded->SetPersistentFlag(true);
    DeleteObject(loaded);
    Object* unloaded = ProduceObjectOfClass(ClassID_GameObject, 602, kMemBaseObject, CreationModeDefault);
    // Unloading goes by id and reports the object as kept, where deletion reports it as destroyed.
    // The object is gone after this call, so its pointer is not passed to DeleteObject.
    UnloadObjectWithInstanceID(602);
    EXPECT_EQ((std::vector<std::string>{ "600:destroyed", "602:kept" }), TestPersistentManager().detached);
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(602));
    (void)unloaded;
}

TEST_F(InstanceIDTest, ResolvingReferences)
{
    FakePersistentManager& files = TestPersistentManager();
    // 800 is the only id the fake files can deliver.
    files.available.insert(800);

    EXPECT_EQ(nullptr, PPtr<Object>(0).Resolve());
    EXPECT_EQ(nullptr, PPtr<Object>(-123456).Resolve());
    EXPECT_EQ(nullptr, PPtr<Object>(802).Resolve()); // not in any file

    // Nothing with this id is in memory yet, so the first use loads it. The second use finds it in
    // the map, which is why the list of loads holds 800 just once.
    GameObject* loaded = PPtr<GameObject>(800).Resolve();
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(800, loaded->GetInstanceID());
    EXPECT_EQ(loaded, PPtr<GameObject>(800).Resolve()); // now in memory: loaded once
    EXPECT_EQ(std::vector<int>{ 800 }, files.loaded);
    EXPECT_EQ(loaded, ResolveInstanceIDFromAnyThread(800));

    // A reference of the wrong class resolves to nothing.
    EXPECT_EQ(nullptr, PPtr<Component>(800).Resolve());
    // A game object has a name but is not a NamedObject, so this reference fails the class check
    // just like the one to Component.
    EXPECT_EQ(nullptr, PPtr<NamedObject>(800).Resolve());

    Object* fromThread = nullptr;
    // Joining at once means that the thread has finished before its result is read, so the
    // variable needs no lock.
    std::thread([&]() { fromThread = ResolveInstanceIDFromAnyThread(800); }).join();
    EXPECT_EQ(loaded, fromThread);
    DeleteObject(loaded);
}

TEST_F(InstanceIDTest, LazyObjectPtrTagRoundTrip)
{
    GameObject* target = NewBareGameObject("Target");
    // Built from an object, the reference holds the pointer itself and has nothing to resolve.
    LazyObjectPtr<GameObject> pointer(target);
    EXPECT_FALSE(pointer.IsUnresolved());
    EXPECT_EQ(target->GetInstanceID(), pointer.GetInstanceID());

    pointer.SetUnresolvedInstanceID(target->GetInstanceID());
    EXPECT_TRUE(pointer.IsUnresolved());
    // The id is stored with its lowest bit set and extended with its sign to the width of a
    // pointer: -20 becomes -19. Ids are even, so clearing the bit gives the exact id back, as the
    // next check shows.
    EXPECT_EQ(uintptr_t(intptr_t(target->GetInstanceID() | 1)), pointer.GetRawWord());
    EXPECT_EQ(target->GetInstanceID(), pointer.GetInstanceID());
    EXPECT_EQ(target, pointer.Resolve());
    // Resolving replaced the marked id with the pointer.
    EXPECT_FALSE(pointer.IsUnresolved());

    pointer.SetUnresolvedInstanceID(-424242);
    EXPECT_EQ(nullptr, pointer.Resolve());
    // A failed resolve clears the word, so the id is forgotten and the reference is a plain null
    // from then on.
    EXPECT_EQ(0u, pointer.GetRawWord());
    DeleteObject(target);
}

// A component whose only field is its game-object reference: the reference's stream form.
TEST_F(InstanceIDTest, ReferencesInTheStream)
{
    FakePersistentManager& files = TestPersistentManager();
    GameObject* owner = NewBareGameObject("Owner");
    FakeRigidbody* body = AddComponent<FakeRigidbody>(*owner);

    struct Case { TransferInstructionFlags options; int32_t words[2]; };
    // The owner must be known to the fake files, or the serialized form would be (0, 0).
    files.available.insert(owner->GetInstanceID());
    // Without options the words are the id and 0. In a serialized file they are a file index of 1
    // and half the id, so an owner with id -20 is written as (1, -10).
    for (const Case& c : { Case{ 0, { owner->GetInstanceID(), 0 } }, Case{ kReadWriteFromSerializedFile, { 1, owner->GetInstanceID() / 2 } } })
    {
        dynamic_array<uint8_t> data(kMemTempOverflow);
        WriteObjectToMemory(*body, data, c.options);
        ASSERT_EQ(8u, data.size());
        int32_t words[2];
        std::memcpy(words, data.data(), 8);
        EXPECT_EQ(c.words[0], words[0]);
        EXPECT_EQ(c.words[1], words[1]);

        // Read back: the id, tagged until first use.
        FakeRigidbody copy(kMemBaseObject, CreationModeDefault);
        ReadObjectFromMemory(copy, data, c.options);
        EXPECT_EQ(owner->GetInstanceID(), copy.GetGameObjectInstanceID());
        // Asking for the id does not resolve the reference. This check has to come before
        // GetGameObject, which does.
        EXPECT_EQ(nullptr, copy.GetGameObjectIfResolved());
        EXPECT_EQ(owner, copy.GetGameObject());
    }

    // A reference to nothing, or to an object the file does not know, is (0, 0).
    body->SetGameObject(nullptr);
    dynamic_array<uint8_t> data(kMemTempOverflow);
    WriteObjectToMemory(*body, data, kReadWriteFromSerializedFile);
    EXPECT_EQ(0, std::memcmp(data.data(), "\0\0\0\0\0\0\0\0", 8));
    // Without the file-id option the second word is read and dropped.
    int32_t words[2] = { owner->GetInstanceID(), 77 };
    // The buffer already holds the 8 bytes written above, so the two words simply replace them. If
    // the 77 were used, the owner would not be found.
    std::memcpy(data.data(), words, 8);
    ReadObjectFromMemory(*body, data, 0);
    EXPECT_EQ(owner, body->GetGameObject());
    DeleteObject(owner);
    DeleteObject(body);
}

TEST_F(InstanceIDTest, FindAllDerivedObjects)
{
    GameObject* a = NewBareGameObject("A");
    GameObject* b = NewBareGameObject("B");
    FakeBoxCollider* collider = AddComponent<FakeBoxCollider>(*a);

    // A null output only counts. The counts cover the global map, so a game object left behind by
    // an earlier test would make them wrong.
    EXPECT_EQ(2, Object::FindAllDerivedObjects(ClassID_GameObject, nullptr, 1));
    dynamic_array<int> ids;
    ids.push_back(999999); // outputs are appended to, then the whole array sorted
    EXPECT_EQ(1, Object::FindAllDerivedObjects(ClassID_Collider, &ids, 1));
    // 999999 went in first and comes out last, because the collider's run-time id is negative.
    EXPECT_EQ((std::vector<int>{ collider->GetInstanceID(), 999999 }), std::vector<int>(ids.begin(), ids.end()));

    dynamic_array<Object*> pointers;
    EXPECT_EQ(3, Object::FindAllDerivedObjectPointers(ClassID_EditorExtension, &pointers, 1));
    // The objects were created as a, b, collider with falling ids, so ascending order reverses
    // that.
    EXPECT_EQ(collider, pointers[0]); // ascending id: the newest run-time id is the smallest
    EXPECT_EQ(a, pointers[2]);
    EXPECT_EQ(3, Object::FindAllDerivedObjects(ClassID_Object, nullptr, 0));
    for (Object* object : { static_cast<Object*>(collider), static_cast<Object*>(a), static_cast<Object*>(b) })
        DeleteObject(object);
}

// Main-thread lookups take no lock while another thread inserts, erases and reuses slots (and
// grows the table) under the lock: a lookup sees an id's own object or nothing, never another's.
TEST_F(InstanceIDTest, LockFreeLookupsStaySoundWhileAnotherThreadWrites)
{
    InstanceIdMap map(64);
    // Each id gets a pointer of its own, for example 0x20 for id 2, so an answer that belongs to
    // another id is recognised. It is never dereferenced.
    auto fakeObject = [](int32_t id) { return reinterpret_cast<Object*>(uintptr_t(uint32_t(id)) << 4); };
    for (int32_t id = 2; id <= 200; id += 2)
        map.Insert(id, fakeObject(id));

    // Ids whose half is odd are erased again 10 inserts later (their slots are reused); the others stay.
    constexpr int32_t kFirst = 1000, kCount = 150000, kKept = 10;
    // Id 1000 has the half 500 and stays; id 1002 has the half 501 and is erased later.
    auto erasable = [](int32_t id) { return (id / 2) % 2 == 1; };
    // Holds the last id whose insertion is complete. The release store and the acquire load pair
    // up, so a reader that sees an id here also sees its entry in the map.
    std::atomic<int32_t> published(0);
    std::atomic<bool> done(false);
    std::thread loader([&]() {
        for (int32_t id = kFirst; id < kFirst + 2 * kCount; id += 2)
        {
            // The lock covers both the insertion and the erasure; the lookups on the main thread
            // do not take it.
            LockObjectMap();
            map.Insert(id, fakeObject(id));
            // Inserting 1022 erases 1002, ten ids back. The first comparison keeps the loop from
            // erasing ids before kFirst.
            if (id - 2 * kKept >= kFirst && erasable(id - 2 * kKept))
                map.Erase(id - 2 * kKept);
            UnlockObjectMap();
            published.store(id, std::memory_order_release);
        }
        done.store(true);
    });

    std::mt19937 random(5);
    size_t mismatches = 0, rounds = 0;
    while (!done.load())
    {
        // These 100 entries are never erased, so they must be found in every round, also while the
        // table is growing.
        for (int32_t id = 2; id <= 200; id += 2)
            mismatches += map.Find(id) != fakeObject(id);
        int32_t last = published.load(std::memory_order_acquire);
        if (last != 0)
        {
            // If the last id is one that will be erased, the one before it is not, so this lookup
            // must succeed.
            int32_t kept = erasable(last) ? last - 2 : last;
            if (kept >= kFirst)
                mismatches += map.Find(kept) != fakeObject(kept);
            for (int i = 0; i < 32; ++i)
            {
                // Picks an id from kFirst up to the last published one: for 1004 the choice is
                // 1000, 1002 or 1004.
                int32_t id = kFirst + 2 * int32_t(random() % uint32_t((last - kFirst) / 2 + 1));
                Object* found = map.Find(id);
                // Finding nothing is allowed here, since the id may have been erased; finding
                // another id's pointer is not.
                mismatches += found != nullptr && found != fakeObject(id);
            }
        }
        mismatches += map.Find(-1000) != nullptr;
        ++rounds;
    }
    loader.join();
    EXPECT_EQ(0u, mismatches) << "over " << rounds << " rounds";
    // The 100 first entries, the 75000 ids that stay, and the 5 erasable ones among the last 10,
    // which no later insertion erased, make 75105.
    size_t expected = 100;
    for (int32_t id = kFirst; id < kFirst + 2 * kCount; id += 2)
    {
        bool present = !erasable(id) || id >= kFirst + 2 * (kCount - kKept);
        expected += present;
        // Looks up only two neighbouring ids out of every 1000, one that stays and one that is
        // erasable; the size check below covers the rest.
        if ((id / 2) % 1000 < 2)
        {
            EXPECT_EQ(present ? fakeObject(id) : nullptr, map.Find(id)) << id;
        }
    }
    EXPECT_EQ(expected, map.size());
}

// A walk visits every live entry once and nothing erased, across slots reused after erasure, a
// growth and a shrink back to the start size.
TEST_F(InstanceIDTest, MapWalkVisitsExactlyTheLiveEntries)
{
    InstanceIdMap map(64);
    auto fakeObject = [](int32_t id) { return reinterpret_cast<Object*>(uintptr_t(uint32_t(id)) << 4); };
    std::set<int32_t> live;
    auto expectWalk = [&](const char* stage) {
        std::set<int32_t> seen;
        // Counted apart from the set, which would hide an entry visited twice.
        size_t visits = 0;
        map.ForEach([&](int32_t id, Object* object) {
            ++visits;
            seen.insert(id);
            EXPECT_EQ(fakeObject(id), object) << stage << ", id " << id;
        });
        EXPECT_EQ(live.size(), visits) << stage;
        EXPECT_EQ(live, seen) << stage;
    };
    for (int32_t id = 2; id <= 40; id += 2)
        live.insert(id), map.Insert(id, fakeObject(id));
    expectWalk("first entries");
    // Erases 7 of the 20 entries: 2, 8, 14 and so on up to 38.
    for (int32_t id = 2; id <= 40; id += 6)
        live.erase(id), map.Erase(id);
    // Four new ids after seven erasures give the map freed slots to fill, and 17 entries remain
    // live.
    for (int32_t id = 41; id <= 47; id += 2)
        live.insert(id), map.Insert(id, fakeObject(id));
    expectWalk("erased and reused");
    // 200 more entries bring the total to 217, more than the 64 starting buckets can hold.
    for (int32_t id = 1000; id < 1600; id += 3)
        live.insert(id), map.Insert(id, fakeObject(id));
    EXPECT_GT(map.bucket_count(), 64u);
    expectWalk("grown");
    for (int32_t id = 1000; id < 1600; id += 3)
        live.erase(id), map.Erase(id);
    // The size is checked after one more insertion, with 18 live entries and the 200 erased ones
    // behind it.
    map.Insert(5, fakeObject(5));
    live.insert(5);
    EXPECT_EQ(64u, map.bucket_count());
    expectWalk("shrunk");
}

TEST_F(InstanceIDTest, MapErasesAndShrinksNoSmallerThanItsStart)
{
    InstanceIdMap map(64);
    for (int32_t id = 2; id <= 2000; id += 2)
        EXPECT_TRUE(map.Insert(id, reinterpret_cast<Object*>(uintptr_t(id) << 4)));
    // Inserting an id that is already there is refused, even with a null object. Erasing one that
    // is gone is refused as well.
    EXPECT_FALSE(map.Insert(2, nullptr));
    for (int32_t id = 2; id <= 2000; id += 2)
        EXPECT_TRUE(map.Erase(id));
    EXPECT_FALSE(map.Erase(2));
    // After 1000 erasures a single insertion leaves the table at its starting 64 buckets, although
    // one entry would need far fewer.
    map.Insert(4, reinterpret_cast<Object*>(uintptr_t(64)));
    EXPECT_EQ(64u, map.bucket_count());
    EXPECT_EQ(1u, map.size());
    EXPECT_EQ(reinterpret_cast<Object*>(uintptr_t(64)), map.Find(4));
    EXPECT_EQ(nullptr, map.Find(6));
}
// Reserving for a batch grows the table once up front, so that the batch's insertions neither
// rehash on the way nor lose the entries already there; a table with room stays as it is.
TEST_F(InstanceIDTest, MapReservedForABatchKeepsItsSizeWhileTheBatchGoesIn)
{
    InstanceIdMap map(64);
    for (int32_t id = 2; id <= 40; id += 2)
        EXPECT_TRUE(map.Insert(id, reinterpret_cast<Object*>(uintptr_t(id) << 4)));
    // 20 entries and 4 more fit in the 64 buckets, so the table is not touched.
    EXPECT_TRUE(map.Reserve(4));
    EXPECT_EQ(64u, map.bucket_count());
    EXPECT_TRUE(map.Reserve(1000));
    const size_t reserved = map.bucket_count();
    // Room is kept for at least two buckets per entry: 20 present and 1000 announced need 2040 or
    // more.
    EXPECT_GE(reserved, 2 * (20 + 1000u));
    for (int32_t id = 1002; id < 1002 + 2000; id += 2)
        EXPECT_TRUE(map.Insert(id, reinterpret_cast<Object*>(uintptr_t(id) << 4)));
    EXPECT_EQ(reserved, map.bucket_count());
    EXPECT_EQ(1020u, map.size());
    // Two of the entries from before the growth and the first and last of the batch.
    for (int32_t id : { 2, 40, 1002, 3000 })
        EXPECT_EQ(reinterpret_cast<Object*>(uintptr_t(id) << 4), map.Find(id)) << id;
}
// A batch goes in through one growth, past tombstones, without replacing an id already there (nor
// the empty and deleted keys), and raises the change count by what it inserted.
TEST_F(InstanceIDTest, MapTakesABatchWholeAndKeepsEntriesAlreadyThere)
{
    InstanceIdMap map(64);
    // Adding 8 keeps the pointer for id 0 from being null: it becomes 0x80.
    auto object = [](int32_t id) { return reinterpret_cast<Object*>(uintptr_t(id + 8) << 4); };
    // Id 8 gets the pointer made for 0 on purpose. The batch brings another one for 8, so a
    // replacement would be noticed.
    EXPECT_TRUE(map.Insert(8, object(0)));
    EXPECT_TRUE(map.Insert(10, object(10)));
    // Leaves an erased slot behind for an id that the batch brings back.
    EXPECT_TRUE(map.Erase(10));
    std::vector<LoadedObjectEntry> batch;
    for (int32_t id = 2; id <= 3000; id += 2)
        batch.push_back(LoadedObjectEntry{ object(id), id, 0 });
    batch.push_back(LoadedObjectEntry{ object(1), InstanceIdMap::kEmptyKey, 0 });
    batch.push_back(LoadedObjectEntry{ object(3), InstanceIdMap::kDeletedKey, 0 });
    // The count is shared by all maps, so only its difference is meaningful.
    const uint64_t changes = InstanceIdMap::ChangeCount();
    // The batch holds 1500 even ids and the two reserved keys. Id 8 is already there and the keys
    // are skipped, which leaves 1499 insertions.
    EXPECT_EQ(1499u, map.InsertBatch(batch.data(), batch.size()));
    EXPECT_EQ(changes + 1499u, InstanceIdMap::ChangeCount());
    EXPECT_EQ(1500u, map.size());
    EXPECT_GE(map.bucket_count(), 3000u);
    EXPECT_EQ(object(0), map.Find(8)) << "the entry already there stays";
    for (int32_t id : { 2, 10, 1002, 3000 })
        EXPECT_EQ(object(id), map.Find(id)) << id;
    // A count of 0 inserts nothing, whatever the array holds.
    EXPECT_EQ(0u, map.InsertBatch(batch.data(), 0));
}
}
