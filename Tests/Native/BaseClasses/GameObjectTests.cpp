/*
 * Checks how a game object activates, keeps its component list, answers for its components' names
 * and messages, repairs itself after loading, and is written to and read from a stream. Most tests
 * build bare objects, attach fake components that append strings to a shared event log, clear that
 * log, and then compare what a single operation adds to it. Parent links live in a separate test
 * hierarchy, so a test that needs a parent sets it there before activating. Each test deletes what
 * it created, with components going before the game objects that list them.
 */
#include <cstring>
#include <random>

#include "ObjectModelTestSupport.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
class GameObjectTest : public ObjectModelTest {};

TEST_F(GameObjectTest, ActivationQueuesChildrenFirstAndAwakesEachOnceAtTheEnd)
{
    // Both objects start inactive and are linked before any component exists, so the activation
    // further down is the first one to walk the parent link.
    GameObject* parent = NewBareGameObject("Parent", false);
    GameObject* child = NewBareGameObject("Child", false);
    TestHierarchy().SetParent(*child, *parent);
    FakeTransform* parentTransform = AddComponent<FakeTransform>(*parent);
    FakeScript* parentScript = AddComponent<FakeScript>(*parent);
    FakeTransform* childTransform = AddComponent<FakeTransform>(*child);
    FakeRigidbody* childBody = AddComponent<FakeRigidbody>(*child);

    // Attaching to an inactive game object awakes with mode 0.
    EXPECT_EQ(Awake(parentTransform, 0), EventLog()[0]);
    // The awakes from attaching are dropped, so the empty log checked below shows that setting the
    // child's own flag awoke nothing.
    ClearEventLog();

    child->ActivateSelf(); // parent inactive: only the own flag changes
    EXPECT_TRUE(child->IsSelfActive());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_FALSE(child->IsInActiveList());
    EXPECT_TRUE(EventLog().empty());

    // The awake queue may not run before everything is queued: a component awoken first sees
    // every other one already attached to an active game object.
    static GameObject* sOther;
    // A static can be named by a lambda without captures, which is how the awake handler reaches
    // the child.
    sOther = child;
    // The handler sits on the parent's transform, yet it checks the child: both must be in the
    // active list before the first queued awake runs.
    parentTransform->onAwake = [](Component&) { EXPECT_TRUE(sOther->IsInActiveList()); };
    // The child's own flag was set earlier, so activating the parent now carries the child along.
    parent->ActivateSelf();
    // Buckets: rigidbody (2), transforms (3, the child's first), script (5).
    EXPECT_EQ((std::vector<std::string>{ Awake(childBody), Awake(childTransform), Awake(parentTransform), Awake(parentScript) }), EventLog());
    EXPECT_TRUE(child->IsActiveInHierarchy());
    EXPECT_TRUE(parent->IsInActiveList());
    EXPECT_TRUE(child->IsInActiveList());

    ClearEventLog();
    parent->DeactivateSelf(0);
    // Deactivation is not sorted into buckets as awaking is. It finishes the child before the
    // parent and takes each object's components in attach order, so the child's transform comes
    // before its rigidbody here, the reverse of the awake order.
    EXPECT_EQ((std::vector<std::string>{ "deactivate:" + std::to_string(childTransform->GetInstanceID()), "deactivate:" + std::to_string(childBody->GetInstanceID()),
                                         "deactivate:" + std::to_string(parentTransform->GetInstanceID()), "deactivate:" + std::to_string(parentScript->GetInstanceID()) }),
              EventLog());
    EXPECT_FALSE(child->IsInActiveList());
    // Deactivating the parent leaves the child's own flag set; only its state in the hierarchy
    // changed.
    EXPECT_TRUE(child->IsSelfActive());
    for (Object* object : std::vector<Object*>{ parentTransform, parentScript, childTransform, childBody, child, parent })
        DeleteObject(object);
}

