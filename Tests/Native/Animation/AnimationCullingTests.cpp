// Culling of the Animation component: by two renderers of its hierarchy (type 1), by the clips'
// bounds under a turned parent (type 2), by the user box (type 3), and the catch-up update of a
// component that comes back into view, queued while the render scene's callbacks run.

#include <gtest/gtest.h>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"

using Tarnu::Transform;

namespace
{
// Builds parent > root > A and B anew for each test, with the Animation on root. Its clip moves
// A's x from 0 to 1 over one second and loops, so A's x reads directly as the time sampled within
// the loop. The parent above root lets a test turn the whole component without touching the
// animated transforms.
class AnimationCullingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InstallAnimationManagers(); }
    void SetUp() override
    {
        parent = NewTransform("parent");
        root = NewTransform("root", parent);
        a = NewTransform("A", root);
        b = NewTransform("B", root);
        clip = NewClip("walk");
        const AnimationCurve curve = LinearCurveOf({ { 0.0f, 0.0f }, { 1.0f, 1.0f } });
        clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
        clip->SetWrapMode(kWrapLoop);
        // Centre (1, 0, 0) and extents (1, 2, 3): all three extents differ, so swapped axes show
        // up in the bounds test.
        clip->SetBounds(AABB(Vector3f(1.0f, 0.0f, 0.0f), Vector3f(1.0f, 2.0f, 3.0f)));
        animation = static_cast<Animation*>(AddComponentInternal(*root->GetGameObject(), ClassID_Animation, nullptr, nullptr));
        animation->SetClips({ PPtr<AnimationClip>(clip) });
    }
    // Destroying the parent takes root, its Animation and both children along. The clip belongs to
    // no hierarchy and goes last, after the component that refers to it.
    void TearDown() override
    {
        DestroyHierarchy(parent);
        DestroyObject(clip);
    }
    Renderer* AddRenderer(Transform* transform)
    {
        return static_cast<Renderer*>(AddComponentInternal(*transform->GetGameObject(), ClassID_MeshRenderer, nullptr, nullptr));
    }
    // Membership in the manager's list is how a component gets its updates, so this tells whether
    // it is animating now. Being culled means leaving the list, not being stopped.
    bool Updated() { return animation->GetManagerNode().IsInList(); }

    Transform *parent = nullptr, *root = nullptr, *a = nullptr, *b = nullptr;
    AnimationClip* clip = nullptr;
    Animation* animation = nullptr;
};
}

// The component animates as long as at least one watched renderer is seen, so it has to survive
// the first one going out of view and stop with the second.
TEST_F(AnimationCullingTest, RenderersDecideWhileOneOfThemIsVisible)
{
    Renderer* first = AddRenderer(a);
    Renderer* second = AddRenderer(b);
    animation->SetCullingType(Animation::kBasedOnRenderers);
    animation->Play("walk", Animation::kStopSameLayer);
    EXPECT_EQ(2u, animation->GetWatchedRenderers().size());
    EXPECT_FALSE(Updated()) << "no renderer seen yet";

    first->BecameVisible();
    second->BecameVisible();
    EXPECT_TRUE(Updated());
    first->BecameInvisible();
    EXPECT_TRUE(Updated()) << "the second renderer is still seen";
    second->BecameInvisible();
    EXPECT_FALSE(Updated());

    // Makes the first renderer the only visible one before destroying it. Its visibility must go
    // away with it, or the component would go on animating for a renderer that no longer exists.
    first->BecameVisible();
    DestroyObjectWithChecks(first, false);
    EXPECT_EQ(1u, animation->GetWatchedRenderers().size());
    EXPECT_FALSE(Updated()) << "the remaining renderer is not seen";

    animation->SetCullingType(Animation::kAlwaysAnimate);
    EXPECT_TRUE(animation->GetWatchedRenderers().empty());
    EXPECT_TRUE(Updated());
}

