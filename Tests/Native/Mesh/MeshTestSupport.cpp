#include "Tests/Native/Mesh/MeshTestSupport.h"

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Runtime/Utilities/Thread.h"

void RegisterAllNativeClasses();
void InitializeClassRegistry();

namespace
{
RecordingGfxDevice* gDevice = nullptr;

class MeshEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        RecordMainThread();
        RegisterAllNativeClasses();
        InitializeClassRegistry();
        CreateJobScheduler();
        gDevice = new RecordingGfxDevice();
        SetCurrentGfxDevice(gDevice);
    }
    void TearDown() override { DestroyGfxDevice(); }
};
const ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new MeshEnvironment);
} // namespace

RecordingGfxDevice& MeshTestDevice() { return *gDevice; }

Bytes WriteMesh(Mesh& mesh)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(kReadWriteFromSerializedFile);
    transfer.SetWriter(writer);
    mesh.WriteSerialized(transfer);
    EXPECT_TRUE(transfer.Finish());
    return Bytes(bytes.begin(), bytes.end());
}

bool ReadMesh(Mesh& mesh, const Bytes& bytes)
{
    dynamic_array<uint8_t> data;
    data.assign(bytes.data(), bytes.data() + bytes.size());
    MemoryCacheReader reader(data);
    ReadStreamTransfer transfer;
    transfer.SetFlags(kReadWriteFromSerializedFile);
    transfer.SetReader(reader, 0, bytes.size());
    mesh.ReadSerialized(transfer);
    return transfer.Finish() == bytes.size() && !transfer.HasFailed();
}

void MakeQuad(Mesh& mesh)
{
    const Vector3f positions[] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } };
    const Vector3f normals[] = { { 0, 0, 1 }, { 0, 0, 1 }, { 0, 0, 1 }, { 0, 0, 1 } };
    const Vector2f uvs[] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
    const uint32_t triangles[] = { 0, 1, 2, 0, 2, 3 };
    mesh.SetVertices(positions, 4);
    mesh.SetNormals(normals, 4);
    mesh.SetUv(0, uvs, 4);
    mesh.SetIndices(0, triangles, 6, 0, kIndicesRebuildCollision);
}

ScopedHalfFloatVertices::ScopedHalfFloatVertices() : saved(gGraphicsCaps.hasHalfFloatVertex)
{
    gGraphicsCaps.hasHalfFloatVertex = true;
}

ScopedHalfFloatVertices::~ScopedHalfFloatVertices() { gGraphicsCaps.hasHalfFloatVertex = saved; }
