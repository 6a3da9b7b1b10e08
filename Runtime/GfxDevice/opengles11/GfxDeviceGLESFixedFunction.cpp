// The OpenGL ES 1.1 device's fixed-function stages: texture units and samplers, combiners from
// the shader language's combiner words, texture generation through texture matrices, up to eight
// per-vertex lights, material, the fixed colour and fog. A texture's engine id is its GL name.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/TexEnvStage.h"
#include "Runtime/GfxDevice/CombinerCaching.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"
#include "Runtime/GfxDevice/opengles11/TextureCombinerGLES11.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

// A pass's stages, not copied: the pass outlives its combiner set.
struct TextureCombinersSet
{
    int stageCount;
    const TexEnvStage* stages;
};

namespace
{
const GLint kWrapModes[] = {GL_REPEAT, GL_CLAMP_TO_EDGE};
const GLint kMipmappedMinFilters[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
enum { kFilterPoint = 0, kFilterBilinear = 1, kFilterTrilinear = 2 };
const GLint kFogModes[] = {GL_LINEAR, GL_LINEAR, GL_EXP, GL_EXP2};

// Exact equality: the cache's unknown colour of four -1 values then differs from any colour with a
// component of 0 or more.
bool SameColor(const ColorRGBAf& a, const ColorRGBAf& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

void SendMaterial(GLenum name, const ColorRGBAf& color, bool opaque)
{
    // In GL lighting a lit vertex takes its alpha from the diffuse material, so callers pass
    // opaque for the other colours.
    const float values[4] = {color.r, color.g, color.b, opaque ? 1.0f : color.a};
    gGLES1.Materialfv(GL_FRONT_AND_BACK, name, values);
}
} // namespace

void TextureUnitGLES11::Reset()
{
    texture = -1;
    colorCombiner = alphaCombiner = -1;
    texGen = kTexGenDisabled;
    matrix.MakeIdentity();
    identity = true;
    // What GL holds is unknown, so even an identity matrix is loaded once at the next draw.
    identityLoaded = false;
    bias = 1.0e6f;
    enabled = false;
    usesPositions = usesNormals = false;
}

void GfxDeviceGLES::SelectTextureUnit(int unit)
{
    if (unit == m_ActiveUnit)
        return;
    gGLES2.ActiveTexture(GL_TEXTURE0 + unit);
    m_ActiveUnit = unit;
}

void GfxDeviceGLES::UpdateTexGenMasks(int unit)
{
    const uint32_t bit = 1u << unit;
    const TextureUnitGLES11& record = m_Units[unit];
    m_PositionTexGen = record.usesPositions ? m_PositionTexGen | bit : m_PositionTexGen & ~bit;
    m_NormalTexGen = record.usesNormals ? m_NormalTexGen | bit : m_NormalTexGen & ~bit;
}

void GfxDeviceGLES::DisableTextureUnit(int unit)
{
    SelectTextureUnit(unit);
    gGLES2.Disable(GL_TEXTURE_2D);
    // The texture name stays in the record, but with enabled false BindTextureUnit goes to GL
    // again even for the same texture.
    m_Units[unit].enabled = false;
    m_PositionTexGen &= ~(1u << unit);
    m_NormalTexGen &= ~(1u << unit);
}

void GfxDeviceGLES::BindTextureUnit(GpuProgramKind, int unit, int, TextureID texture, TextureDimension, float mipBias)
{
    if (unit < 0 || unit >= std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES11)))
        return;
    TextureUnitGLES11& record = m_Units[unit];
    // Selected even when the texture turns out to be bound already: ApplySamplerSettings and
    // CopyFramebufferToTexture go on to act on the active unit.
    SelectTextureUnit(unit);
    if (record.enabled && record.texture == texture.m_ID)
        return;
    gGLES2.Enable(GL_TEXTURE_2D);
    gGLES2.BindTexture(GL_TEXTURE_2D, GLuint(texture.m_ID));
    record.enabled = true;
    record.texture = texture.m_ID;
    UpdateTexGenMasks(unit);
    // Callers that must not touch the bias pass INFINITY. The bias is a property of the unit, so
    // it is cached per record; 1e6 after Reset makes the first finite value go out.
    if (gGraphicsCaps.hasMipLevelBias && std::isfinite(mipBias) && mipBias != record.bias)
    {
        gGLES1.TexEnvf(GL_TEXTURE_FILTER_CONTROL_EXT, GL_TEXTURE_LOD_BIAS_EXT, mipBias);
        record.bias = mipBias;
    }
}

