// Script fields bound and written by the sampling pass, animation events calling script methods
// and the event records scripts hold, against the real runtime.

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "Runtime/Animation/AnimationEventDispatch.h"
#include "Runtime/Animation/AnimationSampler.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Animation/AnimatorTestScene.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/ScriptFixtures.h"

#include <mono/metadata/object.h>
#include <mono/metadata/threads.h>

using Tarnu::Transform;

namespace
{
// Registered through the global below, so googletest runs SetUp before the tests and owns the
// object afterwards. The ASSERT is fatal: if the fixture assembly cannot be started, no test runs
// against a half-made script host.
class AnimationScriptEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_NE(StartScriptFixtures(TARNU_ANIMATION_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "AnimationFixtures"), nullptr);
    }
};
::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new AnimationScriptEnvironment);

// Reaches straight into the managed object's memory. Mono's field offset counts from the start of
// the object, header included, so it is added to the MonoObject pointer itself. T must have the
// field's exact storage size, which is why a bool is read as uint8_t. The reference belongs to the
// current script instance, so fetch it again after the instance is replaced.
template<class T> T& Field(MonoBehaviour& behaviour, const char* name)
{
    MonoObject* instance = behaviour.GetInstance();
    MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(instance), name);
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(instance) + mono_field_get_offset(field));
}

// The clip has to be awakened before curves or events are put on it. The caller owns it and ends
// it with DeleteObject.
AnimationClip* NewClip()
{
    AnimationClip* clip = static_cast<AnimationClip*>(ProduceObjectOfClass(ClassID_AnimationClip, 0, kMemBaseObject, CreationModeDefault));
    clip->PostLoadAwake(0);
    return clip;
}

// Equal values and zero tangents keep the curve flat from 0 to 1 second, so a sample gives the
// same number at whatever time the state stands.
AnimationCurve Constant(float value)
{
    Keyframe keys[] = { Keyframe(0.0f, value, 0.0f, 0.0f), Keyframe(1.0f, value, 0.0f, 0.0f) };
    AnimationCurve curve;
    curve.SetKeys(keys, 2);
    return curve;
}

// Taking also empties the log: each check sees just what was written since the previous call, and
// the event fixture calls it once in SetUp to drop text left by earlier tests.
std::string TakeEventLog() { return ManagedText(CallStatic("EventLog", "Take")); }
}

TEST(AnimationScriptFields, FloatAndBoolFieldsAreBlendedAndWritten)
{
    Tarnu::GameObject* gameObject = NewGameObject("animated");
    MonoBehaviour* behaviour = AddScript(*gameObject, "Animated");
    AnimationClip* clip = NewClip();
    // Three curves go in but two bindings come out. "raw" gets 1.0 and would show it if written,
    // so its 0 further down proves that the field was left alone.
    for (auto [attribute, value] : { std::make_pair("speed", 2.5f), std::make_pair("visible", 0.002f), std::make_pair("raw", 1.0f) })
    {
        const AnimationCurve curve = Constant(value);
        clip->SetCurve("", ClassID_MonoBehaviour, behaviour->GetScript(), attribute, &curve);
    }
    AnimationState state;
    state.Init("s", clip, 0.0, kWrapLoop, false);
    state.SetEnabled(true, 0.0);
    // At full weight the only state is the whole blend, so the field receives the curve's value
    // unchanged and 2.5 can be compared exactly.
    state.SetWeightImmediate(1.0f, false);
    AnimationSampler sampler;
    sampler.SetRoot(Tarnu::GetTransformOf(*gameObject));
    sampler.GetStates().push_back(&state);
    sampler.SampleInternal();

    EXPECT_EQ(2u, sampler.GetBoundCurves().size()) << "a byte field without the boolean flag binds nothing";
    EXPECT_EQ(2.5f, Field<float>(*behaviour, "speed"));
    EXPECT_EQ(1, Field<uint8_t>(*behaviour, "visible")) << "0.002 is above the threshold";
    EXPECT_EQ(0, Field<uint8_t>(*behaviour, "raw"));

    // The field holds 1 from the first pass, so the 0 checked below must have been written by this
    // pass. It also shows that the sampler notices a curve replaced after it had bound the clip.
    const AnimationCurve low = Constant(0.0005f);
    clip->SetCurve("", ClassID_MonoBehaviour, behaviour->GetScript(), "visible", &low);
    sampler.SampleInternal();
    EXPECT_EQ(0, Field<uint8_t>(*behaviour, "visible")) << "0.0005 is below it";

    // A behaviour whose script instance is replaced is bound again before anything is written.
    behaviour->ReleaseScriptInstance();
    behaviour->SetupScriptInstance(nullptr);
    // Clears the new instance's field, so that a later 2.5 can only come from the sampler writing
    // to this instance and not to the memory of the old one.
    Field<float>(*behaviour, "speed") = 0.0f;
    sampler.SampleInternal();
    sampler.SampleInternal();
    // Checked after two passes, so the test does not demand that the very first pass after the
    // swap already writes.
    EXPECT_EQ(2.5f, Field<float>(*behaviour, "speed"));

    // The sampler holds the bare address of a state on this stack frame, and that state plays the
    // clip. Take it out before the clip is deleted.
    sampler.GetStates().clear();
    DeleteObject(clip);
    DestroyGameObjectHierarchy(*gameObject);
}

