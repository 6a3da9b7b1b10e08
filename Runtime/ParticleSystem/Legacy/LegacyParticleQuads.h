#pragma once
// The legacy particle renderer's geometry: four view-space corners per particle in one of its
// render modes, with the particle's colour and its texture rectangle picked by age from the
// animation frames. Separate from the renderer so that it runs without a device.

#include <cstdint>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/ParticleSystem/Legacy/Particle.h"

// Half the diagonal of a unit quad: how far a rotated particle of size 1 reaches from its centre.
inline constexpr float kHalfDiagonal = 0.70710677f;

struct LegacyQuadVertex
{
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
    Vector2f uv;
};
static_assert(sizeof(LegacyQuadVertex) == 36, "legacy particle vertices are 36 bytes");

// A texture rectangle: x, y, width, height.
struct UVFrame
{
    float x, y, width, height;
};

struct LegacyQuadContext
{
    int mode = 0;
    Matrix4x4f toView;             // simulation space to view space
    Vector3f cameraVelocity;       // in simulation space
    bool orthographic = false;
    float viewWidthAtFar = 1.0f;
    float farClip = 1.0f;
    float maxParticleSize = 0.25f;
    float cameraVelocityScale = 0.0f;
    float velocityScale = 0.0f;
    float lengthScale = 2.0f;
    Vector3f right, up;            // the fixed axes of modes 4 and 5
    const UVFrame* frames = nullptr;
    int frameCount = 0;
    float cycles = 1.0f;
};

// The frame table of a grid (0 frames for a 1 x 1 grid); frame 0 is the top-left cell.
void BuildUVFrameTable(int tilesX, int tilesY, dynamic_array<UVFrame>& frames);
// The frame a particle shows: its spent life times the frames played, modulo the count.
int SelectUVFrame(const Particle& particle, int frameCount, float cycles);
// Four vertices per particle into out (room for 4 x count).
void GenerateLegacyParticleQuads(const LegacyQuadContext& context, const Particle* particles, size_t count, LegacyQuadVertex* out);
// Sorts the particles ascending by depth along the matrix's third row (farthest first), keeping
// the order of equal depths.
void SortLegacyParticlesByDepth(const Matrix4x4f& toView, ParticleArray& particles);