void GfxDeviceGLES::ApplySamplerSettings(TextureID texture, TextureDimension dimension, int filterMode, int wrapMode,
                                         int anisoLevel, bool hasMipMaps)
{
    // glTexParameter acts on the bound texture, so the texture replaces whatever unit 0 had and
    // stays bound there.
    BindTextureUnit(kGpuProgramFragment, 0, 0, texture, dimension, INFINITY);
    if (gGraphicsCaps.hasAnisoFilter)
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                             std::max(1, std::min(anisoLevel, gGraphicsCaps.maxAnisoLevel)));
    const GLint wrap = kWrapModes[wrapMode == 1 ? 1 : 0];
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    int filter = std::clamp(filterMode, int(kFilterPoint), int(kFilterTrilinear));
    if (filter == kFilterTrilinear && !hasMipMaps)
        filter = kFilterBilinear;
    const GLint magnification = filter == kFilterPoint ? GL_NEAREST : GL_LINEAR;
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnification);
    // Without mipmaps a mipmapped filter would leave the texture incomplete, and GL samples an
    // incomplete texture as if texturing were off. The magnification filter has no mip variants,
    // so it serves both.
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipMaps ? kMipmappedMinFilters[filter] : magnification);
}

void GfxDeviceGLES::ApplyTexGenAndMatrix(int unit, int, TexGenMode texGen, bool identity, const Matrix4x4f& matrix)
{
    // Nothing goes to GL here. ApplyTextureMatrices does the loading at draw time, when the world
    // and view matrices are final, so this may come before or after the unit's texture is bound.
    if (unit < 0 || unit >= kMaxTextureUnitsGLES11)
        return;
    TextureUnitGLES11& record = m_Units[unit];
    record.texGen = texGen;
    record.usesPositions = texGen == kTexGenObject || texGen == kTexGenEyeLinear;
    record.usesNormals = texGen == kTexGenSphereMap;
    // With identity set the matrix argument is not used; the record gets a real identity because
    // the generation modes multiply by it regardless.
    if (identity)
        record.matrix.MakeIdentity();
    else
        record.matrix = matrix;
    record.identity = identity;
    UpdateTexGenMasks(unit);
}

void GfxDeviceGLES::ApplyTextureMatrices()
{
    const int units = std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES11));
    for (int unit = 0; unit < units; ++unit)
    {
        TextureUnitGLES11& record = m_Units[unit];
        if (!record.enabled || record.texGen > kTexGenCubeNormal)
            continue;
        // Object-space coordinates are the vertex positions themselves, so this mode needs no more
        // than the caller's matrix, like plain texture coordinates.
        if (record.texGen == kTexGenDisabled || record.texGen == kTexGenObject)
        {
            // Skips a repeat only for identity; other matrices are loaded on each draw.
            if (record.identity && record.identityLoaded)
                continue;
            SelectTextureUnit(unit);
            gGLES1.MatrixMode(GL_TEXTURE);
            if (record.identity)
                gGLES1.LoadIdentity();
            else
                gGLES1.LoadMatrixf(record.matrix.GetPtr());
            record.identityLoaded = record.identity;
            continue;
        }
        record.identityLoaded = false;
        SelectTextureUnit(unit);
        gGLES1.MatrixMode(GL_TEXTURE);
        if (record.texGen == kTexGenCubeReflect || record.texGen == kTexGenCubeNormal)
        {
            gGLES1.LoadIdentity();
            LogWarningString("TexGen cube modes are not supported by OpenGLES!");
            continue;
        }
        const Matrix4x4f worldView = m_View * m_World;
        if (record.texGen == kTexGenEyeLinear)
        {
            // Products apply right to left: the position goes to eye space first and through the
            // caller's matrix second.
            gGLES1.LoadMatrixf((record.matrix * worldView).GetPtr());
            continue;
        }
        // Sphere map: the eye-space normal n (fed as texture coordinate) lands at n x 0.5 + 0.5.
        const float* m = worldView.GetPtr();
        // The first column's length is the scale of the world-view matrix along x, and it is taken
        // for the other axes too. At scale 2 the length is 2 and s is 0.25, so an axis stretched
        // to 2 becomes 0.5 again.
        const float length = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
        // A zero scale would divide by zero; 0.5 is the factor for scale 1.
        const float s = length > 0.0f ? 0.5f / length : 0.5f;
        Matrix4x4f scaleBias;
        float* t = scaleBias.GetPtr();
        t[0] = s;
        t[5] = s;
        t[10] = 0.0f;
        t[12] = 0.5f;
        t[13] = 0.5f;
        gGLES1.LoadMatrixf((record.matrix * scaleBias * worldView).GetPtr());
    }
    // Matrix mode is global GL state; it returns to modelview so that a following modelview load
    // does not land in a texture matrix.
    gGLES1.MatrixMode(GL_MODELVIEW);
}

