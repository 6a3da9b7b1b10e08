// The Animator update stages over bound Animators: their job groups, the frames that run nothing,
// culling, the IK passes, the write-back of driven nodes and root motion; and the same poses with
// and without worker threads.
#include <gtest/gtest.h>

#include <algorithm>

#include "AnimatorTestScene.h"
#include "Runtime/Animation/AnimatorJobRunner.h"
#include "Runtime/Animation/AnimatorUpdateLists.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
// Counts the job groups.
class SpyRunner : public AnimatorJobRunner
{
public:
    // Installs itself for as long as it lives and leaves no runner installed when it goes, so two
    // of these must not overlap. Tests create it after their Animators, so that only the work
    // under test is counted.
    SpyRunner() { Install(this); }
    ~SpyRunner() override { Install(nullptr); }
    void RunGroup(std::initializer_list<JobFunction> steps, Animator* const* animators, size_t count) override
    {
        ++groups;
        // The group still has to run, since tests look at the state the stages leave behind as
        // well as at the count.
        AnimatorJobRunner::RunGroup(steps, animators, count);
    }
    int groups = 0;
};

uint32_t Component(int c) { return FixedNameId(kFirstTransformComponentName + c); }

// Layers on one machine of one state playing clip id 0; ikLayers[i] sets layer i's IK pass flag.
ControllerDesc LayeredController(std::vector<bool> ikLayers)
{
    ControllerDesc desc;
    StateMachineDesc machine;
    StateDesc state;
    state.trees.push_back(SingleClipTree(0));
    machine.states = {state};
    desc.machines = {machine};
    for (bool ik : ikLayers)
    {
        LayerDesc layer;
        layer.ikPass = ik;
        desc.layers.push_back(layer);
    }
    return desc;
}

// Nodes "a" and "a/b" rest at height 1, while the scene creates their Transforms without setting a
// position. A test can thus tell a written pose from an untouched Transform.
std::vector<NodeDesc> RaisedChain()
{
    return {{-1, "", Xform({0, 0, 0, 0})}, {0, "a", Xform({0, 1, 0, 0})}, {1, "a/b", Xform({0, 1, 0, 0})}};
}

// Node a turns about z from 0 to 90 degrees over the second; node a/b rises from 1 to 2.
ClipDesc TurnAndRise()
{
    ClipDesc desc;
    // The end value is half the angle: sin 45 and cos 45 degrees are both 0.7071068, which makes
    // 90 degrees about z. Node "a" has rotation curves only, so its position and scale are not
    // driven.
    desc.curves = {{"a", Component(3), {{0, 0}, {1, 0}}},          {"a", Component(4), {{0, 0}, {1, 0}}},
                   {"a", Component(5), {{0, 0}, {1, 0.7071068f}}}, {"a", Component(6), {{0, 1}, {1, 0.7071068f}}},
                   {"a/b", Component(1), {{0, 1}, {1, 2}}}};
    return desc;
}

// A loaded clip with one curve that drives nothing on a human avatar.
ClipDesc IdleHumanClip()
{
    ClipDesc desc;
    desc.curves = {{"unused", 0u, {{0, 0}, {1, 0}}}};
    return desc;
}

class AnimatorStages : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InstallAnimationManagers(); }

    Animator& Generic(int cullingMode = 0)
    {
        TestAvatar& avatar = scene.NewAvatar(BuildGenericAvatar(scene.blob, RaisedChain()));
        AnimationClip& clip = scene.NewClip(TurnAndRise());
        return scene.NewAnimator(avatar, scene.NewController(BuildController(scene.blob, LayeredController({false})), {&clip}), cullingMode);
    }
    Animator& Human(const std::vector<bool>& ikLayers)
    {
        TestAvatar& avatar = scene.NewAvatar(BuildHumanAvatar(scene.blob));
        AnimationClip& clip = scene.NewClip(IdleHumanClip(), "idle", 3);
        // One entry for each layer, since binding walks the list layer by layer and a shorter one
        // would leave the later layers without a clip.
        std::vector<AnimationClip*> clips(ikLayers.size(), &clip);
        return scene.NewAnimator(avatar, scene.NewController(BuildController(scene.blob, LayeredController(ikLayers)), clips));
    }

    AnimatorTestScene scene;
};
}