TEST_F(GameObjectTest, SetActiveRecursivelyAndReevaluationAfterReparenting)
{
    GameObject* root = NewBareGameObject("Root", false);
    GameObject* child = NewBareGameObject("Child", false);
    GameObject* grandChild = NewBareGameObject("GrandChild", false);
    TestHierarchy().SetParent(*child, *root);
    TestHierarchy().SetParent(*grandChild, *child);
    FakeTransform* leaf = AddComponent<FakeTransform>(*grandChild);
    ClearEventLog();

    // One call sets the flag on all three levels. The only component sits on the deepest one, so a
    // single awake in the log shows that it is not awoken once per level.
    root->SetActiveRecursively(true);
    EXPECT_TRUE(child->IsSelfActive());
    EXPECT_TRUE(grandChild->IsActiveInHierarchy());
    EXPECT_EQ(std::vector<std::string>{ Awake(leaf) }, EventLog());

    // Moved under an inactive parent, then re-evaluated as the transform does after reparenting.
    GameObject* inactive = NewBareGameObject("Inactive", false);
    TestHierarchy().Clear();
    TestHierarchy().SetParent(*grandChild, *inactive);
    ClearEventLog();
    // Until this call the grandchild still counts as active although its new parent is not. The
    // deactivate event in the log comes from comparing the old state with the new parent chain.
    grandChild->ReevaluateActivation();
    EXPECT_FALSE(grandChild->IsActiveInHierarchy());
    EXPECT_EQ(std::vector<std::string>{ "deactivate:" + std::to_string(leaf->GetInstanceID()) }, EventLog());
    for (Object* object : std::vector<Object*>{ leaf, grandChild, child, root, inactive })
        DeleteObject(object);
}

TEST_F(GameObjectTest, ReentrantActivationIsRefused)
{
    // Static for the same reason as in the first test: the handlers below have no captures.
    static GameObject* sTarget;
    GameObject* gameObject = NewBareGameObject("Guarded");
    sTarget = gameObject;
    FakeTransform* transform = AddComponent<FakeTransform>(*gameObject);
    // This handler runs in the middle of the deactivation pass, which is when a nested activation
    // has to be turned away.
    transform->onDeactivate = [](Component&) { sTarget->ActivateSelf(); };
    // Attached after the transform, so it is deactivated after the refused call. Its event in the
    // log shows that the refusal did not cut the outer pass short.
    FakeRigidbody* body = AddComponent<FakeRigidbody>(*gameObject);

    LogCapture capture;
    gameObject->DeactivateSelf(0);
    EXPECT_TRUE(capture.Contains("GameObject is already being activated or deactivated."));
    EXPECT_FALSE(gameObject->IsActiveInHierarchy());
    // The first pass completed: both components were deactivated.
    EXPECT_EQ(2, std::count_if(EventLog().begin(), EventLog().end(), [](const std::string& e) { return e.rfind("deactivate:", 0) == 0; }));

    // From a post-load awake of the same pass it is allowed: the guard is already cleared.
    transform->onDeactivate = nullptr;
    transform->onAwake = [](Component&) { sTarget->SetLayer(3); sTarget->DeactivateSelf(0); };
    ClearEventLog();
    // The capture still holds the refusal from above, so the count is taken first and an unchanged
    // count means that nothing new was logged.
    size_t logged = capture.Messages().size();
    gameObject->ActivateSelf();
    EXPECT_EQ(logged, capture.Messages().size());
    // The nested deactivation wins: the object ends inactive even though the outer call was
    // ActivateSelf.
    EXPECT_FALSE(gameObject->IsActiveInHierarchy());
    for (Object* object : std::vector<Object*>{ transform, body, gameObject })
        DeleteObject(object);
}

TEST_F(GameObjectTest, PersistentGameObjectsAreNeverActive)
{
    GameObject* gameObject = NewBareGameObject("Asset", false);
    gameObject->SetPersistentFlag(true);
    // With no parent and its own flag set the object would count as active; the persistent flag
    // alone turns the answer to false.
    gameObject->SetSelfActiveFlag(true);
    EXPECT_FALSE(gameObject->IsActiveInHierarchy());
    DeleteObject(gameObject);
}

