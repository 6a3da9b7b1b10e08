// Posing a hierarchy with one clip at one time: the wrap mode decides the time, single-key curves
// are left alone, and nothing survives the call.

#include <gtest/gtest.h>

#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Animation/SampleAnimationClip.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"

TEST(SampleAnimationClipTest, TheWrapModeDecidesThePoseAtTheClipsEnd)
{
    Tarnu::Transform* root = NewTransform("root");
    Tarnu::Transform* a = NewTransform("A", root);
    AnimationClip* clip = NewClip("walk");
    const AnimationCurve x = LinearCurveOf({ { 0.0f, 1.0f }, { 2.0f, 5.0f } });
    const AnimationCurve single = FloatCurveOf({ { 0.0f, 9.0f } });
    clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalPosition.x", &x);
    clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalScale.y", &single);

    // The same call twice gives the same pose.
    struct Case { float time; int wrapMode; float expected; };
    const Case cases[] = { { 2.0f, kWrapLoop, 1.0f }, { 2.0f, kWrapOnce, 5.0f }, { 1.0f, kWrapLoop, 3.0f }, { 1.0f, kWrapLoop, 3.0f }, { 5.0f, kWrapPingPong, 3.0f } };
    for (const Case& c : cases)
    {
        SampleAnimationClip(*root->GetGameObject(), *clip, c.time, c.wrapMode);
        EXPECT_FLOAT_EQ(c.expected, a->GetLocalPosition().x) << c.time << " in mode " << c.wrapMode;
        EXPECT_FLOAT_EQ(1.0f, a->GetLocalScale().y) << "a single-key curve is not applied";
    }
    EXPECT_TRUE(clip->GetUsers().empty()) << "no state survives the call";

    DestroyHierarchy(root);
    DestroyObject(clip);
}