TEST_F(AnimatorStages, EachStageWithoutIKScriptsRunsAsOneGroup)
{
    // The second Animator has an IK pass on its middle layer but no script to call, so that flag
    // alone must not split the pose stage into several groups.
    Animator* animators[] = {&Human({false}), &Human({false, true, false}), &Generic()};
    SpyRunner spy;
    Animator::UpdateAnimators(animators, 3, 0.1f, true, false);
    EXPECT_EQ(1, spy.groups) << "one motion group for every Animator";
    spy.groups = 0;
    Animator::UpdateAnimators(animators, 3, 0.1f, false, true);
    EXPECT_EQ(1, spy.groups) << "no script runs between the pose steps";
}

TEST_F(AnimatorStages, AFrameWithoutTimeRunsNeitherStage)
{
    Animator& animator = Generic();
    // Confirms that the Animator is registered for updates. With an empty list, the zero count
    // below would prove nothing.
    ASSERT_EQ(1u, AnimatorUpdateLists::Get()->GetNormalList().size());
    TimeManager& time = GetTimeManager();
    time.SetTimeScale(0.0f);
    time.Update();
    time.Update();
    ASSERT_EQ(0.0f, time.GetDeltaTime());
    SpyRunner spy;
    AnimatorUpdateLists::Get()->UpdateMotion();
    AnimatorUpdateLists::Get()->UpdatePose();
    EXPECT_EQ(0, spy.groups);
    // The first evaluation is still pending, because the frame without time never reached the pose
    // stage.
    EXPECT_TRUE(animator.GetMemory()->m_FirstEval);
    time.SetTimeScale(1.0f);
    time.Update();
    AnimatorUpdateLists::Get()->UpdateMotion();
    AnimatorUpdateLists::Get()->UpdatePose();
    EXPECT_EQ(1 + 1, spy.groups) << "with time both stages run";
}

TEST_F(AnimatorStages, OnlyVisibleAnimatorsWriteTheirPose)
{
    struct Case
    {
        // Mode 0 counts as visible without any renderer. The renderer-based mode has none to go by
        // here, so its Animator is culled.
        int cullingMode;
        bool written;
    } cases[] = {{0, true}, {Animator::kCullBasedOnRenderers, false}};
    for (const Case& c : cases)
    {
        Animator& animator = Generic(c.cullingMode);
        EXPECT_EQ(c.written, animator.IsVisible()) << c.cullingMode;
        Animator* list[] = {&animator};
        Animator::UpdateAnimators(list, 1, 0.5f, true, true);
        const Vector3f position = scene.Node(animator, 2).GetLocalPosition();
        // Half a second into the rise from 1 to 2 gives 1.5. The culled Animator's node stays at
        // 0, where the scene created it, and not at its rest height of 1.
        EXPECT_NEAR(c.written ? 1.5f : 0.0f, position.y, 1e-4f) << "mode " << c.cullingMode;
        EXPECT_EQ(!c.written, animator.GetMemory()->m_FirstEval) << "the pose stage ends the first evaluation";
    }
}

TEST_F(AnimatorStages, ANodeDrivenOnlyInRotationKeepsItsPositionAndScale)
{
    Animator& animator = Generic();
    Tarnu::Transform& a = scene.Node(animator, 1);
    // These values differ from the avatar's rest pose, so writing back the whole pose instead of
    // the driven rotation would overwrite them.
    a.SetLocalPosition(Vector3f(5, 0, 0));
    a.SetLocalScale(Vector3f(2, 2, 2));
    Animator* list[] = {&animator};
    Animator::UpdateAnimators(list, 1, 1.0f, true, true);
    EXPECT_NEAR(0.7071068f, a.GetLocalRotation().z, 1e-4f);
    EXPECT_EQ(5.0f, a.GetLocalPosition().x);
    EXPECT_EQ(2.0f, a.GetLocalScale().y);
}

TEST_F(AnimatorStages, RootMotionIsTurnedByTheRootAndScaledOnHumans)
{
    AvatarConstant* human = BuildHumanAvatar(scene.blob);
    human->m_Human->m_Scale = 2.0f;
    AvatarOutput output;
    output.deltaX.t = {0, 0, 1, 0};
    output.targetX.t = {1, 1, 1, 1};
    // The rotation is 90 degrees about y, which turns a step along z into one along x, and the
    // human scale of 2 makes it (2, 0, 0). The call also changes the output it is given: targetX
    // is scaled in place.
    const Vector3f delta = Animator::WorldRootMotionDelta(*human, {0, 0.7071068f, 0, 0.7071068f}, output);
    EXPECT_NEAR(2.0f, delta.x, 1e-5f);
    EXPECT_NEAR(0.0f, delta.y, 1e-5f);
    EXPECT_NEAR(0.0f, delta.z, 1e-5f);
    EXPECT_EQ(2.0f, output.targetX.t.w) << "the target is scaled in all four lanes";
    // Uses the same output again. Its delta must still be 1 along z, so the human scale above went
    // into the returned vector and not into deltaX.
    const Vector3f unturned = Animator::WorldRootMotionDelta(*BuildGenericAvatar(scene.blob, RaisedChain()), {0, 0, 0, 0}, output);
    EXPECT_EQ(1.0f, unturned.z) << "a zero rotation leaves the delta as it is";
}

