// Materials and their saved properties on the recording device: colour-space conversion between
// the record and the sheet, values surviving shader changes, defaults of new entries, reading
// repeated names, per-renderer instances, keywords and the serialized form.

#include <cmath>

#include <gtest/gtest.h>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/Program.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"
#include "Tests/Native/Support/SerializedBytes.h"

using Tarnu::Material;

namespace
{
// The four properties cover a colour, a plain vector, a float and a texture. _Color and _Dir both
// end up in the saved m_Colors map, so the declared type alone tells them apart when the sheet is
// filled.
const char kColored[] = "Shader \"Colored\" { Properties { _Color (\"c\", Color) = (1,1,1,1) _Dir (\"d\", Vector) = (0,0,0,0)"
                        " _Gloss (\"g\", Float) = 0.25 _MainTex (\"t\", 2D) = \"white\" { } }"
                        " SubShader { Pass { Color [_Color] } } }";
// Shares _Color with kColored but lacks _Gloss, which lets a shader change drop a property and
// bring it back.
const char kOther[] = "Shader \"Other\" { Properties { _Color (\"c\", Color) = (0,0,0,1) } SubShader { Pass { } } }";

// Fixture that gives the tests a ShaderAssets to create shaders and materials through, and puts
// the process-wide colour space back afterwards. Tests may therefore call SetActiveColorSpace
// freely without restoring it themselves.
class MaterialTest : public ShaderSystemTest
{
protected:
    void SetUp() override
    {
        ShaderSystemTest::SetUp();
        device.grantCombinerSets = true;
        m_SavedColorSpace = ActiveColorSpace();
        assets.reset(new ShaderAssets());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the shaders and materials go first, while the device flag and
        // the fixture's base are still in place.
        assets.reset();
        SetActiveColorSpace(m_SavedColorSpace);
        device.grantCombinerSets = false;
        ShaderSystemTest::TearDown();
    }
    // Reads the sheet, which holds the values used for drawing, and not the saved record. A name
    // the sheet lacks gives -1 in all four components, a value no test expects, so the comparison
    // fails instead of dereferencing null.
    static Vector4f SheetVector(Material& material, const char* name)
    {
        const Vector4f* value = material.GetProperties().FindVector(FastPropertyName(name));
        return value != nullptr ? *value : Vector4f(-1, -1, -1, -1);
    }

    std::unique_ptr<ShaderAssets> assets;

private:
    int m_SavedColorSpace = 0;
};

// Pins the three ranges of the curve. 0.5 takes the offset power, ((0.5 + 0.055) / 1.055)^2.4 =
// 0.214. 0.04 lies on the straight part near black and is divided by 12.92. Above one a plain
// power applies: 2.0 gives 2^2.4 = 5.278, where the offset formula would give about 4.95.
TEST(ColorSpaceTest, ChannelConversions)
{
    EXPECT_NEAR(SRGBToLinear(0.5f), 0.214f, 0.001f);
    EXPECT_NEAR(SRGBToLinear(2.0f), powf(2.0f, 2.4f), 1e-4f);
    EXPECT_FLOAT_EQ(SRGBToLinear(0.04f), 0.04f / 12.92f);
    // The inputs reach the straight part (0.002), the curve (0.214, 0.5) and the range above one
    // (3.0), so the inverse has to switch formula at matching points.
    for (float c : {0.0f, 0.002f, 0.214f, 0.5f, 1.0f, 3.0f})
        EXPECT_NEAR(SRGBToLinear(LinearToSRGB(c)), c, 1e-4f) << c;
    // Negative light clamps to zero and cannot make the round trip, so it is checked apart from
    // the loop.
    EXPECT_EQ(LinearToSRGB(-1.0f), 0.0f);
}

// Fills the record directly, without the setters, and lets RebuildPropertySheet carry it into the
// sheet. The record must stay in authored values, because it is converted again at each rebuild.
TEST_F(MaterialTest, SavedColoursGoLinearInTheSheetOnlyInLinearSpace)
{
    Material* material = assets->NewMaterial(assets->NewShader(kColored));
    const FastPropertyName color("_Color"), dir("_Dir");
    material->GetSavedProperties().m_Colors[color] = ColorRGBAf(0.5f, 2.0f, 0.5f, 0.5f);
    material->GetSavedProperties().m_Colors[dir] = ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f);
    struct Case
    {
        int colorSpace;
        float red, green;
    };
    // Linear runs first on purpose: if a rebuild wrote its converted values back into the record,
    // the second case would start from 0.214 instead of 0.5 and fail.
    for (const Case& test : {Case{1, 0.214f, 5.278f}, Case{0, 0.5f, 2.0f}})
    {
        SetActiveColorSpace(test.colorSpace);
        // Writing through the map does not reach the sheet, and the colour space has just changed,
        // so the sheet has to be rebuilt before it is read.
        material->RebuildPropertySheet();
        const Vector4f sheet = SheetVector(*material, "_Color");
        EXPECT_NEAR(sheet.x, test.red, 0.001f) << test.colorSpace;
        EXPECT_NEAR(sheet.y, test.green, 0.001f);
        EXPECT_FLOAT_EQ(sheet.w, 0.5f) << "alpha stays";
        EXPECT_FLOAT_EQ(SheetVector(*material, "_Dir").x, 0.5f) << "not a colour";
        EXPECT_FLOAT_EQ(material->GetSavedProperties().m_Colors[color].r, 0.5f) << "saved as authored";
    }
}

