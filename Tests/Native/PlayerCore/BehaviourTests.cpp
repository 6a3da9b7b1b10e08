// Behaviours: the enabled/attached invariant through enabling and activation, and the passes of
// the managers with behaviours that change the lists while a pass runs.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PlayerCoreTestSupport.h"
#include "Runtime/Misc/Behaviour.h"

using Tarnu::Behaviour;
using Tarnu::GameObject;

namespace
{
// Log of the passes as "pass:name", shared by the test behaviours so that the order across them
// shows.
std::vector<std::string> gCalls;

// Logs its passes and counts how often it is attached and detached. One node per manager lets it
// sit in three lists at once.
class TestBehaviour : public Behaviour
{
public:
    TestBehaviour(MemoryLabel label, ObjectCreationMode mode)
        : Behaviour(label, mode), m_UpdateNode(this), m_FixedNode(this), m_LateNode(this) {}

    void Update() override { Record("update"); }
    void FixedUpdate() override { Record("fixed"); }
    void LateUpdate() override { Record("late"); }
    void AttachToManager() override
    {
        ++attachCount;
        // `order` is read here and not later, so AddBehaviour must set it before it attaches the
        // component to an active object; a change afterwards would not move the nodes.
        GetBehaviourManager().InsertBehaviour(m_UpdateNode, order);
        GetFixedBehaviourManager().InsertBehaviour(m_FixedNode, order);
        GetLateBehaviourManager().InsertBehaviour(m_LateNode, order);
    }
    void DetachFromManager() override
    {
        ++detachCount;
        m_UpdateNode.Unlink();
        m_FixedNode.Unlink();
        m_LateNode.Unlink();
    }

    std::string name;
    int order = 0;
    int attachCount = 0;
    int detachCount = 0;
    // Runs after the call is logged and in the update pass only, so a test can change the lists in
    // the middle of a pass.
    std::function<void()> onUpdate;

private:
    void Record(const char* pass)
    {
        gCalls.push_back(std::string(pass) + ":" + name);
        if (onUpdate && std::string(pass) == "update")
            onUpdate();
    }

    BehaviourListNode m_UpdateNode;
    BehaviourListNode m_FixedNode;
    BehaviourListNode m_LateNode;
};

class BehaviourTest : public PlayerCoreTest
{
protected:
    void SetUp() override
    {
        PlayerCoreTest::SetUp();
        gCalls.clear();
    }
    void TearDown() override
    {
        // Behaviours stand ahead of the game objects in this list, so they are deleted before
        // their owners. An object that a test deletes itself must leave the list through Forget
        // first, or it would be deleted twice.
        for (Object* object : m_Objects)
            DeleteObject(object);
        PlayerCoreTest::TearDown();
    }

    GameObject* MakeGameObject(bool active)
    {
        GameObject* gameObject = NewObject<GameObject>();
        m_Objects.push_back(gameObject);
        if (active)
            gameObject->ActivateSelf();
        return gameObject;
    }

    TestBehaviour* AddBehaviour(GameObject& gameObject, const char* name, int order = 0)
    {
        TestBehaviour* behaviour = static_cast<TestBehaviour*>(ProduceObjectHelper<TestBehaviour>(kMemBaseObject, CreationModeDefault));
        behaviour->name = name;
        behaviour->order = order;
        RegisterObjectWithNewInstanceID(behaviour);
        // Put in front: after adding a and b to one owner the list is b, a, owner.
        m_Objects.insert(m_Objects.begin(), behaviour);
        gameObject.AttachComponent(*behaviour);
        return behaviour;
    }

    void Forget(Object* object) { m_Objects.erase(std::find(m_Objects.begin(), m_Objects.end(), object)); }

