/*
 * Decides which texture a texture property binds and how its coordinates are transformed, and
 * packs both into the record a texture unit is set up from. The assignment methods choose the
 * bound id, falling back to a named default, while the placement setters keep the matrix and an
 * identity flag up to date. PrepareBinding combines these with the sheet's matrix property and the
 * UV scale, and ApplyTexEnvBinding sends the record to the device. An environment is registered
 * with its Texture by address, so it has to leave the user list before it is destroyed or moves to
 * another texture.
 */
#include "External/vorsel/Library/TexEnv.h"

#include <cmath>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnvStage.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const char* const kDimensionNames[kTexEnvDimCount] = {"NONE", "1D", "2D", "3D", "cubemap", "any"};
const float kPlacementEpsilon = 1e-6f;

bool Near(float value, float target)
{
    // The comparison is strict and absolute: 1.0000005 counts as 1, while 1.00001 does not.
    return std::fabs(value - target) < kPlacementEpsilon;
}
} // namespace

const char* TexEnvDimensionName(int dimension)
{
    return dimension >= 0 && dimension < kTexEnvDimCount ? kDimensionNames[dimension] : "unknown";
}

TexEnv::TexEnv() = default;

TexEnv::TexEnv(int dimension, const char* defaultTextureName, int texGen, const char* matrixName)
    : m_TextureDimension(dimension), m_PropertyDimension(dimension), m_TexGen(texGen)
{
    if (defaultTextureName != nullptr && defaultTextureName[0] != '\0')
        m_DefaultTextureName = FastPropertyName(defaultTextureName);
    if (matrixName != nullptr && matrixName[0] != '\0')
    {
        m_MatrixProperty = FastPropertyName(matrixName);
        // The property's matrix is known only at binding time, so the placement can no longer be
        // taken for identity.
        m_Identity = false;
    }
}

TexEnv::TexEnv(const TexEnv& other)
    : m_TextureDimension(other.m_TextureDimension), m_PropertyDimension(other.m_PropertyDimension),
      m_TextureId(other.m_TextureId), m_BoundTextureId(other.m_BoundTextureId), m_UVScale(other.m_UVScale),
      m_MipBias(other.m_MipBias), m_Matrix(other.m_Matrix), m_MatrixProperty(other.m_MatrixProperty),
      m_Scale(other.m_Scale), m_Offset(other.m_Offset), m_Pivot(other.m_Pivot), m_Rotation(other.m_Rotation),
      m_Identity(other.m_Identity), m_TexGen(other.m_TexGen), m_DefaultTextureName(other.m_DefaultTextureName)
{
    // The user list refers to environments by address, so the copy registers itself instead of
    // copying the texture pointer and user index.
    if (other.m_Texture != nullptr)
        other.m_Texture->AddTexEnvUser(this);
}

TexEnv::~TexEnv()
{
    LeaveTexture();
}

// TexEnv itself never writes m_Texture or m_TextureUserIndex; that is left to Texture, a friend
// class. The index tells the texture which list entry to remove.
void TexEnv::LeaveTexture()
{
    if (m_Texture != nullptr)
        m_Texture->RemoveTexEnvUser(this, m_TextureUserIndex);
}

// Finds the default by name: a built-in texture name selects one of the device's own environments,
// an ordinary name is looked up in the global sheet, and another kind of built-in name finds
// nothing. Only the fallback's bound id is used; its own default name is not followed. The result
// is an invalid id when there is no name, device, sheet or match.
TextureID TexEnv::DefaultBoundTextureId() const
{
    if (!m_DefaultTextureName.IsValid())
        return TextureID();
    const TexEnv* fallback = nullptr;
    if (m_DefaultTextureName.IsBuiltinTexture())
    {
        if (HasCurrentGfxDevice() && m_DefaultTextureName.BuiltinIndex() < kBuiltinTexEnvCount)
            fallback = &CurrentGfxDevice().GetBuiltinParamValues().GetTexEnvParam(m_DefaultTextureName.BuiltinIndex());
    }
    else if (!m_DefaultTextureName.IsBuiltin() && GlobalPropertySheet() != nullptr)
        fallback = GlobalPropertySheet()->FindTexEnvOnly(m_DefaultTextureName);
    return fallback != nullptr ? fallback->m_BoundTextureId : TextureID();
}

