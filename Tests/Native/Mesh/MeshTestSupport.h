#pragma once
// Shared set-up of the mesh tests: the native classes registered and a recording device
// installed (half-float vertices off unless a test turns them on), the serialized bytes of a
// mesh, and small meshes to start from.

#include <cstdint>
#include <vector>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

typedef std::vector<uint8_t> Bytes;

RecordingGfxDevice& MeshTestDevice();
Bytes WriteMesh(Mesh& mesh);
// Reads the bytes into the mesh; false when the read ran past the bytes.
bool ReadMesh(Mesh& mesh, const Bytes& bytes);

// A unit quad in the xy plane: four vertices, two triangles, normals, one UV set.
void MakeQuad(Mesh& mesh);
// Turns half-float vertex support on for the test's lifetime.
struct ScopedHalfFloatVertices
{
    ScopedHalfFloatVertices();
    ~ScopedHalfFloatVertices();
    bool saved;
};
