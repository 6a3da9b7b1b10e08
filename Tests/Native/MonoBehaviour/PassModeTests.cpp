// Passes leave out the script behaviours whose pass mode field names another pass, keeping their
// places in every pass, and a field that cannot serve is reported.
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include "Runtime/Misc/ObjectDestruction.h"

using Tarnu::GameObject;

namespace
{
class PassModeTest : public MonoBehaviourTest {};

void SetMode(MonoBehaviour& behaviour, int mode)
{
    CallStatic("PassModes", "Set", { behaviour.GetInstance(), &mode });
}

TEST_F(PassModeTest, PassesLeaveOutOtherModesKeepTheOrderAndSeeAChangeNextFrame)
{
    const char* names[] = { "a", "b", "c" };
    const int modes[] = { 1, 2, 1 };
    GameObject* objects[3];
    MonoBehaviour* behaviours[3];
    for (int i = 0; i < 3; ++i)
    {
        objects[i] = NewGameObject(names[i]);
        behaviours[i] = AddScript(*objects[i], "ModedPasses");
        SetMode(*behaviours[i], modes[i]);
    }
    StepFrame();
    EXPECT_EQ(TakeTrace(), "a.Update,c.Update,b.LateUpdate");

    // Modes swapped between frames, and one with no pass at all.
    SetMode(*behaviours[0], 2);
    SetMode(*behaviours[1], 1);
    SetMode(*behaviours[2], 0);
    StepFrame();
    EXPECT_EQ(TakeTrace(), "b.Update,a.LateUpdate");

    // Back in the pass, each where it was attached.
    SetMode(*behaviours[0], 1);
    SetMode(*behaviours[2], 1);
    StepFrame();
    EXPECT_EQ(TakeTrace(), "a.Update,b.Update,c.Update");
    for (GameObject* gameObject : objects)
        DestroyObjectWithChecks(gameObject, false);
}

TEST_F(PassModeTest, AFieldThatIsNoIntIsReportedAndEveryPassCalls)
{
    std::vector<std::string> messages;
    {
        LogCapture log;
        FixtureScript("PassModesOnAString");
        messages = log.Messages();
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Script error (PassModesOnAString): the pass mode field 'label' is not an int instance field.\nEvery pass will call the script.");
    GameObject* gameObject = NewGameObject("string mode");
    AddScript(*gameObject, "PassModesOnAString");
    StepFrame();
    EXPECT_EQ(TakeTrace(), "Update,LateUpdate");
    DestroyObjectWithChecks(gameObject, false);
}

TEST_F(PassModeTest, ASubclassTakesItsBasesModesUnlessItDeclaresPassMessagesOfItsOwn)
{
    GameObject* inherited = NewGameObject("inherited");
    SetMode(*AddScript(*inherited, "InheritedModedPasses"), 2);
    GameObject* own = NewGameObject("own");
    SetMode(*AddScript(*own, "OwnUpdateOverModedPasses"), 2);
    StepFrame();
    EXPECT_EQ(TakeTrace(), "own.OwnUpdate,inherited.LateUpdate,own.LateUpdate");
    DestroyObjectWithChecks(inherited, false);
    DestroyObjectWithChecks(own, false);
}
}
