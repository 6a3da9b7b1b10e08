/*
 * Allocates and frees the runtime structures of a clip, sizing their arrays from the clip's
 * constant. Motion memory owns clip memory and the optional reference poses, and clip output owns
 * the clip values, so each outer creator calls the inner one. A part that does not apply stays
 * null, and the destroy functions accept null. What one allocator created must be destroyed
 * through the same allocator.
 */
#include "Runtime/Animation/Lathrik/ClipStructures.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace lathrik
{
ClipMemory* CreateClipMemory(const Clip& clip, memory::Allocator& allocator)
{
    ClipMemory* memory = ConstructObject<ClipMemory>(allocator, 4);
    if (memory == nullptr)
        return nullptr;
    memory->curveTargets = ConstructArray<CurveTarget>(allocator, ClipCurveCount(clip), 4);
    // Zeroed, so that a curve without a key in the first frame reads 0.
    memory->streamed.cache = ConstructArray<StreamedCacheEntry>(allocator, clip.m_StreamedClip.curveCount, 4);
    // The count is set only when the cache exists; otherwise it stays 0 and claims no entries that
    // are not there.
    if (memory->streamed.cache != nullptr)
    {
        std::memset(static_cast<void*>(memory->streamed.cache), 0, sizeof(StreamedCacheEntry) * clip.m_StreamedClip.curveCount);
        memory->streamed.curveCount = clip.m_StreamedClip.curveCount;
    }
    // lastTime has no default initialiser, so it must be set here. Every finite time lies after
    // minus infinity, so the first seek moves forward from offset 0.
    memory->streamed.lastTime = -std::numeric_limits<float>::infinity();
    memory->streamed.readOffset = 0;
    return memory;
}

void DestroyClipMemory(ClipMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    // Members go before the object itself, because their pointers are read out of it.
    DestroyObject(memory->curveTargets, allocator);
    DestroyObject(memory->streamed.cache, allocator);
    DestroyObject(memory, allocator);
}

ClipValues* CreateClipValues(const Clip& clip, memory::Allocator& allocator)
{
    ClipValues* values = ConstructObject<ClipValues>(allocator, 4);
    // Without a binding m_Values stays null, which WriteClipToSkeletonPose treats as zero values.
    if (values != nullptr && !clip.m_Binding.IsNull())
        values->m_Values = CreateValueArray(*clip.m_Binding, allocator);
    return values;
}

void DestroyClipValues(ClipValues* values, memory::Allocator& allocator)
{
    if (values == nullptr)
        return;
    DestroyValueArray(values->m_Values, allocator);
    DestroyObject(values, allocator);
}

ClipOutput* CreateClipOutput(const ClipMuscleConstant& constant, memory::Allocator& allocator)
{
    // Matches the alignas(16) of ClipOutput.
    ClipOutput* output = ConstructObject<ClipOutput>(allocator, 16);
    if (output != nullptr && !constant.m_Clip.IsNull())
        output->clipValues = CreateClipValues(*constant.m_Clip, allocator);
    return output;
}

void DestroyClipOutput(ClipOutput* output, memory::Allocator& allocator)
{
    if (output == nullptr)
        return;
    DestroyClipValues(output->clipValues, allocator);
    DestroyObject(output, allocator);
}

MotionMemory* CreateMotionMemory(const ClipMuscleConstant& constant, bool humanPose, const Skeleton* skeleton, memory::Allocator& allocator)
{
    MotionMemory* memory = ConstructObject<MotionMemory>(allocator, 4);
    if (memory == nullptr)
        return nullptr;
    if (!constant.m_Clip.IsNull())
        memory->clipMemory = CreateClipMemory(*constant.m_Clip, allocator);
    if (humanPose)
        memory->referencePose = ConstructObject<HumanPose>(allocator, 16);
    if (skeleton != nullptr)
        memory->referenceSkeletonPose = CreateSkeletonPose(*skeleton, allocator);
    return memory;
}

void DestroyMotionMemory(MotionMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    DestroyClipMemory(memory->clipMemory, allocator);
    DestroyObject(memory->referencePose, allocator);
    DestroySkeletonPose(memory->referenceSkeletonPose, allocator);
    DestroyObject(memory, allocator);
}
}