namespace
{
// One object with two listener scripts, added in the order the tests rely on. State and event are
// members, so what a test stores in the event is still there for each later Fire.
class AnimationEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gameObject = NewGameObject("listener");
        AddScript(*gameObject, "FirstListener");
        AddScript(*gameObject, "SecondListener");
        clip = NewClip();
        state.Init("s", clip, 0.0, kWrapLoop, false);
        TakeEventLog();
    }
    void TearDown() override
    {
        DeleteObject(clip);
        DestroyGameObjectHierarchy(*gameObject);
    }
    // Changes the function name and nothing else in the event. The result is that of the dispatch:
    // true when Step reaches the listeners, false when the object is inactive.
    bool Fire(const char* method)
    {
        event.functionName = method;
        return FireAnimationEvent(event, state, Tarnu::GetTransformOf(*gameObject));
    }

    Tarnu::GameObject* gameObject = nullptr;
    AnimationClip* clip = nullptr;
    AnimationState state;
    AnimationEvent event;
};
}

TEST_F(AnimationEventTest, OneMethodOnTwoScriptsIsCalledInComponentOrder)
{
    EXPECT_TRUE(Fire("Step"));
    EXPECT_EQ("first;second;", TakeEventLog());
}

TEST_F(AnimationEventTest, ParametersComeFromTheEvent)
{
    // All three parameters are set once and each method picks the one matching its own argument
    // type. The int 5 appears in the log as the name Back, the way an enum value prints.
    event.intParameter = 5;
    event.data = "hello";
    event.floatParameter = 0.5f;
    Fire("Turn");
    Fire("Say");
    Fire("Weigh");
    EXPECT_EQ("turn Back;say hello;weigh 0.5;", TakeEventLog());
}

TEST_F(AnimationEventTest, AnUnacceptedParameterIsRefusedByNameAndTheOthersServed)
{
    LogCapture log;
    Fire("Kick");
    EXPECT_TRUE(log.Contains("Failed to call AnimationEvent Kick of class FirstListener.\nThe function must have either 0 or 1 parameters and the "
                             "parameter can only be: string, float, int, enum, Object and AnimationEvent."));
    // The whole log is compared, so the test also fails if the refused method ran after its error
    // was reported.
    EXPECT_EQ("kick without argument;", TakeEventLog());
}

TEST_F(AnimationEventTest, AnInactiveGameObjectGetsNoCall)
{
    gameObject->DeactivateSelf(0);
    EXPECT_FALSE(Fire("Step"));
    // The return value alone would not show a script that was called anyway; the empty log does.
    EXPECT_EQ("", TakeEventLog());
}

TEST_F(AnimationEventTest, AnAnimationEventArgumentLivesForTheCallOnly)
{
    AddScript(*gameObject, "EventKeeper");
    AnimationClip* target = NewClip();
    // Mono takes a reference-type argument as the object pointer itself, not as the address of a
    // variable holding it.
    std::vector<void*> arguments = { GetOrCreateManagedObject(target) };
    CallStatic("EventKeeper", "SetTarget", arguments);
    // The target clip has no curves, so the 0.25 checked as the end of its time range can only
    // come from the event copied into it.
    event.time = 0.25f;
    event.data = "payload";
    Fire("Keep");
    EXPECT_EQ("kept;", TakeEventLog());
    ASSERT_EQ(1u, target->GetEvents().size()) << "the script copied the event it was given into another clip";
    EXPECT_EQ("Keep", target->GetEvents()[0].functionName);
    EXPECT_EQ("payload", target->GetEvents()[0].data);
    EXPECT_EQ(0.25f, target->GetTimeRange().second);
    EXPECT_EQ("refused: (null)", ManagedText(CallStatic("EventKeeper", "AddKeptAgain"))) << "the kept handle is dead after the call";
    // Still one event: the refused call must not add a second copy to the target.
    EXPECT_EQ(1u, target->GetEvents().size());
    DeleteObject(target);
}

