// Reading a large array-heavy object (100k vertices) through the read transfer, next to memcpy
// of the same bytes: the bandwidth limit. Plain arrays take the bulk path; the walked-vertex
// array shows the cost of the per-field path, into a fresh object (as loading does) and into one
// kept over the iterations (the read alone).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
// Declared plain data: arrays of it are copied whole.
struct PackedVertex
{
    float x, y, z;
    static constexpr bool kSerializeAsPlainData = true;
    static const char* GetTypeString() { return "Vector3f"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
    }
};

// The same layout, visited field by field.
struct WalkedVertex
{
    float x, y, z;
    static const char* GetTypeString() { return "Vector3f"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
    }
};

const size_t kVertexCount = 100000;

template<class Vertex>
struct MeshData
{
    dynamic_array<Vertex> m_Vertices;
    dynamic_array<Vertex> m_Normals;
    dynamic_array<uint16_t> m_Indices;

    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Vertices, "m_Vertices");
        transfer.Transfer(m_Normals, "m_Normals");
        transfer.Transfer(m_Indices, "m_Indices", kAlignBytesFlag);
    }
};

template<class Vertex>
dynamic_array<uint8_t> SerializedMesh()
{
    MeshData<Vertex> mesh;
    for (size_t i = 0; i < kVertexCount; ++i)
    {
        float f = static_cast<float>(i);
        mesh.m_Vertices.push_back(Vertex{ f, f + 1, f + 2 });
        mesh.m_Normals.push_back(Vertex{ 0, 1, 0 });
        mesh.m_Indices.push_back(static_cast<uint16_t>(i));
    }
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    transfer.TransferRoot(mesh, "Mesh");
    transfer.Finish();
    return bytes;
}

template<class Vertex>
void BM_ReadTransfer(benchmark::State& state)
{
    dynamic_array<uint8_t> bytes = SerializedMesh<Vertex>();
    MemoryCacheReader reader(bytes);
    for (auto _ : state)
    {
        MeshData<Vertex> mesh;
        ReadStreamTransfer transfer;
        transfer.SetReader(reader, 0, bytes.size());
        transfer.TransferRoot(mesh, "Mesh");
        benchmark::DoNotOptimize(transfer.Finish());
        benchmark::DoNotOptimize(mesh.m_Vertices.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

// The same read into one object kept over the iterations, so that its arrays are not allocated
// again: the cost of the read itself beside the memcpy into a preallocated buffer.
template<class Vertex>
void BM_ReadTransferIntoKeptObject(benchmark::State& state)
{
    dynamic_array<uint8_t> bytes = SerializedMesh<Vertex>();
    MemoryCacheReader reader(bytes);
    MeshData<Vertex> mesh;
    for (auto _ : state)
    {
        ReadStreamTransfer transfer;
        transfer.SetReader(reader, 0, bytes.size());
        transfer.TransferRoot(mesh, "Mesh");
        benchmark::DoNotOptimize(transfer.Finish());
        benchmark::DoNotOptimize(mesh.m_Vertices.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_MemcpySameBytes(benchmark::State& state)
{
    dynamic_array<uint8_t> bytes = SerializedMesh<PackedVertex>();
    // Preallocated and written once before timing, so that only the copy is measured.
    std::vector<uint8_t> destination(bytes.size());
    for (auto _ : state)
    {
        std::memcpy(destination.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
}

BENCHMARK_TEMPLATE(BM_ReadTransfer, PackedVertex);
BENCHMARK_TEMPLATE(BM_ReadTransfer, WalkedVertex);
BENCHMARK_TEMPLATE(BM_ReadTransferIntoKeptObject, PackedVertex);
BENCHMARK_TEMPLATE(BM_ReadTransferIntoKeptObject, WalkedVertex);
BENCHMARK(BM_MemcpySameBytes);
BENCHMARK_MAIN();