// The setter stores the authored colour in the record and the converted one in the sheet, while
// the getter answers in authored terms in both colour spaces. Red and green are compared with a
// tolerance to allow for the power functions; alpha is compared more tightly because it is not
// converted.
TEST_F(MaterialTest, ColourSettersSaveAsAuthoredAndReadBackWhatWasSet)
{
    Material* material = assets->NewMaterial(assets->NewShader(kColored));
    const FastPropertyName color("_Color");
    for (int space : {0, 1})
    {
        SetActiveColorSpace(space);
        material->SetColorProperty(color, ColorRGBAf(0.5f, 0.25f, 1.0f, 0.5f));
        const ColorRGBAf back = material->GetColorProperty(color);
        EXPECT_NEAR(back.r, 0.5f, 1e-4f) << space;
        EXPECT_NEAR(back.g, 0.25f, 1e-4f);
        EXPECT_FLOAT_EQ(back.a, 0.5f);
    }
    SetActiveColorSpace(1);
    // Component 0 is red and 3 is alpha. Setting one component must convert like setting the whole
    // colour: red 0.5 becomes 0.214 in the sheet, alpha 0.75 goes in as it is, and the record
    // keeps red at 0.5.
    material->SetColorComponent(color, 0, 0.5f);
    material->SetColorComponent(color, 3, 0.75f);
    EXPECT_NEAR(SheetVector(*material, "_Color").x, 0.214f, 0.001f);
    EXPECT_FLOAT_EQ(SheetVector(*material, "_Color").w, 0.75f);
    EXPECT_FLOAT_EQ(material->GetSavedProperties().m_Colors[color].r, 0.5f);
    EXPECT_TRUE(material->PropertiesChanged());
    // A name the shader does not declare reads back with zero alpha and needs no check by the
    // caller.
    EXPECT_EQ(material->GetColorProperty(FastPropertyName("_Undeclared")).a, 0.0f);
}

// The sheet follows the current shader, while the record outlives it. 0.875 differs from the
// declared default of 0.25, so finding it after the return to the first shader proves that it came
// from the record.
TEST_F(MaterialTest, SavedValuesSurviveShaderChanges)
{
    Shader* colored = assets->NewShader(kColored);
    Shader* other = assets->NewShader(kOther);
    Material* material = assets->NewMaterial(colored);
    material->SetFloatProperty(FastPropertyName("_Gloss"), 0.875f);
    // Set although no shader declares it: kept for the next shader change too.
    material->SetFloatProperty(FastPropertyName("_Extra"), 3.0f);
    material->SetShader(other);
    // HasProperty answers for the current shader, so it is false here even though the record still
    // holds the 0.875.
    EXPECT_FALSE(material->HasProperty(FastPropertyName("_Gloss")));
    material->SetShader(colored);
    EXPECT_FLOAT_EQ(*material->GetProperties().FindFloat(FastPropertyName("_Gloss")), 0.875f);
    EXPECT_FLOAT_EQ(material->GetSavedProperties().m_Floats[FastPropertyName("_Extra")], 3.0f);
    // SetShader moves the material's registration along with it: three assignments leave one user
    // on the current shader and none on the other.
    EXPECT_EQ(colored->UserCount(), 1);
    EXPECT_EQ(other->UserCount(), 0);
}

