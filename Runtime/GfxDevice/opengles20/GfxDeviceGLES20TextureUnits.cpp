// The OpenGL ES 2.0 device's texture units: binding through the unit cache, samplers, and the
// tex-gen and texture-matrix state that the generated fixed-function shaders and the vertex
// buffers read. A texture's engine id is its GL texture name.
#include <algorithm>
#include <cmath>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
GLenum TextureTarget(int dimension)
{
    return dimension == kTexDimCube ? GL_TEXTURE_CUBE_MAP : dimension == kTexDim2D ? GL_TEXTURE_2D : GL_NONE;
}

const GLint kWrapModes[] = {GL_REPEAT, GL_CLAMP_TO_EDGE};
// Indexed by the filter enum below: bilinear blends texels within one mip level, trilinear also
// between two levels.
const GLint kMipmappedMinFilters[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
enum { kFilterPoint = 0, kFilterBilinear = 1, kFilterTrilinear = 2 };

bool UsesPositions(int texGen) { return texGen == kTexGenObject || texGen == kTexGenEyeLinear; }
bool UsesNormals(int texGen)
{
    return texGen == kTexGenSphereMap || texGen == kTexGenCubeReflect || texGen == kTexGenCubeNormal;
}
} // namespace

void GfxDeviceGLES20::ActivateTextureUnit(int unit)
{
    if (unit == m_State.activeTextureUnit)
        return;
    gGLES2.ActiveTexture(GL_TEXTURE0 + unit);
    m_State.activeTextureUnit = unit;
}

// Binds through the per-unit record and skips GL when the id is already there. Records at or above
// textureCount do not count as bound, whatever id they hold; binding unit 3 with a count of 1
// raises the count to 4.
void GfxDeviceGLES20::BindTextureUnit(GpuProgramKind, int unit, int, TextureID texture, TextureDimension dimension,
                                      float)
{
    if (unit < 0)
        return;
    // Units past the fixed-function ones (GLSL programs may sample more) have no record to cache in.
    if (unit >= kMaxTextureUnitsGLES20)
    {
        ActivateTextureUnit(unit);
        if (TextureTarget(dimension) != GL_NONE)
            gGLES2.BindTexture(TextureTarget(dimension), GLuint(texture.m_ID));
        return;
    }
    TextureUnitStateGLES20& state = m_State.textures[unit];
    // The dimension is not compared: an id names one texture of one dimension.
    if (unit < m_State.textureCount && state.texID == texture.m_ID)
        return;
    ActivateTextureUnit(unit);
    const GLenum target = TextureTarget(dimension);
    if (target != GL_NONE)
        gGLES2.BindTexture(target, GLuint(texture.m_ID));
    if (unit >= m_State.textureCount)
        m_State.textureCount = unit + 1;
    state.texID = texture.m_ID;
    state.texDim = dimension;
    // On binding, -1 gives way to an explicit disabled mode, while a mode already set by
    // ApplyTexGenAndMatrix stays.
    if (state.texGen == -1)
        state.texGen = kTexGenDisabled;
    m_State.UpdateTexGenMasks(unit);
}

void GfxDeviceGLES20::ApplySamplerSettings(TextureID texture, TextureDimension dimension, int filterMode,
                                           int wrapMode, int anisoLevel, bool hasMipMaps)
{
    BindTextureUnit(kGpuProgramFragment, 0, 0, texture, dimension, INFINITY);
    const GLenum target = TextureTarget(dimension);
    if (target == GL_NONE)
        return;
    // GL refuses a level below 1.
    if (gGraphicsCaps.hasAnisoFilter)
        gGLES2.TexParameteri(target, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                             std::max(1, std::min(gGraphicsCaps.maxAnisoLevel, anisoLevel)));
    // Mode 1 clamps; any other number repeats.
    const GLint wrap = kWrapModes[wrapMode == 1 ? 1 : 0];
    gGLES2.TexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    gGLES2.TexParameteri(target, GL_TEXTURE_WRAP_T, wrap);

    int filter = std::clamp(filterMode, int(kFilterPoint), int(kFilterTrilinear));
    // Trilinear needs mip levels to blend, so without them it drops to bilinear. The minification
    // filter below must not use mip levels then either, or GL would treat the texture as
    // incomplete: trilinear without mipmaps ends as GL_LINEAR both ways.
    if (filter == kFilterTrilinear && !hasMipMaps)
        filter = kFilterBilinear;
    const GLint magnification = filter == kFilterPoint ? GL_NEAREST : GL_LINEAR;
    gGLES2.TexParameteri(target, GL_TEXTURE_MAG_FILTER, magnification);
    gGLES2.TexParameteri(target, GL_TEXTURE_MIN_FILTER, hasMipMaps ? kMipmappedMinFilters[filter] : magnification);
}

