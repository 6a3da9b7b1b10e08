#pragma once
// A texture environment: what a texture property holds. Which device texture to bind, the
// dimension the property expects, the texture to fall back to when none is assigned, and how
// texture coordinates are transformed (scale, offset, rotation about a pivot, or a matrix taken
// from another property) and generated. Property sheets own one per texture property, the device
// one per built-in texture, the shader system one default per dimension. A Texture lists the
// environments that point at it and tells them when its mip bias or UV scale changes.

#include <cstdint>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Shaders/FastPropertyName.h"

class Texture;
struct TexEnvStage;
namespace Vorsel
{
class PropertySheet;
}

// Texture dimensions of environments and properties; 5 accepts any texture.
enum TexEnvDimension
{
    kTexEnvDimNone = 0,
    kTexEnvDim1D = 1,
    kTexEnvDim2D = 2,
    kTexEnvDim3D = 3,
    kTexEnvDimCube = 4,
    kTexEnvDimAny = 5,
    kTexEnvDimCount = 6
};

// "NONE", "1D", "2D", "3D", "cubemap", "any".
const char* TexEnvDimensionName(int dimension);

// What the device receives for one texture unit (80 bytes).
struct TexEnvBinding
{
    enum { kDimensionMask = 0xF, kTexGenShift = 4, kTexGenMask = 0xF0, kIdentityFlag = 0x100 };

    int32_t textureId;
    int32_t unit;
    float mipBias;
    uint32_t flags; // bits 0-3 dimension, 4-7 texgen mode, bit 8 identity matrix
    Matrix4x4f matrix;

    int Dimension() const { return int(flags & kDimensionMask); }
    int TexGen() const { return int((flags & kTexGenMask) >> kTexGenShift); }
    bool IsIdentity() const { return (flags & kIdentityFlag) != 0; }
};
static_assert(sizeof(TexEnvBinding) == 80, "the binding record is 80 bytes");

class TexEnv
{
public:
    // Texture dimension 0, property dimension 5, no texture, identity placement.
    TexEnv();
    // An environment for a declared texture property: its dimension, default texture ("white" and
    // the like, empty for none), texgen mode and texture-matrix property name (empty for none).
    TexEnv(int dimension, const char* defaultTextureName, int texGen, const char* matrixName);
    // Every field but the sheet and the "_ST" link; the copy becomes a user of the same texture.
    TexEnv(const TexEnv& other);
    TexEnv& operator=(const TexEnv&) = delete;
    // Leaves its texture's user list.
    ~TexEnv();

    // ---- Texture assignment ----
    // Binds the texture (or, with id 0, the default texture); reports a dimension clash once.
    void SetTexture(TextureID id, int dimension, Texture* texture, Vector4f* scaleOffsetLink);
    // A raw device texture without a Texture object (GUI drawing).
    void SetTextureId(TextureID id, float uvScaleX, float uvScaleY);
    // For the device's built-in environments: the texture's texel size (x, y, GL width, height) goes
    // to texelSizeOut when given and to built-in vector builtinVectorIndex when not -1.
    void SetBuiltinTexture(Texture* texture, Vector4f* texelSizeOut, int builtinVectorIndex);

    // ---- Placement (each rebuilds the texture matrix) ----
    void SetScale(float x, float y);
    void SetOffset(float x, float y);
    void SetPivot(float x, float y);
    void SetRotation(float degrees);
    // Component 0-3: scale x, scale y, offset x, offset y.
    void SetScaleOffsetComponent(int component, float value);
    void SetMatrix(const float matrix[16]);
    void ResetPlacement();
    void SetTexGen(int mode) { m_TexGen = mode; }
    // Binding takes the matrix from this matrix property of the sheet (the identity flag clears).
    void SetMatrixProperty(FastPropertyName name);

    // ---- Notifications from the texture ----
    void SetMipBias(float bias);
    void SetUVScale(float x, float y);

    // ---- Binding ----
    // Fills the record for a texture unit; a missing texture binds the device's default texture
    // of the property dimension.
    static void PrepareBinding(TexEnv& texEnv, int unit, const Vorsel::PropertySheet* sheet, TexEnvBinding& binding);

