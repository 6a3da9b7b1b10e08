#pragma once
// The vertices of mesh particles: each particle draws a copy of one of the renderer's meshes,
// turned about its rotation axis, scaled by its size and tinted by its colour, in particle space.

#include <cstddef>
#include <cstdint>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"

class Mesh;

// Position, colour and uv always; normals and tangents when the pass reads them.
uint32_t ParticleMeshChannelMask(bool normals, bool tangents);

// The particle's random value for the mesh choice.
float ParticleMeshChoiceValue(uint32_t randomSeed);
// The mesh for choice value r among meshCount: the first j with r <= (j + 1) / meshCount.
int ChooseParticleMesh(float r, int meshCount);

struct ParticleMeshInstance
{
    Vector3f position;
    Vector3f axis;
    float rotation;
    float size;
    ColorRGBA32 color;
};

// Writes the mesh's vertices for one particle in the layout of the channel mask, and its triangle
// indices shifted by baseVertex; returns the end of the written vertices.
uint8_t* WriteParticleMesh(const Mesh& mesh, const uint16_t* triangles, size_t indexCount, const ParticleMeshInstance& particle,
                           bool normals, bool tangents, uint8_t* vertices, uint16_t* indices, uint32_t baseVertex);