TEST_F(GameObjectTest, NameLayerAndTag)
{
    GameObject* gameObject = NewBareGameObject("Hero");
    FakeBoxCollider* collider = AddComponent<FakeBoxCollider>(*gameObject);
    // An empty name is ignored and the old one stays. The collider has no name of its own: reading
    // gives the game object's name, and setting it renames the game object.
    gameObject->SetName("");
    EXPECT_STREQ("Hero", gameObject->GetName());
    EXPECT_STREQ("Hero", collider->GetName());
    collider->SetName("Villain");
    EXPECT_STREQ("Villain", gameObject->GetName());

    ClearEventLog();
    // 31 is the highest layer accepted.
    gameObject->SetLayer(31);
    EXPECT_EQ(31u, gameObject->GetLayer());
    EXPECT_EQ(1u, EventLog().size()); // "OnLayersChanged" through the collider's handler
    {
        LogCapture capture;
        // 32 is the first value out of range. It is logged, the layer stays at 31, and no second
        // layer message reaches the collider.
        gameObject->SetLayer(32);
        EXPECT_TRUE(capture.Contains("A game object can only be in one layer. The layer needs to be in the range [0...31]"));
    }
    EXPECT_EQ(31u, gameObject->GetLayer());
    EXPECT_EQ(1u, EventLog().size());

    // Tag 0 -> 5 moves the object from list 1 to the front of list 0.
    GameObject* other = NewBareGameObject("Other");
    Tarnu::ActiveGameObjectLists lists = Tarnu::GetActiveGameObjectLists();
    // Newly activated objects go to the front, so the one created last comes first. The entry is
    // read through next because the head itself is not a game object's node.
    EXPECT_EQ(&other->GetActiveListNode(), lists.untaggedHead->next);
    other->SetTag(5);
    EXPECT_EQ(&other->GetActiveListNode(), lists.taggedHead->next);
    // With the other object gone from this list, the older one moves up to first place.
    EXPECT_EQ(&gameObject->GetActiveListNode(), lists.untaggedHead->next);
    for (Object* object : std::vector<Object*>{ collider, gameObject, other })
        DeleteObject(object);
}

TEST_F(GameObjectTest, ComponentListLookupsAndRemoval)
{
    GameObject* gameObject = NewBareGameObject("Holder");
    FakeTransform* transform = AddComponent<FakeTransform>(*gameObject);
    FakeBoxCollider* collider = AddComponent<FakeBoxCollider>(*gameObject);
    FakeRigidbody* body = AddComponent<FakeRigidbody>(*gameObject);
    // The collider's own flags are set to 0 first, so the 4 read back below can only come from the
    // game object.
    collider->SetHideFlags(0);
    gameObject->SetHideFlags(4);
    EXPECT_EQ(4, collider->GetHideFlags());

    // An exact lookup compares the class alone, so asking for Collider finds nothing although a
    // BoxCollider is attached; the derived lookup accepts it. Indices follow attach order:
    // transform 0, collider 1, rigidbody 2.
    EXPECT_EQ(transform, gameObject->FindComponentExact(ClassID_Transform));
    EXPECT_EQ(nullptr, gameObject->FindComponentExact(ClassID_Collider));
    EXPECT_EQ(collider, gameObject->FindComponentDerived(ClassID_Collider));
    EXPECT_EQ(3, gameObject->CountComponentsDerived(ClassID_Component));
    EXPECT_EQ(2, gameObject->IndexOfComponent(*body));

    gameObject->RemoveComponentAtIndex(1);
    // Removal clears the component's reference to its game object and closes the gap, so the
    // rigidbody moves from index 2 to 1. The component itself lives on and is deleted at the end
    // of the test.
    EXPECT_EQ(nullptr, collider->GetGameObject());
    EXPECT_EQ(1, gameObject->IndexOfComponent(*body));
    EXPECT_EQ(-1, gameObject->IndexOfComponent(*collider));

    // An entry that cannot be loaded resolves to null, never to a dangling pointer.
    gameObject->GetComponentContainer()[0].component.SetUnresolvedInstanceID(4444);
    // Entry 0 still carries the transform's class id, so the lookup matches it and then has to
    // resolve an id that leads to no object.
    EXPECT_EQ(nullptr, gameObject->FindComponentExact(ClassID_Transform));
    for (Object* object : std::vector<Object*>{ transform, collider, body, gameObject })
        DeleteObject(object);
}