// An entry made from the shader's declaration starts with scale 1 and offset 0 and with no texture
// reference. The declared "white" default is not written into the record, and neither is the
// _MainTex_ST vector that goes with the texture.
TEST_F(MaterialTest, NewTextureEntriesTakeTheDeclaredPlacementAndAMissingTextureIsNone)
{
    Material* material = assets->NewMaterial(assets->NewShader(kColored));
    const FastPropertyName mainTex("_MainTex");
    const TarnuTexEnv& saved = material->GetSavedProperties().m_TexEnvs[mainTex];
    EXPECT_EQ(saved.m_Scale.x, 1.0f);
    EXPECT_EQ(saved.m_Scale.y, 1.0f);
    EXPECT_EQ(saved.m_Offset.x, 0.0f);
    EXPECT_EQ(saved.m_Texture.GetInstanceID(), 0);
    EXPECT_EQ(material->GetSavedProperties().m_Colors.count(FastPropertyName("_MainTex_ST")), 0u) << "a companion";

    ScopedShaderTexture texture;
    material->SetTextureProperty(mainTex, texture.texture);
    material->SetTextureScale(mainTex, 2.0f, 3.0f);
    // The components run scale x, scale y, offset x, offset y, so index 3 sets the vertical
    // offset.
    material->SetTextureScaleOffsetComponent(mainTex, 3, 0.25f);
    EXPECT_EQ(material->GetTextureProperty(mainTex), texture.texture);
    // An instance ID that belongs to no object, as when a referenced texture is missing. The
    // rebuild must keep the entry with a null texture and the saved placement, and must not leave
    // the earlier texture in the sheet.
    material->GetSavedProperties().m_TexEnvs[mainTex].m_Texture = PPtr<Texture>(-987654);
    material->RebuildPropertySheet();
    const TexEnv* env = material->GetProperties().FindTexEnvOnly(mainTex);
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->GetTexture(), nullptr);
    EXPECT_FLOAT_EQ(env->GetScale().y, 3.0f) << "the saved placement";
    EXPECT_FLOAT_EQ(env->GetOffset().y, 0.25f);
    EXPECT_EQ(material->GetTextureProperty(mainTex), nullptr);
}

// A map cannot hold the same key twice, so the repeated name is made in the serialized bytes. Both
// names have the same length, which lets one byte be patched without upsetting the stored sizes.
// _P = 1 comes first in the stream, and reading must keep it and drop the later 2.
TEST_F(MaterialTest, ARepeatedNameInTheRecordKeepsItsFirstValue)
{
    Material* material = assets->NewMaterial(nullptr);
    material->GetSavedProperties().m_Floats[FastPropertyName("_P")] = 1.0f;
    material->GetSavedProperties().m_Floats[FastPropertyName("_Q")] = 2.0f;
    dynamic_array<uint8_t> bytes = WriteObjectBytes(*material);
    // The second name becomes the first.
    for (size_t i = 0; i + 2 < bytes.size(); ++i)
        if (bytes[i] == '_' && bytes[i + 1] == 'Q')
            bytes[i + 1] = 'P';
    Material* copy = assets->NewMaterial(nullptr);
    ReadObjectBytes(*copy, bytes);
    ASSERT_EQ(copy->GetSavedProperties().m_Floats.size(), 1u);
    EXPECT_EQ(copy->GetSavedProperties().m_Floats.begin()->second, 1.0f);
}