    std::vector<Object*> m_Objects;
};

TEST_F(BehaviourTest, EnabledAndActiveDecideAttachment)
{
    GameObject* inactive = MakeGameObject(false);
    TestBehaviour* behaviour = AddBehaviour(*inactive, "a");
    EXPECT_FALSE(behaviour->IsAttached()) << "the owner is inactive";

    // The flag flips while the owner is inactive, so it changes without an attach: being attached
    // takes both an enabled behaviour and an active owner.
    behaviour->SetEnabled(false);
    behaviour->SetEnabled(true);
    EXPECT_TRUE(behaviour->GetEnabled());
    EXPECT_EQ(0, behaviour->attachCount);

    inactive->ActivateSelf();
    EXPECT_TRUE(behaviour->IsAttached());
    EXPECT_EQ(1, behaviour->attachCount);

    behaviour->SetEnabled(true);
    EXPECT_EQ(1, behaviour->attachCount) << "the same value changes nothing";
    EXPECT_EQ(0, behaviour->detachCount);

    inactive->DeactivateSelf(kDefaultAwakeFromLoad);
    EXPECT_FALSE(behaviour->IsAttached());
    EXPECT_EQ(1, behaviour->detachCount);
    behaviour->SetEnabled(false);
    EXPECT_EQ(1, behaviour->detachCount) << "already detached";
}

// Orders -100, 0, 0 and 100 are added out of sequence; the two with order 0 keep the sequence in
// which they were attached.
TEST_F(BehaviourTest, PassesRunByExecutionOrderThenAttachmentOrder)
{
    GameObject* owner = MakeGameObject(true);
    AddBehaviour(*owner, "late100", 100);
    AddBehaviour(*owner, "zero-first", 0);
    AddBehaviour(*owner, "early", -100);
    AddBehaviour(*owner, "zero-second", 0);

    // The second round shows that a pass leaves the lists as they were.
    for (int pass = 0; pass < 2; ++pass)
    {
        gCalls.clear();
        GetBehaviourManager().Update();
        GetFixedBehaviourManager().Update();
        GetLateBehaviourManager().Update();
        // AttachToManager inserts no node here, so this pass adds nothing to the log.
        GetUpdateManager().Update();
        const std::vector<std::string> expected = {
            "update:early", "update:zero-first", "update:zero-second", "update:late100",
            "fixed:early", "fixed:zero-first", "fixed:zero-second", "fixed:late100",
            "late:early", "late:zero-first", "late:zero-second", "late:late100",
        };
        EXPECT_EQ(expected, gCalls) << "pass " << pass << "; nothing enters the fourth manager";
    }
}

// The first pass reaches killer (-10), which deletes victim (5), then self (0), which leaves the
// lists and enables later (50). Although 50 still lies ahead of 0, later first runs in the second
// pass.
TEST_F(BehaviourTest, ChangesDuringAPassTakeEffectAsTheListsSay)
{
    GameObject* owner = MakeGameObject(true);
    TestBehaviour* killer = AddBehaviour(*owner, "killer", -10);
    TestBehaviour* self = AddBehaviour(*owner, "self", 0);
    TestBehaviour* victim = AddBehaviour(*owner, "victim", 5);
    TestBehaviour* later = AddBehaviour(*owner, "later", 50);
    // The active owner got it attached in AddBehaviour, so it has to leave the lists before the
    // first pass.
    later->SetEnabled(false);

    self->onUpdate = [&] {
        self->SetEnabled(false);
        later->SetEnabled(true);
    };
    // The victim is taken off the teardown list and off its owner before it is deleted. The
    // callback then clears itself, because the second pass runs killer again and the victim is
    // gone by then.
    killer->onUpdate = [&] {
        Forget(victim);
        owner->RemoveComponentAtIndex(owner->IndexOfComponent(*victim));
        DeleteObject(victim);
        killer->onUpdate = nullptr;
    };
    GetBehaviourManager().Update();
    EXPECT_EQ((std::vector<std::string>{ "update:killer", "update:self" }), gCalls)
        << "the destroyed behaviour is skipped, the one enabled during the pass waits";

    gCalls.clear();
    GetBehaviourManager().Update();
    EXPECT_EQ((std::vector<std::string>{ "update:killer", "update:later" }), gCalls) << "the self-disabled one is gone";
}

TEST_F(BehaviourTest, SerializesEnabledAsAnAlignedByte)
{
    GameObject* owner = MakeGameObject(true);
    TestBehaviour* behaviour = AddBehaviour(*owner, "a");
    behaviour->SetEnabled(false);
    dynamic_array<uint8_t> bytes = WriteToBytes(*behaviour);
    ASSERT_EQ(12u, bytes.size()) << "reference (two words), the byte, padding";
    // Bytes 0 to 7 hold the two words of the reference, so the flag is at 8 and bytes 9 to 11 pad
    // it to a multiple of four.
    EXPECT_EQ(0, bytes[8]);

    EXPECT_EQ("Behaviour Base 9 0x8000\n"
              "  PPtr<GameObject> m_GameObject 8 0x10041\n"
              "    SInt32 m_FileID 4 0x10041\n"
              "    SInt32 m_PathID 4 0x10041\n"
              "  UInt8 m_Enabled 1 0x4101\n",
              DumpTypeTree(*behaviour));

    // The behaviour is disabled at this point, so an enabled one after the read shows that the
    // value came from the bytes.
    bytes[8] = 1;
    ReadFromBytes(*behaviour, bytes);
    EXPECT_TRUE(behaviour->GetEnabled());
}
}