void TexEnv::SetTexture(TextureID id, int dimension, Texture* texture, Vector4f* scaleOffsetLink)
{
    m_ScaleOffsetLink = scaleOffsetLink;
    m_TextureId = id;
    // m_TextureId keeps the id as assigned, even an invalid one, while the bound id may come from
    // the default. If that is invalid as well, PrepareBinding picks a texture later.
    m_BoundTextureId = id.IsValid() ? id : DefaultBoundTextureId();
    m_TextureDimension = dimension;
    m_UVScale = Vector2f(1.0f, 1.0f);
    m_MipBias = 0.0f;
    if (texture == nullptr)
    {
        LeaveTexture();
        return;
    }
    m_UVScale = texture->GetUVScale();
    m_MipBias = texture->GetSettings().m_MipBias;
    // Assigning the same texture again keeps the registration. Otherwise the old list is left
    // first, while the texture pointer and user index still describe it.
    if (m_Texture != texture)
    {
        LeaveTexture();
        texture->AddTexEnvUser(this);
    }
    // A mismatch is only logged; the texture stays assigned.
    if (m_PropertyDimension != kTexEnvDimAny && m_PropertyDimension != texture->GetDimension())
        LogErrorString(std::string("Error assigning ") + TexEnvDimensionName(texture->GetDimension()) +
                       " texture to " + TexEnvDimensionName(m_PropertyDimension) +
                       " texture property: Dimensions must match");
}

void TexEnv::SetTextureId(TextureID id, float uvScaleX, float uvScaleY)
{
    m_BoundTextureId = id;
    m_MipBias = 0.0f;
    LeaveTexture();
    m_UVScale = Vector2f(uvScaleX, uvScaleY);
    // Without the link, a later SetUVScale no longer writes to a vector belonging to the previous
    // assignment.
    m_ScaleOffsetLink = nullptr;
}

void TexEnv::SetBuiltinTexture(Texture* texture, Vector4f* texelSizeOut, int builtinVectorIndex)
{
    if (texture == nullptr)
    {
        // With no texture, neither texelSizeOut nor the built-in vector is written, so both keep
        // their earlier values.
        SetTexture(TextureID(), kTexEnvDimNone, nullptr, nullptr);
        return;
    }
    SetTexture(texture->GetTextureID(), texture->GetDimension(), texture, nullptr);
    Vector4f texelSize(texture->GetTexelSize().x, texture->GetTexelSize().y, float(texture->GetGLWidth()),
                       float(texture->GetGLHeight()));
    if (texelSizeOut != nullptr)
        *texelSizeOut = texelSize;
    if (builtinVectorIndex != -1 && HasCurrentGfxDevice())
        CurrentGfxDevice().GetBuiltinParamValues().SetVectorParam(builtinVectorIndex, texelSize);
}

void TexEnv::SetScale(float x, float y)
{
    // Values close to 1 are snapped to exactly 1, but the identity flag is not set again, since an
    // offset, rotation or matrix may still be in effect. After SetScale(2, 1) and SetScale(1, 1)
    // the flag stays false; ResetPlacement is what restores it.
    if (Near(x, 1.0f) && Near(y, 1.0f))
        m_Scale = Vector2f(1.0f, 1.0f);
    else
    {
        m_Scale = Vector2f(x, y);
        m_Identity = false;
    }
    RebuildMatrix();
}

void TexEnv::SetOffset(float x, float y)
{
    if (Near(x, 0.0f) && Near(y, 0.0f))
        m_Offset = Vector2f(0.0f, 0.0f);
    else
    {
        m_Offset = Vector2f(x, y);
        m_Identity = false;
    }
    RebuildMatrix();
}

// The identity flag needs no change: with scale 1 and no rotation the pivot cancels out, as px +
// offset - px leaves only the offset.
void TexEnv::SetPivot(float x, float y)
{
    m_Pivot = Vector2f(x, y);
    RebuildMatrix();
}

void TexEnv::SetRotation(float degrees)
{
    m_Rotation = degrees;
    if (std::fabs(degrees) >= kPlacementEpsilon)
        m_Identity = false;
    RebuildMatrix();
}

