/*
 * Checks how a texture environment turns scale, offset, rotation and pivot into a matrix, and how
 * PrepareBinding combines that matrix, the texture's UV scale and an optional matrix property into
 * what the device receives. Other tests follow the link between an environment and its texture:
 * the texture pushes changes to its registered users, and the environment unregisters when it gets
 * another texture, a raw id or none. Default textures are looked up by name in the global sheet,
 * which the base fixture creates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/TexEnvStage.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
class TexEnvTest : public ShaderSystemTest
{
};

// Where the matrix maps (u, v).
Vector2f Map(const Matrix4x4f& m, float u, float v)
{
    // Treats the point as (u, v, 0, 1), so column 2 takes no part and column 3 is the translation.
    return Vector2f(m.Get(0, 0) * u + m.Get(0, 1) * v + m.Get(0, 3), m.Get(1, 0) * u + m.Get(1, 1) * v + m.Get(1, 3));
}

TEST_F(TexEnvTest, NearIdentityPlacementSnapsAndKeepsTheIdentityFlag)
{
    TexEnv texEnv;
    // A float can tell this value from 1, since the step just above 1 is about 0.00000012. The
    // setter therefore has to snap it, and the check can ask for exactly 1.
    texEnv.SetScale(1.0000005f, 1.0f);
    EXPECT_EQ(texEnv.GetScale().x, 1.0f);
    EXPECT_TRUE(texEnv.IsIdentity());
    texEnv.SetOffset(0.0000005f, 0.0f);
    EXPECT_EQ(texEnv.GetOffset().x, 0.0f);
    texEnv.SetRotation(0.0000005f);
    // A pivot alone moves nothing: it matters only together with a rotation or a scale, so the
    // identity flag stays.
    texEnv.SetPivot(0.5f, 0.5f);
    EXPECT_TRUE(texEnv.IsIdentity());
    texEnv.SetScale(2.0f, 1.0f);
    EXPECT_FALSE(texEnv.IsIdentity());
    EXPECT_EQ(texEnv.GetMatrix().Get(0, 0), 2.0f);
}

TEST_F(TexEnvTest, RotationTurnsAboutThePivot)
{
    TexEnv texEnv;
    texEnv.SetPivot(0.5f, 0.5f);
    texEnv.SetRotation(90.0f);
    EXPECT_FALSE(texEnv.IsIdentity());
    // The point lies (0.5, 0) from the pivot. Turning by 90 degrees makes that (0, -0.5), and
    // adding the pivot back gives (0.5, 0).
    Vector2f mapped = Map(texEnv.GetMatrix(), 1.0f, 0.5f);
    EXPECT_NEAR(mapped.x, 0.5f, 1e-6f);
    EXPECT_NEAR(mapped.y, 0.0f, 1e-6f);
    // With an offset and a scale as well.
    texEnv.SetScale(2.0f, 1.0f);
    texEnv.SetOffset(0.25f, 0.0f);
    // This point is the pivot itself. Rotation and scale leave it in place, so only the offset
    // moves it: 0.5 + 0.25 = 0.75.
    mapped = Map(texEnv.GetMatrix(), 0.5f, 0.5f);
    EXPECT_NEAR(mapped.x, 0.75f, 1e-6f);
    EXPECT_NEAR(mapped.y, 0.5f, 1e-6f);
}

TEST_F(TexEnvTest, AScaleOffsetComponentWritesItsElementDirectly)
{
    TexEnv texEnv;
    // Component 2 is the x offset, element (0, 3); components 0 and 1 are the x and y scale on the
    // diagonal.
    texEnv.SetScaleOffsetComponent(2, 0.25f);
    EXPECT_FALSE(texEnv.IsIdentity());
    EXPECT_EQ(texEnv.GetMatrix().Get(0, 3), 0.25f);
    texEnv.SetScaleOffsetComponent(1, 3.0f);
    EXPECT_EQ(texEnv.GetMatrix().Get(1, 1), 3.0f);
    // With a rotation the whole matrix is rebuilt.
    texEnv.SetRotation(180.0f);
    // A direct write would leave 1 in the element. The rebuilt matrix holds scale times cosine, 1
    // * cos 180 = -1.
    texEnv.SetScaleOffsetComponent(0, 1.0f);
    EXPECT_NEAR(texEnv.GetMatrix().Get(0, 0), -1.0f, 1e-6f);
}

TEST_F(TexEnvTest, AnExplicitMatrixAndAPlacementReset)
{
    TexEnv texEnv;
    texEnv.SetMatrixProperty(FastPropertyName("_Grab"));
    Matrix4x4f grab;
    grab.Get(1, 3) = 0.5f;
    // An explicit matrix drops the matrix property; otherwise the property would replace this
    // matrix when the environment is bound.
    texEnv.SetMatrix(grab.GetPtr());
    EXPECT_FALSE(texEnv.GetMatrixProperty().IsValid());
    EXPECT_FALSE(texEnv.IsIdentity());
    EXPECT_EQ(texEnv.GetMatrix().Get(1, 3), 0.5f);
    texEnv.SetRotation(45.0f);
    // Clears the explicit matrix along with the rotation: the 0.5 at (1, 3) goes back to 0.
    texEnv.ResetPlacement();
    EXPECT_TRUE(texEnv.IsIdentity());
    EXPECT_EQ(texEnv.GetRotation(), 0.0f);
    EXPECT_EQ(texEnv.GetMatrix().Get(1, 3), 0.0f);
    EXPECT_EQ(texEnv.GetMatrix().Get(0, 0), 1.0f);
}

TEST_F(TexEnvTest, CubeAndVolumeDimensionsNeedTheDevice)
{
    // This fixture does not restore the capabilities, so the test does. It uses only EXPECT, which
    // does not return early and skip the last line.
    GraphicsCaps saved = gGraphicsCaps;
    gGraphicsCaps.hasCubeMaps = false;
    gGraphicsCaps.has3DTextures = true;
    EXPECT_FALSE(TextureDimensionSupported(kTexEnvDimCube));
    EXPECT_TRUE(TextureDimensionSupported(kTexEnvDim3D));
    EXPECT_TRUE(TextureDimensionSupported(kTexEnvDim2D));
    EXPECT_TRUE(TextureDimensionSupported(kTexEnvDimAny));
    gGraphicsCaps = saved;
}

TEST_F(TexEnvTest, BindingAppliesTheUVScaleAndTheMatrixProperty)
{
    ScopedShaderTexture texture;
    texture->SetUVScaleAndNotify(0.5f, 1.0f);
    TexEnv texEnv;
    texEnv.SetTexture(texture->GetTextureID(), 2, texture.texture, nullptr);
    TexEnvBinding binding;
    TexEnv::PrepareBinding(texEnv, 3, nullptr, binding);
    EXPECT_EQ(binding.textureId, texture->GetTextureID().m_ID);
    EXPECT_EQ(binding.unit, 3);
    EXPECT_EQ(binding.Dimension(), 2);
    EXPECT_FALSE(binding.IsIdentity());
    EXPECT_EQ(binding.matrix.Get(0, 0), 0.5f);
    EXPECT_EQ(binding.matrix.Get(1, 1), 1.0f);
    // The UV scale went into the binding's matrix only; the environment's own placement is still
    // identity.
    EXPECT_TRUE(texEnv.IsIdentity());

    // A matrix property of the sheet replaces the environment's own matrix.
    Vorsel::PropertySheet* sheet = new Vorsel::PropertySheet();
    Matrix4x4f fromSheet;
    fromSheet.Get(0, 3) = 0.75f;
    FastPropertyName matrixName("_TexMatrix");
    sheet->SetMatrixArray(matrixName, 16, fromSheet.GetPtr());
    texEnv.SetMatrixProperty(matrixName);
    texEnv.SetTexGen(kTexGenSphereMap);
    TexEnv::PrepareBinding(texEnv, 0, sheet, binding);
    // The UV scale is applied after the sheet's matrix and so scales its translation too: 0.75 *
    // 0.5 = 0.375.
    EXPECT_EQ(binding.matrix.Get(0, 3), 0.375f);
    EXPECT_EQ(binding.TexGen(), kTexGenSphereMap);
    sheet->Release();
}

TEST_F(TexEnvTest, AnEnvironmentWithoutTextureBindsTheDefaultOfItsDimensionAs2D)
{
    TexEnv& any = DefaultTexEnv(kTexEnvDimAny);
    TexEnvBinding binding;
    TexEnv::PrepareBinding(any, 0, nullptr, binding);
    // An environment made for any dimension still needs a concrete one to bind, so both the
    // binding and the environment report 2.
    EXPECT_EQ(binding.Dimension(), 2);
    EXPECT_TRUE(binding.IsIdentity());
    EXPECT_EQ(any.GetTextureDimension(), 2);
}

TEST_F(TexEnvTest, UnitsFromEightBindWithoutTexGen)
{
    TexEnvBinding binding;
    TexEnv texEnv;
    TexEnv::PrepareBinding(texEnv, 0, nullptr, binding);
    // Units 0 to 7 get the bind and the texture generation with its matrix, units from 8 on only
    // the bind. Units 7 and 8 sit on either side of that limit, giving three calls in all.
    ApplyTexEnvBinding(7, 7, binding);
    ApplyTexEnvBinding(8, 8, binding);
    EXPECT_EQ(device.Calls(), (std::vector<std::string>{"BindTextureUnit", "ApplyTexGenAndMatrix", "BindTextureUnit"}));
}

TEST_F(TexEnvTest, TheTextureKeepsItsUsersInformedUntilTheyLeave)
{
    ScopedShaderTexture first, second;
    Vorsel::PropertySheet* sheet = new Vorsel::PropertySheet();
    struct Owner : Vorsel::PropertySheetOwner
    {
        void MarkPropertiesChanged() override { ++changes; }
        int changes = 0;
    } owner;
    sheet->SetOwner(&owner);
    FastPropertyName name("_MainTex");
    // The sheet keeps one environment per name and reuses it, so this reference stays good through
    // the later SetTextureValue calls.
    TexEnv& texEnv = *sheet->SetTextureValue(name, first.texture).texEnv;
    EXPECT_EQ(first->TexEnvUserCount(), 1u);
    // The new scale reaches the environment without another SetTextureValue, and the sheet passes
    // the change on to its owner.
    first->SetUVScaleAndNotify(0.5f, 0.5f);
    EXPECT_EQ(texEnv.GetUVScale().x, 0.5f);
    EXPECT_EQ(owner.changes, 1);

    // Another texture: the first one no longer reaches the environment.
    sheet->SetTextureValue(name, second.texture);
    EXPECT_EQ(first->TexEnvUserCount(), 0u);
    EXPECT_EQ(second->TexEnvUserCount(), 1u);
    first->SetUVScaleAndNotify(0.25f, 0.25f);
    // 1 is the second texture's scale. A 0.25 here would mean that the first texture still held
    // the environment in its user list.
    EXPECT_EQ(texEnv.GetUVScale().x, 1.0f);
    // No texture at all.
    sheet->SetTextureValue(name, nullptr);
    EXPECT_EQ(second->TexEnvUserCount(), 0u);
    EXPECT_FALSE(texEnv.GetTextureId().IsValid());
    // Released while both textures and the owner are still alive, as they leave scope later.
    sheet->Release();
}

TEST_F(TexEnvTest, ARawDeviceTextureBindsWithoutATextureObject)
{
    ScopedShaderTexture texture;
    Vector4f link;
    TexEnv texEnv;
    texEnv.SetTexture(texture->GetTextureID(), 2, texture.texture, &link);
    // Passes a bare device id with its own UV scale. The environment leaves the texture's user
    // list and drops the scale-offset link, so neither can overwrite that scale later. Only the
    // bound id changes; GetTextureId still gives the earlier texture's id.
    texEnv.SetTextureId(TextureID(77), 0.5f, 0.25f);
    EXPECT_EQ(texEnv.GetBoundTextureId(), TextureID(77));
    EXPECT_EQ(texEnv.GetTextureId(), texture->GetTextureID());
    EXPECT_EQ(texEnv.GetTexture(), nullptr);
    EXPECT_EQ(texture->TexEnvUserCount(), 0u);
    EXPECT_EQ(texEnv.GetScaleOffsetLink(), nullptr);
    TexEnvBinding binding;
    TexEnv::PrepareBinding(texEnv, 0, nullptr, binding);
    EXPECT_EQ(binding.textureId, 77);
    EXPECT_EQ(binding.matrix.Get(1, 1), 0.25f);
}

TEST_F(TexEnvTest, ADestroyedTextureLeavesItsIdsBehind)
{
    TexEnv texEnv;
    TextureID id;
    {
        ScopedShaderTexture texture;
        id = texture->GetTextureID();
        texEnv.SetTexture(id, 2, texture.texture, nullptr);
        EXPECT_EQ(texEnv.GetTexture(), texture.texture);
    }
    // The dying texture clears the pointer in its users but not their ids, so a valid id does not
    // prove that the texture still exists.
    EXPECT_EQ(texEnv.GetTexture(), nullptr);
    EXPECT_EQ(texEnv.GetTextureId(), id);
    EXPECT_EQ(texEnv.GetBoundTextureId(), id);
}

TEST_F(TexEnvTest, AnEmptyEnvironmentBindsItsDefaultTexture)
{
    ScopedShaderTexture fallback;
    FastPropertyName fallbackName("_Fallback");
    GlobalPropertySheet()->SetTextureValue(fallbackName, fallback.texture);
    TexEnv texEnv(kTexEnvDim2D, "_Fallback", kTexGenDisabled, "");
    // An invalid id makes the environment fall back to the texture found under its default name.
    // The fallback shows only in the bound id; the environment's own id stays invalid.
    texEnv.SetTexture(TextureID(), kTexEnvDimNone, nullptr, nullptr);
    EXPECT_EQ(texEnv.GetBoundTextureId(), fallback->GetTextureID());
    EXPECT_FALSE(texEnv.GetTextureId().IsValid());

    TexEnv withMatrix(kTexEnvDim2D, "", kTexGenCubeReflect, "_SomeMatrix");
    // Naming a matrix property is enough to lose the identity flag, because its value is known
    // only once a sheet is given at binding.
    EXPECT_FALSE(withMatrix.IsIdentity());
    EXPECT_EQ(withMatrix.GetMatrixProperty(), FastPropertyName("_SomeMatrix"));
    EXPECT_EQ(withMatrix.GetTexGen(), kTexGenCubeReflect);
}

TEST_F(TexEnvTest, AStageResolvesWithItsMatrixProperty)
{
    ScopedShaderTexture texture;
    Vorsel::PropertySheet* sheet = new Vorsel::PropertySheet();
    TexEnvStage stage;
    stage.textureProperty = FastPropertyName("_MainTex");
    stage.matrixProperty = FastPropertyName("_Rotation");
    sheet->SetTextureValue(stage.textureProperty, texture.texture);
    sheet->FindTexEnvOnly(stage.textureProperty)->SetTexGen(kTexGenEyeLinear);
    // Returns the sheet's own environment and writes the stage's matrix property into it, so the
    // change remains in the sheet after the call.
    TexEnv* texEnv = ResolveTexEnvRef(stage, sheet);
    ASSERT_EQ(texEnv, sheet->FindTexEnvOnly(stage.textureProperty));
    EXPECT_EQ(texEnv->GetMatrixProperty(), stage.matrixProperty);
    EXPECT_FALSE(texEnv->IsIdentity());
    int dimension, texGen;
    TexEnvRefTexGen(stage, sheet, dimension, texGen);
    EXPECT_EQ(dimension, 2);
    EXPECT_EQ(texGen, kTexGenEyeLinear);
    EXPECT_EQ(ResolveStageTexture(sheet, stage.textureProperty, dimension), texEnv);
    EXPECT_EQ(dimension, 2);
    stage.textureProperty = FastPropertyName("_Nothing");
    TexEnvRefTexGen(stage, sheet, dimension, texGen);
    // A property without a texture environment yields -1 for both outputs, overwriting the values
    // left from the calls above.
    EXPECT_EQ(dimension, -1);
    EXPECT_EQ(texGen, -1);
    sheet->Release();
}
} // namespace
