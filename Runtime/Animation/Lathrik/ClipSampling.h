#pragma once
// Sampling a muscle clip's curves: a streamed clip (a time-ordered stream of frames of cubic key
// segments, read forward with a per-curve cache) or a dense clip (rows of values at a fixed rate).
// The per-clip state lives in its ClipMemory; nothing here allocates.

#include <cstdint>

#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"

namespace lathrik
{
// The segment a streamed curve last received: the time of its frame and value(dt) coefficients.
struct StreamedCacheEntry
{
    float time;
    float a, b, c, d;
};
static_assert(sizeof(StreamedCacheEntry) == 20, "a cache entry is 20 bytes");

struct StreamedClipMemory
{
    StreamedCacheEntry* cache = nullptr; // one per streamed curve
    uint32_t curveCount = 0;
    float lastTime;  // minus infinity: nothing read yet
    int32_t readOffset = 0; // byte offset of the first frame not yet consumed
};

// The bound target of a curve: node and xform component (0-11), -1 = unbound.
struct CurveTarget
{
    int32_t node = -1;
    int32_t component = -1;
};

struct ClipMemory
{
    CurveTarget* curveTargets = nullptr; // one per streamed and dense curve
    StreamedClipMemory streamed;
};

// Curves of a clip: streamed ones first, then dense ones.
uint32_t ClipCurveCount(const Clip& clip);
// False (one logged error) for a stream whose frames overrun its data or name curves beyond its
// curve count, and for a dense part with fewer samples than frames x curves.
bool ValidateClipCurves(const Clip& clip);

// Consumes the frames before time (restarting when time goes back); stops at the data's end and
// ignores keys of curves beyond the cache.
void StreamedClipSeek(const StreamedClip& clip, StreamedClipMemory& cache, float time);
float SampleStreamedCurve(const StreamedClip& clip, StreamedClipMemory& cache, uint32_t curve, float time);
// The first count curves (at most the cache's) into values.
void SampleStreamedClip(const StreamedClip& clip, StreamedClipMemory& cache, float time, float* values, uint32_t count);

struct DenseFrames
{
    const float* row0;
    const float* row1;
    float fraction;
};
// The two rows around time and the fraction between them (negative before the first frame).
// Both rows are null for a clip without frames.
DenseFrames DenseFramePair(const DenseClip& clip, float time);
float SampleDenseCurve(const DenseClip& clip, uint32_t curve, float time);
// The first count curves (at most the clip's) into values; zeros for a clip without frames.
void SampleDenseClip(const DenseClip& clip, float time, float* values, uint32_t count);

// One curve (streamed, else dense by index); 0 for an index beyond the clip's curves.
float SampleClipCurve(const Clip& clip, float time, ClipMemory& memory, int32_t curve);
// Every curve k into float value k, as far as the values reach.
void SampleClip(const Clip& clip, float time, ClipMemory& memory, ValueArray& values);
}
