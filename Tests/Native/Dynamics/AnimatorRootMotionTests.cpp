// An Animator's built-in root motion handed to the rigid body of its game object, which applies it
// itself, in the engine with the real Bullet scene.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Native/Animation/AnimatorTestScene.h"

using namespace lathrik_test;

TEST_F(PhysicsTest, ABodyThatHandlesTheBuiltInRootMotionIsNotMovedByTheAnimator)
{
    AnimatorTestScene scene;
    ControllerDesc desc;
    StateMachineDesc machine;
    StateDesc state;
    // One state playing one clip is enough of a controller for the animator to bind.
    state.trees.push_back(SingleClipTree(0));
    machine.states = {state};
    desc.machines = {machine};
    desc.layers.resize(1);
    TestAvatar& avatar = scene.NewAvatar(BuildGenericAvatar(scene.blob, {{-1, "", Xform({0, 0, 0, 0})}}));
    Animator& animator = scene.NewAnimator(avatar, scene.NewController(BuildController(scene.blob, desc), {}));
    ASSERT_TRUE(animator.IsBound());
    Tarnu::GameObject& owner = *animator.GetGameObject();
    AddComponentByName(owner, "BoxCollider", nullptr);
    Rigidbody* body = static_cast<Rigidbody*>(AddComponentByName(owner, "Rigidbody", nullptr));
    // The case depends on a body that is live in the scene, so a missing actor stops the test
    // here.
    ASSERT_NE(nullptr, body->GetActor());
    Tarnu::Transform& root = *Tarnu::GetTransformOf(owner);
    root.SetWorldPosition(Vector3f(1, 0, 0));
    // The avatar's root is put at x = 3 while the transform stands at 1, so a move made by the
    // animator would show as a changed position.
    animator.GetMemory()->m_AvatarX.t = {3, 0, 0, 0};
    animator.ApplyRootMotion();
    EXPECT_EQ(1.0f, root.GetWorldPosition().x) << "the body moves itself through its velocity";
    // The animator's own root is brought back from 3 to the transform's 1, in step with the object
    // it did not move.
    EXPECT_EQ(1.0f, animator.GetMemory()->m_AvatarX.t.x);
}