TEST_F(AnimationEventTest, DestroyImmediateInsideAnEventIsRefused)
{
    AddScript(*gameObject, "EventKeeper");
    // Taken before the event fires, so that the check afterwards can ask the object registry
    // instead of trusting a pointer that may have died.
    const int id = gameObject->GetInstanceID();
    LogCapture log;
    Fire("Vanish");
    // The script runs on past the refused call; the refusal is a logged error and does not cut the
    // method short.
    EXPECT_EQ("vanish returned;", TakeEventLog());
    EXPECT_TRUE(log.Contains("Destroying GameObjects immediately is not permitted during physics trigger/contact or animation event callbacks. "
                             "You must use Destroy instead."));
    EXPECT_EQ(gameObject, FindObjectWithInstanceID(id));
    EXPECT_FALSE(IsDestroyImmediateDisallowed()) << "allowed again after the call";
}

TEST(AnimationEventRecord, DestroyOffTheMainThreadTakesThePointerAndReleasesOnTheMainThread)
{
    MonoClass* klass = GetScriptingManager().GetCommonClasses().animationEvent;
    ASSERT_NE(nullptr, klass);
    MonoObject* managed = mono_object_new(mono_domain_get(), klass);
    MonoClassField* pointer = mono_class_get_field_from_name(klass, "m_Ptr");
    ASSERT_NE(nullptr, pointer);
    // Handed over to the managed object, so the test never deletes it. Destroy passes it to the
    // queue and the last Drain releases it.
    AnimationEvent* record = new AnimationEvent();
    record->functionName = "OwnedByTheScript";
    mono_field_set_value(managed, pointer, &record);
    MonoMethod* destroy = mono_class_get_method_from_name(klass, "Destroy", 0);
    ASSERT_NE(nullptr, destroy);

    MainThreadReleaseQueue& queue = GetMainThreadReleaseQueue();
    // Empties what earlier tests left behind, so the count of 1 below belongs to this record
    // alone.
    queue.Drain();
    MonoDomain* domain = mono_domain_get();
    auto destroyOnAnotherThread = [&] {
        // Mono must know a native thread before it runs managed code on it, and the thread is
        // detached again before it ends.
        MonoThread* thread = mono_thread_attach(domain);
        // The second round finds the pointer already cleared and queues nothing, so two calls
        // leave one pending release and not a double free.
        for (int call = 0; call < 2; ++call)
        {
            MonoObject* exception = nullptr;
            mono_runtime_invoke(destroy, managed, nullptr, &exception);
        }
        mono_thread_detach(thread);
    };
    // Joined at once: the field and the queue are read only after both calls have finished.
    std::thread(destroyOnAnotherThread).join();

    void* left = &record;
    // Reads back into the variable that held the record's address. It was not null before, so a
    // null now must come from the managed field.
    mono_field_get_value(managed, pointer, left);
    EXPECT_EQ(nullptr, record) << "the pointer is taken out at once";
    EXPECT_EQ(1u, queue.GetPendingCount()) << "one release, however often Destroy runs; nothing freed off the main thread";
    queue.Drain();
    EXPECT_EQ(0u, queue.GetPendingCount());
}

namespace
{
// A renderer that draws nothing: the target of material curves.
class MaterialTarget : public Renderer
{
public:
    MaterialTarget(MemoryLabel label, ObjectCreationMode mode) : Renderer(kRendererMesh, label, mode) {}
    void Render(int, const VertexChannelBindings&) override {}
    void RecomputeLocalBounds() override {}
};
}

