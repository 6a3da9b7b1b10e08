/*
 * Holds a pass's render state from parse to draw: values stay as literals or property ids, fixed
 * parts become device state objects, and program slots keep counted references. FromParsed fills
 * the values and collects the property ids in the caller's list, and SetProgram fills the slots.
 * IsSupported then checks the stored blend description against the device capabilities. Apply
 * sends everything to the device, handing the property sheet along so that references get their
 * values at draw time. The scene fog mode is the one value shared between states, read by those
 * whose own mode is global.
 */
#include "External/vorsel/Library/ShaderState.h"

#include "External/vorsel/Library/ParserState.h"
#include "External/vorsel/Library/Program.h"
#include "External/vorsel/Library/SubProgram.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace Vorsel
{
namespace
{
// Read on each Apply and never copied into a state, so a change reaches global-fog passes the next
// time they are applied.
int gSceneFogMode = kFogDisabled;

bool IsSubtractive(int op)
{
    return op == kBlendOpSub || op == kBlendOpRevSub;
}

bool IsMinMax(int op)
{
    return op == kBlendOpMin || op == kBlendOpMax;
}
} // namespace

void AddUsedProperty(UsedProperties& used, FastPropertyName name)
{
    // Literals carry an invalid name, so callers can pass the name of any reference without
    // testing it first.
    if (!name.IsValid())
        return;
    for (FastPropertyName listed : used)
        if (listed == name)
            return;
    used.push_back(name);
}

// A literal stays (value, -1), a property keeps only its id.
ShaderFloatRef CopyFloatRef(const ShaderFloatRef& parsed, UsedProperties& used)
{
    AddUsedProperty(used, parsed.name);
    return parsed.name.IsValid() ? ShaderFloatRef(parsed.name) : ShaderFloatRef(parsed.val);
}

ShaderVectorRef CopyVectorRef(const ShaderVectorRef& parsed, UsedProperties& used)
{
    AddUsedProperty(used, parsed.name);
    // A whole-vector property wins over its components; they are not visited, so their ids never
    // enter used.
    if (parsed.name.IsValid())
        return ShaderVectorRef(parsed.name);
    // Components are independent: a vector with a property in x and literals 0.5, 0.5, 1 adds one
    // id and keeps three literals.
    ShaderVectorRef copy;
    copy.x = CopyFloatRef(parsed.x, used);
    copy.y = CopyFloatRef(parsed.y, used);
    copy.z = CopyFloatRef(parsed.z, used);
    copy.w = CopyFloatRef(parsed.w, used);
    return copy;
}

void SetSceneFogMode(int mode)
{
    gSceneFogMode = mode;
}

int GetSceneFogMode()
{
    return gSceneFogMode;
}

ShaderState::~ShaderState()
{
    ReleasePrograms();
}

void ShaderState::FromParsed(ShaderState& state, const ParserState& parsed, UsedProperties& used)
{
    state.shininess = CopyFloatRef(parsed.shininess, used);
    state.lighting = parsed.lighting;
    state.alphaToMask = parsed.alphaToMask;
    state.color = CopyVectorRef(parsed.color, used);
    state.matDiffuse = CopyVectorRef(parsed.matDiffuse, used);
    state.matAmbient = CopyVectorRef(parsed.matAmbient, used);
    state.matSpecular = CopyVectorRef(parsed.matSpecular, used);
    state.matEmission = CopyVectorRef(parsed.matEmission, used);
    state.separateSpecular = parsed.separateSpecular;
    state.fogStart = CopyFloatRef(parsed.fogStart, used);
    state.fogEnd = CopyFloatRef(parsed.fogEnd, used);
    state.fogDensity = CopyFloatRef(parsed.fogDensity, used);
    state.fogColor = CopyVectorRef(parsed.fogColor, used);
    state.fogMode = parsed.fogMode;
    state.colorMaterial = parsed.colorMaterial;
    state.alphaTestRef = CopyFloatRef(parsed.alphaTestRef, used);

    // Without a device (batch mode) the state keeps no device objects; it is never applied.
    if (!HasCurrentGfxDevice())
        return;
    GfxDevice& device = CurrentGfxDevice();
    GfxBlendDesc blend;
    blend.srcBlend = parsed.srcBlend;
    blend.dstBlend = parsed.dstBlend;
    blend.srcBlendAlpha = parsed.srcBlendAlpha;
    blend.dstBlendAlpha = parsed.dstBlendAlpha;
    blend.blendOp = parsed.blendOp;
    blend.blendOpAlpha = parsed.blendOpAlpha;
    blend.renderTargetWriteMask = uint32_t(parsed.colorWriteMask);
    // The comparison is part of the blend object, but the reference value may be a property, so it
    // stays in alphaTestRef and is handed over in Apply.
    blend.alphaTest = parsed.alphaTestCompare;
    blend.flags = parsed.alphaToMask ? 1 : 0;
    state.blendState = device.CreateBlendStateObject(blend);
    GfxDepthDesc depth;
    depth.depthWrite = parsed.depthWrite ? 1 : 0;
    depth.depthFunc = parsed.depthCompare;
    state.depthState = device.CreateDepthStateObject(depth);
    GfxRasterDesc raster;
    raster.cullMode = parsed.cullMode;
    raster.depthBias = parsed.offsetUnits;
    raster.slopeScaledDepthBias = parsed.offsetFactor;
    state.rasterState = device.CreateRasterStateObject(raster);
}

// An out-of-range type is treated like a null program: nothing changes and 0 is returned.
uint32_t ShaderState::SetProgram(int type, Program* program)
{
    if (program == nullptr || type < 0 || type >= kProgramSlots)
        return 0;
    if (!program->IsUsable())
    {
        // The slot keeps what it held. Setting a usable program later does not clear the flag.
        unsupported = true;
        return 0;
    }
    // The new reference is taken before the old one is dropped, so setting the program that
    // already fills the slot cannot release its last reference.
    program->AddRef();
    if (m_Programs[type] != nullptr)
        m_Programs[type]->Release();
    m_Programs[type] = program;
    return program->ChannelMask();
}

void ShaderState::ReleasePrograms()
{
    for (Program*& program : m_Programs)
    {
        if (program != nullptr)
            program->Release();
        // Emptying the slot lets this run again, as the destructor does after an explicit call,
        // without a second Release.
        program = nullptr;
    }
}

bool ShaderState::UsesShadowKeywords() const
{
    for (Program* program : m_Programs)
        if (program != nullptr && program->UsesShadowKeywords())
            return true;
    return false;
}

bool ShaderState::IsSupported() const
{
    if (unsupported)
        return false;
    // A state filled without a device has no blend object and is judged by the default
    // description.
    const GfxBlendDesc blend = blendState != nullptr ? blendState->sourceState : GfxBlendDesc();
    const GraphicsCaps& caps = gGraphicsCaps;
    // Only a source colour used as source factor, or a destination colour used as destination
    // factor, needs the capability. A source factor of destination colour passes this test.
    bool colorFactors = blend.srcBlend == kBlendSrcColor || blend.srcBlend == kBlendOneMinusSrcColor ||
                        blend.dstBlend == kBlendDstColor || blend.dstBlend == kBlendOneMinusDstColor;
    if (colorFactors && !caps.hasBlendColorFactors)
        return false;
    // Alpha counts as separate as soon as one factor or the operation differs from its colour
    // counterpart, even if the others match.
    bool separateAlpha = blend.srcBlendAlpha != blend.srcBlend || blend.dstBlendAlpha != blend.dstBlend ||
                         blend.blendOp != blend.blendOpAlpha;
    if (separateAlpha && !caps.hasSeparateAlphaBlend)
        return false;
    // Colour and alpha operations are both tested, since either one alone can need the capability.
    if ((IsSubtractive(blend.blendOp) || IsSubtractive(blend.blendOpAlpha)) && !caps.hasBlendSubtract)
        return false;
    if ((IsMinMax(blend.blendOp) || IsMinMax(blend.blendOpAlpha)) && !caps.hasBlendMinMax)
        return false;
    return true;
}

const VertexChannelBindings* ShaderState::Apply(const PropertySheet* sheet) const
{
    if (!HasCurrentGfxDevice())
        return nullptr;
    GfxDevice& device = CurrentGfxDevice();
    // Global (-1) takes the scene's mode; another value overrides the scene, so a pass with fog
    // disabled stays without fog while scene fog is on.
    int mode = fogMode == kFogModeGlobal ? gSceneFogMode : fogMode;
    if (mode != kFogDisabled)
        device.EnableFogFromSheet(FogMode(mode), fogStart, fogEnd, fogDensity, fogColor, sheet);
    else
        device.DisableFog();

    // Starts all null, so an empty slot reaches the device as a null variant and the array has an
    // entry for each program kind.
    SubProgram* variants[kProgramSlots] = {};
    for (int type = 0; type < kProgramSlots; ++type)
        if (m_Programs[type] != nullptr)
            variants[type] = m_Programs[type]->SelectSubProgram();
    device.BindGpuPrograms(variants, sheet);

    device.SetLightingAndColorMaterial(lighting, separateSpecular, colorMaterial);
    // A vertex program gets the material values even with lighting off; without one they are sent
    // only for lighting.
    if (lighting || m_Programs[kGpuProgramVertex] != nullptr)
        device.ApplyMaterialFromSheet(matAmbient, matDiffuse, matSpecular, matEmission, shininess, sheet);
    device.ApplyFixedColorFromSheet(color, sheet);
    device.ApplyBlendStateFromSheet(blendState, alphaTestRef, sheet);
    device.ApplyDepthState(depthState);
    device.ApplyRasterState(rasterState);
    // The result points into the selected variant, so it must not be used after that variant is
    // disposed of.
    SubProgram* vertex = variants[kGpuProgramVertex];
    return vertex != nullptr ? &vertex->GetChannels() : nullptr;
}
} // namespace Vorsel
