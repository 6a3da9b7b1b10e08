#pragma once
// Vorsel::ShaderState: the fixed-function and program state a pass sets on the device when it is
// drawn. Filled once from the parsed state, it tells whether the device can draw it and applies
// itself with a property sheet that supplies the values of property references.

#include <cstdint>

#include "External/vorsel/Library/ShaderRefs.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Utilities/dynamic_array.h"

class VertexChannelBindings;

namespace Vorsel
{
class Program;
class PropertySheet;
struct ParserState;

// The property ids a subshader reads, each once, in first-seen order.
typedef dynamic_array<FastPropertyName> UsedProperties;
// Adds an id that is not -1 and not yet listed.
void AddUsedProperty(UsedProperties& used, FastPropertyName name);
// A copy of a parsed value reference adding its property ids to used: a literal stays a literal,
// a property keeps only its id (a vector property alone, else the four components).
ShaderFloatRef CopyFloatRef(const ShaderFloatRef& parsed, UsedProperties& used);
ShaderVectorRef CopyVectorRef(const ShaderVectorRef& parsed, UsedProperties& used);

// The scene's fog mode for passes whose fog mode is Global (-1); 0 while scene fog is off.
void SetSceneFogMode(int mode);
int GetSceneFogMode();

class ShaderState
{
public:
    enum { kProgramSlots = kGpuProgramKindCount, kFogModeGlobal = -1 };

    ShaderState() = default;
    // Releases the programs.
    ~ShaderState();
    ShaderState(const ShaderState&) = delete;
    ShaderState& operator=(const ShaderState&) = delete;

    // Copies the parsed values (adding their property ids to used) and asks the device for the
    // blend, depth and raster state objects.
    static void FromParsed(ShaderState& state, const ParserState& parsed, UsedProperties& used);
    // Null changes nothing (0); an unusable program marks the state unsupported (0); otherwise the
    // program takes the slot and its vertex channel mask is returned.
    uint32_t SetProgram(int type, Program* program);
    void ReleasePrograms();
    bool UsesShadowKeywords() const;
    // Whether the device's blend capabilities cover the state.
    bool IsSupported() const;
    // Fog, programs, lighting and material, constant colour, blend, depth and raster state to the
    // current device; the channel bindings of the vertex program variant bound, or null.
    const VertexChannelBindings* Apply(const PropertySheet* sheet) const;

    Program* GetProgram(int type) const { return m_Programs[type]; }

    DeviceBlendState* blendState = nullptr;
    DeviceDepthState* depthState = nullptr;
    DeviceRasterState* rasterState = nullptr;
    ShaderFloatRef alphaTestRef;
    ShaderFloatRef shininess;
    bool lighting = false;
    bool alphaToMask = false;
    ShaderVectorRef color = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    ShaderVectorRef matDiffuse = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    ShaderVectorRef matAmbient = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    ShaderVectorRef matSpecular = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    ShaderVectorRef matEmission = ShaderVectorRef(0.0f, 0.0f, 0.0f, 1.0f);
    bool separateSpecular = false;
    ShaderFloatRef fogStart = ShaderFloatRef(0.0f);
    ShaderFloatRef fogEnd = ShaderFloatRef(1.0f);
    ShaderFloatRef fogDensity = ShaderFloatRef(1.0f);
    ShaderVectorRef fogColor = ShaderVectorRef(0.0f, 0.0f, 0.0f, 0.0f);
    int32_t fogMode = kFogDisabled;
    int32_t colorMaterial = 0;
    bool unsupported = false;

private:
    Program* m_Programs[kProgramSlots] = {};
};
} // namespace Vorsel