TEST_F(AnimatorStages, BuiltInRootMotionMovesTheTransformOnlyWhenAsked)
{
    for (bool apply : {true, false})
    {
        Animator& animator = Generic();
        animator.SetApplyRootMotion(apply);
        Tarnu::Transform& root = scene.Node(animator, 0);
        root.SetWorldPosition(Vector3f(1, 0, 0));
        // Puts the evaluated root at 3 while the Transform stands at 1. With root motion applied,
        // the Transform moves to 3; without it, the stored root is set back to 1. The two agree
        // afterwards in both cases.
        animator.GetMemory()->m_AvatarX.t = {3, 0, 0, 0};
        animator.ApplyRootMotion();
        EXPECT_EQ(apply ? 3.0f : 1.0f, root.GetWorldPosition().x) << apply;
        EXPECT_EQ(root.GetWorldPosition().x, animator.GetMemory()->m_AvatarX.t.x) << "the Transform is the authority between frames";
    }
}

TEST_F(AnimatorStages, WorkerThreadsPoseExactlyAsTheMainThreadAlone)
{
    // Both sets are built alike, with generic Animators at even places and humans at odd ones, so
    // entry i of one set can be compared with entry i of the other.
    std::vector<Animator*> animators[2];
    for (int run = 0; run < 2; ++run)
        for (int i = 0; i < 50; ++i)
            animators[run].push_back(i % 2 == 0 ? &Generic() : &Human({false, true, false}));
    // The runners keep pointers to these schedulers, so the schedulers are declared first and
    // destroyed last.
    JobScheduler workers(4, 4);
    JobScheduler none(0, 4);
    AnimatorJobRunner runners[2] = {AnimatorJobRunner(&workers), AnimatorJobRunner(&none)};
    for (int run = 0; run < 2; ++run)
    {
        AnimatorJobRunner::Install(&runners[run]);
        for (int frame = 0; frame < 5; ++frame)
            Animator::UpdateAnimators(animators[run].data(), animators[run].size(), 0.15f, true, true);
    }
    // The installed runner is a local of this test, so it is removed before it goes out of scope.
    AnimatorJobRunner::Install(nullptr);
    for (int i = 0; i < 50; ++i)
        for (int node = 1; node < (i % 2 == 0 ? 3 : 25); ++node)
        {
            Tarnu::Transform& a = scene.Node(*animators[0][i], node);
            Tarnu::Transform& b = scene.Node(*animators[1][i], node);
            // Compares bytes and not values within a tolerance: even a difference in the last bit
            // would mean that the result depends on how the work was split.
            ASSERT_EQ(0, std::memcmp(&a.GetLocalPosition(), &b.GetLocalPosition(), sizeof(Vector3f))) << i << " " << node;
            ASSERT_EQ(0, std::memcmp(&a.GetLocalRotation(), &b.GetLocalRotation(), sizeof(Quaternionf))) << i << " " << node;
        }
}

TEST_F(AnimatorStages, ARendererComingIntoViewPosesTheAnimatorOnceAndItsDestructionCullsIt)
{
    Animator& animator = Generic(Animator::kCullBasedOnRenderers);
    Tarnu::GameObject& node = *scene.Node(animator, 2).GetGameObject();
    Renderer* renderer = static_cast<Renderer*>(AddComponentInternal(node, ClassID_MeshRenderer, nullptr, nullptr));
    // The Animator was already bound when the renderer was added, so it has to bind again to pick
    // it up.
    animator.Bind();
    ASSERT_EQ(1u, animator.GetRendererCount());
    EXPECT_FALSE(animator.IsVisible());
    SpyRunner spy;
    // There is no call to UpdateAnimators here: becoming visible evaluates the Animator by itself,
    // so the frame it appears in does not show an old pose.
    renderer->BecameVisible();
    EXPECT_TRUE(animator.IsVisible());
    EXPECT_EQ(1 + 1, spy.groups) << "a first evaluation runs the motion stage too";
    renderer->BecameVisible();
    EXPECT_EQ(1 + 1, spy.groups) << "already visible: not evaluated again";
    DestroyObjectWithChecks(renderer, true);
    EXPECT_EQ(0u, animator.GetRendererCount());
    EXPECT_FALSE(animator.IsVisible());
}
