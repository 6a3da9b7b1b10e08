/*
 * Converts rotation curves to their packed form and back. Compression packs times, values and
 * slopes separately, and leaves out the out-slopes when they equal the in-slopes. Decompression
 * infers from the number of slope items which layout was used, and checks every part against the
 * key count before filling keys. Times, values and slopes are matched by key index alone, so all
 * three must keep the same order.
 */
#include "Runtime/Animation/CompressedAnimationCurve.h"

#include <algorithm>

#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const int kSlopeBits = 6;

// Compares exactly: one key with differing slopes makes the whole curve store its out-slopes.
bool SlopesAreSymmetric(const AnimationCurveQuat& curve)
{
    for (int i = 0; i < curve.GetKeyCount(); ++i)
        if (curve.GetKey(i).inSlope != curve.GetKey(i).outSlope)
            return false;
    return true;
}
}

void PackTimes(PackedIntVector& times, const AnimationCurveQuat& curve)
{
    const int count = curve.GetKeyCount();
    // Keeps the first offset from going below zero, as converting a negative float to unsigned is
    // undefined; keys in time order keep the later ones there too.
    const float base = count > 0 ? std::min(0.0f, curve.GetKey(0).time) : 0.0f;
    dynamic_array<uint32_t> deltas(kMemTempOverflow);
    deltas.resize_uninitialized(count);
    uint32_t previous = 0;
    for (int i = 0; i < count; ++i)
    {
        // Times 0, 0.5 and 1.25 become 0, 50 and 125, stored as 0, 50 and 75. Differences are
        // taken between truncated totals, so the truncation error does not build up along the
        // curve.
        const uint32_t centiseconds = static_cast<uint32_t>((curve.GetKey(i).time - base) * 100.0f);
        deltas[i] = centiseconds - previous;
        previous = centiseconds;
    }
    times.PackInts(deltas.data(), static_cast<uint32_t>(count));
}

bool UnpackTimes(const PackedIntVector& times, AnimationCurveQuat& curve)
{
    dynamic_array<uint32_t> deltas(kMemTempOverflow);
    deltas.resize_uninitialized(times.m_NumItems);
    // Checked before the curve is resized, so a failure leaves its keys alone.
    if (deltas.size() != times.m_NumItems || !times.UnpackInts(deltas.data()))
        return false;
    curve.ResizeKeys(times.m_NumItems);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < times.m_NumItems; ++i)
    {
        // Summing integers avoids drift: 0, 50 and 75 give 0, 50 and 125, hence 0, 0.5 and 1.25 s.
        sum += deltas[i];
        curve.GetKey(static_cast<int>(i)).time = static_cast<float>(sum * 0.01);
    }
    return true;
}

void CompressRotationCurve(CompressedAnimationCurve& compressed, const QuaternionCurve& source)
{
    const AnimationCurveQuat& curve = source.curve;
    const int count = curve.GetKeyCount();
    PackTimes(compressed.m_Times, curve);

    dynamic_array<Quaternionf> values(kMemTempOverflow);
    values.resize_uninitialized(count);
    for (int i = 0; i < count; ++i)
        values[i] = curve.GetKey(i).value;
    compressed.m_Values.PackQuats(values.data(), static_cast<uint32_t>(count));

    // In-slopes of every key, then their out-slopes unless they all equal the in-slopes.
    const int slopeKeys = SlopesAreSymmetric(curve) ? count : 2 * count;
    dynamic_array<Quaternionf> slopes(kMemTempOverflow);
    slopes.resize_uninitialized(slopeKeys);
    for (int i = 0; i < count; ++i)
        slopes[i] = curve.GetKey(i).inSlope;
    for (int i = count; i < slopeKeys; ++i)
        slopes[i] = curve.GetKey(i - count).outSlope;
    // The quaternions are packed as one flat run of floats: 3 keys give 12 items with shared
    // slopes, 24 with separate ones. An empty array has no element 0 to point at, hence the null.
    compressed.m_Slopes.PackFloats(slopes.empty() ? nullptr : &slopes[0].x, 1, sizeof(float), 4 * slopeKeys, kSlopeBits, false);

    compressed.m_PreInfinity = curve.GetStoredPreInfinity();
    compressed.m_PostInfinity = curve.GetStoredPostInfinity();
    compressed.m_Path = source.path;
}

