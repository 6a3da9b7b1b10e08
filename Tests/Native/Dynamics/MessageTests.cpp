// The collision and trigger messages as scripts receive them after a fixed step.
#include <sstream>

#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/PhysicsMessages.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/ScriptFixtures.h"

namespace
{
// Taking the log also empties it, so each check sees only what arrived since the one before.
std::string TakeMessages() { return ManagedText(CallStatic("MessageLog", "Take")); }

// Writes a vector the way the scripts' log does, so expected messages can be built from native
// values: at most two decimals and no trailing zeros, as in (3, 0.5, 0) giving "3,0.5,0".
std::string Text(const Vector3f& v)
{
    auto number = [](float f) {
        std::ostringstream out;
        out.precision(2);
        // Adding zero turns a negative zero into a positive one before printing.
        out << std::fixed << f + 0.0f;
        std::string text = out.str();
        // Two decimals guarantee a point in the text, which stops the trimming: 100.00 becomes
        // "100." and then "100", never "1".
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        // A small negative such as -0.001 rounds to "-0.00" and is trimmed to "-0", which the
        // addition above cannot prevent.
        return text == "-0" ? std::string("0") : text;
    };
    return number(v.x) + "," + number(v.y) + "," + number(v.z);
}

class PhysicsMessageTest : public PhysicsTest
{
protected:
    // Drops messages that were logged before the test began.
    void SetUp() override { TakeMessages(); }
};
}

TEST_F(PhysicsMessageTest, ATriggerOnAChildOfABodyReachesBothAndAStaticOtherSideOnce)
{
    Rigidbody* carrier = NewRigidbody("carrier", Vector3f(0, 5, 0), nullptr, false);
    BoxCollider* sensor = NewBoxCollider("sensor", Vector3f(0, 5, 0));
    sensor->SetIsTrigger(true);
    TransformOf(*sensor).SetParentKeepingWorldPose(&TransformOf(*carrier), Tarnu::kWorldPositionStays);
    // Reparenting must have tied the sensor to the carrier's body, or the carrier would have no
    // part in the messages.
    ASSERT_EQ(carrier, sensor->GetAttachedRigidbody());
    BoxCollider* post = NewBoxCollider("post", Vector3f(0, 5.5f, 0));
    for (Tarnu::Component* component : { static_cast<Tarnu::Component*>(carrier), static_cast<Tarnu::Component*>(sensor), static_cast<Tarnu::Component*>(post) })
        AddScript(*component->GetGameObject(), "TriggerListener");
    RunFixedSteps(1);
    // The sensor and its body are both told about the post, but the post hears of the sensor
    // alone, so there are three messages and not four.
    EXPECT_EQ("sensor triggerEnter post;post triggerEnter sensor;carrier triggerEnter post;", TakeMessages());
    RunFixedSteps(1);
    EXPECT_EQ("sensor triggerStay post;post triggerStay sensor;carrier triggerStay post;", TakeMessages());
}

TEST_F(PhysicsMessageTest, EnterAndExitWithinOneStepArriveInThatOrder)
{
    // A long step is taken in sub-steps of at most one second: the body crosses the trigger in
    // the first and has left it by the second.
    Rigidbody* body = NewRigidbody("runner", Vector3f::zero);
    // Gravity would pull the body off its straight path through the gate.
    body->SetUseGravity(false);
    body->GetActor()->setLinearVelocity(Vector3f(10, 0, 0));
    BoxCollider* gate = NewBoxCollider("gate", Vector3f(10, 0, 0));
    gate->SetIsTrigger(true);
    AddScript(*gate->GetGameObject(), "TriggerListener");
    TimeManager& time = GetTimeManager();
    const float fixedDelta = time.GetFixedDeltaTime();
    // Two seconds make two sub-steps at 10 units a second: x is 10, inside the gate, after the
    // first and 20, beyond it, after the second. Both events therefore wait for the same delivery.
    time.SetFixedDeltaTime(2.0f);
    RunFixedSteps(1);
    time.SetFixedDeltaTime(fixedDelta);
    EXPECT_EQ("gate triggerEnter runner;gate triggerExit runner;", TakeMessages());
}

