#pragma once
// Vorsel::Pass: one drawing step of a subshader: its render state and programs, fixed-function
// texture stages, the vertex channels it needs, its tags and light mode. A grab pass copies what
// has been drawn so far into a texture later passes read. Passes are shared between subshaders
// (fallback copies, "UsePass") and reference-counted; main thread only.

#include <cstdint>
#include <map>
#include <string>

#include "External/vorsel/Library/ShaderState.h"
#include "External/vorsel/Library/TexEnvStage.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Shaders/FastPropertyName.h"

struct TextureCombinersSet;

namespace Vorsel
{
class PropertySheet;

// Tag name id to tag value id (ShaderTagId values).
typedef std::map<int32_t, int32_t> ShaderTagMap;

enum LightMode
{
    kLightModeAlways = 0,
    kLightModeVertex,
    kLightModeVertexLM,
    kLightModeVertexLMRGBM,
    kLightModeForwardBase,
    kLightModeForwardAdd,
    kLightModePrepassBase,
    kLightModePrepassFinal,
    kLightModeShadowCaster,
    kLightModeShadowCollector,
    kLightModeCount
};
// "ALWAYS", "VERTEX" ... "SHADOWCOLLECTOR".
const char* LightModeName(int mode);

class Pass
{
public:
    enum Type { kNormal = 0, kUsePass = 1, kGrab = 2 };
    enum { kRequiresSoftVegetation = 1 };

    explicit Pass(Type type);
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    void Retain() { ++m_RefCount; }
    // At zero the pass is destroyed: programs released, combiner set deleted through the device.
    void Release();
    int GetRefCount() const { return m_RefCount; }

    // Releases the state's programs and deletes the combiner set.
    void ReleaseGpuResources();
    // The "LIGHTMODE" tag's mode (lighting on without the tag: VERTEX, else ALWAYS); also stores
    // the light-mode word (mode << 16, bit 0 for a "REQUIREOPTIONS" tag naming SOFTVEGETATION).
    int ComputeLightMode();
    // Fills default bindings or redistributes texture coordinates; the source channels the pass reads.
    uint32_t ComputeChannels(const PropertySheet* sheet);
    // Whether the device can draw the pass; may create the combiner set.
    bool IsSupported(const PropertySheet* sheet);
    // Applies the pass; the channel bindings to draw with, or null.
    const VertexChannelBindings* Apply(const PropertySheet* sheet);

    // The stages are copied; replaces any earlier ones.
    void SetTextureStages(const TexEnvStage* stages, int count);
    int GetStageCount() const { return m_StageCount; }
    const TexEnvStage& GetStage(int index) const { return m_Stages[index]; }

    Type GetType() const { return m_Type; }
    int GetLightModeWord() const { return m_LightModeWord; }
    TextureCombinersSet* GetCombinerSet() const { return m_CombinerSet; }

    ShaderState state;
    VertexChannelBindings channels;
    uint32_t extraChannels = 0;
    std::string name;
    ShaderTagMap tags;
    FastPropertyName grabTextureProperty; // -1: "_GrabTexture"

private:
    ~Pass();

    Type m_Type;
    TexEnvStage* m_Stages = nullptr;
    int m_StageCount = 0;
    TextureCombinersSet* m_CombinerSet = nullptr;
    int m_RefCount = 1;
    int m_LightModeWord = 0;
};

// Returns every grab texture of the frame to the temporary render-texture pool and forgets them;
// called when the render loop releases its temporary textures after a camera.
void ReleaseGrabPassTextures();
// At engine shutdown: forgets the grab textures without releasing them.
void ClearGrabPassTextures();
} // namespace Vorsel