TEST_F(GameObjectTest, SupportedMessagesAndDestruction)
{
    GameObject* gameObject = NewBareGameObject("Bits");
    // Created and attached in separate steps, because the message bits must be set before
    // attaching, when the game object gathers them.
    FakeTransform* transform = NewObject<FakeTransform>();
    transform->supportedMessages = 0x2;
    FakeRigidbody* body = NewObject<FakeRigidbody>();
    body->supportedMessages = 0x8;
    gameObject->AttachComponent(*transform);
    gameObject->AttachComponent(*body);
    EXPECT_EQ(0xAu, gameObject->GetSupportedMessages());
    // The masks are combined with OR, 0x2 | 0x8 = 0xA. The transform was attached first and still
    // knows the rigidbody's bit, so each attachment passes the new mask to the components already
    // there.
    EXPECT_EQ(0xAu, transform->lastSupportedMessages);

    gameObject->WillDestroy();
    EXPECT_TRUE(gameObject->IsBeingDestroyed());
    // Recomputing the mask once destruction has begun gives 0, so a late refresh cannot bring 0xA
    // back.
    gameObject->RefreshSupportedMessages();
    EXPECT_EQ(0u, gameObject->GetSupportedMessages());
    for (Object* object : std::vector<Object*>{ transform, body, gameObject })
        DeleteObject(object);
}

TEST_F(GameObjectTest, CheckConsistencyRepairsTheComponentList)
{
    GameObject* gameObject = NewBareGameObject("Loaded");
    GameObject* stranger = NewBareGameObject("Stranger");
    FakeBoxCollider* orphan = AddComponent<FakeBoxCollider>(*gameObject);
    FakeRigidbody* foreign = AddComponent<FakeRigidbody>(*stranger);
    FakeScript* mine = AddComponent<FakeScript>(*gameObject);

    // Pushing into the container directly skips the bookkeeping of AttachComponent, which is how
    // the list gets entries as inconsistent as a damaged file would give.
    GameObject::Container& list = gameObject->GetComponentContainer();
    GameObject::ComponentPair missing = { ClassID_MeshRenderer, {} };
    missing.component.SetUnresolvedInstanceID(9000); // not in memory, not in any file
    GameObject::ComponentPair stolen = { ClassID_Rigidbody, foreign };
    list.push_back(missing);
    list.push_back(stolen);
    // The list is now orphan, mine, missing, stolen, and the first of them no longer points back
    // to its game object.
    orphan->SetGameObject(nullptr);

    LogCapture capture;
    // A null back reference is filled in and the entry stays, while a reference naming another
    // game object costs the entry its place. The unloadable entry goes too, and as no transform is
    // left, a new one is appended at index 2.
    gameObject->CheckConsistency();
    EXPECT_TRUE(capture.Contains("Component MeshRenderer could not be loaded when loading game object. Cleaning up!"));
    EXPECT_TRUE(capture.Contains("Component (BoxCollider) has a broken GameObject reference. Fixing!"));
    EXPECT_TRUE(capture.Contains("Failed to load component (Rigidbody)! Removing it!"));
    EXPECT_TRUE(capture.Contains("Transform component could not be found on game object. Adding one!"));
    EXPECT_EQ(gameObject, orphan->GetGameObject());
    // The rejected component is hidden and marked as not to be saved, but it still belongs to the
    // stranger.
    EXPECT_EQ(kHideAndDontSaveFlags, foreign->GetHideFlags());
    EXPECT_EQ(stranger, foreign->GetGameObject());
    ASSERT_EQ(3, gameObject->GetComponentCount());
    EXPECT_EQ(orphan, gameObject->GetComponentAtIndex(0));
    EXPECT_EQ(mine, gameObject->GetComponentAtIndex(1));
    EXPECT_EQ(ClassID_Transform, gameObject->GetComponentClassIDAtIndex(2));
    EXPECT_EQ(std::vector<GameObject*>{ gameObject }, TestHierarchy().transformsAdded);

    // A component its game object does not list is attached again.
    gameObject->RemoveComponentAtIndex(1);
    // Removal cleared this reference. Setting it again by hand gives a component that names a game
    // object which does not list it.
    mine->SetGameObject(gameObject);
    mine->CheckConsistency();
    EXPECT_TRUE(capture.Contains("CheckConsistency: GameObject does not reference component MonoBehaviour. Fixing."));
    // After the removal the list held the orphan and the new transform, so attaching again appends
    // at index 2, not at the old index 1.
    EXPECT_EQ(2, gameObject->IndexOfComponent(*mine));

    // The transform made by the repair has no other pointer in this test, so it is fetched from
    // the list to be deleted with the rest.
    Component* added = gameObject->GetComponentAtIndex(1);
    for (Object* object : std::vector<Object*>{ orphan, foreign, mine, added, gameObject, stranger })
        DeleteObject(object);
}