// Stores the mode and matrix without any GL call and ignores units that have no record. The
// identity flag wins over the matrix passed with it.
void GfxDeviceGLES20::ApplyTexGenAndMatrix(int unit, int, TexGenMode texGen, bool identity, const Matrix4x4f& matrix)
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES20)
        return;
    TextureUnitStateGLES20& state = m_State.textures[unit];
    state.texGenUsesPositions = UsesPositions(texGen);
    state.texGenUsesNormals = UsesNormals(texGen);
    state.texGen = texGen;
    state.matrix = matrix;
    if (identity)
        state.matrix.MakeIdentity();
    state.identityMatrix = identity;
    m_State.UpdateTexGenMasks(unit);
}

// Copies both arrays into the device state in place of the previous ones; a count of zero leaves
// its array empty.
void GfxDeviceGLES20::LoadPerDrawProperties(const PerDrawProperties& properties)
{
    m_State.perDrawEntries.assign(properties.entries, properties.entries + properties.entryCount);
    m_State.perDrawValues.assign(properties.values, properties.values + properties.valueCount);
}

bool GfxDeviceGLES20::HasActiveGpuProgram(GpuProgramKind) { return m_State.activeProgram != nullptr; }

// Tex gen belongs to fixed function, so an active program makes the answer false, as does a unit
// that textureCount does not cover.
bool GfxDeviceGLES20::TexGenUsesPositions(int unit)
{
    if (unit < 0 || unit >= m_State.textureCount || m_State.activeProgram != nullptr)
        return false;
    return UsesPositions(m_State.textures[unit].texGen);
}

bool GfxDeviceGLES20::TexGenUsesNormals(int unit)
{
    if (unit < 0 || unit >= m_State.textureCount || m_State.activeProgram != nullptr)
        return false;
    return UsesNormals(m_State.textures[unit].texGen);
}

// Reads a mask over the units instead of looping. The methods here that change a unit's record
// call UpdateTexGenMasks afterwards, and new ones have to do the same.
bool GfxDeviceGLES20::AnyTexGenUsesPositions()
{
    return m_State.positionTexGen != 0 && m_State.activeProgram == nullptr;
}

bool GfxDeviceGLES20::AnyTexGenUsesNormals() { return m_State.normalTexGen != 0 && m_State.activeProgram == nullptr; }

void GfxDeviceGLES20::FreeTextureObject(TextureID texture)
{
    if (!texture.IsValid())
        return;
    // The memory record is keyed by the texture name, so it goes while the name still belongs to
    // this texture.
    UnregisterGfxMemory(uint32_t(texture.m_ID), __FILE__, __LINE__);
    GLuint name = GLuint(texture.m_ID);
    gGLES2.DeleteTextures(1, &name);
    const int units = std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES20));
    for (int unit = 0; unit < units; ++unit)
    {
        // GL may hand a deleted name out again. A record left here would make BindTextureUnit take
        // a new texture with that name for one already bound and skip the bind. One texture can
        // sit in several units, so the loop does not stop at the first match.
        if (m_State.textures[unit].texID != texture.m_ID)
            continue;
        m_State.textures[unit].Invalidate();
        m_State.UpdateTexGenMasks(unit);
    }
}
