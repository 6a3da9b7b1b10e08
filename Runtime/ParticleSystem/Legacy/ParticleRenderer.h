#pragma once
// ParticleRenderer (class 26, renderer kind 4): draws the particles of the legacy emitter on its
// game object as one view-space quad each, in one dynamic-buffer chunk and one draw: camera-facing
// squares (sorted back to front in mode 2), squares on fixed axes, or quads stretched along the
// motion, with texture frames picked by age. Its bounds follow the emitter's particle box. Main
// thread only.

#include <cstdint>

#include "Runtime/Filters/Renderer.h"
#include "Runtime/ParticleSystem/Legacy/LegacyParticleQuads.h"

class ParticleEmitter;

// The stored texture grid of the renderer ("UV Animation").
struct UVAnimationFields
{
    int xTile;
    int yTile;
    float cycles;
    static const char* GetTypeString() { return "UVAnimation"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(xTile, "x Tile");
        transfer.Transfer(yTile, "y Tile");
        transfer.Transfer(cycles, "cycles");
    }
};

class ParticleRenderer : public Renderer
{
public:
    static constexpr int kClassID = ClassID_ParticleRenderer;

    ParticleRenderer(MemoryLabel label, ObjectCreationMode mode);

    void PostLoadAwake(int mode) override;
    void CheckConsistency() override;
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    void RefreshTransformBlock() override;
    void UpdateSceneRegistration() override;
    void Render(int subMeshIndex, const VertexChannelBindings& channels) override;

    void BuildUVFrames();
    const dynamic_array<UVFrame>& GetUVFrames() const { return m_UVFrames; }
    // The box widened by every moving particle's tail (mode 3).
    void ExtendBoundsForStretch(MinMaxBox& box, const ParticleEmitter& emitter) const;
    // The geometry settings of a draw by the current camera and view matrix.
    void FillQuadContext(LegacyQuadContext& context, const ParticleEmitter& emitter, const Matrix4x4f& view);

    float m_CameraVelocityScale;
    int m_StretchParticles;
    float m_LengthScale;
    float m_VelocityScale;
    float m_MaxParticleSize;
    int m_TileX;
    int m_TileY;
    float m_Cycles;

private:
    dynamic_array<UVFrame> m_UVFrames;
};