// Curves are grouped by renderer and slot, and values go to a material instance of the renderer's
// own, so that other users of the shared material stay unchanged.
TEST(AnimationMaterialCurves, CurvesOnOneSlotShareABindingAndWriteTheRenderersOwnMaterial)
{
    Tarnu::GameObject* gameObject = NewGameObject("painted");
    MaterialTarget* renderer = static_cast<MaterialTarget*>(ProduceObjectHelper<MaterialTarget>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(renderer);
    gameObject->AttachComponent(*renderer);
    renderer->PostLoadAwake(kDidLoadFromDisk);
    Tarnu::Material* shared = Tarnu::Material::CreateMaterial(kMemBaseObject);
    renderer->SetMaterialCount(2);
    // Both slots start with the same material, so finding a different one in slot 1 later proves
    // that the sampler made an instance.
    renderer->StoreMaterialAt(PPtr<Tarnu::Material>(shared), 0);
    renderer->StoreMaterialAt(PPtr<Tarnu::Material>(shared), 1);

    AnimationClip* clip = NewClip();
    // Five curves on three slots: three name slot 1 and share a binding, "_Gloss" has no index and
    // means slot 0, and slot 5 lies beyond the two materials, so it is bound but never written.
    for (auto [attribute, value] : { std::make_pair("[1]._Color.a", 0.25f), std::make_pair("[1]._Color.r", 0.75f),
                                     std::make_pair("[1]._MainTex.offset.x", 0.5f), std::make_pair("_Gloss", 3.0f),
                                     std::make_pair("[5]._Color.g", 1.0f) })
    {
        const AnimationCurve curve = Constant(value);
        clip->SetCurve("", ClassID_Material, nullptr, attribute, &curve);
    }
    AnimationState state;
    state.Init("s", clip, 0.0, kWrapLoop, false);
    state.SetEnabled(true, 0.0);
    state.SetWeightImmediate(1.0f, false);
    AnimationSampler sampler;
    sampler.SetRoot(Tarnu::GetTransformOf(*gameObject));
    sampler.GetStates().push_back(&state);
    sampler.SampleInternal();

    EXPECT_EQ(3u, sampler.GetMaterialBindings().size()) << "slots 1, 0 and 5 of one renderer";
    Tarnu::Material* own = renderer->GetMaterial(1);
    ASSERT_NE(shared, own) << "the renderer's own instance receives the values";
    const ColorRGBAf color = own->GetColorProperty(FastPropertyName("_Color"));
    // Red and alpha come from separate curves, yet both must survive in one colour: writing one
    // channel may not reset the other.
    EXPECT_FLOAT_EQ(0.75f, color.r);
    EXPECT_FLOAT_EQ(0.25f, color.a);
    EXPECT_FLOAT_EQ(0.5f, own->GetSavedProperties().GetTexEnv(FastPropertyName("_MainTex")).m_Offset.x);
    EXPECT_FLOAT_EQ(3.0f, renderer->GetMaterial(0)->GetSavedProperties().GetFloat(FastPropertyName("_Gloss")));
    EXPECT_EQ(2, renderer->GetMaterialCount()) << "a slot beyond the renderer's materials is skipped";

    sampler.GetStates().clear();
    DeleteObject(clip);
    DestroyGameObjectHierarchy(*gameObject);
    // The test made the shared material, so it deletes it, after the renderer that refers to it is
    // gone.
    DeleteObject(shared);
}

namespace
{
// A human Animator of three layers playing the clip, the IK pass flag on layer 1.
Animator& ThreeLayerHuman(AnimatorTestScene& scene, const lathrik_test::ClipDesc& clip)
{
    lathrik_test::ControllerDesc desc;
    lathrik_test::StateMachineDesc machine;
    lathrik_test::StateDesc state;
    state.trees.push_back(lathrik_test::SingleClipTree(0));
    machine.states = {state};
    desc.machines = {machine};
    desc.layers.resize(3);
    // Only this layer asks for IK, so a script hears one IK call per update and is told layer 1.
    desc.layers[1].ikPass = true;
    // One clip serves all three layers and is therefore passed three times to the animator's
    // controller.
    AnimationClip* played = &scene.NewClip(clip, "idle", 3);
    TestAvatar& avatar = scene.NewAvatar(lathrik_test::BuildHumanAvatar(scene.blob));
    return scene.NewAnimator(avatar, scene.NewController(lathrik_test::BuildController(scene.blob, desc), {played, played, played}));
}

lathrik_test::ClipDesc StillClip()
{
    lathrik_test::ClipDesc clip;
    // A curve whose value stays 0 gives the clip a second of length without moving a bone.
    clip.curves = {{"unused", 0u, {{0, 0}, {1, 0}}}};
    return clip;
}

// A still three-layer human with the listener script.
struct ListenedAnimator
{
    ListenedAnimator() : animator(&ThreeLayerHuman(scene, StillClip())), listener(AddScript(*animator->GetGameObject(), "AnimatorListener")) {}
    // Must stay the first member. Members are built in declaration order: the animator is made
    // inside the scene, and the listener is then attached to the animator's object.
    AnimatorTestScene scene;
    Animator* animator;
    MonoBehaviour* listener;
};
}

TEST(AnimatorScripts, OnAnimatorIKReachesTheScriptOncePerStageForTheFlaggedLayer)
{
    ListenedAnimator listened;
    ASSERT_TRUE(listened.animator->IsBound());
    Animator* list[] = {listened.animator};
    Animator::UpdateAnimators(list, 1, 0.1f, true, true);
    EXPECT_EQ(1, Field<int>(*listened.listener, "moves"));
    EXPECT_EQ(1, Field<int>(*listened.listener, "ikCalls"));
    EXPECT_EQ(1, Field<int>(*listened.listener, "lastLayer"));
    // With the first flag off only the pose stage runs: ikCalls goes from 1 to 2, while moves
    // stays at 1.
    Animator::UpdateAnimators(list, 1, 0.1f, false, true);
    EXPECT_EQ(2, Field<int>(*listened.listener, "ikCalls"));
    EXPECT_EQ(1, Field<int>(*listened.listener, "moves")) << "the pose stage moves nothing";
}

TEST(AnimatorScripts, AStageWithAnIKScriptPosesTheOtherHumansAsAStageWithout)
{
    ListenedAnimator listened;
    // Two humans with the same moving clip and the same time steps. They differ only in whether
    // they share a batch with the scripted animator.
    Animator& beside = ThreeLayerHuman(listened.scene, lathrik_test::MovingHumanClip());
    Animator& alone = ThreeLayerHuman(listened.scene, lathrik_test::MovingHumanClip());
    Animator* withScript[] = {&beside, listened.animator};
    Animator* withoutScript[] = {&alone};
    for (int frame = 0; frame < 4; ++frame)
    {
        Animator::UpdateAnimators(withScript, 2, 0.15f, true, true);
        Animator::UpdateAnimators(withoutScript, 1, 0.15f, true, true);
    }
    ASSERT_EQ(4, Field<int>(*listened.listener, "ikCalls")) << "the stage with the script ran its IK passes between groups";
    // Guards against an empty success: two skeletons that never moved would also compare equal.
    bool posed = false;
    for (int node = 1; node < 25; ++node)
    {
        Transform& a = listened.scene.Node(beside, node);
        Transform& b = listened.scene.Node(alone, node);
        // Compared byte by byte, so even a rounding difference between the two batches fails.
        EXPECT_EQ(0, std::memcmp(&a.GetLocalPosition(), &b.GetLocalPosition(), sizeof(Vector3f))) << node;
        EXPECT_EQ(0, std::memcmp(&a.GetLocalRotation(), &b.GetLocalRotation(), sizeof(Quaternionf))) << node;
        posed = posed || a.GetLocalRotation() != Quaternionf::identity();
    }
    EXPECT_TRUE(posed) << "the clip moved the bones";
}

TEST(AnimatorScripts, AScriptWithOnAnimatorMoveKeepsTheBuiltInRootMotionOff)
{
    ListenedAnimator listened;
    Animator& animator = *listened.animator;
    animator.SetApplyRootMotion(true);
    Transform* root = Tarnu::GetTransformOf(*animator.GetGameObject());
    root->SetWorldPosition(Vector3f(1, 0, 0));
    // The evaluated position is 3 and the object stands at 1. Built-in root motion would carry the
    // object to 3; with the script in charge the object stays and the stored position is pulled
    // back to 1.
    animator.GetMemory()->m_AvatarX.t = {3, 0, 0, 0};
    animator.ApplyRootMotion();
    EXPECT_EQ(1, Field<int>(*listened.listener, "moves"));
    EXPECT_EQ(1.0f, root->GetWorldPosition().x) << "the script moves the object, the Animator does not";
    EXPECT_EQ(1.0f, animator.GetMemory()->m_AvatarX.t.x) << "the next evaluation starts where the script left the object";
}
