#pragma once
// Shadow maps: the shadow keywords, the cascade split rule, the map's size from the light's screen
// size, the quality level and a video-memory budget, and RenderShadowMap, which fits the light's
// view to the camera (cascades in one atlas for a directional light, six cube faces for a point
// light, one perspective view for a spot light), culls the casters and draws them with their
// shadow-caster passes into a temporary render texture. Main thread only.

#include "Runtime/Camera/ShadowCasterCulling.h"
#include "Runtime/Camera/ShadowCulling.h"
#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"

class Light;
class RenderTexture;

enum { kMaxShadowCascades = 4 };

// What the shadow pass writes for the receivers, after the camera's shadow record.
struct ShadowCascadeInfo
{
    int cascadeCount = 1;
    float splitDistances[kMaxShadowCascades + 1] = {};
    float splitFractions[kMaxShadowCascades + 1] = {};
    // Centre and squared radius per cascade.
    Vector4f splitSpheres[kMaxShadowCascades];
    int resolutionShift = 0;
};

struct ShadowRenderData
{
    ShadowCullData cullData;
    ShadowCascadeInfo cascades;
};

// Interns the seven keywords and "_ShadowProjectionParams" (the first use does it otherwise).
void InitShadowKeywords();
bool DeviceSupportsShadows();
void SetNoShadowKeywords();
void SetShadowKeywords(int lightType, int shadowType, bool screenSpace, bool softAllowed);

// Counts other than 2 and 4 leave the inner boundaries unset.
void CalculateCascadeSplits(float zNear, float zFar, int count, float distances[kMaxShadowCascades + 1],
                            float fractions[kMaxShadowCascades + 1]);
// The cascade count the quality level's value stands for: 2 and 4 as they are, anything else 1.
int ShadowCascadeCountOf(int qualityCascades);

// The square map side for the light type before the memory budget: extent is the light's larger
// screen side in pixels, viewportSize the viewport's larger side.
int CalculateShadowMapSize(int lightType, float extent, int viewportSize, int shift, bool largeMemory, int maxRenderTextureSize,
                           int maxCubeMapSize);
// Halves width and height until the texture fits the budget (KB); false when a side ends below 5.
bool FitShadowMapToBudget(int& width, int& height, int format, bool cube, int budgetKB);

// The light's shadow map as a temporary render texture (the caller releases it), or null. Writes
// the cascade data of data and the world-to-shadow matrices (outMatrices: four).
RenderTexture* RenderShadowMap(ShadowRenderData& data, const MinMaxBox& receiverBounds, bool excludeLightmapped, Light& light,
                               Matrix4x4f outMatrices[kMaxShadowCascades]);
// Draws the casters whose cascade mask has the cascade's bit into the bound target.
void RenderShadowCasters(int cascadeIndex, const Vector3f& lightDirection, const ShadowCasters& casters,
                         const ShadowCasterParts& parts);
void SetCascadeShaderParams(const Matrix4x4f matrices[kMaxShadowCascades], const float splitDistances[kMaxShadowCascades + 1],
                            const Vector4f splitSpheres[kMaxShadowCascades]);

// Forces the device's wireframe mode for its lifetime.
class WireframeModeOverride
{
public:
    explicit WireframeModeOverride(bool wireframe);
    ~WireframeModeOverride();
    WireframeModeOverride(const WireframeModeOverride&) = delete;
    WireframeModeOverride& operator=(const WireframeModeOverride&) = delete;

private:
    bool m_Saved;
};
