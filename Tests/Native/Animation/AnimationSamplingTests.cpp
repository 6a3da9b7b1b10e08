// The sampling pass on a small hierarchy (root, "A", "A/B"): weights and layers, rotation signs,
// rebinding after a destroyed target, one-key curves and the general path beyond 32 states.

#include <gtest/gtest.h>

#include <memory>

#include "Runtime/Animation/AnimationSampler.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"

using Tarnu::Transform;

namespace
{
// Runs the sampler directly, without an Animation component. The tests own the states and clips;
// the sampler's list only holds plain pointers to the states.
class AnimationSamplingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = NewTransform("root");
        a = NewTransform("A", root);
        b = NewTransform("B", a);
        sampler.SetRoot(root);
    }
    void TearDown() override
    {
        // The order follows who points at whom: first the sampler's pointers to the states go,
        // then the states, which refer to clips, and then the clips.
        sampler.GetStates().clear();
        states.clear();
        for (AnimationClip* clip : clips)
            DestroyObject(clip);
        DestroyHierarchy(root);
    }
    // A clip holding A's position x constant at value (and, when given, B's position y).
    AnimationClip* ClipWithX(float value, const char* path = "A")
    {
        AnimationClip* clip = NewClip();
        // Two equal keys are needed for a constant, because a curve with a single key is never
        // written.
        const AnimationCurve curve = FloatCurveOf({ { 0.0f, value }, { 1.0f, value } });
        clip->SetCurve(path, ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
        clips.push_back(clip);
        return clip;
    }
    AnimationState& Play(AnimationClip* clip, float weight, int layer = 0, const char* name = "s")
    {
        states.emplace_back(new AnimationState());
        AnimationState& state = *states.back();
        state.Init(name, clip, 0.0, kWrapLoop, false);
        state.SetEnabled(true, 0.0);
        state.SetWeightImmediate(weight, false);
        state.SetLayer(layer);
        // Each state is allocated separately, so this pointer stays good when the states vector
        // grows and moves its elements.
        sampler.GetStates().push_back(&state);
        return state;
    }

    Transform* root = nullptr;
    Transform* a = nullptr;
    Transform* b = nullptr;
    AnimationSampler sampler;
    std::vector<std::unique_ptr<AnimationState>> states;
    std::vector<AnimationClip*> clips;
};
}

TEST_F(AnimationSamplingTest, WeightsAreNormalisedWithinALayer)
{
    struct Case { float w1, w2, expected; };
    // A single state gives its full value even at weight 0.3. Weights 0.5 and 0.25 give (0.5 * 2 +
    // 0.25 * 8) / 0.75 = 4.
    const Case cases[] = { { 0.3f, 0.0f, 2.0f }, { 1.0f, 1.0f, 5.0f }, { 0.5f, 0.25f, 4.0f } };
    for (const Case& c : cases)
    {
        // The sampler's list is emptied before the states are freed, or it would keep pointers to
        // deleted objects from the previous case.
        sampler.GetStates().clear();
        states.clear();
        Play(ClipWithX(2.0f), c.w1, 0, "one");
        if (c.w2 > 0.0f)
            Play(ClipWithX(8.0f), c.w2, 0, "two");
        sampler.SampleInternal();
        EXPECT_FLOAT_EQ(c.expected, a->GetLocalPosition().x) << c.w1 << " and " << c.w2;
    }
}

TEST_F(AnimationSamplingTest, TheAnimatedTransformsAreToldOfTheChange)
{
    Play(ClipWithX(1.0f), 1.0f);
    // This read has to come before sampling: it fills B's cached world position, and only then can
    // a missing change notice show up as a stale 0.
    EXPECT_FLOAT_EQ(0.0f, b->GetWorldPosition().x) << "the world matrices are cached";
    sampler.SampleInternal();
    EXPECT_FLOAT_EQ(1.0f, b->GetWorldPosition().x) << "B below the animated A sees the new position";
    states[0]->SetTime(0.5f);
    states[0]->SetWeightImmediate(0.0f, false);
    // The clip would write 1, so -3 still standing afterwards proves that nothing was written.
    a->LocalPositionField().x = -3.0f;
    sampler.SampleInternal();
    EXPECT_EQ(-3.0f, a->GetLocalPosition().x) << "no contributing state writes nothing";
}

TEST_F(AnimationSamplingTest, AHigherLayerHidesLowerOnesOnlyForItsCurves)
{
    AnimationClip* low = ClipWithX(1.0f);
    const AnimationCurve y = FloatCurveOf({ { 0.0f, 7.0f }, { 1.0f, 7.0f } });
    low->SetCurve("A/B", ClassID_Transform, nullptr, "m_LocalScale.y", &y);
    Play(low, 1.0f, 0, "low");
    Play(ClipWithX(3.0f), 1.0f, 1, "high");
    sampler.SampleInternal();
    EXPECT_FLOAT_EQ(3.0f, a->GetLocalPosition().x);
    EXPECT_FLOAT_EQ(7.0f, b->GetLocalScale().y) << "a curve the higher layer does not animate";
    EXPECT_EQ(Tarnu::kNonUniformScaleTransform, b->GetScaleKind()) << "the scale kind follows the written scale";

    // A quarter of the weight goes to the upper layer and the rest passes down: 0.75 + 0.75 = 1.5.
    states[1]->SetWeightImmediate(0.25f, false);
    sampler.SampleInternal();
    EXPECT_FLOAT_EQ(0.25f * 3.0f + 0.75f * 1.0f, a->GetLocalPosition().x) << "a light layer leaves the rest below";
}

