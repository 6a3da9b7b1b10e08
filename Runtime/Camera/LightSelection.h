#pragma once
// Per-object light selection: which of the lights culled for the current camera reach an object,
// ranked by importance, and how the forward loop draws them (main light of the base pass, additive
// per-pixel lights, per-vertex lights, or folded into the object's spherical-harmonics ambient)
// or the vertex-lit loop (up to eight fixed-function lights). Main thread only.

#include <cstdint>

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Utilities/dynamic_array.h"

class Light;
class SceneLights;
struct VisibleNode;

enum { kSHCoefficientFloats = 27, kMaxForwardVertexLights = 4, kMaxVertexLitLights = 8 };

struct RankedLight
{
    Light* light;
    float importance;
    bool onScreen;
};
typedef dynamic_array<RankedLight> RankedLights;

// One object's lights in the forward loop; followed in the lighting buffer by one Light pointer per
// additive light, then one per vertex light, in rank order.
struct ObjectLightingBlock
{
    float sh[kSHCoefficientFloats];
    Light* mainLight;
    int additiveCount;
    int vertexCount;
    float additiveFade;
    float vertexFade;

    Light* const* AdditiveLights() const { return reinterpret_cast<Light* const*>(this + 1); }
    Light* const* VertexLights() const { return AdditiveLights() + additiveCount; }
};

// Appends the lights reaching the object to scratch, most important first (equal importances in
// the culled list's order); returns how many.
int RankLightsForObject(const SceneLights& lights, const VisibleNode& node, uint32_t layerMask, RankedLights& scratch, bool skipBakedAutomatic);

struct ForwardLightOptions
{
    bool lightmapped = false;
    bool dualLightmaps = false;
    // The object is drawn with a vertex-lit subshader.
    bool vertexLitFallback = false;
    int pixelLightCount = 4;
    bool noAdditivePass = false;
    ColorRGBAf ambient;
};
// Appends the object's block (and its light pointers) to the buffer; returns the block's offset.
size_t SelectForwardLightsForObject(const SceneLights& lights, const VisibleNode& node, const ForwardLightOptions& options,
                                    dynamic_array<uint8_t>& buffer, RankedLights& scratch);
// Appends a count and that many Light pointers; returns the list's offset.
size_t SelectVertexLightsForObject(const SceneLights& lights, const VisibleNode& node, bool lightmapped, dynamic_array<uint8_t>& buffer,
                                   RankedLights& scratch);

void AddLightToSH(const VisibleNode& node, Light& light, float sh[kSHCoefficientFloats], float fade);
// The seven built-in SH vectors of the device.
void UploadSHToShaderParams(const float sh[kSHCoefficientFloats]);

// Before a forward base pass: the block's SH, its first four vertex lights ("tarnu_4LightPos*",
// "tarnu_4LightAtten0", "tarnu_LightColor0-3", "VERTEXLIGHT_ON") and its main light.
void SetupForwardBaseLights(const ObjectLightingBlock& block);
// Before a forward additive pass: the light's position or direction, matrix, keyword and colour.
void SetupForwardAddLight(Light& light, float fade);
// The first count lights (at most the device's) as device lights 0 on; the rest switched off.
void SetupFixedFunctionLights(int count, Light* const* lights);
