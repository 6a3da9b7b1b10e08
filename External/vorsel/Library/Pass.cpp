/*
 * Decides whether a pass can be drawn, works out the vertex channels and light mode it needs, and
 * applies it to the device. ComputeLightMode and ComputeChannels derive their results from tags,
 * state, stages and programs; IsSupported builds the combiner set that Apply uses when no fragment
 * program is active. A grab pass takes another path: Apply copies the frame buffer into a pooled
 * texture and publishes it in the global property sheet. The grab textures sit in two file-level
 * variables shared by the passes until they are released or cleared.
 */
#include "External/vorsel/Library/Pass.h"

#include <cstring>
#include <utility>
#include <vector>

#include "External/vorsel/Library/Program.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/SubProgram.h"
#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Shaders/ShaderTagId.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace Vorsel
{
namespace
{
// Indexed by LightMode, so the order must follow that enum: ComputeLightMode takes the position of
// a matching name as the mode, and "FORWARDADD" at position 5 is kLightModeForwardAdd.
const char* const kLightModeNames[kLightModeCount] = {"ALWAYS", "VERTEX", "VERTEXLM", "VERTEXLMRGBM", "FORWARDBASE",
    "FORWARDADD", "PREPASSBASE", "PREPASSFINAL", "SHADOWCASTER", "SHADOWCOLLECTOR"};

// The grab textures of the frame: the last unnamed grab and the named ones by property.
RenderTexture* g_UnnamedGrab = nullptr;
std::vector<std::pair<int, RenderTexture*>> g_NamedGrabs;

// Colour formats of grab textures, and their 24-bit depth.
constexpr int kGrabColorFormat = 7;
constexpr int kGrabHDRColorFormat = 9;
constexpr int kGrabDepthFormat = 2;
constexpr int kTexGenEyeLinear = 3;
constexpr int kBilinearFilter = 1;

// The grab texture a pass publishes, copied from the frame buffer when newly acquired; null when
// the pool has none.
RenderTexture* GrabTextureFor(FastPropertyName property, Camera& camera, int width, int height)
{
    TempRenderTexturePool* pool = GetTempRenderTexturePool();
    if (pool == nullptr)
        return nullptr;
    const int format = camera.IsHDRActive() ? kGrabHDRColorFormat : kGrabColorFormat;
    RenderTexture* texture = nullptr;
    if (property.IsValid())
    {
        // A named grab is copied once until the list is cleared: a later pass with the same name
        // gets the earlier picture, without a check of size or format.
        for (const auto& grab : g_NamedGrabs)
        {
            if (grab.first == property.index && grab.second != nullptr)
                return grab.second;
        }
        texture = pool->Acquire(width, height, kGrabDepthFormat, format, 0, kTempReadWriteDefault);
        if (texture == nullptr)
            return nullptr;
        g_NamedGrabs.emplace_back(property.index, texture);
    }
    else
    {
        // An unnamed grab is taken afresh for each pass. The old texture goes back first, so the
        // pool can hand it out again, and a failed Acquire leaves the global null rather than
        // pointing at a released texture.
        if (g_UnnamedGrab != nullptr)
            pool->Release(g_UnnamedGrab);
        g_UnnamedGrab = texture = pool->Acquire(width, height, kGrabDepthFormat, format, 0, kTempReadWriteDefault);
        if (texture == nullptr)
            return nullptr;
    }
    RectInt area = RoundRectToInt(camera.GetRenderRectangle());
    texture->CopyFromFramebuffer(area.x, area.y, area.width, area.height);
    texture->SetTexelYFlip(0);
    return texture;
}

// Copies what the current camera drew so far and publishes it with the texture matrix that maps
// an object's eye position to its own screen position in the grab.
void ApplyGrab(FastPropertyName property)
{
    Camera* camera = GetCurrentCamera();
    if (camera == nullptr)
        return;
    GfxDevice& device = CurrentGfxDevice();
    int width, height;
    // The grab is as large as the current target; without a render texture the viewport size is
    // rounded to the nearest pixel, so 639.6 becomes 640.
    if (RenderTexture* active = device.GetActiveRenderTexture())
    {
        width = active->GetWidth();
        height = active->GetHeight();
    }
    else
    {
        Rectf viewport = camera->GetScreenViewportRect();
        width = static_cast<int>(viewport.width + 0.5f);
        height = static_cast<int>(viewport.height + 0.5f);
    }
    RenderTexture* texture = GrabTextureFor(property, *camera, width, height);
    PropertySheet* globals = GlobalPropertySheet();
    if (texture == nullptr || globals == nullptr)
        return;
    texture->ChangeFilterMode(kBilinearFilter);
    FastPropertyName name = property.IsValid() ? property : GrabTextureName();
    TexEnv* env = globals->SetTextureValue(name, texture).texEnv;
    if (env == nullptr)
        return;
    const bool glOrientation = UsesOpenGLConventions(device) || device.GetOffscreenProjectionFlip();
    // Maps clip space from -w..w to 0..w, so that the divide by w yields texture coordinates from
    // 0 to 1. With w = 1, x = -1 gives 0 and x = 1 gives 1; y = 1 gives 1 in OpenGL orientation
    // and 0 otherwise, because the sign of the y scale turns the picture over.
    Matrix4x4f scaleBias;
    scaleBias.MakeZero();
    scaleBias.Get(0, 0) = 0.5f;
    scaleBias.Get(0, 3) = 0.5f;
    scaleBias.Get(1, 1) = glOrientation ? 0.5f : -0.5f;
    scaleBias.Get(1, 3) = 0.5f;
    scaleBias.Get(2, 2) = 0.5f;
    scaleBias.Get(2, 3) = 0.5f;
    scaleBias.Get(3, 3) = 1.0f;
    Matrix4x4f matrix = scaleBias * camera->GetProjectionMatrix();
    env->SetMatrix(matrix.GetPtr());
    env->SetTexGen(kTexGenEyeLinear);
}

const char* TagValue(const ShaderTagMap& tags, const char* name)
{
    const ShaderTagMap::const_iterator found = tags.find(ShaderTagId(name).id);
    return found == tags.end() ? nullptr : ShaderTagId::GetName(found->second);
}

// Sphere map and the cube modes read normals, object-linear reads nothing, everything else
// (no texgen, eye-linear, no environment) reads the texture coordinates.
void BindForTexGen(VertexChannelBindings& channels, FastPropertyName property, const PropertySheet* sheet, int unit)
{
    TexEnvStage stage;
    stage.textureProperty = property;
    int dimension = 0, texGen = 0;
    TexEnvRefTexGen(stage, sheet, dimension, texGen);
    if (texGen == 1 || texGen == 4 || texGen == 5)
        channels.Bind(kSourceNormal, kTargetNormal);
    else if (texGen != 2)
        channels.Bind(kSourceTexCoord, kTargetTexCoord0 + unit);
}
} // namespace

const char* LightModeName(int mode)
{
    return mode >= 0 && mode < kLightModeCount ? kLightModeNames[mode] : "";
}

Pass::Pass(Type type) : m_Type(type)
{
}

Pass::~Pass()
{
    delete[] m_Stages;
    ReleaseGpuResources();
}

// A new pass starts with one reference, so its creator owes one Release. The object may be gone on
// return.
void Pass::Release()
{
    if (--m_RefCount == 0)
        delete this;
}

void Pass::ReleaseGpuResources()
{
    state.ReleasePrograms();
    // The device forgets the set (made again on the next use); a pass destroyed after its device
    // went deletes nothing.
    if (m_CombinerSet && HasCurrentGfxDevice())
        CurrentGfxDevice().DeleteCombinerSet(m_CombinerSet);
    m_CombinerSet = nullptr;
}

// The old array is freed before the copy, so stages must not point into this pass. Set the stages
// before IsSupported, which builds the combiner set from them once and then keeps it. A count of
// zero or less leaves no stages.
void Pass::SetTextureStages(const TexEnvStage* stages, int count)
{
    delete[] m_Stages;
    m_Stages = count > 0 ? new TexEnvStage[count] : nullptr;
    for (int i = 0; i < count; ++i)
        m_Stages[i] = stages[i];
    m_StageCount = count > 0 ? count : 0;
}

int Pass::ComputeLightMode()
{
    int mode = state.lighting ? kLightModeVertex : kLightModeAlways;
    if (const char* value = TagValue(tags, "LIGHTMODE"))
    {
        mode = -1;
        for (int i = 0; i < kLightModeCount && mode == -1; ++i)
            if (CompareIgnoringCase(value, kLightModeNames[i]) == 0)
                mode = i;
        if (mode == -1)
        {
            LogErrorString(std::string("Invalid lightMode: ") + value);
            mode = kLightModeAlways;
        }
    }
    // Assigned rather than or-ed, so a repeated call drops a stale option bit. FORWARDBASE gives 4
    // << 16 = 0x40000, and 0x40001 with soft vegetation.
    m_LightModeWord = mode << 16;
    if (const char* options = TagValue(tags, "REQUIREOPTIONS"))
    {
        std::string upper(options);
        for (char& c : upper)
            c = AsciiToUpper(c);
        if (upper.find("SOFTVEGETATION") != std::string::npos)
            m_LightModeWord |= kRequiresSoftVegetation;
    }
    return mode;
}

// Changes channels as well as reading them. With no targets bound it fills in defaults; a later
// call then finds targets and takes one of the other branches.
uint32_t Pass::ComputeChannels(const PropertySheet* sheet)
{
    Program* vertexProgram = state.GetProgram(kGpuProgramVertex);
    if (channels.GetTargetMask() == 0)
    {
        channels.Bind(kSourceVertex, kTargetVertex);
        if (state.lighting)
            channels.Bind(kSourceNormal, kTargetNormal);
        if (state.colorMaterial != 0)
            channels.Bind(kSourceColor, kTargetColor);
        for (int i = 0; i < m_StageCount; ++i)
            BindForTexGen(channels, m_Stages[i].textureProperty, sheet, i);
        // With a fragment program alone, vertices still go through fixed function, so the textures
        // of its variants need coordinates too. The position in the texture list serves as the
        // unit, and the needs of the variants add up.
        Program* fragmentProgram = state.GetProgram(kGpuProgramFragment);
        if (fragmentProgram && !vertexProgram)
            for (int v = 0; v < fragmentProgram->GetVariantCount(); ++v)
            {
                SubProgram* variant = fragmentProgram->GetVariant(v);
                if (!variant || variant->GetParamSetCount() == 0)
                    continue;
                const dynamic_array<GpuTextureParam>& textures = variant->GetParamSet(0).GetTextureParams();
                for (size_t i = 0; i < textures.size(); ++i)
                    BindForTexGen(channels, textures[i].m_Name, sheet, int(i));
            }
    }
    else if (vertexProgram)
        channels.Unbind(kTargetAllTexCoords);
    else
    {
        // One source bound to all coordinates is spread over the stages that have no texgen. With
        // source 3 and two stages, the second with texGen 1, the loop binds kTargetTexCoord0 to
        // source 3 and leaves the next target alone. The collective target is then removed, so
        // that it can't feed the other units.
        if (channels.GetTargetMask() & (1u << kTargetAllTexCoords))
        {
            const int source = channels.GetSourceForTarget(kTargetAllTexCoords);
            for (int i = 0; i < m_StageCount; ++i)
            {
                const TexEnv* env = sheet ? sheet->FindTexEnvOnly(m_Stages[i].textureProperty) : nullptr;
                if (env && env->GetTexGen() == 0)
                    channels.Bind(source, kTargetTexCoord0 + i);
            }
            channels.Unbind(kTargetAllTexCoords);
        }
        channels.Bind(kSourceVertex, kTargetVertex);
    }
    return channels.GetSourceMask() | extraChannels;
}

bool Pass::IsSupported(const PropertySheet* sheet)
{
    if (m_Type == kUsePass)
        return false;
    if (m_Type == kGrab)
        return gGraphicsCaps.hasRenderToTexture && gGraphicsCaps.npotRenderTextureSupport >= kNPOTRestricted;
    if (!state.IsSupported())
        return false;
    // Without a device (batch mode) nothing is drawn: the pass is kept without a combiner set.
    if (m_CombinerSet || !HasCurrentGfxDevice())
        return true;
    // Tells the device whether colour can vary over the mesh: through lighting, a vertex program,
    // a vertex colour binding or colour material.
    const bool varyingColor = state.lighting || state.GetProgram(kGpuProgramVertex) ||
        (channels.GetTargetMask() & (1u << kTargetColor)) || state.colorMaterial != 0;
    m_CombinerSet = CurrentGfxDevice().CreateCombinerSet(m_StageCount, m_Stages, sheet, varyingColor, state.separateSpecular);
    return m_CombinerSet != nullptr;
}

const VertexChannelBindings* Pass::Apply(const PropertySheet* sheet)
{
    if (m_Type == kUsePass)
        return nullptr;
    if (m_Type == kGrab)
    {
        ApplyGrab(grabTextureProperty);
        return nullptr;
    }
    GfxDevice& device = CurrentGfxDevice();
    // State goes first because it sets the programs that HasActiveGpuProgram then reports. The
    // combiner set stands in for a fragment program, so it is applied when none is active.
    const VertexChannelBindings* programBindings = state.Apply(sheet);
    if (!device.HasActiveGpuProgram(kGpuProgramFragment) && m_CombinerSet)
        device.ApplyCombinerSet(m_CombinerSet, sheet);
    return programBindings ? programBindings : &channels;
}

void ReleaseGrabPassTextures()
{
    // Without a pool the textures are merely forgotten. Clearing the list also makes the next
    // named grabs copy the frame buffer again.
    TempRenderTexturePool* pool = GetTempRenderTexturePool();
    if (g_UnnamedGrab && pool)
        pool->Release(g_UnnamedGrab);
    for (const auto& grab : g_NamedGrabs)
        if (grab.second && pool)
            pool->Release(grab.second);
    ClearGrabPassTextures();
}

void ClearGrabPassTextures()
{
    g_UnnamedGrab = nullptr;
    g_NamedGrabs.clear();
}
} // namespace Vorsel