bool GfxDeviceGLES::PrepareForDraw(int)
{
    ApplyTextureMatrices();
    return true;
}

bool GfxDeviceGLES::TexGenUsesPositions(int unit)
{
    return unit >= 0 && unit < kMaxTextureUnitsGLES11 && m_Units[unit].enabled && m_Units[unit].usesPositions;
}

bool GfxDeviceGLES::TexGenUsesNormals(int unit)
{
    return unit >= 0 && unit < kMaxTextureUnitsGLES11 && m_Units[unit].enabled && m_Units[unit].usesNormals;
}

TextureCombinersSet* GfxDeviceGLES::CreateCombinerSet(int stageCount, const TexEnvStage* stages,
                                                      const Vorsel::PropertySheet* sheet, bool, bool)
{
    if (stageCount > gGraphicsCaps.maxTexUnits)
        return nullptr;
    for (int i = 0; i < stageCount; ++i)
    {
        if (!CombinerWordSupportedGLES11(stages[i].colorCombiner) ||
            !CombinerWordSupportedGLES11(stages[i].alphaCombiner))
            return nullptr;
        const TexEnv* texEnv = ResolveTexEnvRef(stages[i], sheet);
        if (texEnv != nullptr && !TextureDimensionSupported(texEnv->GetTextureDimension()))
            return nullptr;
    }
    return new TextureCombinersSet{stageCount, stages};
}

void GfxDeviceGLES::DeleteCombinerSet(TextureCombinersSet*& set)
{
    delete set;
    set = nullptr;
}

void GfxDeviceGLES::ForgetCachedCombiners(int)
{
    m_CachedCombiners = nullptr;
    m_CachedSheet = nullptr;
}

void GfxDeviceGLES::ApplyCombinerSet(TextureCombinersSet* set, const Vorsel::PropertySheet* sheet)
{
    if (set == nullptr)
        return;
    if (IsCombinerCachingAllowed() && set == m_CachedCombiners && sheet == m_CachedSheet)
        return;
    m_CachedCombiners = set;
    m_CachedSheet = sheet;
    const int units = std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES11));
    for (int unit = 0; unit < units; ++unit)
    {
        // The inner loop handles the remaining units, hence the break. With 2 stages on 4 units,
        // units 2 and 3 are turned off if still enabled.
        if (unit >= set->stageCount)
        {
            for (int rest = unit; rest < units; ++rest)
                if (m_Units[rest].enabled)
                    DisableTextureUnit(rest);
            break;
        }
        const TexEnvStage& stage = set->stages[unit];
        if (TexEnv* texEnv = ResolveTexEnvRef(stage, sheet))
        {
            TexEnvBinding binding;
            TexEnv::PrepareBinding(*texEnv, unit, sheet, binding);
            ApplyTexEnvBinding(unit, unit, binding);
        }
        // Selected again because the binding above may have moved the active unit or not run at
        // all, and TexEnv calls affect the active unit.
        SelectTextureUnit(unit);
        if (stage.hasConstantColor)
            gGLES1.TexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, stage.constantColor.Resolve(sheet).GetPtr());
        TextureUnitGLES11& record = m_Units[unit];
        ProgramCombinerGLES11(record.colorCombiner, record.alphaCombiner, stage.colorCombiner, stage.alphaCombiner);
    }
    SelectTextureUnit(0);
}

