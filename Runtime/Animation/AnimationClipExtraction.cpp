// AnimationClip::ExtractTimeRange: the clip made when a range of frames is added to a legacy
// Animation component under a new name.

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationCurveMerge.h"

namespace
{
// Appends to destination and keeps what is already there. An entry whose curve ExtractRange
// refuses gets no counterpart, so destination may gain fewer entries than source has.
template<class Entry>
void ExtractCurves(const std::vector<Entry>& source, std::vector<Entry>& destination, float start, float stop, bool loop, float loopTime)
{
    for (const Entry& entry : source)
    {
        Entry cut;
        if (!ExtractRange(entry.curve, cut.curve, start, stop))
            continue;
        cut.path = entry.path;
        // Only float entries carry these extra binding fields. For them and the vector entries
        // hash is left at 0, not computed, rather than copied.
        if constexpr (std::is_same_v<Entry, FloatCurve>)
        {
            cut.attribute = entry.attribute;
            cut.classID = entry.classID;
            cut.script = entry.script;
        }
        cut.curve.SetPreWrapMode(1);
        cut.curve.SetPostWrapMode(1);
        if (loop)
        {
            cut.curve.AddLoopKey(loopTime);
            if constexpr (std::is_same_v<Entry, QuaternionCurve>)
                cut.curve.AlignLastQuaternionKey();
        }
        destination.push_back(std::move(cut));
    }
}
}

void AnimationClip::ExtractTimeRange(AnimationClip& source, AnimationClip& destination, float a, float b, bool addLoopKey)
{
    const float start = std::min(a, b);
    const float stop = std::max(a, b);
    // One source sample past the cut's end, on the shifted time axis: 0.5 to 1.5 s at 60 samples
    // per second gives 1 + 1/60, about 1.0167 s.
    const float loopTime = (stop - start) + 1.0f / source.m_SampleRate;
    // Only the four curve lists are filled; destination's events, sample rate and bounds stay as
    // they were.
    ExtractCurves(source.m_RotationCurves, destination.m_RotationCurves, start, stop, addLoopKey, loopTime);
    ExtractCurves(source.m_PositionCurves, destination.m_PositionCurves, start, stop, addLoopKey, loopTime);
    ExtractCurves(source.m_ScaleCurves, destination.m_ScaleCurves, start, stop, addLoopKey, loopTime);
    ExtractCurves(source.m_FloatCurves, destination.m_FloatCurves, start, stop, addLoopKey, loopTime);
}