// Covers the name, shader, keywords, a colour and a texture placement in one trip. A field that is
// read differently from how it is written, or changed on load, shows up as a byte difference.
TEST_F(MaterialTest, WriteReadWriteIsByteIdentical)
{
    Material* material = assets->NewMaterial(assets->NewShader(kColored));
    material->SetName("Saved");
    material->SetShaderKeywords({EngineString("FOG_ON"), EngineString("ODD")});
    material->SetColorProperty(FastPropertyName("_Color"), ColorRGBAf(0.1f, 0.2f, 0.3f, 0.4f));
    material->SetTextureOffset(FastPropertyName("_MainTex"), 0.5f, 0.25f);
    dynamic_array<uint8_t> bytes = WriteObjectBytes(*material);

    Material* copy = assets->NewMaterial(nullptr);
    ReadObjectBytes(*copy, bytes);
    // Awakening runs before the second write, so the test also proves that it leaves the
    // serialized values alone.
    copy->PostLoadAwake(kDidLoadFromDisk);
    EXPECT_EQ(copy->GetShader(), material->GetShader());
    EXPECT_EQ(copy->GetShaderKeywords().size(), 2u);
    dynamic_array<uint8_t> again = WriteObjectBytes(*copy);
    // Sizes are asserted first because memcmp reads bytes.size() bytes from both buffers.
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_EQ(memcmp(again.data(), bytes.data(), bytes.size()), 0);
}

// Names, types, order and versions are all part of the expected layout, so a renamed, moved or
// added field fails here. The list is exact: the custom render queue and the owning renderer are
// not among the serialized fields.
TEST_F(MaterialTest, TheTypeTreeNamesTheSerializedFields)
{
    Material* material = assets->NewMaterial(nullptr);
    TypeTree tree;
    BuildObjectTypeTree(*material, tree, 0);
    EXPECT_STREQ(tree.m_Type.c_str(), "Material");
    EXPECT_EQ(tree.m_Version, 3);
    std::vector<std::string> fields;
    for (const TypeTree& child : tree.m_Children)
        fields.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    EXPECT_EQ(fields, (std::vector<std::string>{"m_Name:string", "m_Shader:PPtr<Shader>", "m_ShaderKeywords:vector",
                                                 "m_SavedProperties:TarnuPropertySheet"}));
    const TypeTree& saved = tree.m_Children.back();
    EXPECT_EQ(saved.m_Version, 2);
    std::vector<std::string> maps;
    for (const TypeTree& child : saved.m_Children)
        maps.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    EXPECT_EQ(maps, (std::vector<std::string>{"m_TexEnvs:map", "m_Floats:map", "m_Colors:map"}));
}

// GetInstanceFor returns the material itself if the given renderer already owns it, and otherwise
// makes a renamed copy that belongs to that renderer. Ownership is recorded as an instance ID, so
// plain materials can stand in for renderers.
TEST_F(MaterialTest, InstancesBelongToOneRenderer)
{
    Shader* shader = assets->NewShader(kColored);
    Material* shared = assets->NewMaterial(shader);
    shared->SetName("Stone");
    shared->SetFloatProperty(FastPropertyName("_Gloss"), 0.5f);
    Object* rendererA = assets->NewMaterial(nullptr);
    Object* rendererB = assets->NewMaterial(nullptr);

    Material* instance = static_cast<Material*>(assets->Track(Material::GetInstanceFor(shared, rendererA)));
    EXPECT_STREQ(instance->GetName(), "Stone (Instance)");
    EXPECT_EQ(instance->GetOwnerRenderer(), rendererA->GetInstanceID());
    EXPECT_TRUE(instance->HasPropertySheet()) << "a copy of the shared material's sheet";
    EXPECT_FLOAT_EQ(*instance->GetProperties().FindFloat(FastPropertyName("_Gloss")), 0.5f);
    EXPECT_EQ(Material::GetInstanceFor(instance, rendererA), instance);
    EXPECT_EQ(shader->UserCount(), 2);

    // Renderer B does not own this instance, so it gets a copy of the copy, and the suffix is
    // added a second time.
    Material* again = static_cast<Material*>(assets->Track(Material::GetInstanceFor(instance, rendererB)));
    EXPECT_STREQ(again->GetName(), "Stone (Instance) (Instance)");
    instance->SetFloatProperty(FastPropertyName("_Gloss"), 0.75f);
    EXPECT_FLOAT_EQ(*shared->GetProperties().FindFloat(FastPropertyName("_Gloss")), 0.5f) << "instances do not share";
}