    // ---- Fields ----
    int GetTextureDimension() const { return m_TextureDimension; }
    int GetPropertyDimension() const { return m_PropertyDimension; }
    void SetTextureDimension(int dimension) { m_TextureDimension = dimension; }
    void SetPropertyDimension(int dimension) { m_PropertyDimension = dimension; }
    TextureID GetTextureId() const { return m_TextureId; }
    TextureID GetBoundTextureId() const { return m_BoundTextureId; }
    Texture* GetTexture() const { return m_Texture; }
    int GetTextureUserIndex() const { return m_TextureUserIndex; }
    Vorsel::PropertySheet* GetSheet() const { return m_Sheet; }
    void SetSheet(Vorsel::PropertySheet* sheet) { m_Sheet = sheet; }
    Vector4f* GetScaleOffsetLink() const { return m_ScaleOffsetLink; }
    const Vector2f& GetUVScale() const { return m_UVScale; }
    float GetMipBias() const { return m_MipBias; }
    const Matrix4x4f& GetMatrix() const { return m_Matrix; }
    FastPropertyName GetMatrixProperty() const { return m_MatrixProperty; }
    const Vector2f& GetScale() const { return m_Scale; }
    const Vector2f& GetOffset() const { return m_Offset; }
    const Vector2f& GetPivot() const { return m_Pivot; }
    float GetRotation() const { return m_Rotation; }
    bool IsIdentity() const { return m_Identity; }
    int GetTexGen() const { return m_TexGen; }
    FastPropertyName GetDefaultTextureName() const { return m_DefaultTextureName; }
    void SetDefaultTextureName(FastPropertyName name) { m_DefaultTextureName = name; }
    // The "_ST" vector of the current placement and UV scale.
    Vector4f ScaleOffsetVector() const;

private:
    friend class Texture;

    void RebuildMatrix();
    void LeaveTexture();
    TextureID DefaultBoundTextureId() const;
    void MarkOwnerChanged();

    int32_t m_TextureDimension = kTexEnvDimNone;
    int32_t m_PropertyDimension = kTexEnvDimAny;
    TextureID m_TextureId;
    TextureID m_BoundTextureId;
    Texture* m_Texture = nullptr;
    int m_TextureUserIndex = 0;
    Vorsel::PropertySheet* m_Sheet = nullptr;
    Vector4f* m_ScaleOffsetLink = nullptr;
    Vector2f m_UVScale = Vector2f(1.0f, 1.0f);
    float m_MipBias = 0.0f;
    Matrix4x4f m_Matrix;
    FastPropertyName m_MatrixProperty;
    Vector2f m_Scale = Vector2f(1.0f, 1.0f);
    Vector2f m_Offset = Vector2f(0.0f, 0.0f);
    Vector2f m_Pivot = Vector2f(0.0f, 0.0f);
    float m_Rotation = 0.0f;
    bool m_Identity = true;
    int32_t m_TexGen = kTexGenDisabled;
    FastPropertyName m_DefaultTextureName;
};

// Binds the record on the preferred device: the texture on the unit, and for units 0-7 the texgen
// mode and matrix.
void ApplyTexEnvBinding(int unit, int samplerUnit, const TexEnvBinding& binding);
// The environment a combiner stage draws with (any dimension), with the stage's texture-matrix
// property applied.
TexEnv* ResolveTexEnvRef(const TexEnvStage& stage, const Vorsel::PropertySheet* sheet);
// The environment a stage's texture property resolves to (any dimension) and that environment's
// texture dimension, for refusing dimensions the device lacks.
TexEnv* ResolveStageTexture(const Vorsel::PropertySheet* sheet, FastPropertyName property, int& dimension);
// Dimension and texgen mode of the stage's property, (-1, -1) without an environment.
void TexEnvRefTexGen(const TexEnvStage& stage, const Vorsel::PropertySheet* sheet, int& dimension, int& texGen);
// Cube maps and volumes by the device's capability flags; every other dimension is supported.
bool TextureDimensionSupported(int dimension);