void GfxDeviceGLES::SetLightingAndColorMaterial(bool lighting, bool, int colorMaterialMode)
{
    if (int(lighting) != m_Lighting)
    {
        if (lighting)
            gGLES2.Enable(GL_LIGHTING);
        else
            gGLES2.Disable(GL_LIGHTING);
        m_Lighting = lighting;
    }
    if (colorMaterialMode == m_ColorMaterial)
        return;
    m_ColorMaterial = colorMaterialMode;
    if (colorMaterialMode != kColorMatDisabled)
    {
        // Other modes are still enabled after the warning: OpenGL ES 1.1 has a single behaviour,
        // in which the vertex colour drives ambient and diffuse together.
        if (colorMaterialMode != kColorMatAmbientAndDiffuse)
            LogWarningString("Unsupported color material mode (only AmbientAndDiffuse is supported by OpenGLES)!");
        gGLES2.Enable(GL_COLOR_MATERIAL);
    }
    else
    {
        gGLES2.Disable(GL_COLOR_MATERIAL);
        // While colour material was on, GL overwrote both with vertex colours, so the cached
        // values no longer match and must be sent again.
        m_Ambient = m_Diffuse = ColorRGBAf(-1.0f, -1.0f, -1.0f, -1.0f);
    }
}

void GfxDeviceGLES::ApplyMaterialColors(const ColorRGBAf& ambient, const ColorRGBAf& diffuse,
                                        const ColorRGBAf& specular, const ColorRGBAf& emission, float shininess)
{
    const struct
    {
        ColorRGBAf& cache;
        const ColorRGBAf& value;
        GLenum name;
        bool opaque;
    } colors[] = {{m_Ambient, ambient, GL_AMBIENT, true},
                  {m_Diffuse, diffuse, GL_DIFFUSE, false},
                  {m_Specular, specular, GL_SPECULAR, true},
                  {m_Emission, emission, GL_EMISSION, true}};
    for (const auto& color : colors)
    {
        if (SameColor(color.cache, color.value))
            continue;
        color.cache = color.value;
        SendMaterial(color.name, color.value, color.opaque);
    }
    if (shininess != m_Shininess)
    {
        m_Shininess = shininess;
        // GL's exponent ends at 128: 0.25 gives 32, and anything above 1 gives 128.
        gGLES1.Materialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(shininess, 0.0f, 1.0f) * 128.0f);
    }
    // What colour material drives must be sent again once it stops.
    const ColorRGBAf unknown(-1.0f, -1.0f, -1.0f, -1.0f);
    if (m_ColorMaterial == 0 || m_ColorMaterial == kColorMatAmbientAndDiffuse)
        m_Ambient = m_Diffuse = unknown;
    else if (m_ColorMaterial == 1)
        m_Emission = unknown;
}

void GfxDeviceGLES::ApplyFixedColor(const ColorRGBAf& color)
{
    if (!SameColor(color, m_FixedColor))
    {
        gGLES1.Color4f(color.r, color.g, color.b, color.a);
        m_FixedColor = color;
    }
    // Runs even when the colour is cached, since ImmColor may have been called on its own with
    // another colour.
    ImmColor(color.r, color.g, color.b, color.a);
}

void GfxDeviceGLES::ApplyLight(int light, const DeviceLightRecord& record)
{
    if (light < 0 || light >= kMaxLightsGLES11)
        return;
    LightGLES11& cache = m_Lights[light];
    const GLenum name = GL_LIGHT0 + light;
    if (!cache.enabled)
    {
        gGLES2.Enable(name);
        cache.enabled = true;
    }
    const Vector4f& p = record.position;
    // GL reads a position with w = 0 as the direction towards the light, so the record's vector is
    // reversed: (0, -1, 0, 0) is sent as (0, 1, 0, 0).
    const bool directional = p.w == 0.0f;
    const float position[4] = {directional ? -p.x : p.x, directional ? -p.y : p.y, directional ? -p.z : p.z,
                               directional ? 0.0f : p.w};
    // Sent without a cache, because GL transforms the position by the modelview matrix current at
    // this call, and the spot direction likewise. The same numbers under another view mean another
    // light.
    gGLES1.Lightfv(name, GL_POSITION, position);
    const bool spot = record.spotAngle != -1.0f;
    if (spot)
        gGLES1.Lightfv(name, GL_SPOT_DIRECTION, &record.spotDirection.x);
    const float color[4] = {record.color.r, record.color.g, record.color.b, record.color.a};
    gGLES1.Lightfv(name, GL_DIFFUSE, color);
    gGLES1.Lightfv(name, GL_SPECULAR, color);
    const float black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // Ambient light comes from the light model through ApplyAmbientColor, so a light adds none of
    // its own.
    gGLES1.Lightfv(name, GL_AMBIENT, black);
    if (record.quadAtten != cache.quadAtten)
    {
        // Intensity falls as 1 / (1 + q * d * d): with q = 0.25 a light at distance 2 is at half
        // strength.
        gGLES1.Lightf(name, GL_CONSTANT_ATTENUATION, 1.0f);
        gGLES1.Lightf(name, GL_QUADRATIC_ATTENUATION, record.quadAtten);
        cache.quadAtten = record.quadAtten;
    }
    if (record.spotAngle != cache.spotAngle)
    {
        // Both cases store the angle, -1 included, so a light that stays without a cone is set
        // once. GL reads a cutoff of 180 as no cone.
        if (spot)
        {
            // GL's cutoff is measured from the axis to the edge, half the full angle. For 60
            // degrees the cutoff is 30 and the exponent 18 - 6 = 12, so wider cones fall off more
            // softly.
            gGLES1.Lightf(name, GL_SPOT_CUTOFF, record.spotAngle * 0.5f);
            gGLES1.Lightf(name, GL_SPOT_EXPONENT, 18.0f - record.spotAngle * 0.1f);
        }
        else
            gGLES1.Lightf(name, GL_SPOT_CUTOFF, 180.0f);
        cache.spotAngle = record.spotAngle;
    }
}

