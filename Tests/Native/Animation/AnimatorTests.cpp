// The Animator component: its place in the update lists as it is enabled, given assets, moved
// between lists and destroyed, and its serialized form.

#include <gtest/gtest.h>

#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/AnimatorUpdateLists.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"

namespace
{
// Runs Animators through the engine's own component calls and checks which update list each one
// sits in and which bytes it writes. NewAnimator makes a root object, adds the component, sets its
// references and physics flag and then settles its list membership; the tests go on to toggle,
// destroy or serialize it. The lists come from one global accessor and are checked by exact size,
// so the fixture keeps the roots it makes and destroys their hierarchies in TearDown.
class AnimatorTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (Tarnu::Transform* root : roots)
            DestroyHierarchy(root);
    }
    Animator* NewAnimator(int controller, bool physics = false)
    {
        roots.push_back(NewTransform("animated"));
        Animator* animator = static_cast<Animator*>(AddComponentInternal(*roots.back()->GetGameObject(), ClassID_Animator, nullptr, nullptr));
        // An arbitrary nonzero reference with no avatar object made for it here; it is enough to
        // count as set.
        animator->SetAvatar(7);
        animator->SetController(controller);
        animator->SetAnimatePhysics(physics);
        // Runs after the setters, so both references and the flag are in place when membership is
        // decided.
        animator->UpdateListMembership();
        return animator;
    }
    const AnimatorUpdateLists::List& Normal() { return AnimatorUpdateLists::Get()->GetNormalList(); }
    const AnimatorUpdateLists::List& Physics() { return AnimatorUpdateLists::Get()->GetPhysicsList(); }

    std::vector<Tarnu::Transform*> roots;
};
}

TEST_F(AnimatorTest, ListedOnlyWithBothAssetsInTheListOfItsPhysicsFlag)
{
    ASSERT_NE(nullptr, AnimatorUpdateLists::Get());
    Animator* none = NewAnimator(0);
    // Toggling forces a fresh attempt to attach, which the zero controller must still block.
    none->SetEnabled(false);
    none->SetEnabled(true);
    EXPECT_TRUE(Normal().empty()) << "no controller, never listed";

    Animator* physics = NewAnimator(9, true);
    ASSERT_EQ(1u, Physics().size());
    EXPECT_EQ(physics, Physics()[0]);
    EXPECT_TRUE(Normal().empty());

    // The flag changes while the Animator is still in the physics list, so the removal below has
    // to work on the list it is in, not the one the flag now names.
    physics->SetAnimatePhysics(false);
    physics->SetEnabled(false);
    EXPECT_TRUE(Physics().empty()) << "removing the only element empties the list";
    physics->SetEnabled(true);
    EXPECT_EQ(1u, Normal().size()) << "the flag takes effect at the next attachment";
}

TEST_F(AnimatorTest, RemovingTheFirstOfThreeMovesTheLastIntoItsPlace)
{
    Animator* first = NewAnimator(9);
    Animator* second = NewAnimator(9);
    Animator* third = NewAnimator(9);
    ASSERT_EQ(3u, Normal().size());
    first->SetEnabled(false);
    ASSERT_EQ(2u, Normal().size());
    // From [first, second, third] the result is [third, second]; shifting the rest down would give
    // [second, third].
    EXPECT_EQ(third, Normal()[0]);
    EXPECT_EQ(second, Normal()[1]);

    // Destroyed while listed, the Animator leaves the list (the moved one kept its new index).
    DestroyObjectWithChecks(third, false);
    ASSERT_EQ(1u, Normal().size());
    EXPECT_EQ(second, Normal()[0]);
    second->SetEnabled(false);
    EXPECT_TRUE(Normal().empty());
}

TEST_F(AnimatorTest, SerializedFieldsRoundTripWithNothingAfterTheBools)
{
    Animator* source = NewAnimator(9);
    source->SetCullingMode(0);
    source->SetApplyRootMotion(false);
    source->SetAnimatePhysics(true);
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(*source, bytes, 0);
    // Behaviour (game object reference, enabled byte aligned), two references, the mode, two bools.
    EXPECT_EQ(8u + 4u + 8u + 8u + 4u + 1u + 1u, bytes.size());
    // The two bools were set to opposite values, so swapping their order would show here.
    EXPECT_EQ(1, bytes[bytes.size() - 1]);
    EXPECT_EQ(0, bytes[bytes.size() - 2]);

    // The copy belongs to no hierarchy in roots, so TearDown would not reach it and the test
    // destroys it itself.
    Animator* copy = static_cast<Animator*>(ProduceObjectOfClass(ClassID_Animator, 0, kMemBaseObject, CreationModeDefault));
    ReadObjectFromMemory(*copy, bytes, 0);
    EXPECT_EQ(7, copy->GetAvatar());
    EXPECT_EQ(9, copy->GetController());
    EXPECT_EQ(0, copy->GetCullingMode());
    EXPECT_FALSE(copy->GetApplyRootMotion());
    EXPECT_TRUE(copy->GetAnimatePhysics());
    DestroyObject(copy);
}
