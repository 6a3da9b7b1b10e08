#pragma once
// The vertices of drawn particles: one view-space quad of four vertices per particle for the
// billboard, stretched, horizontal and vertical render modes. The caller has gathered, sorted and
// coloured the particles; this writes straight into a dynamic vertex buffer chunk.

#include <cstddef>
#include <cstdint>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"

class ParticleStorage;

enum ParticleRenderMode
{
    kParticleRenderBillboard = 0,
    kParticleRenderStretched = 1,
    kParticleRenderHorizontal = 2,
    kParticleRenderVertical = 3,
    kParticleRenderMesh = 4
};

// Channels position, normal, colour, texture coordinate 0 and tangent, in this order.
struct ParticleQuadVertex
{
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
    Vector2f uv;
    Vector4f tangent; // next frame's (u, v), blend, 0
};
static_assert(sizeof(ParticleQuadVertex) == 52, "quad vertices are 52 bytes");

// What stays the same for every particle of one draw.
struct ParticleQuadContext
{
    int renderMode = kParticleRenderBillboard;
    Matrix4x4f view;         // V
    Matrix4x4f viewParticle; // V x M: particle positions to view space
    bool orthographic = false;
    float viewWidthAtFar = 1.0f; // the camera's view width at its far plane
    float farClip = 1.0f;
    float maxParticleSize = 0.5f;
    Vector3f cameraVelocity = Vector3f(0.0f, 0.0f, 0.0f); // world space
    float cameraVelocityScale = 0.0f;
    float velocityScale = 0.0f;
    float lengthScale = 2.0f;
    float normalDirection = 1.0f;
    int tilesX = 1, tilesY = 1;
};

// The corners of one sheet frame (frame k of a tilesX x tilesY sheet, row-major from the top).
struct SheetFrameRect
{
    float uMin, uMax, vMin, vMax;
};
SheetFrameRect GetSheetFrameRect(uint32_t frame, int tilesX, int tilesY);

// Writes 4 x count vertices for particles [first, first + count); sheet may be null (no frames).
void GenerateParticleQuads(const ParticleQuadContext& context, const ParticleStorage& particles, const ColorRGBA32* colors,
                           const float* sizes, const float* sheet, size_t first, size_t count, ParticleQuadVertex* out);