TEST_F(PhysicsMessageTest, CollisionsMirrorBetweenTheReceiversAndAStaticSideGetsTheBodysVelocity)
{
    BoxCollider* ground = NewBoxCollider("ground", Vector3f::zero, Vector3f(20, 1, 20));
    // The ground's top is at 0.5, and this height sets the ball just into it, so the touch begins
    // in the first step.
    Rigidbody* ball = NewRigidbody("ball", Vector3f(0, 0.995f, 0));
    AddScript(*ground->GetGameObject(), "CollisionListener");
    AddScript(*ball->GetGameObject(), "CollisionListener");
    ball->GetActor()->setLinearVelocity(Vector3f(3, 0, 0));
    RunFixedSteps(1);
    const std::vector<std::string> parts = { "ball enter ground body null v ", "ground enter ball body ball v " };
    // Read after the step, since the messages carry the velocity left once the contact has been
    // solved.
    const Vector3f velocity = ball->GetActor()->getLinearVelocity();
    // With hardly any speed left, the opposite signs expected below would prove little.
    ASSERT_GT(velocity.x, 1.0f);
    const std::string log = TakeMessages();
    // Messages end in a semicolon, so the first one separates the ball's from the ground's. The
    // ball gets the negated velocity and the ground the velocity as it is; their normals are
    // opposite too.
    const size_t split = log.find(';');
    ASSERT_NE(std::string::npos, split) << log;
    const std::string first = log.substr(0, split), second = log.substr(split + 1);
    EXPECT_EQ(0u, first.find("ball enter ground body null v " + Text(-velocity) + " | ball>ground n 0,1,0")) << first;
    EXPECT_EQ(0u, second.find("ground enter ball body ball v " + Text(velocity) + " | ground>ball n 0,-1,0")) << second;
    // Every contact point of one receiver is the other's, turned.
    EXPECT_EQ(std::count(first.begin(), first.end(), '|'), std::count(second.begin(), second.end(), '|'));

    // Lifted off the ground, both hear the end of the touch.
    TransformOf(*ball).SetWorldPosition(Vector3f(0, 5, 0));
    RunFixedSteps(1);
    const std::string exit = TakeMessages();
    EXPECT_EQ(0u, exit.find("ball exit ground body null v ")) << exit;
    EXPECT_NE(std::string::npos, exit.find(";ground exit ball body ball v ")) << exit;
}

TEST_F(PhysicsMessageTest, OnlyScriptsHandlingStayHearTheOngoingTouch)
{
    BoxCollider* ground = NewBoxCollider("ground", Vector3f::zero, Vector3f(20, 1, 20));
    Rigidbody* box = NewRigidbody("box", Vector3f(0, 0.995f, 0));
    AddScript(*box->GetGameObject(), "StayListener");
    RunFixedSteps(1);
    // The first step only begins the touch, which this script does not handle. The two steps after
    // it bring one stay each.
    EXPECT_EQ("", TakeMessages());
    RunFixedSteps(2);
    EXPECT_EQ("box stay;box stay;", TakeMessages());
    (void)ground;
}

TEST_F(PhysicsMessageTest, ImmediateDestructionIsRefusedInsideTheMessagesAndDelayedDestructionWorks)
{
    BoxCollider* ground = NewBoxCollider("ground", Vector3f::zero, Vector3f(20, 1, 20));
    Rigidbody* ball = NewRigidbody("ball", Vector3f(0, 0.995f, 0));
    AddScript(*ball->GetGameObject(), "Destroyer");
    // The number is kept because the pointer could not be used once the object is gone; a lookup
    // by number simply finds nothing.
    const int groundID = ground->GetGameObject()->GetInstanceID();
    LogCapture log;
    RunFixedSteps(1);
    EXPECT_EQ("ball immediate refused;", TakeMessages());
    EXPECT_TRUE(log.Contains("Destroying GameObjects immediately is not permitted during physics trigger/contact or animation event callbacks. You must use Destroy instead."));
    // The refused call must leave the ground in place, and the delayed one has not run yet: it
    // waits for the update below.
    ASSERT_NE(nullptr, FindObjectWithInstanceID(groundID));
    GetDelayedCallManager().Update(~0);
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(groundID));
}

TEST_F(PhysicsMessageTest, AnObjectDestroyedBeforeTheDeliveryIsSkipped)
{
    BoxCollider* ground = NewBoxCollider("ground", Vector3f::zero, Vector3f(20, 1, 20));
    Rigidbody* ball = NewRigidbody("ball", Vector3f(0, 0.995f, 0));
    BoxCollider* sensor = NewBoxCollider("sensor", Vector3f(0, 0.995f, 0));
    sensor->SetIsTrigger(true);
    AddScript(*ball->GetGameObject(), "CollisionListener");
    AddScript(*ball->GetGameObject(), "TriggerListener");
    // Queued without delivery, then the other sides go.
    GetPhysicsManager().ZeroTimeScaleUpdate();
    // Both events have to be waiting, or the empty log at the end would show nothing about
    // skipping.
    ASSERT_EQ(1u, GetPhysicsManager().GetMessages().GetCollisions().size());
    ASSERT_EQ(1u, GetPhysicsManager().GetMessages().GetTriggers().size());
    DestroyObjectWithChecks(ground->GetGameObject(), true);
    DestroyObjectWithChecks(sensor->GetGameObject(), true);
    // Delivery now meets records whose other side no longer exists. It has to drop them without
    // calling the ball's scripts, and the queue must still end up empty.
    RunFixedSteps(1);
    EXPECT_EQ("", TakeMessages());
    EXPECT_TRUE(GetPhysicsManager().GetMessages().GetCollisions().empty());
}
