// A frame's skinning through the device's job queue: 100 meshes of 5,000 vertices (position,
// normal, tangent; four bones each) as one job group on the job scheduler's workers, in vertices
// per second, beside a memcpy of the same vertex bytes (the bandwidth floor of one pass).

#include <cstring>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Runtime/Geometry/BoneInfluence.h"
#include "Runtime/Geometry/SkinMeshJob.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
// Skins a frame of meshes by queueing one job per mesh on the device and waiting for the whole
// group, then compares that with copying the same vertices on the calling thread. Both benchmarks
// share one Frame, built on first use, whose buffers stay allocated across iterations. The jobs
// hold raw pointers into it, so its vectors must not be resized while a group is running.
const int kMeshCount = 100;
const int kVerticesPerMesh = 5000;
// Three floats of position, three of normal and four of tangent, 40 bytes in all; the offsets set
// on the job depend on this layout.
const int kFloatsPerVertex = 10;
const int kBoneCount = 30;

struct Frame
{
    std::vector<std::vector<float>> sources;
    std::vector<std::vector<float>> outputs;
    std::vector<BoneInfluence> influences;
    std::vector<Matrix4x4f> bones;

    Frame() : sources(kMeshCount), outputs(kMeshCount), influences(kVerticesPerMesh), bones(kBoneCount)
    {
        // The fixed seed gives the same bones and vertices in every run.
        std::mt19937 random(3);
        std::uniform_real_distribution<float> value(-1.0f, 1.0f);
        for (Matrix4x4f& m : bones)
            m.MakeTranslationRotationScale(Vector3f(value(random), value(random), value(random)),
                                           Normalize(Quaternionf(value(random), value(random), value(random), 1.0f)), Vector3f(1, 1, 1));
        for (int v = 0; v < kVerticesPerMesh; ++v)
        {
            // Runs of 64 vertices share their bones, and the indices wrap to stay below
            // kBoneCount: vertex 64 starts at bone 1, vertex 1856 uses bones 29, 0, 1 and 2.
            const int base = (v / 64) % kBoneCount;
            influences[v] = {{0.4f, 0.3f, 0.2f, 0.1f}, {base, (base + 1) % kBoneCount, (base + 2) % kBoneCount, (base + 3) % kBoneCount}};
        }
        for (int m = 0; m < kMeshCount; ++m)
        {
            sources[m].resize(size_t(kVerticesPerMesh) * kFloatsPerVertex);
            for (float& f : sources[m])
                f = value(random);
            outputs[m].resize(sources[m].size());
        }
    }
};

Frame& TheFrame()
{
    static Frame frame;
    return frame;
}

GfxDevice& Device()
{
    // The static initializer runs once, creating the job scheduler before the device and making
    // that device current.
    static GfxDevice* device = [] {
        CreateJobScheduler();
        RecordingGfxDevice* made = new RecordingGfxDevice();
        SetCurrentGfxDevice(made);
        return static_cast<GfxDevice*>(made);
    }();
    return *device;
}

void BM_SkinFrameThroughJobQueue(benchmark::State& state)
{
    GfxDevice& device = Device();
    Frame& frame = TheFrame();
    for (auto _ : state)
    {
        // The group is opened with the number of jobs that the loop below queues.
        device.BeginGeometryJobs(kMeshCount);
        for (int m = 0; m < kMeshCount; ++m)
        {
            SkinMeshJob job;
            job.Clear();
            job.bonesPerVertex = 4;
            job.influences = frame.influences.data();
            job.boneCount = kBoneCount;
            // Each job gets its own matrix storage, so allocating and filling it is part of the
            // measured frame.
            job.AllocateBoneMatrices(kBoneCount);
            std::memcpy(static_cast<void*>(job.boneMatrices), frame.bones.data(), sizeof(Matrix4x4f) * kBoneCount);
            job.input = frame.sources[m].data();
            job.output = frame.outputs[m].data();
            job.inputStride = job.outputStride = kFloatsPerVertex * sizeof(float);
            // Byte offsets: the normal follows 3 floats of 4 bytes, the tangent follows 6.
            job.normalOffset = 12;
            job.tangentOffset = 24;
            job.hasNormals = job.hasTangents = true;
            job.vertexCount = kVerticesPerMesh;
            device.QueueGeometryJob(job, nullptr);
        }
        // The next iteration writes the same output buffers, so the group has to finish first.
        device.WaitGeometryJobs();
        benchmark::DoNotOptimize(frame.outputs[0].data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kMeshCount) * kVerticesPerMesh);
}
// Wall-clock time, because the calling thread's CPU time would leave out the work done on the
// workers.
BENCHMARK(BM_SkinFrameThroughJobQueue)->UseRealTime();

void BM_MemcpyFrameVertices(benchmark::State& state)
{
    Frame& frame = TheFrame();
    for (auto _ : state)
    {
        for (int m = 0; m < kMeshCount; ++m)
            std::memcpy(frame.outputs[m].data(), frame.sources[m].data(), frame.sources[m].size() * sizeof(float));
        benchmark::DoNotOptimize(frame.outputs[0].data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kMeshCount) * kVerticesPerMesh);
}
BENCHMARK(BM_MemcpyFrameVertices)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
