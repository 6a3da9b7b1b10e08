/*
 * Turns meshes into serialized bytes and back in memory, and builds the two sample meshes. Writing
 * and reading set the same transfer flag, so both sides agree on the format. ReadMesh copies its
 * input into the engine's array type and hands over to ReadLoadedMesh, which does the read and
 * judges its success. MakeFullMesh starts from MakeQuad and adds the remaining channels to the
 * same four vertices.
 */
#include "Tests/Native/Mesh/MeshFixtures.h"

#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

Bytes WriteMesh(Mesh& mesh)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(kReadWriteFromSerializedFile);
    transfer.SetWriter(writer);
    mesh.WriteSerialized(transfer);
    // The transfer is finished before the bytes are copied out, so that the copy holds the whole
    // stream.
    transfer.Finish();
    return Bytes(bytes.begin(), bytes.end());
}

bool ReadMesh(Mesh& mesh, const Bytes& bytes)
{
    dynamic_array<uint8_t> data;
    data.assign(bytes.data(), bytes.data() + bytes.size());
    return ReadLoadedMesh(mesh, data);
}

bool ReadLoadedMesh(Mesh& mesh, dynamic_array<uint8_t>& loaded)
{
    MemoryCacheReader reader(loaded);
    ReadStreamTransfer transfer;
    transfer.SetFlags(kReadWriteFromSerializedFile);
    transfer.SetReader(reader, 0, loaded.size());
    mesh.ReadSerialized(transfer);
    // Success needs the final position to equal the size exactly, so a read that stops short of
    // the end fails as well as one that reports an error.
    return transfer.Finish() == loaded.size() && !transfer.HasFailed();
}

void MakeQuad(Mesh& mesh)
{
    const Vector3f positions[] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } };
    const Vector3f normals[] = { { 0, 0, 1 }, { 0, 0, 1 }, { 0, 0, 1 }, { 0, 0, 1 } };
    const Vector2f uvs[] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
    // The two triangles share the diagonal from vertex 0 to vertex 2.
    const uint32_t triangles[] = { 0, 1, 2, 0, 2, 3 };
    mesh.SetVertices(positions, 4);
    mesh.SetNormals(normals, 4);
    mesh.SetUv(0, uvs, 4);
    mesh.SetIndices(0, triangles, 6, 0, kIndicesRebuildCollision);
}

void MakeFullMesh(Mesh& mesh)
{
    // The quad comes first, as the channels set below hold four entries to match its vertices.
    MakeQuad(mesh);
    const Vector4f tangents[] = { { 1, 0, 0, 1 }, { 1, 0, 0, -1 }, { 0, 1, 0, 1 }, { 0.6f, 0, 0.8f, 1 } };
    const Vector2f uv2[] = { { 4, 0 }, { 0, 4 }, { 2, 2 }, { 1, 3 } };
    const ColorRGBA32 colors[] = { { 1, 2, 3, 4 }, { 255, 0, 0, 255 }, { 0, 255, 0, 128 }, { 9, 9, 9, 9 } };
    mesh.SetTangents(tangents, 4);
    mesh.SetUv(1, uv2, 4);
    mesh.SetColors32(colors, 4);
    // The count is raised before sub-mesh 1 gets its indices.
    mesh.SetSubMeshCount(2);
    const uint32_t second[] = { 3, 2, 1 };
    mesh.SetIndices(1, second, 3, 0, 0);
    // The rows cover one, two and four influences, and a last vertex whose weights are all zero
    // though it names bone 2.
    const BoneInfluence skin[] = { { { 1, 0, 0, 0 }, { 0, 0, 0, 0 } },
                                   { { 0.5f, 0.5f, 0, 0 }, { 0, 1, 0, 0 } },
                                   { { 0.25f, 0.25f, 0.25f, 0.25f }, { 0, 1, 2, 3 } },
                                   { { 0, 0, 0, 0 }, { 2, 0, 0, 0 } } };
    mesh.SetBoneWeights(skin, 4);
    // Four poses cover bone index 3, the highest the skin uses.
    Matrix4x4f poses[4];
    mesh.SetBindPoses(poses, 4);
}
