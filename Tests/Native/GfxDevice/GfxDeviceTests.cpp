/*
 * Checks the device behaviour that does not depend on a driver, using a RecordingGfxDevice that
 * notes the names of the back-end calls it receives. A test calls the base interface and then
 * compares the recorded names, or reads back the state the device keeps. Several tests build a
 * device of their own, while the frame scope and clean-up hooks look up the process-wide current
 * device, so their tests install one first. The clock and the subsystem hooks are process-wide
 * too; a test that replaces one puts null back before its local object dies. Recorded calls pile
 * up, so ClearCalls comes before a sequence that is to be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"
#include "Tests/Native/Support/SteppedClock.h"
#include "Tests/Native/Support/ConsoleCapture.h"

namespace
{
// Installs a recording device for the test and removes it again.
class InstalledRecordingDevice
{
public:
    // The device is handed over to the current-device slot, so there is no delete here:
    // DestroyGfxDevice disposes of it, and the raw pointer must not be used after that.
    InstalledRecordingDevice() : device(new RecordingGfxDevice()) { SetCurrentGfxDevice(device); }
    ~InstalledRecordingDevice() { DestroyGfxDevice(); }
    RecordingGfxDevice* device;
};
} // namespace

// The counter is process-wide; ctest runs each test in its own process, so this one hands out
// the first ids.
TEST(GfxDeviceTest, TextureIdsFromManyThreadsAreUniqueStartAtElevenAndAreNeverReused)
{
    RecordingGfxDevice device;
    TextureID first = device.AllocateTextureId();
    EXPECT_EQ(first.m_ID, 11);
    // Id 11 is given back before the threads start. The smallest id they receive is 12, which
    // shows that a released id is not handed out again.
    device.ReleaseTextureId(first);

    const int kThreads = 8, kPerThread = 1000;
    // Sized before the threads start and not resized afterwards. Each thread appends only to its
    // own inner vector, so the test needs no lock and any clash would be in the id counter.
    std::vector<std::vector<int>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&device, &ids, t] {
            for (int i = 0; i < kPerThread; ++i)
                ids[t].push_back(device.AllocateTextureId().m_ID);
        });
    // All threads must have finished before their vectors are read.
    for (std::thread& thread : threads)
        thread.join();

    std::set<int> all;
    for (const std::vector<int>& perThread : ids)
    {
        // Within one thread the ids rise, even while other threads take ids in between.
        EXPECT_TRUE(std::is_sorted(perThread.begin(), perThread.end()));
        all.insert(perThread.begin(), perThread.end());
    }
    // A set drops duplicates, so a full 8000 entries proves the ids unique. With 12 as the
    // smallest and 8011 as the largest there are no gaps either, and the next id is 8012.
    EXPECT_EQ(all.size(), size_t(kThreads * kPerThread));
    EXPECT_EQ(*all.begin(), 12);
    EXPECT_EQ(*all.rbegin(), 11 + kThreads * kPerThread);
    EXPECT_EQ(device.AllocateTextureId().m_ID, 12 + kThreads * kPerThread);
}

TEST(GfxDeviceTest, PrimitivesPerTopology)
{
    struct Case
    {
        int topology, count, primitives;
    };
    // Left-over vertices are dropped: 10 triangle vertices give 3. A strip of 6 gives 6 - 2 = 4,
    // and one that is too short gives 0, not a negative number. Quads count as two triangles each,
    // so 7 vertices make one quad and 2 primitives. The unknown topologies 6 and -1 give 0.
    const Case cases[] = {
        {kPrimitiveTriangles, 9, 3}, {kPrimitiveTriangles, 10, 3}, {kPrimitiveTriangleStrip, 6, 4},
        {kPrimitiveTriangleStrip, 1, 0}, {kPrimitiveQuads, 8, 4}, {kPrimitiveQuads, 7, 2},
        {kPrimitiveLines, 7, 3}, {kPrimitiveLineStrip, 5, 4}, {kPrimitiveLineStrip, 0, 0},
        {kPrimitivePoints, 5, 5}, {6, 12, 0}, {-1, 12, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountPrimitives(c.topology, c.count), c.primitives) << c.topology << " x " << c.count;
}

TEST(GfxDeviceTest, StatisticsResetKeepsTheScreenFieldsAndRenderTextureBytes)
{
    RecordingGfxDevice device;
    GfxDeviceStats& stats = device.GetFrameStats();
    // 30 indices of a triangle list make 10 primitives; the 20 is the vertex count.
    stats.AddDrawCall(kPrimitiveTriangles, 30, 20);
    stats.AddRenderTextureBytes(4096);
    stats.Counters().cullingTicks = 77;
    // The arguments are primitives, vertices and objects. The call counts as one batch and leaves
    // the draw call count at 1.
    device.AddBatchStatistics(10, 30, 2);
    EXPECT_EQ(stats.Counters().drawCalls, 1);
    EXPECT_EQ(stats.Counters().primitives, 10);
    EXPECT_EQ(stats.Counters().primitivesSecondCounter, 10);
    EXPECT_EQ(stats.Counters().vertices, 20);
    EXPECT_EQ(stats.Counters().batches, 1);
    EXPECT_EQ(stats.Counters().batchedObjects, 2);
    EXPECT_EQ(stats.Counters().batchedPrimitives, 10);
    EXPECT_EQ(stats.Counters().batchedVertices, 30);

    device.ResetFrameStatistics();
    // The reference taken before the reset is still used here: a reset clears the counters in
    // place.
    EXPECT_EQ(stats.Counters().drawCalls, 0);
    EXPECT_EQ(stats.Counters().primitives, 0);
    EXPECT_EQ(stats.Counters().batches, 0);
    EXPECT_EQ(stats.Counters().cullingTicks, 0u);
    EXPECT_EQ(stats.ScreenWidth(), 64);
    EXPECT_EQ(stats.ScreenHeight(), 64);
    EXPECT_EQ(stats.ScreenBytesPerPixel(0), 4);
    EXPECT_EQ(stats.ScreenBytesPerPixel(1), 4);
    EXPECT_EQ(stats.ScreenBytesPerPixel(2), 4);
    EXPECT_EQ(stats.ScreenSampleCount(), 0);
    // 64 x 64 pixels times the three 4-byte entries above: 4096 x 12 = 49152.
    EXPECT_EQ(stats.ScreenBytes(), 49152);
    EXPECT_EQ(stats.RenderTextureBytes(), 4096);
}

TEST(GfxDeviceTest, StatisticsTimingAccumulatesAndSaveRestoreCopiesTheFrameCounters)
{
    SteppedClock clock;
    // The clock is a local that the process-wide pointer now refers to, so it has to be taken out
    // again at the end of the test.
    SetRealtimeClock(&clock);
    RecordingGfxDevice device;
    GfxDeviceStats& stats = device.GetFrameStats();
    clock.now = 10.0;
    device.BeginStatisticsTiming();
    EXPECT_TRUE(stats.IsTiming());
    clock.now = 10.5;
    device.EndStatisticsTiming();
    clock.now = 20.0;
    device.BeginStatisticsTiming();
    clock.now = 20.25;
    device.EndStatisticsTiming();
    EXPECT_FALSE(stats.IsTiming());
    // The two timed spans add up, 0.5 + 0.25; the pause between 10.5 and 20.0 is not counted.
    EXPECT_FLOAT_EQ(stats.TimedSeconds(), 0.75f);

    stats.AddDrawCall(kPrimitivePoints, 4, 4);
    device.SaveFrameStatistics();
    device.ResetFrameStatistics();
    stats.AddRenderTextureBytes(100);
    stats.AddDrawCall(kPrimitivePoints, 9, 9);
    // Restoring replaces the counters and does not add to them: the 9 points drawn since the save
    // are gone, and the saved call with 4 primitives is back.
    device.RestoreFrameStatistics();
    EXPECT_EQ(stats.Counters().drawCalls, 1);
    EXPECT_EQ(stats.Counters().primitives, 4);
    EXPECT_FLOAT_EQ(stats.TimedSeconds(), 0.75f);
    EXPECT_EQ(stats.RenderTextureBytes(), 100); // not part of the copied frame data
    SetRealtimeClock(nullptr);
}

TEST(GfxDeviceTest, RenderTextureSizesUpToTheCapsMaximumAreSupported)
{
    RecordingGfxDevice device;
    // The table below is built around this limit, so the test stops if the recording device's caps
    // differ.
    ASSERT_EQ(gGraphicsCaps.maxRenderTextureSize, 128);
    struct Case
    {
        int width, height;
        bool supported;
    };
    // The limit itself is allowed, and width and height are tested separately: 129 in either one
    // is enough to be refused.
    const Case cases[] = {{128, 128, true}, {129, 128, false}, {128, 129, false}, {1, 1, true}, {129, 129, false}};
    for (const Case& c : cases)
        EXPECT_EQ(device.RenderTextureSizeSupported(c.width, c.height, 0, 0), c.supported) << c.width << "x" << c.height;
}

TEST(GfxDeviceTest, BaseOperationsForwardToTheBackEnd)
{
    RecordingGfxDevice device;
    RenderSurfaceHandle color = device.NewRenderColorSurface(TextureID(20), 32, 16, 1, kTexDim2D, 0, 0);
    RenderSurfaceHandle depth = device.NewRenderDepthSurface(TextureID(21), 32, 16, kTexDim2D, 1, 0);
    // Creating the surfaces may have been recorded too; only the bind is to be compared.
    device.ClearCalls();
    device.BindRenderTargetsWithFlags(1, &color, depth, 0, 0xFFFF);
    EXPECT_EQ(device.Calls(), std::vector<std::string>{"BindRenderTargets"});
    EXPECT_EQ(device.ActiveColorSurface(0), color);
    EXPECT_EQ(device.ActiveDepthSurface(), depth);
    int width = 0, height = 0;
    device.GetRenderSurfaceSize(color, width, height);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 16);
    // Freeing takes the caller's handle and makes it invalid, so the size has to be read before
    // this.
    device.FreeRenderSurface(color);
    device.FreeRenderSurface(depth);
    EXPECT_FALSE(color.IsValid());

    device.ClearCalls();
    Matrix4x4f world;
    // One element is enough to recognise the matrix when it is read back.
    world.m_Data[12] = 5.0f;
    device.LoadWorldMatrixWithType(world, kNormalizationFull | kMatrixTypeMirrored);
    // One call on the base class becomes two on the back end, the matrix first and then the
    // normalization and mirroring.
    EXPECT_EQ(device.Calls(), (std::vector<std::string>{"LoadWorldMatrix", "SetNormalizationAndMirror"}));
    EXPECT_EQ(device.ReadWorldMatrix().m_Data[12], 5.0f);

    device.SetInverseScale(0.5f);
    // The inverse scale travels in the fourth component of the instance vector; the other three
    // stay 0.
    EXPECT_EQ(device.GetBuiltinParamValues().GetInstanceVectorParam(), Vector4f(0, 0, 0, 0.5f));
    device.StoreDeviceOption(3);
    EXPECT_EQ(device.GetDeviceOption(), 3);
}

TEST(GfxDeviceTest, EqualDescriptorsGiveOneStateObject)
{
    RecordingGfxDevice device;
    GfxBlendDesc blend;
    blend.srcBlend = kBlendSrcAlpha;
    blend.dstBlend = kBlendOneMinusSrcAlpha;
    GfxBlendDesc same = blend;
    GfxBlendDesc other = blend;
    // A difference in this one field must already lead to a separate state object.
    other.flags = 1;
    // Descriptors are compared by their contents, not their addresses, so equal ones share a
    // pointer.
    EXPECT_EQ(device.CreateBlendStateObject(blend), device.CreateBlendStateObject(same));
    EXPECT_NE(device.CreateBlendStateObject(blend), device.CreateBlendStateObject(other));
    EXPECT_FALSE(blend.IsBlendingDisabled());
    EXPECT_TRUE(GfxBlendDesc().IsBlendingDisabled());
    GfxRasterDesc raster;
    GfxRasterDesc biased;
    biased.depthBias = 1.0f;
    EXPECT_NE(device.CreateRasterStateObject(raster), device.CreateRasterStateObject(biased));
    // The descriptor can be read back from the state object; a default one culls back faces.
    EXPECT_EQ(device.CreateRasterStateObject(raster)->sourceState.cullMode, kCullBack);
}

TEST(GfxDeviceTest, EveryProgramKindReadsTheDefaultLocationsUntilSet)
{
    RecordingGfxDevice device;
    for (int kind = 0; kind < kGpuProgramKindCount; ++kind)
    {
        const BuiltinShaderParamIndices& indices = device.GetBuiltinParamIndices(GpuProgramKind(kind));
        // -1 stands for a parameter that the program does not have, and a matrix without a
        // location has 0 rows.
        EXPECT_EQ(indices.vecIndex, -1);
        for (const BuiltinShaderParamIndices::MatrixParamData& matrix : indices.mat)
        {
            EXPECT_EQ(matrix.gpuIndex, -1);
            EXPECT_EQ(matrix.rows, 0);
        }
    }
    BuiltinShaderParamIndices program;
    program.vecIndex = 4;
    device.SetBuiltinParamIndices(kGpuProgramVertex, &program);
    EXPECT_EQ(device.GetBuiltinParamIndices(kGpuProgramVertex).vecIndex, 4);
    // Null is a valid argument and returns the kind to the default locations.
    device.SetBuiltinParamIndices(kGpuProgramVertex, nullptr);
    EXPECT_EQ(device.GetBuiltinParamIndices(kGpuProgramVertex).vecIndex, -1);
    EXPECT_EQ(device.GetActiveRenderTexture(), nullptr);
    EXPECT_TRUE(device.RenderTargetsUpright());
}

TEST(GfxDeviceTest, FrameScopeBeginsAndEndsOnlyWhatItBegan)
{
    InstalledRecordingDevice installed;
    RecordingGfxDevice& device = *installed.device;
    {
        GfxDeviceFrameScope scope;
        EXPECT_TRUE(scope.IsOK());
        EXPECT_TRUE(device.IsInsideFrame());
        {
            // The inner scope finds a frame already open. It reports success but begins nothing,
            // so its end must leave the outer frame running.
            GfxDeviceFrameScope inner;
            EXPECT_TRUE(inner.IsOK());
        }
        EXPECT_TRUE(device.IsInsideFrame());
    }
    EXPECT_FALSE(device.IsInsideFrame());
    // One begin and one end for two scopes. The frame is marked as begun before the device is
    // asked whether it is usable.
    EXPECT_EQ(device.Calls(), (std::vector<std::string>{"MarkFrameBegun", "IsDeviceUsable", "MarkFrameEnded"}));

    device.usable = false;
    GfxDeviceFrameScope unusable;
    EXPECT_FALSE(unusable.IsOK());
}

TEST(GfxDeviceTest, VertexBuffersAreListedUntilReleasedAndLeftOversAreDeletedWithTheDevice)
{
    ConsoleCapture console;
    // Created with new so that the test can destroy it while the console is still captured.
    RecordingGfxDevice* device = new RecordingGfxDevice();
    VBO* first = device->NewVBO();
    VBO* second = device->NewVBO();
    VBO* third = device->NewVBO();
    EXPECT_EQ(device->VBOCount(), 3);
    std::vector<VBO*> order;
    device->ForEachVBO([&order](VBO& buffer) { order.push_back(&buffer); });
    // Buffers are visited in the order they were created.
    EXPECT_EQ(order, (std::vector<VBO*>{first, second, third}));

    device->ReleaseVBO(second);
    EXPECT_EQ(device->VBOCount(), 2);
    delete first; // a buffer's destructor unlinks it too
    EXPECT_EQ(device->VBOCount(), 1);
    // Releasing and deleting both unlink a buffer, so neither one causes the message, which
    // belongs to the device's destruction.
    EXPECT_FALSE(console.Contains("still alive"));
    delete device; // deletes the third buffer, which the sanitizer build would see leak otherwise
    EXPECT_TRUE(console.Contains("1 vertex buffer(s) still alive when the graphics device was destroyed"));
}

TEST(GfxDeviceTest, RecreateGpuResourcesAsksForWhatItsFlagsName)
{
    class Hooks : public SubsystemHooks
    {
    public:
        void ReloadAllTextures() override { calls.push_back("textures"); }
        void ReloadAllShaders() override { calls.push_back("shaders"); }
        void ReleaseAllRenderTextureSurfaces() override { calls.push_back("surfaces"); }
        std::vector<std::string> calls;
    } hooks;
    SetSubsystemHooks(&hooks);
    // The full set asks for textures, then shaders, then surfaces. The second call adds only
    // surfaces, which is why that entry ends the expected list twice.
    RecreateGpuResources(kRecreateAllGpuResources);
    RecreateGpuResources(kReleaseRenderTextureSurfaces);
    // The hooks object is local, so the process-wide pointer is cleared before it goes away.
    SetSubsystemHooks(nullptr);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"textures", "shaders", "surfaces", "surfaces"}));
}

TEST(GfxDeviceTest, CleanUpHooksReachTheInstalledDevice)
{
    // The base class is used directly: its own implementation looks up the current device on each
    // call, so the answer changes once one is installed.
    SubsystemHooks hooks;
    EXPECT_FALSE(hooks.HasGfxDevice());
    hooks.FinishAllGfxWork(); // no device: nothing to wait for
    InstalledRecordingDevice installed;
    EXPECT_TRUE(hooks.HasGfxDevice());
    hooks.FinishAllGfxWork();
    EXPECT_EQ(installed.device->CountOf("FinishAllWork"), 1);
}
