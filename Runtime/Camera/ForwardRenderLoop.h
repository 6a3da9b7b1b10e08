#pragma once
// ForwardRenderLoop: draws one camera's queue entries of one queue range with per-pixel lighting.
// For each entry it picks the subshader (the forward one, else a vertex-lit fallback) and the
// passes to draw, lets the scene lights choose the object's lights, sorts the passes, and draws
// each with its lights, lightmap and keywords, handing consecutive compatible draws to a
// DrawBatcher. Main thread only.

#include <memory>

#include "Runtime/Camera/QueuedPassRenderLoop.h"
#include "Runtime/Camera/ShadowMaps.h"

class RenderTexture;
namespace Vorsel
{
class SubShader;
}

// Bits of a forward pass key above the pass index (bits 0-7) and the pass type (bits 8-15).
enum ForwardPassKeyBits : uint32_t
{
    kForwardKeyFirstPass = 1u << 24,
    kForwardKeySeveralPasses = 1u << 25
};

// The receiver parameters of the light's shadow texture: "_World2Shadow", "_ShadowMapTexture", the
// fade, the point light's position and range, and the half-texel offsets of the soft taps. With
// zeroFade the shadow data's fade terms are zero (dual lightmaps fade the shadows themselves).
void SetupShadowReceiverParams(Light& light, RenderTexture* shadowTexture, const Matrix4x4f& shadowMatrix, bool zeroFade);

// Whether a pass of the type and required options is drawn for the object.
bool ForwardPassFilter(uint32_t enabledOptions, uint32_t requiredOptions, int passType, bool lightmapped, bool rgbm,
                       bool vertexLitFallback, bool hasAdditiveLights);
// The pass orders of the opaque range (front to back) and of the transparent one (back to front).
bool ForwardOpaquePassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b);
bool ForwardTransparentPassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b);

class ForwardRenderLoop : public QueuedPassRenderLoop
{
public:
    ForwardRenderLoop();

private:
    struct DrawState;
    struct ShadowedLight
    {
        Matrix4x4f shadowMatrix;
        MinMaxBox bounds;
        Light* light;
        RenderTexture* texture;
    };

    void AddReceiver(int entryIndex, const ObjectLightingBlock& block, const Vorsel::SubShader& passes);
    // Renders the frame's shadow maps; true when any light has shadows.
    bool RenderShadows(bool softAllowed);
    void ReleaseShadows();
    RenderTexture* RenderLightShadow(Light& light, const MinMaxBox& receivers, bool softAllowed, bool dualLightmaps,
                                     Matrix4x4f& shadowMatrix);
    RenderTexture* CollectScreenShadows(RenderTexture* shadowMap, Light& light, const Matrix4x4f matrices[kMaxShadowCascades],
                                        bool softAllowed, bool dualLightmaps);
    const ShadowedLight* ShadowedLightOf(const Light* light) const;

    void Build(bool opaque) override;
    void Render(bool linear) override;
    const ObjectLightingBlock& BlockOf(int entryIndex) const;
    void DrawAdditivePass(const QueuedPass& pass, const DrawState& state, const VisibleNode& node);
    const VertexChannelBindings* ApplyFreshPass(const DrawState& state, const ObjectLightingBlock& block, int lightmapIndex,
                                                const Vector4f& tilingOffset);

    dynamic_array<uint8_t> m_Lighting;

    bool m_ShadowsConsidered = false;
    bool m_SoftShadows = false;
    dynamic_array<int> m_Receivers;
    dynamic_array<ShadowedLight> m_ShadowedLights;
    Light* m_MainShadowLight = nullptr;
    MinMaxBox m_MainReceiverBounds;
    RenderTexture* m_MainShadow = nullptr;
    Matrix4x4f m_MainShadowMatrix;
    ShadowRenderData m_ShadowData;
};

std::unique_ptr<RenderLoopPass> CreateForwardRenderLoop(RenderLoop& loop);