TEST_F(GameObjectTest, SerializedFormRoundTrip)
{
    GameObject* source = NewBareGameObject("Crate");
    FakeTransform* transform = AddComponent<FakeTransform>(*source);
    FakeBoxCollider* collider = AddComponent<FakeBoxCollider>(*source);
    source->SetLayer(9);
    source->SetTag(7);

    dynamic_array<uint8_t> data(kMemTempOverflow);
    // With options 0 a reference is written as the instance id followed by a zero word. The total
    // is 47 bytes: 28 for the component list, 4 for the layer, 12 for the name with its length, 2
    // for the tag and 1 for the active flag.
    WriteObjectToMemory(*source, data, 0);
    // count, 2 x (class id, id, 0), layer, "Crate" + 3 padding, tag, active.
    ASSERT_EQ(4u + 2 * 12 + 4 + 4 + 8 + 2 + 1, data.size());
    // Seven words cover the count and both entries of three words each, so words[1] and words[4]
    // are the class ids and words[2] is the first instance id.
    int32_t words[7];
    std::memcpy(words, data.data(), sizeof(words));
    EXPECT_EQ(2, words[0]);
    EXPECT_EQ(ClassID_Transform, words[1]);
    EXPECT_EQ(transform->GetInstanceID(), words[2]);
    EXPECT_EQ(ClassID_BoxCollider, words[4]);

    // Created inactive and without the source's values, so whatever matches below was read from
    // the stream.
    GameObject* copy = NewBareGameObject("", false);
    ReadObjectFromMemory(*copy, data, 0);
    EXPECT_STREQ("Crate", copy->GetName());
    EXPECT_EQ(9u, copy->GetLayer());
    EXPECT_EQ(7, copy->GetTag());
    EXPECT_TRUE(copy->IsSelfActive());
    ASSERT_EQ(2, copy->GetComponentCount());
    // Must be checked before GetComponentAtIndex, which resolves the entry. It resolves to the
    // source's own collider, since the stream holds ids and not the components themselves.
    EXPECT_TRUE(copy->GetComponentContainer()[1].component.IsUnresolved());
    EXPECT_EQ(collider, copy->GetComponentAtIndex(1));

    // Copies between live objects leave out the component list.
    dynamic_array<uint8_t> copyData(kMemTempOverflow);
    WriteObjectToMemory(*source, copyData, kPerformUnloadDependencyTracking);
    // The list's 28 bytes are missing as a whole, count included, which leaves 19 of the 47.
    EXPECT_EQ(data.size() - (4u + 2 * 12), copyData.size());

    TypeTree tree;
    BuildObjectTypeTree(*source, tree, 0);
    EXPECT_EQ("GameObject", std::string(tree.m_Type.c_str()));
    EXPECT_EQ(4, tree.m_Version);
    std::vector<std::string> fields;
    // The children are listed in the order in which the fields are written, so moving a field
    // breaks this comparison as well as the byte layout above.
    for (const TypeTree& child : tree.m_Children)
        fields.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    EXPECT_EQ((std::vector<std::string>{ "m_Component:vector", "m_Layer:UInt32", "m_Name:string", "m_Tag:UInt16", "m_IsActive:bool" }), fields);
    // The path goes through the vector's Array node and its data element to the second half of the
    // pair.
    const TypeTree* second = FindTypeTreeChildByPath(tree, "m_Component.Array.data.second");
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("PPtr<Component>", std::string(second->m_Type.c_str()));
    const TypeTree* pathID = FindTypeTreeChildByPath(tree, "m_Component.Array.data.second.m_PathID");
    ASSERT_NE(nullptr, pathID);
    EXPECT_EQ("SInt32", std::string(pathID->m_Type.c_str()));
    // Only the bits of 0x10041 are compared; other flags on the field are free to differ.
    EXPECT_EQ(0x10041u, tree.m_Children.front().m_MetaFlag & 0x10041u);

    for (Object* object : std::vector<Object*>{ transform, collider, source, copy })
        DeleteObject(object);
}

