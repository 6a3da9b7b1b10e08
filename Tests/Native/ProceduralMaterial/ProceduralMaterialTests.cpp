// Procedural material operations: clamping input values, the "$time" animation, relinking on a
// constant input, references and copies.

#include <cmath>

#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Tests/Native/ProceduralMaterial/ProceduralTestSupport.h"

namespace
{
// Exercises materials directly, from clamping one input value to copying a whole material. Most
// tests build a package, textures and inputs through the fixture, change an input or the game
// time, and look at the material's fields. Linking is observed through the fake kit's counters.
// The animation and copy tests also start a system with its worker held, so queued work stays
// visible and nothing is generated behind the test's back.
class ProceduralMaterialTest : public ProceduralTest
{
};

TEST(SubstanceInputTest, ClampValueRoundsClampsAndChecksEnumerations)
{
    SubstanceInput clampedInteger = MakeInput("i", 4, 1);
    clampedInteger.flags = kSubstanceInputClamp;
    clampedInteger.maximum = 2.0f;
    SubstanceInput clampedFloat = MakeInput("f", 1, 2);
    clampedFloat.flags = kSubstanceInputClamp;
    clampedFloat.minimum = -1.0f;
    clampedFloat.maximum = 1.0f;
    SubstanceInput freeInteger = MakeInput("n", 9, 3);
    SubstanceInput enumeration = MakeInput("e", 4, 4);
    // Turns an integer input into a choice from a list, whose accepted values are 1, 3 and 5.
    enumeration.type = kSubstanceInputTypeEnum;
    enumeration.enumValues = {SubstanceEnumItem{1, "a"}, SubstanceEnumItem{3, "b"}, SubstanceEnumItem{5, "c"}};

    struct Case
    {
        const SubstanceInput* input;
        float in[3];
        float out[3];
    };
    // Components left out are zero. Rounding sends halves up, 2.5 to 3, and -0.7 to 0.
    // Enumerations do not pick the nearest entry: 4 is not listed, so it becomes the first value,
    // 1. NaN gives 0, and 1e30, far beyond an int, still ends at the maximum 2.
    const Case cases[] = {
        {&clampedInteger, {2.6f}, {2.0f}},
        {&clampedInteger, {1.5f}, {2.0f}},
        {&clampedInteger, {-0.7f}, {0.0f}},
        {&clampedFloat, {-3.0f, 0.25f}, {-1.0f, 0.25f}},
        {&freeInteger, {1.4f, 2.5f, -0.7f}, {1.0f, 3.0f, 0.0f}},
        {&enumeration, {4.0f}, {1.0f}},
        {&enumeration, {5.0f}, {5.0f}},
        {&clampedInteger, {NAN}, {0.0f}},
        {&clampedInteger, {1e30f}, {2.0f}},
    };
    for (const Case& test : cases)
    {
        SubstanceValue value;
        std::copy(test.in, test.in + 3, value.scalar);
        SubstanceInput::ClampValue(*test.input, value);
        // All three components are compared, so one that should have been left alone is checked as
        // well.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(test.out[i], value.scalar[i]) << test.input->name << " " << test.in[0] << " component " << i;
    }
}

TEST_F(ProceduralMaterialTest, SettingAnInputStoresOnlyTheKindsComponentsAndMarksItChanged)
{
    ProceduralMaterial* material = NewMaterial(NewPackage({1, 2}, {10}), {NewTexture(10)},
                                               {MakeInput("pair", 1, 1), MakeInput("image", 5, 2)});
    SubstanceValue value;
    value.scalar[0] = 1.0f;
    value.scalar[1] = 2.0f;
    value.scalar[2] = 3.0f;
    // The kind of "pair" has two components, so the third value, 3.0, must not be stored.
    material->SetInputValueImmediately("pair", value);
    material->SetInputValueImmediately("image", value);
    // An unknown name is ignored and leaves the other inputs as they are.
    material->SetInputValueImmediately("missing", value);
    EXPECT_EQ(2.0f, material->m_Inputs[0].value.scalar[1]);
    EXPECT_EQ(0.0f, material->m_Inputs[0].value.scalar[2]);
    EXPECT_EQ(0.0f, material->m_Inputs[1].value.scalar[0]);
    EXPECT_NE(0u, material->m_Inputs[0].flags & kSubstanceInputChanged);
    ASSERT_EQ(1u, material->m_ImageInputs.size());
}

TEST_F(ProceduralMaterialTest, TimeFollowsTheGameTimeAtTheUpdateRate)
{
    StartSystem();
    ProceduralMaterialSystemInstance()->HoldWorker(true);
    ProceduralMaterial* material = NewMaterial(NewPackage({1}, {10}), {NewTexture(10)}, {MakeInput("$time", 0, 1)});
    struct Step
    {
        float time;
        float expected;
    };
    // Rate 42 ms: updated strictly after 0.042 s, or when time goes back.
    for (const Step& step : {Step{0.04f, 0.0f}, Step{0.043f, 0.043f}, Step{0.08f, 0.043f}, Step{0.09f, 0.09f}, Step{0.01f, 0.01f}})
    {
        material->UpdateAnimation(step.time);
        EXPECT_FLOAT_EQ(step.expected, material->m_Inputs[0].value.scalar[0]) << step.time;
    }
    // A rate of 0 stops the animation, so even a jump to 5 s leaves the last value, 0.01.
    material->m_AnimationUpdateRate = 0;
    material->UpdateAnimation(5.0f);
    EXPECT_FLOAT_EQ(0.01f, material->m_Inputs[0].value.scalar[0]);
}

TEST_F(ProceduralMaterialTest, AConstantSeedRelinksTheMaterialAloneOnce)
{
    SubstanceArchive* package = NewPackage({1, 2}, {10});
    ProceduralMaterial* material = NewMaterial(package, {NewTexture(10)}, {MakeInput("$randomseed", 4, 1), MakeInput("a", 0, 2)},
                                               kProceduralConstantSizeAndSeed);
    PackSubstances({material});
    ASSERT_TRUE(material->IsLinked());
    EXPECT_EQ(1, kit.links);
    // Only "$randomseed" is linked as a constant; "a" remains an ordinary input.
    EXPECT_EQ(1u, kit.constants.size());
    SubstanceValue seed;
    seed.scalar[0] = 3.0f;
    // A constant is fixed at link time, so a new seed takes effect only through a second link. No
    // system is running, so the link is finished when the call returns.
    material->SetInputValueImmediately("$randomseed", seed);
    EXPECT_EQ(2, kit.links);
    EXPECT_EQ(0u, material->m_Flags & kProceduralConstantSizeAndSeed);
    EXPECT_TRUE(material->IsLinked());
    EXPECT_EQ(1u, kit.constants.size()); // the relink has no constants
    EXPECT_NE(0xFFFFFFFFu, material->m_Inputs[0].internalIndex);
    // The constant flag is gone by now, so the seed is set like an ordinary input and the link
    // count stays at 2.
    material->SetInputValueImmediately("$randomseed", seed);
    EXPECT_EQ(2, kit.links);
}

TEST_F(ProceduralMaterialTest, ReferencesThatDoNotResolveBreakTheMaterial)
{
    SubstanceArchive* package = NewPackage({1}, {10});
    EXPECT_TRUE(NewMaterial(package, {}, {})->IsBroken());
    EXPECT_TRUE(NewMaterial(nullptr, {NewTexture(10)}, {})->IsBroken());
    // A material that loads only baked data does not need its package.
    EXPECT_FALSE(NewMaterial(nullptr, {NewTexture(11)}, {}, 0, kProceduralLoadBakedOnly)->IsBroken());
    ProceduralTexture* texture = NewTexture(12);
    ProceduralMaterial* owner = NewMaterial(package, {texture}, {});
    EXPECT_FALSE(owner->IsBroken());
    EXPECT_EQ(owner, texture->GetMaterial());
    ProceduralMaterial* second = NewMaterial(package, {texture}, {});
    EXPECT_EQ(owner, texture->GetMaterial()); // the first material keeps it
    // Sharing a texture does not break the second material: it still refers to the texture,
    // although the texture's back-reference stays with the first.
    EXPECT_EQ(texture, second->m_TexturePointers[0]);
}

TEST_F(ProceduralMaterialTest, ACopySharesTexturesUntilItsFirstRebuild)
{
    StartSystem();
    ProceduralMaterialSystemInstance()->HoldWorker(true);
    SubstanceArchive* package = NewPackage({1}, {10});
    ProceduralTexture* texture = NewTexture(10);
    ProceduralMaterial* source = NewMaterial(package, {texture}, {MakeInput("a", 0, 1)}, kProceduralConstantSizeAndSeed | 0x4);
    source->m_AnimationUpdateRate = 7;
    ProceduralMaterial* copy = Track(source->CreateCopy());
    // 0x4 carries over from the source and the bits 0x88 are set, giving 0x8C.
    EXPECT_EQ(uint32_t(0x4 | 0x88), copy->m_Flags);
    // The source's rate of 7 is not copied; the copy has the default.
    EXPECT_EQ(42, copy->m_AnimationUpdateRate);
    EXPECT_EQ(texture, copy->m_TexturePointers[0]);
    ASSERT_EQ(1u, copy->m_Inputs.size());

    copy->RebuildTextures();
    EXPECT_EQ(0u, copy->m_Flags & kProceduralCopyWithoutTextures);
    ProceduralTexture* own = copy->m_TexturePointers[0];
    ASSERT_NE(texture, own);
    // The rebuild made this texture, not the fixture's helpers, so it must be tracked here to be
    // deleted at the end.
    Track(own);
    EXPECT_EQ(copy, own->GetMaterial());
    // The new texture remembers the device texture it replaces, while its output identifier stays
    // that of the source's texture.
    EXPECT_EQ(texture->GetTextureID().m_ID, own->m_ReplacedTextureID);
    EXPECT_EQ(texture->m_SubstanceTextureUID, own->m_SubstanceTextureUID);
    EXPECT_EQ(2u, ProceduralMaterialSystemInstance()->LinkQueueCount()); // the source's awake and the copy
}
} // namespace