// Values are stored as given, without the snapping to 1 or 0 that SetScale and SetOffset do.
void TexEnv::SetScaleOffsetComponent(int component, float value)
{
    m_Identity = false;
    switch (component)
    {
    case 0: m_Scale.x = value; break;
    case 1: m_Scale.y = value; break;
    case 2: m_Offset.x = value; break;
    case 3: m_Offset.y = value; break;
    default: return;
    }
    if (m_Rotation != 0.0f)
    {
        RebuildMatrix();
        return;
    }
    m_Matrix.Get(0, 0) = m_Scale.x;
    m_Matrix.Get(1, 1) = m_Scale.y;
    m_Matrix.Get(0, 3) = m_Offset.x;
    m_Matrix.Get(1, 3) = m_Offset.y;
}

void TexEnv::SetMatrix(const float matrix[16])
{
    // PrepareBinding prefers a matrix property over m_Matrix, so the property has to go or the new
    // matrix would have no effect. Scale, offset, pivot and rotation keep their values, and the
    // next setter that rebuilds the matrix overwrites this one.
    m_MatrixProperty = FastPropertyName();
    m_Matrix = Matrix4x4f(matrix);
    m_Identity = false;
}

void TexEnv::ResetPlacement()
{
    m_MatrixProperty = FastPropertyName();
    m_Matrix = Matrix4x4f::identity;
    m_Identity = true;
    m_Scale = Vector2f(1.0f, 1.0f);
    m_Offset = m_Pivot = Vector2f(0.0f, 0.0f);
    m_Rotation = 0.0f;
}

void TexEnv::SetMatrixProperty(FastPropertyName name)
{
    m_MatrixProperty = name;
    m_Identity = false;
}

// Computes M * (uv - pivot) + pivot + offset, where M applies the scale and then the rotation; the
// third column holds no translation because the matrix is 4x4 and it sits in column 3. With 90
// degrees, scale 1, pivot (0.5, 0.5) and no offset, c is about 0 and s is 1, so (u, v) becomes (v,
// 1 - u): (0.25, 0) goes to (0, 0.75) and the pivot stays in place.
void TexEnv::RebuildMatrix()
{
    float c = 1.0f, s = 0.0f;
    if (m_Rotation != 0.0f)
    {
        float angle = m_Rotation / 360.0f * 2.0f * float(M_PI);
        c = std::cos(angle);
        s = std::sin(angle);
    }
    const float sx = m_Scale.x, sy = m_Scale.y, px = m_Pivot.x, py = m_Pivot.y;
    Matrix4x4f& m = m_Matrix;
    for (float& element : m.m_Data)
        element = 0.0f;
    m.Get(0, 0) = c * sx;
    m.Get(0, 1) = s * sy;
    m.Get(0, 3) = px + m_Offset.x - c * sx * px - s * sy * py;
    m.Get(1, 0) = -s * sx;
    m.Get(1, 1) = c * sy;
    m.Get(1, 3) = s * sx * px + py + m_Offset.y - c * sy * py;
    m.Get(2, 2) = 1.0f;
    m.Get(3, 3) = 1.0f;
}

Vector4f TexEnv::ScaleOffsetVector() const
{
    // A scale of 2 with a UV scale of 0.5 is reported as 1.
    return Vector4f(m_Scale.x * m_UVScale.x, m_Scale.y * m_UVScale.y, m_Offset.x, m_Offset.y);
}

void TexEnv::MarkOwnerChanged()
{
    // An environment outside a sheet, or in a sheet without an owner, has nobody to notify.
    if (m_Sheet != nullptr && m_Sheet->GetOwner() != nullptr)
        m_Sheet->GetOwner()->MarkPropertiesChanged();
}

void TexEnv::SetMipBias(float bias)
{
    m_MipBias = bias;
    MarkOwnerChanged();
}

void TexEnv::SetUVScale(float x, float y)
{
    m_UVScale = Vector2f(x, y);
    // The linked vector is a stored copy of the placement, so it has to be rewritten when the UV
    // scale changes.
    if (m_ScaleOffsetLink != nullptr)
        *m_ScaleOffsetLink = ScaleOffsetVector();
    MarkOwnerChanged();
}

