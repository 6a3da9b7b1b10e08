/*
 * Accumulates the device's frame statistics. Draw calls and batches go into separate counters of
 * one per-frame record, which is cleared as a whole, while timed seconds and render-texture bytes
 * survive that clearing. CountPrimitives turns index or vertex counts into the primitive numbers
 * that draw calls record.
 */
#include "Runtime/GfxDevice/GfxDeviceStats.h"

#include "Runtime/GfxDevice/GfxDeviceTypes.h"

GfxDeviceStats::GfxDeviceStats()
    : m_Counters(), m_PresentedFrame(), m_ScreenWidth(64), m_ScreenHeight(64), m_ScreenBytesPerPixel{4, 4, 4}, m_ScreenSampleCount(0),
      m_ScreenBytes(64 * 64 * 12), m_RenderTextureBytes(0), m_TimingStart(0.0), m_TimedSeconds(0.0f),
      m_FurtherWord(0), m_TimingRunning(false)
{
}

void GfxDeviceStats::AddDrawCall(int topology, int count, int vertexCount)
{
    int primitives = CountPrimitives(topology, count);
    ++m_Counters.drawCalls;
    m_Counters.primitives += primitives;
    m_Counters.primitivesSecondCounter += primitives;
    m_Counters.vertices += vertexCount;
}

void GfxDeviceStats::AddBatch(int primitives, int vertices, int objects)
{
    ++m_Counters.batches;
    m_Counters.batchedObjects += objects;
    m_Counters.batchedPrimitives += primitives;
    m_Counters.batchedVertices += vertices;
}

void GfxDeviceStats::ResetFrameCounters()
{
    // Value-initialization zeroes every counter; the struct's members have no initializers of
    // their own.
    m_Counters = FrameCounters();
}

void GfxDeviceStats::BeginTiming(double nowSeconds)
{
    m_TimingRunning = true;
    m_TimingStart = nowSeconds;
}

// Adds to the earlier total, which BeginTiming does not clear: intervals of 0.5 and 0.25 seconds
// give 0.75. Subtracting as double before narrowing keeps short intervals precise.
void GfxDeviceStats::EndTiming(double nowSeconds)
{
    m_TimingRunning = false;
    m_TimedSeconds += float(nowSeconds - m_TimingStart);
}

void GfxDeviceStats::CopyFrameData(const GfxDeviceStats& source)
{
    m_Counters = source.m_Counters;
    m_TimedSeconds = source.m_TimedSeconds;
    m_FurtherWord = source.m_FurtherWord;
}

int CountPrimitives(int topology, int count)
{
    switch (topology)
    {
    case kPrimitiveTriangles: return count / 3;
    case kPrimitiveTriangleStrip: return count > 2 ? count - 2 : 0;
    // Dividing first drops an incomplete quad: 10 indices give 2 quads, so 4 triangles.
    case kPrimitiveQuads: return count / 4 * 2;
    case kPrimitiveLines: return count / 2;
    case kPrimitiveLineStrip: return count > 1 ? count - 1 : 0;
    case kPrimitivePoints: return count;
    default: return 0;
    }
}
