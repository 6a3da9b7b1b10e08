/*
 * Exercises the sheet that stores a material's floats, vectors, matrices and textures, and the
 * static Resolve functions that look a name up through the built-in values, the sheet itself, the
 * global sheet and the defaults. The fixture makes a fresh sheet on top of the shader system, and
 * the tests write to that sheet, the global sheet and the device's built-in values before they
 * resolve names. Later tests look into the sheet's storage: the vectors linked to a texture
 * property, the packed matrix floats, copying and the memory estimate.
 */
#include <gtest/gtest.h>

#include <vector>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

using namespace Vorsel;

namespace
{
class PropertySheetTest : public ShaderSystemTest
{
protected:
    void SetUp() override
    {
        ShaderSystemTest::SetUp();
        sheet = new PropertySheet();
    }
    void TearDown() override
    {
        // The sheet goes first, while the shader system that the base fixture set up is still
        // running.
        sheet->Release();
        ShaderSystemTest::TearDown();
    }

    PropertySheet& Global() { return *GlobalPropertySheet(); }
    BuiltinShaderParamValues& Builtins() { return device.GetBuiltinParamValues(); }

    PropertySheet* sheet = nullptr;
};

// Each name is present in a different mix of places, so the reported source shows which place won.
// "_Both" is in both sheets and must give 3 from the own sheet, not 4 from the global one. A name
// built without text has its own source value, distinct from a name that was merely not found.
TEST_F(PropertySheetTest, ValuesResolveBuiltinOwnGlobalDefault)
{
    FastPropertyName own("_Own"), global("_Global"), both("_Both"), missing("_Missing"), none;
    FastPropertyName builtinVector("tarnu_FogColor"), builtinMatrix("_Projector");
    // The two arrays differ by 100 in each element, so a resolved value tells which sheet it came
    // from: element 12 is 12 in the own array and 112 in the global one.
    float ownMatrix[16], globalMatrix[16];
    for (int i = 0; i < 16; ++i)
        ownMatrix[i] = float(i), globalMatrix[i] = float(100 + i);

    sheet->SetFloatValue(own, 1.0f);
    sheet->SetVectorValue(own, Vector4f(1, 2, 3, 4));
    sheet->SetMatrixArray(own, 16, ownMatrix);
    Global().SetFloatValue(global, 2.0f);
    Global().SetVectorValue(global, Vector4f(5, 6, 7, 8));
    Global().SetMatrixArray(global, 16, globalMatrix);
    sheet->SetFloatValue(both, 3.0f);
    Global().SetFloatValue(both, 4.0f);
    Builtins().SetVectorParam(kShaderVecFogColor, Vector4f(9, 10, 11, 12));
    Matrix4x4f projector;
    projector.Get(0, 3) = 7.0f;
    Builtins().SetMatrixParam(kShaderMatProjector, projector);

    struct Case
    {
        FastPropertyName name;
        PropertySource source;
        float x;
    };
    // A built-in vector can be read as a float and then gives its x component, here 9 from (9, 10,
    // 11, 12).
    const Case floats[] = {{own, kPropertyOwn, 1}, {global, kPropertyGlobal, 2}, {both, kPropertyOwn, 3},
                           {builtinVector, kPropertyBuiltin, 9}, {missing, kPropertyDefault, 0},
                           {none, kPropertyNoProperty, 0}};
    for (const Case& c : floats)
    {
        PropertySource source;
        EXPECT_EQ(*PropertySheet::ResolveFloat(sheet, c.name, &source), c.x) << c.name.GetName();
        EXPECT_EQ(source, c.source) << c.name.GetName();
    }
    const Case vectors[] = {{own, kPropertyOwn, 1}, {global, kPropertyGlobal, 5},
                            {builtinVector, kPropertyBuiltin, 9}, {missing, kPropertyDefault, 0},
                            {none, kPropertyNoProperty, 0}};
    for (const Case& c : vectors)
    {
        PropertySource source;
        const Vector4f& value = *PropertySheet::ResolveVector(sheet, c.name, &source);
        EXPECT_EQ(value.x, c.x) << c.name.GetName();
        EXPECT_EQ(source, c.source) << c.name.GetName();
    }
    // Matrices: the element m03; the identity has 0 there and 1 at m00.
    const Case matrices[] = {{own, kPropertyOwn, 12}, {global, kPropertyGlobal, 112},
                             {builtinMatrix, kPropertyBuiltin, 7}, {missing, kPropertyDefault, 0},
                             {none, kPropertyNoProperty, 0}};
    for (const Case& c : matrices)
    {
        PropertySource source;
        int count = 0;
        const float* value = PropertySheet::ResolveMatrix(sheet, c.name, 16, count, &source);
        // Storage is by columns, so m03 lies at index 3 * 4 + 0 = 12. That is also where the 7 of
        // the projector matrix was put.
        EXPECT_EQ(value[12], c.x) << c.name.GetName();
        EXPECT_EQ(count, 16);
        EXPECT_EQ(source, c.source) << c.name.GetName();
    }
    // A matrix array too short for the wanted floats is skipped.
    sheet->SetMatrixArray(global, 4, ownMatrix);
    PropertySource source;
    int count = 0;
    EXPECT_EQ(PropertySheet::ResolveMatrix(sheet, global, 16, count, &source)[12], 112.0f);
    EXPECT_EQ(source, kPropertyGlobal);
}

// An entry without a texture does not end the search: its default texture name is looked up next,
// and only without such a name does the result become the default environment. The cases compare
// addresses, so an equal copy of the right environment would not pass.
TEST_F(PropertySheetTest, TexturesResolveBuiltinOwnDefaultNameGlobalDefault)
{
    ScopedShaderTexture ownTexture, globalTexture, fallbackTexture, builtinTexture;
    FastPropertyName own("_OwnTex"), global("_GlobalTex"), empty("_EmptyTex"), missing("_MissingTex");
    FastPropertyName fallback("_FallbackTex"), white("white");
    sheet->SetTextureValue(own, ownTexture.texture);
    Global().SetTextureValue(global, globalTexture.texture);
    Global().SetTextureValue(fallback, fallbackTexture.texture);
    // White has to have a texture of its own here, because it is resolved both directly and as the
    // default name of "_EmptyWhite".
    Builtins().GetTexEnvParam(white.BuiltinIndex()).SetBuiltinTexture(builtinTexture.texture, nullptr, -1);

    // Present in the sheet without a texture: the default texture, in the global sheet or built in.
    sheet->GetOrCreateTexEnv(empty).texEnv->SetDefaultTextureName(fallback);
    FastPropertyName emptyWhite("_EmptyWhite"), emptyNone("_EmptyNone");
    sheet->GetOrCreateTexEnv(emptyWhite).texEnv->SetDefaultTextureName(white);
    sheet->GetOrCreateTexEnv(emptyNone);

    struct Case
    {
        FastPropertyName name;
        PropertySource source;
        const TexEnv* texEnv;
    };
    const Case cases[] = {
        {own, kPropertyOwn, sheet->FindTexEnvOnly(own)},
        {global, kPropertyGlobal, Global().FindTexEnvOnly(global)},
        {white, kPropertyBuiltin, &Builtins().GetTexEnvParam(white.BuiltinIndex())},
        {empty, kPropertyGlobal, Global().FindTexEnvOnly(fallback)},
        {emptyWhite, kPropertyBuiltin, &Builtins().GetTexEnvParam(white.BuiltinIndex())},
        {emptyNone, kPropertyDefault, &DefaultTexEnv(kTexEnvDimAny)},
        {missing, kPropertyDefault, &DefaultTexEnv(kTexEnvDimAny)},
        {FastPropertyName(), kPropertyDefault, &DefaultTexEnv(kTexEnvDimAny)},
    };
    for (const Case& c : cases)
    {
        PropertySource source;
        EXPECT_EQ(PropertySheet::ResolveTexEnv(sheet, c.name, kTexEnvDimAny, &source), c.texEnv) << c.name.GetName();
        EXPECT_EQ(source, c.source) << c.name.GetName();
    }
    // A wanted dimension the texture does not have falls to the default of that dimension.
    PropertySource source;
    // The own sheet does hold a texture for this name, but not a cubemap, so the caller gets an
    // environment that matches the dimension it asked for.
    EXPECT_EQ(PropertySheet::ResolveTexEnv(sheet, own, kTexEnvDimCube, &source), &DefaultTexEnv(kTexEnvDimCube));
    EXPECT_EQ(source, kPropertyDefault);
}

// A texture property is tied to two vectors named after it, one for scale and offset and one for
// texel size. The entry points at the vectors stored in the sheet, so code that looks a vector up
// by name and code that goes through the entry see the same value.
TEST_F(PropertySheetTest, CompanionVectorsOfATextureProperty)
{
    FastPropertyName preset("_Preset"), fresh("_Fresh");
    FastPropertyName presetST("_Preset_ST"), freshST("_Fresh_ST"), freshTexel("_Fresh_TexelSize");
    // The vector is set before the texture property exists. Creating the entry must adopt it
    // rather than overwrite it with the default (1, 1, 0, 0).
    sheet->SetVectorValue(presetST, Vector4f(2, 3, 0.5f, 0.25f));
    TexEnvEntry& entry = sheet->GetOrCreateTexEnv(preset);
    EXPECT_EQ(*entry.scaleOffset, Vector4f(2, 3, 0.5f, 0.25f));
    EXPECT_EQ(entry.scaleOffset, sheet->FindVector(presetST));

    ScopedShaderTexture texture;
    texture->SetTexelSize(0.125f, 0.25f);
    TexEnvEntry& freshEntry = sheet->SetTextureValue(fresh, texture.texture);
    EXPECT_EQ(*sheet->FindVector(freshST), Vector4f(1, 1, 0, 0));
    // The last two components are the reciprocals of the texel size: 1 / 0.125 = 8 and 1 / 0.25 =
    // 4.
    EXPECT_EQ(*sheet->FindVector(freshTexel), Vector4f(0.125f, 0.25f, 8, 4));
    EXPECT_EQ(freshEntry.texelSize, sheet->FindVector(freshTexel));
    sheet->SetTextureValue(fresh, nullptr);
    EXPECT_EQ(*sheet->FindVector(freshTexel), Vector4f(1, 1, 1, 1));

    // The placement setters keep "_ST" equal to scale x UV scale and offset.
    texture->SetUVScaleAndNotify(0.5f, 1.0f);
    sheet->SetTextureValue(fresh, texture.texture);
    sheet->SetTextureScale(fresh, 2, 3);
    // The scale (2, 3) times the UV scale (0.5, 1) gives (1, 3).
    EXPECT_EQ(*sheet->FindVector(freshST), Vector4f(1, 3, 0, 0));
    sheet->SetTextureOffset(fresh, 0.5f, 0.75f);
    EXPECT_EQ(*sheet->FindVector(freshST), Vector4f(1, 3, 0.5f, 0.75f));
    // Component 0 is the x scale. It becomes 4 * 0.5 = 2, while y and the offset keep their
    // values.
    sheet->SetTextureScaleOffsetComponent(fresh, 0, 4);
    EXPECT_EQ(*sheet->FindVector(freshST), Vector4f(2, 3, 0.5f, 0.75f));
    // Rotation has no place in the four numbers of "_ST", so the vector must stay as it was.
    sheet->SetTextureRotation(fresh, 30);
    EXPECT_EQ(*sheet->FindVector(freshST), Vector4f(2, 3, 0.5f, 0.75f));
    // A texture's later UV scale reaches the linked "_ST" vector.
    texture->SetUVScaleAndNotify(0.25f, 0.5f);
    // The scale is still (4, 3), so the new UV scale gives 4 * 0.25 = 1 and 3 * 0.5 = 1.5 without
    // another call on the sheet.
    EXPECT_EQ(*sheet->FindVector(freshST), Vector4f(1, 1.5f, 0.5f, 0.75f));

    // A built-in texture name's companions are the device's built-in vectors.
    TexEnvEntry& builtinEntry = sheet->GetOrCreateTexEnv(FastPropertyName("white"));
    EXPECT_EQ(builtinEntry.texelSize, &Builtins().GetWritableVectorParam(FastPropertyName("white_TexelSize").BuiltinIndex()));
}

// Matrix floats of all properties share one buffer. An array that outgrows its place is written
// again at the end, which adds 32 to the 16 already stored and makes 48. A shorter array
// overwrites the front of its old place, so the pointer and the stored total do not change.
TEST_F(PropertySheetTest, AGrownMatrixArrayMovesAndASmallerOneReusesItsPlace)
{
    std::vector<float> values(32);
    for (int i = 0; i < 32; ++i)
        values[i] = float(i + 1);
    FastPropertyName name("_Matrices");
    int count = 0;
    sheet->SetMatrixArray(name, 16, values.data());
    sheet->FindMatrixArray(name, count);
    EXPECT_EQ(count, 16);
    EXPECT_EQ(sheet->MatrixFloatsStored(), 16u);
    // Grown: appended at the end, the first 16 floats dead.
    sheet->SetMatrixArray(name, 32, values.data());
    EXPECT_EQ(sheet->MatrixFloatsStored(), 48u);
    const float* moved = sheet->FindMatrixArray(name, count);
    EXPECT_EQ(count, 32);
    EXPECT_EQ(moved[31], 32.0f);
    // The source starts at the second half of the values, so a first element of 17 proves that new
    // data was written and not just the count reduced.
    sheet->SetMatrixArray(name, 16, values.data() + 16);
    EXPECT_EQ(sheet->MatrixFloatsStored(), 48u);
    const float* reused = sheet->FindMatrixArray(name, count);
    EXPECT_EQ(count, 16);
    EXPECT_EQ(reused, moved);
    EXPECT_EQ(reused[0], 17.0f);
}

// The middle of three arrays grows from 16 to 128 floats in steps of 16. If each step were only
// appended, the buffer would end at 48 + 32 + 48 + ... + 128 = 608 floats. Compaction keeps the
// dead floats from exceeding the live ones after each set, so the end result must stay below 288.
TEST_F(PropertySheetTest, MatrixStorageIsCompactedWhenDeadFloatsOutnumberLiveOnes)
{
    FastPropertyName a("_A"), b("_B"), grown("_Grown");
    std::vector<float> values(128);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = float(i);
    sheet->SetMatrixArray(a, 16, values.data());
    sheet->SetMatrixArray(grown, 16, values.data() + 16);
    sheet->SetMatrixArray(b, 16, values.data() + 32);
    for (int floats = 32; floats <= 128; floats += 16)
    {
        sheet->SetMatrixArray(grown, floats, values.data());
        size_t live = sheet->MatrixFloatsLive();
        EXPECT_LE(sheet->MatrixFloatsStored() - live, live) << floats;
    }
    int count = 0;
    // The neighbours on both sides are read back because compaction moves data: a wrong offset
    // after the move would show up in their values. Pointers found before a set must not be reused
    // here.
    const float* valueA = sheet->FindMatrixArray(a, count);
    ASSERT_EQ(count, 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(valueA[i], float(i));
    const float* valueB = sheet->FindMatrixArray(b, count);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(valueB[i], float(32 + i));
    const float* valueGrown = sheet->FindMatrixArray(grown, count);
    ASSERT_EQ(count, 128);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(valueGrown[i], float(i));
    EXPECT_LT(sheet->MatrixFloatsStored(), 16u + 16u + 128u + 128u);
}

// Copying must rebuild the links between a texture entry and its vectors inside the new sheet. If
// the copy kept pointers into the source, scaling its texture would change the source's "_ST"
// vector as well.
TEST_F(PropertySheetTest, ACopiedSheetOwnsItsEnvironmentsAndCompanions)
{
    ScopedShaderTexture texture;
    FastPropertyName name("_MainTex"), scaleOffset("_MainTex_ST"), color("_Color");
    sheet->SetTextureValue(name, texture.texture);
    sheet->SetTextureScale(name, 2, 2);
    sheet->SetVectorValue(color, Vector4f(1, 0, 0, 1));
    sheet->MarkSRGB(color);

    PropertySheet* copy = new PropertySheet();
    copy->CopyFrom(*sheet);
    EXPECT_EQ(copy->GetRefCount(), 1);
    EXPECT_TRUE(copy->IsSRGB(color));
    EXPECT_EQ(*copy->FindVector(scaleOffset), Vector4f(2, 2, 0, 0));
    EXPECT_EQ(copy->FindTexEnv(name)->scaleOffset, copy->FindVector(scaleOffset));
    EXPECT_EQ(copy->FindTexEnvOnly(name)->GetSheet(), copy);
    // Each sheet has its own environment registered with the texture, hence two users. Releasing
    // the copy has to take its registration away again.
    EXPECT_EQ(texture->TexEnvUserCount(), 2u);

    copy->SetTextureScale(name, 3, 3);
    EXPECT_EQ(*sheet->FindVector(scaleOffset), Vector4f(2, 2, 0, 0));
    EXPECT_EQ(sheet->FindTexEnvOnly(name)->GetScale().x, 2.0f);
    copy->Release();
    EXPECT_EQ(texture->TexEnvUserCount(), 1u);
}

// The clash is logged once without and once with the property name, and the assignment still goes
// through. The environment then reports the texture's dimension, cubemap, instead of the 2D one
// set for the property.
TEST_F(PropertySheetTest, ADimensionClashIsReportedTwiceAndTheTextureStays)
{
    ScopedShaderTexture cube(kTexEnvDimCube);
    FastPropertyName flat("_Flat"), any("_Any");
    sheet->GetOrCreateTexEnv(flat).texEnv->SetPropertyDimension(kTexEnvDim2D);
    LogCapture log;
    sheet->SetTextureValue(flat, cube.texture);
    EXPECT_TRUE(log.Contains("Error assigning cubemap texture to 2D texture property: Dimensions must match"));
    EXPECT_TRUE(log.Contains("Error assigning cubemap texture to 2D texture property '_Flat': Dimensions must match"));
    EXPECT_EQ(log.Count(), 2u);
    EXPECT_EQ(sheet->FindTexEnvOnly(flat)->GetTexture(), cube.texture);
    EXPECT_EQ(sheet->FindTexEnvOnly(flat)->GetTextureDimension(), kTexEnvDimCube);

    log.Clear();
    // No dimension was set for this property, so there is nothing to clash with.
    sheet->SetTextureValue(any, cube.texture);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(PropertySheetTest, PresenceAndMemoryEstimate)
{
    FastPropertyName f("_F"), v("_V"), m("_M"), t("_T");
    float matrix[16] = {};
    EXPECT_EQ(sheet->RuntimeMemorySize(), 172);
    sheet->SetFloatValue(f, 1);
    EXPECT_TRUE(sheet->SetVectorXYZW(v, 1, 2, 3, 4));
    // The result is true for the write that creates the vector and false for the next one,
    // although w changes from 4 to 5. It tells of a new entry, not of a changed value.
    EXPECT_FALSE(sheet->SetVectorXYZW(v, 1, 2, 3, 5));
    sheet->SetMatrixArray(m, 16, matrix);
    // Writing one component of a vector that does not exist yet creates it with zeros in the
    // others.
    sheet->SetVectorComponent(FastPropertyName("_Partial"), 2, 7);
    EXPECT_EQ(*sheet->FindVector(FastPropertyName("_Partial")), Vector4f(0, 0, 7, 0));
    for (FastPropertyName name : {f, v, m})
        EXPECT_TRUE(sheet->HasProperty(name)) << name.GetName();
    EXPECT_FALSE(sheet->HasProperty(t));
    sheet->GetOrCreateTexEnv(t);
    EXPECT_TRUE(sheet->HasProperty(t));
    // Floats 16, vectors 4 (with the two companions), one matrix, one texture, one float.
    EXPECT_EQ(sheet->RuntimeMemorySize(), 172 + 16 + 20 * 4 + 12 + 16 + 8);
}
} // namespace
