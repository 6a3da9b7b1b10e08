#pragma once
// Meshes the mesh tests, the mesh fuzz target and the mesh benchmark start from, and the
// serialized bytes of a mesh.

#include <cstdint>
#include <vector>

#include "Runtime/Filters/Mesh/Mesh.h"

typedef std::vector<uint8_t> Bytes;

Bytes WriteMesh(Mesh& mesh);
// Reads the bytes into the mesh; false when the read ran past the bytes.
bool ReadMesh(Mesh& mesh, const Bytes& bytes);
// The same, straight from bytes already loaded into memory.
bool ReadLoadedMesh(Mesh& mesh, dynamic_array<uint8_t>& loaded);

// A unit quad in the xy plane: four vertices, two triangles, normals, one UV set.
void MakeQuad(Mesh& mesh);
// The quad with every channel, two sub-meshes, four-bone skin and bind poses.
void MakeFullMesh(Mesh& mesh);
