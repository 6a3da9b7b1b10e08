#pragma once
// The device's frame statistics: per-frame counters the back ends and the batching paths add to,
// the screen and render-texture byte totals the shadow pass reads, and statistics timing.

#include <cstdint>

class GfxDeviceStats
{
public:
    // The per-frame counters, cleared by ResetFrameCounters.
    struct FrameCounters
    {
        int32_t renderTargetChanges;
        int32_t vertexBufferUploads;
        int32_t vertexBufferUploadBytes;
        int32_t indexBufferUploads;
        int32_t indexBufferUploadBytes;
        int32_t drawCalls;
        int32_t primitives;
        int32_t primitivesSecondCounter; // advanced with primitives by the GL back ends
        int32_t vertices;
        int32_t batches;
        int32_t batchedObjects;
        int32_t batchedPrimitives;
        int32_t batchedVertices;
        uint64_t drawTicks;     // inside GL draw calls, machine ticks
        uint64_t batchingTicks; // from opening to closing each batch
        int32_t unusedCounters1[2];
        int32_t shadowCasterCount; // added to by the shadow-map pass
        int32_t unusedCounters2[2];
        uint64_t cullingTicks;
        // Render states switched: blend, depth, stencil and raster states (and, on OpenGL ES 2.0,
        // GPU programs), each counted when the device applies one other than the one in effect.
        int32_t stateChanges;
    };

    GfxDeviceStats();

    FrameCounters& Counters() { return m_Counters; }
    const FrameCounters& Counters() const { return m_Counters; }

    // Adds one draw call of count indices or vertices (primitives by CountPrimitives) drawing
    // vertexCount vertices.
    void AddDrawCall(int topology, int count, int vertexCount);
    void AddBatch(int primitives, int vertices, int objects);
    void AddRenderTextureBytes(int32_t bytes) { m_RenderTextureBytes += bytes; }

    // Fields the screen setup gives and nothing changes: 64 x 64, 4 bytes per pixel for colour,
    // depth and the third buffer, no samples, 49152 screen bytes.
    int32_t ScreenWidth() const { return m_ScreenWidth; }
    int32_t ScreenHeight() const { return m_ScreenHeight; }
    int32_t ScreenBytesPerPixel(int buffer) const { return m_ScreenBytesPerPixel[buffer]; }
    int32_t ScreenSampleCount() const { return m_ScreenSampleCount; }
    int32_t ScreenBytes() const { return m_ScreenBytes; }
    int32_t RenderTextureBytes() const { return m_RenderTextureBytes; }

    // Clears the per-frame counters and nothing else.
    void ResetFrameCounters();
    // The per-frame counters of the frame presented last, kept when it is presented.
    void KeepPresentedFrame() { m_PresentedFrame = m_Counters; }
    const FrameCounters& PresentedFrame() const { return m_PresentedFrame; }
    // Statistics timing: the running flag and start time, then the elapsed seconds accumulated.
    void BeginTiming(double nowSeconds);
    void EndTiming(double nowSeconds);
    bool IsTiming() const { return m_TimingRunning; }
    float TimedSeconds() const { return m_TimedSeconds; }
    // Copies the per-frame counters, the timed seconds and the word after them (the screen fields,
    // the start time and the running flag stay).
    void CopyFrameData(const GfxDeviceStats& source);

private:
    FrameCounters m_Counters;
    FrameCounters m_PresentedFrame;
    int32_t m_ScreenWidth;
    int32_t m_ScreenHeight;
    int32_t m_ScreenBytesPerPixel[3];
    int32_t m_ScreenSampleCount;
    int32_t m_ScreenBytes;
    int32_t m_RenderTextureBytes;
    double m_TimingStart;
    float m_TimedSeconds;
    int32_t m_FurtherWord;
    bool m_TimingRunning;
};