bool DecompressRotationCurve(const CompressedAnimationCurve& compressed, QuaternionCurve& destination)
{
    AnimationCurveQuat& curve = destination.curve;
    destination.path = compressed.m_Path;
    curve.SetStoredWrapModes(compressed.m_PreInfinity, compressed.m_PostInfinity);

    const uint32_t count = compressed.m_Times.m_NumItems;
    const PackedFloatVector& slopeData = compressed.m_Slopes;
    const bool holdsKeys = compressed.m_Times.IsValid() && compressed.m_Values.IsValid() && slopeData.IsValid() &&
                           compressed.m_Values.m_NumItems >= count && slopeData.m_NumItems / 4 >= count;
    // Out-slopes of their own only when the slopes are exactly twice the in-slopes.
    const bool separateOutSlopes = slopeData.m_NumItems == 8 * static_cast<uint64_t>(count);
    // With 3 keys, 24 items mean separate out-slopes; any other accepted number, such as 12 or 16,
    // reads only the first 12 and shares them. The 64-bit products keep a large count from
    // wrapping.
    const int slopeItems = static_cast<int>((separateOutSlopes ? 8 : 4) * static_cast<uint64_t>(count));
    dynamic_array<Quaternionf> values(kMemTempOverflow);
    dynamic_array<float> slopes(kMemTempOverflow);
    if (holdsKeys)
    {
        values.resize_uninitialized(compressed.m_Values.m_NumItems);
        slopes.resize_uninitialized(slopeItems);
    }
    // The buffer sizes are tested before anything unpacks into them, and UnpackTimes comes last
    // because it is the step that resizes the curve.
    if (!holdsKeys || values.size() != compressed.m_Values.m_NumItems || slopes.size() != static_cast<size_t>(slopeItems) ||
        !compressed.m_Values.UnpackQuats(values.data()) || !slopeData.UnpackFloats(slopes.data(), 1, sizeof(float), 0, slopeItems) ||
        !UnpackTimes(compressed.m_Times, curve))
    {
        // Drops any keys the destination held before; its path and wrap modes have already been
        // replaced.
        curve.ResizeKeys(0);
        LogErrorString(FormatString("Compressed rotation curve \"%s\" is corrupt: its packed data does not hold its %u keys",
                                    compressed.m_Path.c_str(), count));
        return false;
    }

    for (uint32_t i = 0; i < count; ++i)
    {
        AnimationCurveQuat::Key& key = curve.GetKey(static_cast<int>(i));
        key.value = values[i];
        const float* in = &slopes[4 * i];
        // With 3 keys and separate slopes, key 1 has its in-slope at floats 4 to 7 and its
        // out-slope at 16 to 19.
        const float* out = separateOutSlopes ? &slopes[4 * (count + i)] : in;
        key.inSlope = Quaternionf(in[0], in[1], in[2], in[3]);
        key.outSlope = Quaternionf(out[0], out[1], out[2], out[3]);
    }
    // The keys were changed in place, so anything cached from the old ones no longer applies.
    curve.ClearEvaluationCache();
    return true;
}

void CompressRotationCurves(const std::vector<QuaternionCurve>& curves, std::vector<CompressedAnimationCurve>& compressed,
                            const char* clipName, int clipInstanceID)
{
    compressed.resize(curves.size());
    bool reported = false;
    for (size_t i = 0; i < curves.size(); ++i)
    {
        const AnimationCurveQuat& curve = curves[i].curve;
        // Only the first key is tested, since it alone sets the shift in PackTimes.
        if (!reported && curve.GetKeyCount() > 0 && curve.GetKey(0).time < -0.00001f)
        {
            LogString(FormatString("Animation Clip %s contains negative time keys. This may cause your animation to look wrong, as negative time keys are not supported in compressed animation clips!",
                                   clipName),
                      __LINE__, clipInstanceID);
            reported = true;
        }
        CompressRotationCurve(compressed[i], curves[i]);
    }
}

void DecompressRotationCurves(const std::vector<CompressedAnimationCurve>& compressed, std::vector<QuaternionCurve>& curves)
{
    curves.resize(compressed.size());
    // A corrupt curve ends up empty and the loop goes on, so the indexes still match; the caller
    // learns of it only through the log.
    for (size_t i = 0; i < compressed.size(); ++i)
        DecompressRotationCurve(compressed[i], curves[i]);
}
