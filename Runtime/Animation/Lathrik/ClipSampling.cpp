/*
 * Evaluates the curves of a clip at a given time, from streamed data when there is any and from
 * dense data otherwise. Streamed data is a run of frames whose keys carry cubic coefficients;
 * seeking copies the keys passed into a cache owned by the caller, and sampling evaluates the
 * cached cubics. Dense data is a table of one row per frame, and sampling blends two neighbouring
 * rows. ValidateClipCurves checks the counts and curve indices after loading, and the dense
 * samplers rely on it because they do not compare row positions with the sample array size.
 */
#include "Runtime/Animation/Lathrik/ClipSampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Utilities/Log.h"

namespace lathrik
{
namespace
{
// A frame is this header followed by its keys, each a 4-byte curve index and four 4-byte
// coefficients. A frame with 3 keys takes 8 + 3 * 20 = 68 bytes.
const size_t kFrameHeaderBytes = 8;
const size_t kKeyBytes = 20;

// Filled by copying raw stream bytes, so the field order and the total of 8 bytes must match the
// stream.
struct FrameHeader
{
    float time;
    uint32_t keyCount;
};

size_t StreamBytes(const StreamedClip& clip) { return static_cast<size_t>(clip.dataSize) * 4; }
const uint8_t* StreamData(const StreamedClip& clip) { return reinterpret_cast<const uint8_t*>(clip.data.Get()); }

// The header of the frame at offset when it and its keys lie inside the data.
bool ReadFrame(const StreamedClip& clip, size_t offset, FrameHeader& frame)
{
    const size_t size = StreamBytes(clip);
    // Testing offset against size first keeps the unsigned subtraction from wrapping.
    if (offset > size || size - offset < kFrameHeaderBytes)
        return false;
    std::memcpy(&frame, StreamData(clip) + offset, sizeof(frame));
    // Dividing the room left avoids overflow from a huge key count. With 100 bytes from the offset
    // on, (100 - 8) / 20 allows at most 4 keys.
    return frame.keyCount <= (size - offset - kFrameHeaderBytes) / kKeyBytes;
}
}

uint32_t ClipCurveCount(const Clip& clip) { return clip.m_StreamedClip.curveCount + clip.m_DenseClip.m_CurveCount; }

// The frames must fill the streamed data exactly, so a leftover shorter than a header is an error
// too. Empty streamed data passes.
bool ValidateClipCurves(const Clip& clip)
{
    const StreamedClip& streamed = clip.m_StreamedClip;
    for (size_t offset = 0; offset < StreamBytes(streamed);)
    {
        FrameHeader frame;
        ERROR_RETURN_IF(!ReadFrame(streamed, offset, frame), "The streamed clip data is corrupt: a frame overruns the data", false);
        const uint8_t* keys = StreamData(streamed) + offset + kFrameHeaderBytes;
        for (uint32_t k = 0; k < frame.keyCount; ++k)
        {
            uint32_t curve;
            std::memcpy(&curve, keys + k * kKeyBytes, sizeof(curve));
            ERROR_RETURN_IF(curve >= streamed.curveCount, "The streamed clip data is corrupt: a key names a curve beyond the curve count", false);
        }
        // The step is at least the 8 header bytes, so the loop ends even when frames have no keys.
        offset += kFrameHeaderBytes + kKeyBytes * frame.keyCount;
    }
    const DenseClip& dense = clip.m_DenseClip;
    // The negative test comes first because the cast would turn such a count into a huge value.
    // The product is taken in 64 bits, where it cannot overflow. 30 frames of 4 curves need 120
    // samples; extra samples are accepted.
    ERROR_RETURN_IF(dense.m_FrameCount < 0 ||
                        static_cast<uint64_t>(dense.m_FrameCount) * dense.m_CurveCount > dense.m_SampleArraySize,
                    "The dense clip data is corrupt: it holds fewer samples than frames times curves", false);
    return true;
}

// Brings the cache to the given time by applying every frame strictly earlier than it. A frame
// exactly at that time stays unread, so its curves are still evaluated from their previous keys.
void StreamedClipSeek(const StreamedClip& clip, StreamedClipMemory& cache, float time)
{
    // Makes repeated calls at one time cheap, as when SampleStreamedCurve is called for one curve
    // after another.
    if (time == cache.lastTime)
        return;
    // Keys are applied in forward order only, so going back in time replays the stream from its
    // first frame.
    if (time < cache.lastTime)
    {
        cache.lastTime = -std::numeric_limits<float>::infinity();
        cache.readOffset = 0;
    }
    const uint8_t* data = StreamData(clip);
    FrameHeader frame;
    while (ReadFrame(clip, static_cast<size_t>(cache.readOffset), frame) && frame.time < time)
    {
        const uint8_t* keys = data + cache.readOffset + kFrameHeaderBytes;
        for (uint32_t k = 0; k < frame.keyCount; ++k)
        {
            uint32_t curve;
            std::memcpy(&curve, keys + k * kKeyBytes, sizeof(curve));
            // The cache has its own curve count, and a key beyond it is skipped rather than
            // written past the entries.
            if (curve >= cache.curveCount)
                continue;
            StreamedCacheEntry& entry = cache.cache[curve];
            entry.time = frame.time;
            // Copies four floats starting at a, so a, b, c and d must stay adjacent and in this
            // order in the cache entry.
            std::memcpy(&entry.a, keys + k * kKeyBytes + 4, 16);
        }
        cache.readOffset += static_cast<int32_t>(kFrameHeaderBytes + kKeyBytes * frame.keyCount);
    }
    cache.lastTime = time;
}

float SampleStreamedCurve(const StreamedClip& clip, StreamedClipMemory& cache, uint32_t curve, float time)
{
    StreamedClipSeek(clip, cache, time);
    if (curve >= cache.curveCount)
        return 0.0f;
    const StreamedCacheEntry& e = cache.cache[curve];
    const float dt = time - e.time;
    // The cubic in nested form, with dt counted from the key's own time. For a=1, b=2, c=3, d=4
    // and dt=2 it gives 4 + 2 * (3 + 2 * (2 + 2 * 1)) = 26.
    return e.d + dt * (e.c + dt * (e.b + dt * e.a));
}

// Seeks once for all curves. Values beyond the cache's curve count are left unchanged.
void SampleStreamedClip(const StreamedClip& clip, StreamedClipMemory& cache, float time, float* values, uint32_t count)
{
    StreamedClipSeek(clip, cache, time);
    const StreamedCacheEntry* entries = cache.cache;
    count = std::min(count, cache.curveCount);
    for (uint32_t i = 0; i < count; ++i)
    {
        const float dt = time - entries[i].time;
        values[i] = entries[i].d + dt * (entries[i].c + dt * (entries[i].b + dt * entries[i].a));
    }
}

// Finds the two rows around a time and the blend fraction between them. With begin time 0, rate 30
// and time 0.05, x is 1.5, giving rows 1 and 2 and fraction 0.5. A clip without frames returns
// null rows, which the callers turn into 0.
DenseFrames DenseFramePair(const DenseClip& clip, float time)
{
    if (clip.m_FrameCount <= 0)
        return {nullptr, nullptr, 0.0f};
    float x = (time - clip.m_BeginTime) * clip.m_SampleRate;
    if (std::isnan(x))
        x = 0.0f;
    const float whole = std::trunc(x);
    const int last = clip.m_FrameCount - 1;
    // Clamped in float first: a time far outside the clip must not overflow the conversion.
    const int i = static_cast<int>(std::min(std::max(whole, -1.0f), static_cast<float>(last)));
    const int frame0 = std::min(std::max(i, 0), last);
    const int frame1 = std::min(std::max(i + 1, 0), last);
    const float* samples = clip.m_SampleArray.Get();
    // The row offset is computed in size_t so that a large table does not overflow 32 bits. An
    // infinite x would make x - whole NaN, so the fraction becomes 0.
    return {samples + static_cast<size_t>(frame0) * clip.m_CurveCount, samples + static_cast<size_t>(frame1) * clip.m_CurveCount,
            std::isfinite(x) ? x - whole : 0.0f};
}

float SampleDenseCurve(const DenseClip& clip, uint32_t curve, float time)
{
    const DenseFrames frames = DenseFramePair(clip, time);
    if (frames.row0 == nullptr || curve >= clip.m_CurveCount)
        return 0.0f;
    return frames.row0[curve] + (frames.row1[curve] - frames.row0[curve]) * frames.fraction;
}

// Without frames this writes 0 for the clip's curves; values beyond its curve count are left
// unchanged.
void SampleDenseClip(const DenseClip& clip, float time, float* values, uint32_t count)
{
    const DenseFrames frames = DenseFramePair(clip, time);
    count = std::min(count, clip.m_CurveCount);
    for (uint32_t k = 0; k < count; ++k)
        values[k] = frames.row0 != nullptr ? frames.row0[k] + (frames.row1[k] - frames.row0[k]) * frames.fraction : 0.0f;
}

// A negative index means no curve and gives 0. Any streamed data decides for the streamed sampler,
// and the dense part is then not consulted.
float SampleClipCurve(const Clip& clip, float time, ClipMemory& memory, int32_t curve)
{
    if (curve < 0)
        return 0.0f;
    if (clip.m_StreamedClip.dataSize != 0)
        return SampleStreamedCurve(clip.m_StreamedClip, memory.streamed, static_cast<uint32_t>(curve), time);
    return SampleDenseCurve(clip.m_DenseClip, static_cast<uint32_t>(curve), time);
}

// Uses the same choice as SampleClipCurve. Curve i goes to float value i, and m_FloatCount limits
// how many are written.
void SampleClip(const Clip& clip, float time, ClipMemory& memory, ValueArray& values)
{
    if (clip.m_StreamedClip.dataSize != 0)
        SampleStreamedClip(clip.m_StreamedClip, memory.streamed, time, values.m_FloatValues.Get(), values.m_FloatCount);
    else
        SampleDenseClip(clip.m_DenseClip, time, values.m_FloatValues.Get(), values.m_FloatCount);
}
}