TEST_F(AnimationSamplingTest, OppositeQuaternionsDoNotCancel)
{
    // Both clips hold the same 90 degree turn about x, one as q and one as -q. Adding the
    // components as they stand would give h - h = 0 and leave no rotation at all.
    const float h = std::sqrt(0.5f);
    AnimationClip* first = NewClip();
    AnimationClip* second = NewClip();
    clips = { first, second };
    for (auto [clip, sign] : { std::make_pair(first, 1.0f), std::make_pair(second, -1.0f) })
    {
        const AnimationCurve x = FloatCurveOf({ { 0.0f, sign * h }, { 1.0f, sign * h } });
        const AnimationCurve w = FloatCurveOf({ { 0.0f, sign * h }, { 1.0f, sign * h } });
        clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalRotation.x", &x);
        clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalRotation.w", &w);
    }
    Play(first, 1.0f, 0, "b");
    Play(second, 1.0f, 0, "a");
    sampler.SampleInternal();
    const Quaternionf q = a->GetLocalRotation();
    EXPECT_NEAR(h, std::fabs(q.x), 1e-5f);
    EXPECT_NEAR(h, std::fabs(q.w), 1e-5f);
    // Either sign of the result is the same rotation, hence the absolute values above. The product
    // must be positive, as x and w of opposite signs would mean a turn the other way.
    EXPECT_GT(q.x * q.w, 0.0f);
}

TEST_F(AnimationSamplingTest, DestroyingABoundObjectRebindsTheRest)
{
    AnimationClip* clip = ClipWithX(4.0f);
    const AnimationCurve y = FloatCurveOf({ { 0.0f, 9.0f }, { 1.0f, 9.0f } });
    clip->SetCurve("A/B", ClassID_Transform, nullptr, "m_LocalPosition.y", &y);
    Play(clip, 1.0f);
    sampler.SampleInternal();
    ASSERT_EQ(2u, sampler.GetBoundCurves().size());
    EXPECT_FLOAT_EQ(9.0f, b->GetLocalPosition().y);
    DestroyHierarchy(b);
    // Clearing x makes the 4 below proof of a new write through the rebuilt binding. The curve for
    // the destroyed B finds no target and drops out, and b must not be read from here on.
    a->LocalPositionField().x = 0.0f;
    sampler.SampleInternal();
    EXPECT_EQ(1u, sampler.GetBoundCurves().size());
    EXPECT_FLOAT_EQ(4.0f, a->GetLocalPosition().x);
}

TEST_F(AnimationSamplingTest, AOneKeyCurveNeverWrites)
{
    AnimationClip* clip = NewClip();
    clips.push_back(clip);
    const AnimationCurve single = FloatCurveOf({ { 0.0f, 5.0f } });
    clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalPosition.x", &single);
    Play(clip, 1.0f);
    // The curve's value is 5, so -1 can only remain if the sampler skipped it.
    a->LocalPositionField().x = -1.0f;
    sampler.SampleInternal();
    EXPECT_EQ(-1.0f, a->GetLocalPosition().x);
}

TEST_F(AnimationSamplingTest, MoreThan32StatesAgreeWithTheMaskedPath)
{
    // 32 states is the most that the masked path takes. They are spread over three layers, with
    // weights rising from 0.5 to 0.81.
    for (int i = 0; i < 32; ++i)
        Play(ClipWithX(static_cast<float>(i)), 0.5f + 0.01f * i, i % 3, "s");
    sampler.SampleInternal();
    const float masked = a->GetLocalPosition().x;
    EXPECT_EQ(32, sampler.GetActiveCount());
    // One more state moves sampling to the general path. Its weight is too small to matter, so
    // both paths have to arrive at the same position.
    Play(ClipWithX(100.0f), 0.00005f, 0, "light");
    sampler.SampleInternal();
    EXPECT_FLOAT_EQ(masked, a->GetLocalPosition().x) << "the 33rd state weighs nothing";
    states.back()->SetWeightImmediate(0.3f, false);
    sampler.SampleInternal();
    float weights[33];
    std::vector<AnimationState*>& list = sampler.GetStates();
    // The weights are computed over the sampler's own list and the clips are read from that list
    // below, so index j means the same state in both, whatever order the list is in.
    AnimationSampler::CalculateLayerWeights(list.data(), 33, 0, weights);
    float expected = 0.0f;
    // Each clip holds its value constant, so its first key stands for the value at whatever time
    // the state has.
    for (int j = 0; j < 33; ++j)
        expected += weights[j] * list[j]->GetClip()->GetPositionCurves()[0].curve.GetKey(0).value.x;
    EXPECT_NEAR(expected, a->GetLocalPosition().x, 1e-4f);
}