// The local box comes from the culling type: the clips' bounds, the user's box or the zero box.
// Only a type that culls by bounds is linked for culling and gives a world box.
TEST_F(AnimationCullingTest, BoundsFollowTheCullingTypeAndTheTransform)
{
    int layer = -1;
    AABB world;
    EXPECT_FALSE(animation->GetCullingWorldBounds(world, layer)) << "type 0 is never tested";

    // A quarter turn about z takes the centre (1, 0, 0) to (0, 1, 0) and the extents (1, 2, 3) to
    // (2, 1, 3).
    parent->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0.0f, 0.0f, 1.0f), 1.5707964f));
    animation->SetCullingType(Animation::kBasedOnClipBounds);
    EXPECT_TRUE(animation->IsLinkedForCulling());
    ASSERT_TRUE(animation->GetCullingWorldBounds(world, layer));
    EXPECT_NEAR(0.0f, world.GetCenter().x, 1e-5f);
    EXPECT_NEAR(1.0f, world.GetCenter().y, 1e-5f);
    EXPECT_NEAR(2.0f, world.GetExtent().x, 1e-5f) << "x and y extents swap under the turn";
    EXPECT_NEAR(1.0f, world.GetExtent().y, 1e-5f);
    EXPECT_EQ(0, layer);

    animation->SetUserAABB(AABB(Vector3f(0.0f, 0.0f, 5.0f), Vector3f(1.0f, 1.0f, 1.0f)));
    animation->SetCullingType(Animation::kBasedOnUserBounds);
    EXPECT_EQ(5.0f, animation->GetLocalBounds().GetCenter().z);
    animation->SetCullingType(Animation::kAlwaysAnimate);
    EXPECT_FALSE(animation->IsLinkedForCulling());
    EXPECT_EQ(ZeroAABB, animation->GetLocalBounds());

    animation->SetClips({});
    EXPECT_EQ(ZeroAABB, animation->ComputeClipBounds()) << "no resolvable clip gives the zero box";
}

// A component that was out of view has not moved its transforms, so on its return it must be
// sampled at once, or it would be seen in its old pose. The sampling writes transforms and
// therefore waits until the scene's callbacks are over.
TEST_F(AnimationCullingTest, ComingBackIntoViewUpdatesAfterCulling)
{
    animation->SetCullingType(Animation::kBasedOnUserBounds);
    animation->Play("walk", Animation::kStopSameLayer);
    EXPECT_FALSE(Updated());
    AnimationState& state = *animation->GetState("walk");
    state.SetEnabled(false, 0.0);
    // Enabling the state with a start a quarter of a second in the past makes 0.25 the value due
    // now.
    state.SetEnabled(true, GetTimeManager().GetCurTime() - 0.25);

    // Inside the scene's callbacks the news waits for the end of culling.
    RenderScene& scene = GetRenderScene();
    scene.SetCallbackNesting(true);
    animation->RendererEventCallback(animation, nullptr, 0);
    scene.SetCallbackNesting(false);
    EXPECT_FALSE(Updated());
    EXPECT_EQ(0.0f, a->GetLocalPosition().x);

    // Delivers the queued news: the component joins the update list and A moves in the same call,
    // with no manager update in between.
    scene.DeliverBecameVisible();
    EXPECT_TRUE(Updated());
    EXPECT_FLOAT_EQ(0.25f, a->GetLocalPosition().x) << "sampled at once at the current time";

    // Nobody marked it in the next frame: it stops animating.
    scene.EndFrameVisibility();
    EXPECT_FALSE(Updated());
}

// The two callbacks share one counter. The first accepts the first box it is given; the second
// would raise the counter if it were called at all. The count of 1 also relies on no other
// animation being linked for culling during this test.
TEST_F(AnimationCullingTest, CullingMarksBoxesThatPassTheCamerasTest)
{
    animation->SetCullingType(Animation::kBasedOnClipBounds);
    animation->Play("walk", Animation::kStopSameLayer);
    RenderScene& scene = GetRenderScene();
    int tested = 0;
    scene.CullAnimations([&](const AABB&, int) { return ++tested == 1; });
    EXPECT_TRUE(animation->IsMarkedVisible());
    scene.CullAnimations([&](const AABB&, int) { return ++tested > 0; });
    EXPECT_EQ(1, tested) << "an animation seen this frame is not tested again";
    scene.DeliverBecameVisible();
    EXPECT_TRUE(Updated());
}
