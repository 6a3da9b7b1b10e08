// Reads arbitrary bytes as a Mesh, then runs what loading runs after a read (the vertex format for
// this device and the upload) and draws every sub-mesh on the recording device, with and without
// half-float vertices. With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes the
// seeds there: the mesh fixtures, plain and at each packing level.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/SubMeshDrawing.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"
#include "Tests/Native/Mesh/MeshFixtures.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
void WriteSeed(const std::string& path, const Bytes& bytes)
{
    WriteScratchFile(path, bytes.data(), bytes.size());
}

void WriteSeeds(const std::string& folder)
{
    for (int level = 0; level <= 3; ++level)
    {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        MakeFullMesh(mesh);
        mesh.SetMeshCompression(uint8_t(level));
        WriteSeed(folder + "/full-" + std::to_string(level) + ".bin", WriteMesh(mesh));
    }
    Mesh quad(kMemGeometry, CreationModeDefault);
    MakeQuad(quad);
    quad.SetStreamCompression(2);
    WriteSeed(folder + "/quad.bin", WriteMesh(quad));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineClasses();
    SetCurrentGfxDevice(new RecordingGfxDevice());
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gGraphicsCaps.hasHalfFloatVertex = size % 2 == 1;
    Mesh mesh(kMemGeometry, CreationModeDefault);
    ReadMesh(mesh, Bytes(data, data + size));
    mesh.PostLoadAwake(kDidLoadFromDisk);
    VertexChannelBindings bindings;
    bindings.Bind(kShaderChannelVertex, 1);
    bindings.Bind(kShaderChannelNormal, 3);
    bindings.Bind(kShaderChannelTexCoord1, 6);
    for (int subMesh = 0; subMesh <= mesh.GetSubMeshCount(); ++subMesh)
        DrawMeshSubMesh(bindings, mesh, subMesh);
    Mesh::IndexList triangles;
    mesh.GetTriangles(triangles);
    mesh.RecalculateBounds();
    mesh.GetBoneBounds();
    return 0;
}
