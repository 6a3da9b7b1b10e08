// Skinning kernels in vertices per second, beside a memcpy of the same vertex bytes (the
// bandwidth limit of a pass over the mesh: the meshes are far larger than the last-level cache, so
// both stream from memory; the "InCache" rows repeat the four-bone pair on a mesh that stays in
// the first-level caches, where memcpy is no longer bound by memory); building the skin matrices, beside the same products written as plain
// scalar loops.

#include <cstring>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Runtime/Geometry/SkinningKernelSet.h"
#include "Runtime/Geometry/SkinningSimd.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/MatrixSimd.h"

namespace
{
// 4M vertices: 48 MB of positions alone, several times the last-level cache of a desktop core
// complex, so that neither the kernels nor the memcpy run from cache.
const int kVertexCount = 1 << 22;
// 1024 vertices: 12 KB of positions each way and 32 KB of influences.
const int kInCacheVertexCount = 1 << 10;
const int kBoneCount = 40;

struct SkinnedMesh
{
    std::vector<Matrix4x4f> bones;
    std::vector<float> source;
    std::vector<float> destination;
    std::vector<BoneInfluence> influences4;
    std::vector<BoneInfluence2> influences2;
    std::vector<int32_t> influences1;

    explicit SkinnedMesh(int floatsPerVertex, int vertexCount = kVertexCount)
        : bones(kBoneCount), source(size_t(vertexCount) * floatsPerVertex), destination(source.size()),
          influences4(vertexCount), influences2(vertexCount), influences1(vertexCount)
    {
        std::mt19937 random(1);
        std::uniform_real_distribution<float> value(-1.0f, 1.0f);
        for (Matrix4x4f& m : bones)
            m.MakeTranslationRotationScale(Vector3f(value(random), value(random), value(random)),
                                           Normalize(Quaternionf(value(random), value(random), value(random), 1.0f)),
                                           Vector3f(1, 1, 1));
        for (float& f : source)
            f = value(random);
        for (int v = 0; v < vertexCount; ++v)
        {
            // Neighbouring vertices share bones, as in real meshes.
            const int base = (v / 64) % kBoneCount;
            influences4[v] = {{0.4f, 0.3f, 0.2f, 0.1f}, {base, (base + 1) % kBoneCount, (base + 2) % kBoneCount, (base + 3) % kBoneCount}};
            influences2[v] = MakeBoneInfluence2(influences4[v]);
            influences1[v] = base;
        }
    }
};

template<int FloatsPerVertex, class Influence>
void RunSkinning(benchmark::State& state,
                 void (*kernel)(const Matrix4x4f*, const float*, const float*, const Influence*, float*),
                 const Influence* (*influencesOf)(const SkinnedMesh&), int vertexCount = kVertexCount)
{
    SkinnedMesh mesh(FloatsPerVertex, vertexCount);
    for (auto _ : state)
    {
        kernel(mesh.bones.data(), mesh.source.data(), mesh.source.data() + mesh.source.size(), influencesOf(mesh), mesh.destination.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * vertexCount);
    state.SetBytesProcessed(state.iterations() * int64_t(mesh.source.size() * sizeof(float)));
}

const int32_t* Influences1(const SkinnedMesh& mesh) { return mesh.influences1.data(); }
const BoneInfluence2* Influences2(const SkinnedMesh& mesh) { return mesh.influences2.data(); }
const BoneInfluence* Influences4(const SkinnedMesh& mesh) { return mesh.influences4.data(); }

template<int FloatsPerVertex>
void MemcpyVertices(benchmark::State& state, int vertexCount)
{
    SkinnedMesh mesh(FloatsPerVertex, vertexCount);
    for (auto _ : state)
    {
        std::memcpy(mesh.destination.data(), mesh.source.data(), mesh.source.size() * sizeof(float));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * vertexCount);
    state.SetBytesProcessed(state.iterations() * int64_t(mesh.source.size() * sizeof(float)));
}

template<int FloatsPerVertex>
void BM_MemcpyVertices(benchmark::State& state) { MemcpyVertices<FloatsPerVertex>(state, kVertexCount); }

void BM_SkinPositions4BonesSimdInCache(benchmark::State& state)
{
    RunSkinning<3>(state, SkinPositions4BonesSimd, Influences4, kInCacheVertexCount);
}
// The SSE2 kernel that processors without the wider instruction sets run, and the AVX2 one.
void BM_SkinPositions4BonesBaselineInCache(benchmark::State& state)
{
    RunSkinning<3>(state, BaselineSkinningKernels().fourBones[0], Influences4, kInCacheVertexCount);
}
void BM_SkinPositions4BonesAvx2InCache(benchmark::State& state)
{
    if (Avx2FmaSkinningKernels() == nullptr)
        return state.SkipWithError("no AVX2 and FMA");
    RunSkinning<3>(state, Avx2FmaSkinningKernels()->fourBones[0], Influences4, kInCacheVertexCount);
}
void BM_MemcpyPositionsInCache(benchmark::State& state) { MemcpyVertices<3>(state, kInCacheVertexCount); }

void ScalarProduct(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out)
{
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out.Get(r, c) = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c) + a.Get(r, 3) * b.Get(3, c);
}

void BM_BuildSkinMatricesSimd(benchmark::State& state)
{
    SkinnedMesh mesh(3);
    std::vector<Matrix4x4f> out(kBoneCount);
    for (auto _ : state)
    {
        BuildSkinMatricesSimd(&mesh.bones[1], mesh.bones.data(), mesh.bones.data(), out.data(), kBoneCount);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBoneCount);
}

void BM_BuildSkinMatricesScalar(benchmark::State& state)
{
    SkinnedMesh mesh(3);
    std::vector<Matrix4x4f> out(kBoneCount);
    for (auto _ : state)
    {
        for (int i = 0; i < kBoneCount; ++i)
        {
            Matrix4x4f t;
            ScalarProduct(mesh.bones[i], mesh.bones[i], t);
            ScalarProduct(mesh.bones[1], t, out[i]);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBoneCount);
}
}

BENCHMARK(BM_BuildSkinMatricesSimd);
BENCHMARK(BM_BuildSkinMatricesScalar);

#define TARNU_SKIN_BENCHMARK(kernel, floats, influences) \
    void BM_##kernel(benchmark::State& state) { RunSkinning<floats>(state, kernel, influences); } \
    BENCHMARK(BM_##kernel);

TARNU_SKIN_BENCHMARK(SkinPositions1BoneSimd, 3, Influences1)
TARNU_SKIN_BENCHMARK(SkinPositionsNormals1BoneSimd, 6, Influences1)
TARNU_SKIN_BENCHMARK(SkinPositionsNormalsTangents1BoneSimd, 10, Influences1)
TARNU_SKIN_BENCHMARK(SkinPositions2BonesSimd, 3, Influences2)
TARNU_SKIN_BENCHMARK(SkinPositionsNormals2BonesSimd, 6, Influences2)
TARNU_SKIN_BENCHMARK(SkinPositionsNormalsTangents2BonesSimd, 10, Influences2)
TARNU_SKIN_BENCHMARK(SkinPositions4BonesSimd, 3, Influences4)
TARNU_SKIN_BENCHMARK(SkinPositionsNormals4BonesSimd, 6, Influences4)
TARNU_SKIN_BENCHMARK(SkinPositionsNormalsTangents4BonesSimd, 10, Influences4)
BENCHMARK_TEMPLATE(BM_MemcpyVertices, 3);
BENCHMARK_TEMPLATE(BM_MemcpyVertices, 6);
BENCHMARK_TEMPLATE(BM_MemcpyVertices, 10);
BENCHMARK(BM_SkinPositions4BonesSimdInCache);
BENCHMARK(BM_SkinPositions4BonesBaselineInCache);
BENCHMARK(BM_SkinPositions4BonesAvx2InCache);
BENCHMARK(BM_MemcpyPositionsInCache);

BENCHMARK_MAIN();
