// Reads arbitrary bytes as an animation clip (rotation curves plain and compressed, position,
// scale and float curves, the muscle clip and the events), then uses what playback reads: the
// time range, every curve sampled, a cut of the whole clip, and the clip written back.
//
// With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes the seeds there: one clip
// with every kind of curve and an event, stored plain and compressed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{
AnimationClip* NewClip()
{
    return static_cast<AnimationClip*>(ProduceObjectOfClass(ClassID_AnimationClip, 0, kMemBaseObject, CreationModeDefault));
}

void WriteSeed(const std::string& path, bool compressed)
{
    AnimationClip* clip = NewClip();
    Keyframe keys[] = { Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(0.5f, 0.6f, 0.0f, 0.0f), Keyframe(1.0f, 0.8f, -1.0f, -1.0f) };
    AnimationCurve curve;
    curve.SetKeys(keys, 3);
    for (const char* attribute : { "m_LocalRotation.x", "m_LocalRotation.w", "m_LocalPosition.y", "m_LocalScale.z" })
        clip->SetCurve("A/B", ClassID_Transform, nullptr, attribute, &curve);
    clip->SetCurve("A", 23, nullptr, "m_Enabled", &curve);
    AnimationEvent event;
    event.time = 0.25f;
    event.functionName = "Step";
    event.data = "left";
    clip->AddEvent(event);
    clip->SetCompressed(compressed);
    dynamic_array<uint8_t> bytes(kMemTempOverflow);
    WriteObjectToMemory(*clip, bytes, 0);
    if (FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    DeleteObject(clip);
}

template<class Entries>
void SampleAll(Entries& entries, float time)
{
    for (auto& entry : entries)
        entry.curve.SampleClamped(time);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineStartup();
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
    {
        WriteSeed(std::string(seeds) + "/clip", false);
        WriteSeed(std::string(seeds) + "/compressed-clip", true);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes, bytes + size);
    AnimationClip* clip = NewClip();
    ReadObjectFromMemory(*clip, data, 0);
    clip->PostLoadAwake(0);
    const std::pair<float, float> range = clip->GetTimeRange();
    for (float time : { range.first, 0.5f * (range.first + range.second), range.second })
    {
        SampleAll(clip->GetRotationCurves(), time);
        SampleAll(clip->GetPositionCurves(), time);
        SampleAll(clip->GetScaleCurves(), time);
        SampleAll(clip->GetFloatCurves(), time);
    }
    clip->GetMuscleClip();
    AnimationClip* cut = NewClip();
    AnimationClip::ExtractTimeRange(*clip, *cut, range.first, range.second, true);
    DeleteObject(cut);

    dynamic_array<uint8_t> written(kMemTempOverflow);
    WriteObjectToMemory(*clip, written, 0);
    DeleteObject(clip);
    return 0;
}
