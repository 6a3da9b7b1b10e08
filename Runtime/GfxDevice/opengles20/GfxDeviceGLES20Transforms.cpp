// The OpenGL ES 2.0 device's transforms, lights, material and fog. OpenGL ES 2.0 keeps none of
// them, so these setters only store values (in the device state and the built-in parameter
// block); PrepareForDraw turns them into uniforms.
#include <algorithm>
#include <cmath>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Math/MatrixSimd.h"

void GfxDeviceGLES20::LoadWorldMatrix(const Matrix4x4f& matrix)
{
    m_State.worldMatrix = matrix;
    m_State.transformDirty |= kWorldDirty;
}

// Loading a view also resets the world matrix to identity, so a world matrix has to be loaded
// after the view it goes with. The view-projection product is formed from the projection parameter
// as it stands at this call.
void GfxDeviceGLES20::LoadViewMatrix(const Matrix4x4f& matrix)
{
    BuiltinShaderParamValues& builtins = GetBuiltinParamValues();
    m_State.transformDirty |= kWorldDirty | kViewDirty;
    builtins.SetMatrixParam(kShaderMatView, matrix);
    MultiplyMatrix4x4Simd(&builtins.GetMatrixParam(kShaderMatProj), &matrix,
                          &builtins.GetWritableMatrixParam(kShaderMatViewProj));
    m_State.worldMatrix.MakeIdentity();
}

void GfxDeviceGLES20::LoadProjectionMatrix(const Matrix4x4f& matrix)
{
    m_State.projectionMatrix = matrix;
    GetBuiltinParamValues().SetMatrixParam(kShaderMatProj, matrix);
}

// Forms view times world on demand and clears the two dirty bits; with neither set the stored
// product still holds. Code that reads worldViewMatrix has to come through here first, as
// ReadWorldViewMatrix does.
void GfxDeviceGLES20::UpdateWorldViewMatrix()
{
    if (m_State.transformDirty & (kWorldDirty | kViewDirty))
    {
        MultiplyMatrix4x4Simd(&GetBuiltinParamValues().GetMatrixParam(kShaderMatView), &m_State.worldMatrix,
                              &m_State.worldViewMatrix);
        m_State.transformDirty &= ~(kWorldDirty | kViewDirty);
    }
}

void GfxDeviceGLES20::ReadWorldViewMatrix(Matrix4x4f& out)
{
    UpdateWorldViewMatrix();
    out = m_State.worldViewMatrix;
}

const Matrix4x4f& GfxDeviceGLES20::ReadWorldMatrix() { return m_State.worldMatrix; }
const Matrix4x4f& GfxDeviceGLES20::ReadViewMatrix() { return GetBuiltinParamValues().GetMatrixParam(kShaderMatView); }
const Matrix4x4f& GfxDeviceGLES20::ReadProjectionMatrix() { return m_State.projectionMatrix; }
const Matrix4x4f& GfxDeviceGLES20::ReadDeviceProjectionMatrix() { return m_State.projectionMatrix; }

void GfxDeviceGLES20::SetNormalizationAndMirror(NormalizationMode mode, bool mirrored)
{
    m_State.normalization = mode;
    // Mirroring reverses the winding of triangles, so the front face is sent again, but only when
    // the flag flips, since ApplyFrontFace itself does not check.
    if (mirrored != m_State.appBackfaceMode)
    {
        m_State.appBackfaceMode = mirrored;
        ApplyFrontFace();
    }
}

void GfxDeviceGLES20::SetLightingAndColorMaterial(bool lighting, bool separateSpecular, int colorMaterialMode)
{
    m_State.lighting = lighting;
    m_State.separateSpecular = separateSpecular;
    m_State.colorMaterial = colorMaterialMode;
}

void GfxDeviceGLES20::ApplyMaterialColors(const ColorRGBAf& ambient, const ColorRGBAf& diffuse,
                                          const ColorRGBAf& specular, const ColorRGBAf& emission, float shininess)
{
    // Only the diffuse alpha is kept; the other three colours get 1.
    m_State.matAmbient = ColorRGBAf(ambient.r, ambient.g, ambient.b, 1.0f);
    m_State.matDiffuse = diffuse;
    m_State.matSpecular = ColorRGBAf(specular.r, specular.g, specular.b, 1.0f);
    m_State.matEmissive = ColorRGBAf(emission.r, emission.g, emission.b, 1.0f);
    // Shininess from 0 to 1 becomes an exponent from 0 to 128: 0.5 gives 64, 2 is held at 128 and
    // a negative value gives 0.
    const float limited = std::min(shininess, 1.0f);
    m_State.matShininess = limited < 0.0f ? 0.0f : limited * 128.0f;
}