// The keyword mask has 64 bits, and a keyword with a higher index is kept by name without setting
// a bit. The registry is shared by the whole process, so the expected count is worked out from the
// real indexes: if ten were already taken, at most 54 of these 70 names could get one below 64.
TEST_F(MaterialTest, OnlyKeywordsWithIndexesBelowSixtyFourSetBits)
{
    std::vector<EngineString> keywords;
    for (int i = 0; i < 70; ++i)
        keywords.push_back(EngineString(("MATERIAL_KEYWORD_" + std::to_string(i)).c_str()));
    Material* material = assets->NewMaterial(nullptr);
    material->SetShaderKeywords(keywords);
    int expected = 0;
    for (const EngineString& keyword : keywords)
        expected += ShaderKeywords::LookupOrAdd(keyword.c_str()) < 64;
    // Seventy distinct names cannot all fit below 64, so this confirms that some really lie past
    // the mask.
    EXPECT_LT(expected, 70);
    EXPECT_EQ(__builtin_popcountll(material->GetShaderKeywordSet().GetMask()), expected);
}

// ApplyPass joins the material's keywords to the global set while it picks variants, then puts the
// global set back. Without VARIANT_B both variants would miss one keyword and tie, and the first
// would win, so a bound second variant proves that the material's keyword counted.
TEST_F(MaterialTest, ApplyingAPassAddsTheMaterialsKeywordsForTheCallOnly)
{
    Shader* shader = assets->NewShader(
        "Shader \"Variants\" { SubShader { Pass { Program \"vp\" {"
        " SubProgram \"gles \" { Keywords { \"VARIANT_A\" } \"!!GLES void main() {}\" }"
        " SubProgram \"gles \" { Keywords { \"VARIANT_B\" } \"!!GLES void main() {}\" } } } } }");
    ASSERT_TRUE(shader->HasUsableCode());
    Material* material = assets->NewMaterial(shader);
    material->SetShaderKeywords({EngineString("VARIANT_B")});
    // Starts from an empty set, so that the zero mask checked after the call shows the material's
    // keyword was taken out again.
    CurrentShaderKeywords.Reset();
    material->ApplyPass(0);
    const Vorsel::Program* program = shader->GetIntShader()->subShaders[0]->GetPass(0)->state.GetProgram(kGpuProgramVertex);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(device.boundPrograms[kGpuProgramVertex], program->GetVariant(1));
    EXPECT_EQ(CurrentShaderKeywords.GetMask(), 0u) << "restored after the call";
    EXPECT_FALSE(material->PropertiesChanged());
}

// A null shader is a valid state: the material reports the error shader's pass count and queue
// instead of failing.
TEST_F(MaterialTest, AMaterialWithoutShaderDrawsWithTheErrorShader)
{
    Material* material = assets->NewMaterial(nullptr);
    EXPECT_EQ(material->ShaderOrFallback(), FallbackErrorShader());
    EXPECT_EQ(material->ActivePassCount(), 1);
    EXPECT_EQ(material->GetRenderQueue(), 2000);
    // The custom queue is set before the shader change, and the new shader asks for a queue
    // through its tag, so 3100 shows that the material's own number wins and survives SetShader.
    material->SetCustomRenderQueue(3100);
    material->SetShader(assets->NewShader("Shader \"T\" { SubShader { Tags { \"Queue\" = \"Transparent\" } Pass { } } }"));
    EXPECT_EQ(material->GetRenderQueue(), 3100) << "a custom queue stays";
    // Repeated calls return the same object. It has no shader of its own, so it too resolves to
    // the error shader.
    Material* fallback = Tarnu::FallbackRendererMaterial();
    EXPECT_EQ(fallback, Tarnu::FallbackRendererMaterial());
    EXPECT_EQ(fallback->GetShader(), nullptr);
    EXPECT_EQ(fallback->GetHideFlags(), 13);
    assets->Track(fallback);
}
} // namespace