void TexEnv::PrepareBinding(TexEnv& texEnv, int unit, const Vorsel::PropertySheet* sheet, TexEnvBinding& binding)
{
    if (!texEnv.m_BoundTextureId.IsValid())
    {
        // The fallback is stored in the environment itself, so later bindings find a valid id and
        // skip this step until a new assignment replaces it.
        texEnv.m_BoundTextureId = TextureID(DefaultTextureIdForDimension(texEnv.m_PropertyDimension));
        // None and any are not dimensions a texture can be bound with, and this value goes into
        // the record's flags, so 2D stands in.
        if (texEnv.m_TextureDimension == kTexEnvDimNone || texEnv.m_TextureDimension == kTexEnvDimAny)
            texEnv.m_TextureDimension = kTexEnvDim2D;
    }
    binding.textureId = texEnv.m_BoundTextureId.m_ID;
    binding.unit = unit;
    binding.mipBias = texEnv.m_MipBias;
    bool identity = texEnv.m_Identity;
    if (texEnv.m_MatrixProperty.IsValid())
    {
        int count = 0;
        binding.matrix = Matrix4x4f(Vorsel::PropertySheet::ResolveMatrix(sheet, texEnv.m_MatrixProperty, 16, count));
        // The flag clears whatever the matrix contains, since its values are not examined.
        identity = false;
    }
    else
        binding.matrix = texEnv.m_Matrix;
    if (texEnv.m_UVScale.x != 1.0f || texEnv.m_UVScale.y != 1.0f)
    {
        // Scaling rows 0 and 1 multiplies the finished u and v, translation included, so the UV
        // scale acts after the placement. Only the record's copy changes, so repeated bindings do
        // not accumulate it.
        for (int column = 0; column < 4; ++column)
        {
            binding.matrix.Get(0, column) *= texEnv.m_UVScale.x;
            binding.matrix.Get(1, column) *= texEnv.m_UVScale.y;
        }
        identity = false;
    }
    // Dimension 2 with texgen mode 3 and an identity matrix packs to 0x2 | 0x30 | 0x100 = 0x132.
    // The masks keep an oversized value from spilling into the neighbouring bits.
    binding.flags = uint32_t(texEnv.m_TextureDimension) & TexEnvBinding::kDimensionMask;
    binding.flags |= (uint32_t(texEnv.m_TexGen) << TexEnvBinding::kTexGenShift) & TexEnvBinding::kTexGenMask;
    if (identity)
        binding.flags |= TexEnvBinding::kIdentityFlag;
}

void ApplyTexEnvBinding(int unit, int samplerUnit, const TexEnvBinding& binding)
{
    GfxDevice& device = PreferredRenderGfxDevice();
    TextureDimension dimension = TextureDimension(binding.Dimension());
    device.BindTextureUnit(kGpuProgramFragment, unit, samplerUnit, TextureID(binding.textureId), dimension,
                           binding.mipBias);
    if (unit < 8)
        device.ApplyTexGenAndMatrix(unit, dimension, TexGenMode(binding.TexGen()), binding.IsIdentity(),
                                    binding.matrix);
}

TexEnv* ResolveTexEnvRef(const TexEnvStage& stage, const Vorsel::PropertySheet* sheet)
{
    TexEnv* texEnv = Vorsel::PropertySheet::ResolveTexEnv(sheet, stage.textureProperty, kTexEnvDimAny);
    // This changes the environment the sheet resolved, not a copy, so the matrix property remains
    // set after the stage is drawn. A stage without one leaves the earlier setting alone.
    if (texEnv != nullptr && stage.matrixProperty.IsValid())
        texEnv->SetMatrixProperty(stage.matrixProperty);
    return texEnv;
}

TexEnv* ResolveStageTexture(const Vorsel::PropertySheet* sheet, FastPropertyName property, int& dimension)
{
    TexEnv* texEnv = Vorsel::PropertySheet::ResolveTexEnv(sheet, property, kTexEnvDimAny);
    dimension = texEnv->GetTextureDimension();
    return texEnv;
}

void TexEnvRefTexGen(const TexEnvStage& stage, const Vorsel::PropertySheet* sheet, int& dimension, int& texGen)
{
    Vorsel::PropertySheet::ResolveTexGen(sheet, stage.textureProperty, dimension, texGen);
}

// None, any and values outside the enum also give true, as only cube and 3D are looked up.
bool TextureDimensionSupported(int dimension)
{
    if (dimension == kTexEnvDimCube)
        return gGraphicsCaps.hasCubeMaps;
    if (dimension == kTexEnvDim3D)
        return gGraphicsCaps.has3DTextures;
    return true;
}
