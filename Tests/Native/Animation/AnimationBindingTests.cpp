// Binding hashes, the material attribute grammar and the binding of clip curves to a hierarchy.

#include <gtest/gtest.h>

#include "Runtime/Animation/AnimationBinder.h"
#include "Runtime/Animation/AnimationSampler.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"

using Tarnu::Transform;

// An empty path adds nothing to the hash, so the first three values depend on the type and
// attribute alone. The last line shows how a path enters: its ElfHash is xored onto the root's
// value for the same attribute. The literals pin the exact hash, so a change to the hashing shows
// up here even if it stays consistent with itself.
TEST(AnimationBinding, TransformHashesOfTheRoot)
{
    EXPECT_EQ(99729034u, BindingHash("", ClassID_Transform, "m_LocalRotation"));
    EXPECT_EQ(98156138u, BindingHash("", ClassID_Transform, "m_LocalPosition"));
    EXPECT_EQ(19768241u, BindingHash("", ClassID_Transform, "m_LocalScale"));
    EXPECT_EQ(ElfHash("A/B") ^ 99729034u, BindingHash("A/B", ClassID_Transform, "m_LocalRotation"));
}

TEST(AnimationBinding, MaterialAttributes)
{
    AnimationClip* anyObject = NewClip();
    struct Case { const char* attribute; int type; int component; int slot; const char* property; };
    // Components count from 0 in the order r, g, b, a. A texture's scale and offset share one
    // numbering, scale first: scale.y is 1 and offset.x is 2. A leading [n] picks the material
    // slot, and without it the slot is 0.
    const Case cases[] = {
        { "_Glossiness", kBindMaterialFloat, 0, 0, "_Glossiness" },
        { "_Color.r", kBindMaterialVectorComponent, 0, 0, "_Color" },
        { "_Color.g", kBindMaterialVectorComponent, 1, 0, "_Color" },
        { "_MainTex.rotation", kBindMaterialTextureRotation, 0, 0, "_MainTex" },
        { "_MainTex.offset.x", kBindMaterialTextureScaleOffset, 2, 0, "_MainTex" },
        { "_MainTex.scale.y", kBindMaterialTextureScaleOffset, 1, 0, "_MainTex" },
        { "[1]._Color.a", kBindMaterialVectorComponent, 3, 1, "_Color" },
    };
    AnimationBinder& binder = GetAnimationBinder();
    for (const Case& c : cases)
    {
        BoundCurve bound;
        ASSERT_TRUE(binder.BindCurve(ClassID_Material, *anyObject, c.attribute, bound)) << c.attribute;
        EXPECT_EQ(c.type, BindTypeOf(bound.bindType)) << c.attribute;
        EXPECT_EQ(c.component, BindComponentOf(bound.bindType)) << c.attribute;
        EXPECT_EQ(c.slot, bound.materialBindingIndex) << c.attribute;
        EXPECT_EQ(FastPropertyName(c.property).index, bound.propertyName) << c.attribute;
    }
    // In order: a slot with no property after it, a negative slot, a slot that is not a number, an
    // empty slot, and a suffix that is no known component. A refused attribute must also leave
    // bindType at 0.
    for (const char* refused : { "[1]", "[-1]._Color.a", "[x]._Color.a", "[]._Color", "_Color.q" })
    {
        BoundCurve bound;
        EXPECT_FALSE(binder.BindCurve(ClassID_Material, *anyObject, refused, bound)) << refused;
        EXPECT_EQ(0u, bound.bindType) << refused;
    }
    DestroyObject(anyObject);
}

// Five curves go in and three stay bound: one is lost because no transform lies at its path, one
// because Transform has no such attribute. The indices of the kept curves must close up over the
// gaps.
TEST(AnimationBinding, MissingPathsAreDroppedAndTheRestRenumbered)
{
    Transform* root = NewTransform("root");
    Transform* a = NewTransform("A", root);
    Transform* b = NewTransform("B", a);
    AnimationClip* clip = NewClip();
    const AnimationCurve curve = FloatCurveOf({ { 0.0f, 1.0f }, { 1.0f, 2.0f } });
    clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
    clip->SetCurve("Missing", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
    clip->SetCurve("A/B", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
    // Set after the position curves on purpose: it must still come out at index 0.
    clip->SetCurve("A/B", ClassID_Transform, nullptr, "m_LocalRotation.x", &curve);
    clip->SetCurve("A", ClassID_Transform, nullptr, "m_Unknown", &curve);

    AnimationState state;
    state.Init("s", clip, 0.0, kWrapLoop, false);
    AnimationSampler sampler;
    sampler.SetRoot(root);
    sampler.GetStates().push_back(&state);
    sampler.RebuildBindings();

    const std::vector<BoundCurve>& bound = sampler.GetBoundCurves();
    ASSERT_EQ(3u, bound.size());
    EXPECT_EQ(kBindTransformRotation, BindTypeOf(bound[0].bindType)) << "rotation curves come first";
    EXPECT_EQ(b, bound[0].targetObject);
    EXPECT_EQ(&b->LocalRotationField(), bound[0].targetPtr);
    // Within one kind the clip's order holds, so A comes before A/B with the missing path gone
    // from between them.
    std::vector<Object*> positions = { bound[1].targetObject, bound[2].targetObject };
    EXPECT_EQ((std::vector<Object*>{ a, b }), positions);
    for (int k = 0; k < 3; ++k)
    {
        ASSERT_NE(nullptr, state.GetCurveSlots()[k]) << "every kept curve has its slot at its new index";
    }
    EXPECT_EQ(clip->GetPositionCurves()[0].hash, BindingHash("A", ClassID_Transform, "m_LocalPosition")) << "the hash is cached";
    EXPECT_EQ((std::vector<Transform*>{ a }), sampler.GetAnimatedRoots()) << "B lies below the animated A";
    // The sampler holds only the address of this local state. The slots are released and the list
    // is emptied before the clip and the transforms they refer to are destroyed.
    state.ReleaseCurveSlots();
    sampler.GetStates().clear();
    DestroyObject(clip);
    DestroyHierarchy(root);
}