void GfxDeviceGLES::DisableLightsFrom(int firstLight)
{
    const float black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const int last = std::min(gGraphicsCaps.maxLights, int(kMaxLightsGLES11));
    for (int light = std::max(firstLight, 0); light < last; ++light)
    {
        if (!m_Lights[light].enabled)
            continue;
        gGLES1.Lightfv(GL_LIGHT0 + light, GL_DIFFUSE, black);
        gGLES2.Disable(GL_LIGHT0 + light);
        // Attenuation and spot entries stay valid, as GL keeps the parameters of a disabled light;
        // the colour cleared above is sent again by ApplyLight.
        m_Lights[light].enabled = false;
    }
}

void GfxDeviceGLES::ApplyAmbientColor(const ColorRGBAf& color)
{
    if (SameColor(color, m_LightModelAmbient))
        return;
    m_LightModelAmbient = color;
    const float values[4] = {color.r, color.g, color.b, color.a};
    gGLES1.LightModelfv(GL_LIGHT_MODEL_AMBIENT, values);
}

void GfxDeviceGLES::EnableFog(const GfxFogParams& fog)
{
    if (fog.mode != m_Fog.mode)
    {
        const int mode = fog.mode >= 0 && fog.mode <= 3 ? int(fog.mode) : 0;
        gGLES1.Fogx(GL_FOG_MODE, kFogModes[mode]);
        gGLES2.Enable(GL_FOG);
        m_Fog.mode = fog.mode;
    }
    const struct
    {
        float& cache;
        float value;
        GLenum name;
    } values[] = {{m_Fog.start, fog.start, GL_FOG_START},
                  {m_Fog.end, fog.end, GL_FOG_END},
                  {m_Fog.density, fog.density, GL_FOG_DENSITY}};
    for (const auto& value : values)
    {
        if (value.cache == value.value)
            continue;
        gGLES1.Fogf(value.name, value.value);
        value.cache = value.value;
    }
    if (!SameColor(fog.color, m_Fog.color))
    {
        const float color[4] = {fog.color.r, fog.color.g, fog.color.b, fog.color.a};
        gGLES1.Fogfv(GL_FOG_COLOR, color);
        m_Fog.color = fog.color;
    }
}

void GfxDeviceGLES::DisableFog()
{
    if (m_Fog.mode == kFogDisabled)
        return;
    // GL's density is set to the same 0 the cache records below, so the next EnableFog compares
    // against what GL really holds. Start, end and colour stay cached.
    gGLES1.Fogf(GL_FOG_DENSITY, 0.0f);
    gGLES2.Disable(GL_FOG);
    m_Fog.mode = kFogDisabled;
    m_Fog.density = 0.0f;
}

void GfxDeviceGLES::FreeTextureObject(TextureID texture)
{
    UnregisterGfxMemory(uint32_t(texture.m_ID), __FILE__, __LINE__);
    const GLuint name = GLuint(texture.m_ID);
    gGLES2.DeleteTextures(1, &name);
    // GL may give a deleted name to a new texture. A record still holding that name would make
    // BindTextureUnit skip the new texture's bind, so matching units are reset.
    for (int unit = 0; unit < kMaxTextureUnitsGLES11; ++unit)
    {
        if (m_Units[unit].texture != texture.m_ID)
            continue;
        m_Units[unit].Reset();
        UpdateTexGenMasks(unit);
    }
}