// The name is read straight into the object for names up to 255 characters and through a
// string beyond: both give the name written, the fields after it read from the aligned place, and
// a table name shares the table's string.
TEST_F(GameObjectTest, NamesOfEveryLengthReadBack)
{
    // The lengths lie on both sides of the 255 limit and need different padding: 255 takes 1 byte,
    // 256 none, 257 takes 3. Length 0 shows that reading, unlike SetName, does replace a name with
    // an empty one.
    for (size_t length : { 0, 1, 5, 8, 254, 255, 256, 257, 1000 })
    {
        const std::string name = length == 8 ? "TextMesh" : std::string(length, 'a');
        GameObject* source = NewBareGameObject(name.c_str());
        // The tag and the active flag follow the name in the stream, so a wrong length or padding
        // would show up in them.
        source->SetTag(11);
        dynamic_array<uint8_t> data(kMemTempOverflow);
        WriteObjectToMemory(*source, data, 0);

        GameObject* copy = NewBareGameObject("previous", false);
        ReadObjectFromMemory(*copy, data, 0);
        EXPECT_EQ(name, copy->GetName()) << length;
        EXPECT_EQ(11, copy->GetTag()) << length;
        EXPECT_TRUE(copy->IsSelfActive()) << length;
        if (length == 8)
        {
            // This compares the addresses of the two strings, not their text, and so proves the
            // sharing; the check against the std::string above compares characters.
            EXPECT_EQ(CommonStringTable::Find("TextMesh"), copy->GetName());
        }
        DeleteObject(source);
        DeleteObject(copy);
    }
}

// Truncated and corrupted streams: reading yields what it can, the repairs after loading leave a
// consistent component list, and sending a message afterwards is safe.
TEST_F(GameObjectTest, CorruptStreamsAreReadAndRepairedSafely)
{
    GameObject* source = NewBareGameObject("Source");
    FakeTransform* transform = AddComponent<FakeTransform>(*source);
    FakeBoxCollider* collider = AddComponent<FakeBoxCollider>(*source);
    dynamic_array<uint8_t> original(kMemTempOverflow);
    WriteObjectToMemory(*source, original, 0);

    // The fixed seed gives the same 300 damaged streams on every run, so a failing round can be
    // repeated.
    std::mt19937 random(99);
    LogCapture capture;
    for (int round = 0; round < 300; ++round)
    {
        dynamic_array<uint8_t> data(original);
        // Every third round first cuts the 47 bytes to a random length from 0 to 46.
        if (round % 3 == 0)
            data.resize_uninitialized(random() % data.size());
        // One to four bytes are overwritten. The check for empty data keeps the modulo below from
        // dividing by zero.
        for (int flips = 1 + random() % 4; flips > 0 && !data.empty(); --flips)
            data[random() % data.size()] = uint8_t(random());

        GameObject* copy = NewBareGameObject("", false);
        ReadObjectFromMemory(*copy, data, 0);
        // The repair has to come before anything uses the list. Even undamaged entries are dropped
        // here, because the transform and the collider belong to the source and not to the copy.
        copy->CheckConsistency();
        for (int i = 0; i < copy->GetComponentCount(); ++i)
        {
            Component* component = copy->GetComponentAtIndex(i);
            ASSERT_NE(nullptr, component);
            ASSERT_EQ(copy, component->GetGameObject());
            ASSERT_EQ(component->GetClassID(), copy->GetComponentClassIDAtIndex(i));
        }
        MessageData none;
        copy->SendMessageToComponents(kOnLayersChanged, none);
        // Each removal shifts the rest down, so the loop keeps taking index 0 and fetches the
        // pointer before its entry goes.
        while (copy->GetComponentCount() > 0)
        {
            Component* component = copy->GetComponentAtIndex(0);
            copy->RemoveComponentAtIndex(0);
            // The source's two components are needed by later rounds; anything else found here was
            // made for this copy.
            if (component != transform && component != collider)
                DeleteObject(component);
        }
        DeleteObject(copy);
    }
    EXPECT_TRUE(capture.Contains("Transform component could not be found on game object. Adding one!"));
    for (Object* object : std::vector<Object*>{ transform, collider, source })
        DeleteObject(object);
}
}
