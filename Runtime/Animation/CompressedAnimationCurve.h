#pragma once
// The quantised form of a rotation curve that compressed clips store: key times to 0.01 s (as
// deltas), rotations in 32 bits each, slopes in 6 bits over the curve's slope range. Only the
// clip's writer and reader see it; playback works on the rebuilt QuaternionCurve.

#include <string>
#include <vector>

#include "Runtime/Animation/QuaternionCurve.h"
#include "Runtime/Math/PackedBitVector.h"

struct CompressedAnimationCurve
{
    PackedIntVector m_Times;
    PackedQuatVector m_Values;
    PackedFloatVector m_Slopes;
    int32_t m_PreInfinity = kClamp;
    int32_t m_PostInfinity = kClamp;
    std::string m_Path;

    CompressedAnimationCurve() {}
    static const char* GetTypeString() { return "CompressedAnimationCurve"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Path, "m_Path", kAlignBytesFlag);
        transfer.Transfer(m_Times, "m_Times");
        transfer.Transfer(m_Values, "m_Values");
        transfer.Transfer(m_Slopes, "m_Slopes");
        transfer.Transfer(m_PreInfinity, "m_PreInfinity");
        transfer.Transfer(m_PostInfinity, "m_PostInfinity");
    }
};

// Times as deltas of truncate((time - min(0, first time)) x 100); a curve starting before 0 thus
// comes back starting at 0.
void PackTimes(PackedIntVector& times, const AnimationCurveQuat& curve);
// Sizes the curve's keys to the packed count and sets their times; false (curve untouched) for
// data that does not hold its items.
bool UnpackTimes(const PackedIntVector& times, AnimationCurveQuat& curve);

void CompressRotationCurve(CompressedAnimationCurve& compressed, const QuaternionCurve& source);
// A compressed curve whose packed parts do not hold its keys decompresses to an empty curve (with
// one logged error) and gives false.
bool DecompressRotationCurve(const CompressedAnimationCurve& compressed, QuaternionCurve& destination);

// A clip's rotation curves, each compressed into the entry of the same index. The first curve
// whose keys start before -0.00001 s logs (once per call, with the clip's instance id) that
// compression shifts it.
void CompressRotationCurves(const std::vector<QuaternionCurve>& curves, std::vector<CompressedAnimationCurve>& compressed,
                            const char* clipName, int clipInstanceID);
void DecompressRotationCurves(const std::vector<CompressedAnimationCurve>& compressed, std::vector<QuaternionCurve>& curves);
