// The order of a script's life-cycle messages for enabled, disabled-in-data and inactive cases.
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include "Runtime/Misc/ObjectDestruction.h"

using Tarnu::GameObject;

namespace
{
class LifecycleTest : public MonoBehaviourTest {};

TEST_F(LifecycleTest, EnabledScriptOnActiveGameObject)
{
    GameObject* gameObject = NewGameObject("enabled");
    MonoBehaviour* behaviour = AddScript(*gameObject, "Lifecycle");
    // Both messages are sent while the script is being added. Start is not: it waits for the first
    // frame and comes right before the first Update.
    EXPECT_EQ(TakeTrace(), "Awake,OnEnable");
    StepFrame();
    StepFrame();
    EXPECT_EQ(TakeTrace(), "Start,Update,Update");
    behaviour->SetEnabled(false);
    StepFrame();
    EXPECT_EQ(TakeTrace(), "OnDisable");
    behaviour->SetEnabled(true);
    StepFrame();
    // Enabling again repeats OnEnable but not Start, which a script gets once.
    EXPECT_EQ(TakeTrace(), "OnEnable,Update");
    DestroyObjectWithChecks(gameObject, false);
    EXPECT_EQ(TakeTrace(), "OnDisable,OnDestroy");
}

TEST_F(LifecycleTest, DisabledInDataGetsAwakeOnly)
{
    GameObject* gameObject = NewGameObject("disabled");
    MonoBehaviour* behaviour = AddScriptDisabledInData(*gameObject, "Lifecycle");
    StepFrame();
    // Awake does not depend on the enabled flag, whereas OnEnable and Start stay pending until the
    // script is first enabled.
    EXPECT_EQ(TakeTrace(), "Awake");
    behaviour->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(TakeTrace(), "OnEnable,Start,Update");
    DestroyObjectWithChecks(gameObject, false);
    // Empties the trace of the destruction messages, which are not the subject of this test.
    TakeTrace();
}

TEST_F(LifecycleTest, InactiveGameObjectWaitsForActivation)
{
    GameObject* gameObject = NewGameObject("inactive", false);
    AddScript(*gameObject, "Lifecycle");
    StepFrame();
    // On an inactive game object even Awake is held back; activation then sends it together with
    // OnEnable.
    EXPECT_EQ(TakeTrace(), "");
    gameObject->ActivateSelf();
    EXPECT_EQ(TakeTrace(), "Awake,OnEnable");
    StepFrame();
    EXPECT_EQ(TakeTrace(), "Start,Update");
    gameObject->DeactivateSelf(0);
    EXPECT_EQ(TakeTrace(), "OnDisable");
    DestroyObjectWithChecks(gameObject, false);
    // OnDisable was already sent at the deactivation and is not repeated.
    EXPECT_EQ(TakeTrace(), "OnDestroy");
}

TEST_F(LifecycleTest, DestroyInsideOnEnableStopsTheAttachSequence)
{
    GameObject* gameObject = NewGameObject("self destroying");
    LogCapture log;
    // The returned pointer is not kept, because the script destroys itself from its OnEnable.
    AddScript(*gameObject, "DestroyInOnEnable");
    StepFrame();
    StepFrame();
    const std::string trace = TakeTrace();
    // Only the beginning is compared, as messages of the destruction may follow. Start and Update
    // must be absent in spite of the two frames.
    EXPECT_EQ(trace.rfind("Awake,OnEnable", 0), 0u) << trace;
    EXPECT_EQ(trace.find("Start"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("Update"), std::string::npos) << trace;
    // The script has gone from the game object, which itself survives.
    EXPECT_EQ(gameObject->GetComponentCount(), 1);
    DestroyObjectWithChecks(gameObject, false);
}

TEST_F(LifecycleTest, MainRunsBeforeStartAndACoroutineStartStepsAtOnce)
{
    GameObject* gameObject = NewGameObject("main");
    AddScript(*gameObject, "MainAndStart");
    EXPECT_EQ(TakeTrace(), "");
    StepFrame();
    // Main and the first step of the Start coroutine share one frame, in this order. The rest of
    // Start follows a frame later.
    EXPECT_EQ(TakeTrace(), "Main,Start0");
    StepFrame();
    EXPECT_EQ(TakeTrace(), "Start1");
    DestroyObjectWithChecks(gameObject, false);
}
}