void GfxDeviceGLES20::ApplyFixedColor(const ColorRGBAf& color)
{
    m_State.fixedColor = color;
    ImmColor(color.r, color.g, color.b, color.a);
}

// Takes firstLight as the number of lights in use, capped at the table size, and blackens the
// slots from there on. Their position becomes a unit direction (w is 0) rather than a zero vector,
// which could not be normalised.
void GfxDeviceGLES20::DisableLightsFrom(int firstLight)
{
    BuiltinShaderParamValues& builtins = GetBuiltinParamValues();
    m_State.vertexLightCount = std::min(int(kMaxLightsGLES20), firstLight);
    for (int light = m_State.vertexLightCount; light < kMaxLightsGLES20; ++light)
    {
        builtins.SetVectorParam(kShaderVecLightColor0 + light, Vector4f(0.0f, 0.0f, 0.0f, 0.0f));
        builtins.SetVectorParam(kShaderVecLightPosition0 + light, Vector4f(0.0f, 0.0f, 1.0f, 0.0f));
    }
}

// Stores the light in eye space, so the view matrix has to be loaded before the lights; a later
// view does not convert them again. The light count is left to DisableLightsFrom.
void GfxDeviceGLES20::ApplyLight(int light, const DeviceLightRecord& record)
{
    if (light < 0 || light >= kMaxLightsGLES20)
        return;
    BuiltinShaderParamValues& builtins = GetBuiltinParamValues();
    const Matrix4x4f& view = builtins.GetMatrixParam(kShaderMatView);
    m_State.lightType[light] = record.type;

    const Vector3f spot(record.spotDirection.x, record.spotDirection.y, record.spotDirection.z);
    builtins.SetVectorParam(kShaderVecLightSpotDirection0 + light,
                            record.spotAngle > 0.0f ? Vector4f(-view.MultiplyVector3(spot), 0.0f)
                                                    : Vector4f(0.0f, 0.0f, 1.0f, 0.0f));

    const Vector3f position(record.position.x, record.position.y, record.position.z);
    // Type 1 has only a direction: the vector is rotated by the view, negated and given w = 0.
    // Other types are points, moved by the full view matrix, with w = 1.
    builtins.SetVectorParam(kShaderVecLightPosition0 + light,
                            record.type == 1 ? Vector4f(-view.MultiplyVector3(position), 0.0f)
                                             : Vector4f(view.MultiplyPoint3(position), 1.0f));

    builtins.SetVectorParam(kShaderVecLightColor0 + light,
                            Vector4f(record.color.r, record.color.g, record.color.b, record.color.a));

    // The generated spot term (rho - x) * y reaches 1 within a quarter of the cone angle and 0 at
    // its edge; x = -1, y = 1 gives full light in every direction.
    Vector4f atten(-1.0f, 1.0f, record.quadAtten, record.range * record.range);
    if (record.spotAngle > 0.0f)
    {
        const float angle = record.spotAngle / 360.0f * 2.0f * 3.1415927f;
        const float cosHalf = std::cos(angle / 2.0f);
        // For a 60 degree cone, cosHalf is cos 30 = 0.866 and cos 15 is 0.966, so the difference
        // is about 0.1 and y about 10: a rho of 0.966 gives 1, and 0.866 gives 0. In a cone so
        // narrow that both cosines round to the same float, y is 1 to avoid dividing by zero.
        const float difference = std::cos(angle / 4.0f) - cosHalf;
        atten.x = cosHalf;
        atten.y = difference != 0.0f ? 1.0f / difference : 1.0f;
    }
    builtins.SetVectorParam(kShaderVecLightAtten0 + light, atten);
}

void GfxDeviceGLES20::ApplyAmbientColor(const ColorRGBAf& color)
{
    m_State.lightModelAmbient = color;
    GetBuiltinParamValues().SetVectorParam(kShaderVecLightModelAmbient, Vector4f(color.r, color.g, color.b, color.a));
}

// The mode stored here later serves as the variant number in ApplyGlslProgramGLES20, so it selects
// which program a GLSL draw uses.
void GfxDeviceGLES20::EnableFog(const GfxFogParams& fog)
{
    m_State.fog = fog;
}

void GfxDeviceGLES20::DisableFog()
{
    // Only the mode and the density are reset; the other fog values stay as EnableFog left them.
    if (m_State.fog.mode != kFogDisabled)
    {
        m_State.fog.mode = kFogDisabled;
        m_State.fog.density = 0.0f;
    }
}
