/*
 * Turns each group's screen heights into switch distances ahead of time, so that choosing levels
 * for a camera comes down to comparisons. The masks, fades and records are parallel arrays that
 * grow and shrink together, indexed by the number stored in the group. ComputeActiveLODs fills
 * masks and fades for one camera, and GetLODFade reads them, so fades must be asked for before the
 * next camera is computed.
 */
#include "Runtime/Camera/LODGroupManager.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/CullingParameters.h"
#include "Runtime/Camera/LODGroup.h"

namespace
{
LODGroupManager* gLODGroupManager = nullptr;

// The active mask and fade of one group for the camera, walking the levels from startLevel.
// distanceTerm is the squared screen-scaled distance (perspective) or the scaled view size
// (orthographic); levels compare against the switch distance squared or plain accordingly.
void SelectLevels(const LODGroupRecord& record, int startLevel, float value, bool squared, uint8_t& mask, float& fade)
{
    mask = 0;
    fade = 0.0f;
    const int levelCount = std::min<int>(record.levelCount, LODGroupRecord::kMaxLODLevels);
    for (int level = startLevel; level < levelCount; ++level)
    {
        const float distance = record.switchDistances[level];
        // The first level whose distance exceeds the value wins, so heights are expected to fall
        // from level to level. With distances 3.33, 6.67 and 20 and a squared value of 33.3, level
        // 0 fails (11.1) and level 1 passes (44.4).
        if (!(squared ? value < distance * distance : value < distance))
            continue;
        const uint32_t bit = 1u << level;
        if (record.fadeWidth == 0.0f)
        {
            mask = static_cast<uint8_t>(bit);
            fade = 1.0f;
            return;
        }
        const float margin = distance - (squared ? std::sqrt(value) : value);
        if (margin < record.fadeWidth)
        {
            // Near the switch the next level joins in: a margin of 0.5 with a width of 2 gives
            // fade 0.25. For level 7 the second bit falls outside the byte, so that level fades
            // out alone.
            mask = static_cast<uint8_t>(bit | bit << 1);
            fade = margin / record.fadeWidth;
        }
        else
        {
            mask = static_cast<uint8_t>(bit);
            fade = 1.0f;
        }
        return;
    }
}
}

LODGroupManager::LODGroupManager()
    : m_ActiveMasks(1, 0), m_Fades(1, 0.0f), m_Records(1)
{
}

// The record keeps a plain pointer, so a group must be removed before it is destroyed: RemoveGroup
// calls through the last record's pointer.
void LODGroupManager::AddGroup(LODGroup& group, const Vector3f& worldReferencePoint, float worldSize)
{
    const int index = GetGroupCount();
    m_ActiveMasks.push_back(0);
    m_Fades.push_back(0.0f);
    m_Records.emplace_back();
    group.SetManagerIndex(index);
    UpdateGroupRecord(index, group, worldReferencePoint, worldSize);
    m_Records[index].forcedMask = 0;
}

void LODGroupManager::RemoveGroup(LODGroup& group)
{
    const int index = group.GetManagerIndex();
    const int last = GetGroupCount() - 1;
    // Ignores the reserved index 0 and the -1 of a removed group, so a repeated removal does
    // nothing.
    if (index <= 0 || index > last)
        return;
    if (index != last)
    {
        // Only the last group changes its index. Removing 1 out of 1 to 3 moves group 3 to 1 and
        // leaves group 2 alone.
        m_Records[last].group->SetManagerIndex(index);
        m_ActiveMasks[index] = m_ActiveMasks[last];
        m_Fades[index] = m_Fades[last];
        m_Records[index] = m_Records[last];
    }
    m_ActiveMasks.pop_back();
    m_Fades.pop_back();
    m_Records.pop_back();
    group.SetManagerIndex(-1);
}

// Leaves forcedMask untouched, so a forced choice survives an update.
void LODGroupManager::UpdateGroupRecord(int index, LODGroup& group, const Vector3f& worldReferencePoint, float worldSize)
{
    LODGroupRecord& record = m_Records[index];
    const std::vector<LOD>& levels = group.GetLODs();
    record.worldReferencePoint = worldReferencePoint;
    record.group = &group;
    record.levelCount = std::min<int>(static_cast<int>(levels.size()), LODGroupRecord::kMaxLODLevels);
    float largest = 0.0f;
    for (int level = 0; level < record.levelCount; ++level)
    {
        const float height = levels[level].screenRelativeHeight;
        // A size of 2 with heights 0.6, 0.3 and 0.1 gives 3.33, 6.67 and 20.
        record.switchDistances[level] = height > 0.0f ? worldSize / height : 0.0f;
        largest = std::max(largest, record.switchDistances[level]);
    }
    record.sqrCullDistance = largest * largest;

    record.fadeWidth = 0.0f;
    const float transition = group.GetScreenRelativeTransitionHeight();
    if (transition > 1e-5f && record.levelCount > 0)
    {
        // One width, taken from the first level, serves the whole group. Size 2, height 0.6 and
        // transition 0.1 give 2 / 0.5 - 2 / 0.6 = 0.67.
        const float h0 = levels[0].screenRelativeHeight;
        if (h0 > transition)
            record.fadeWidth = worldSize / (h0 - transition) - worldSize / h0;
    }
}

void LODGroupManager::UpdateReferencePoint(int index, const Vector3f& worldReferencePoint)
{
    m_Records[index].worldReferencePoint = worldReferencePoint;
}

// The result points into the mask array: the next call overwrites it, and adding a group may move
// it.
const uint8_t* LODGroupManager::ComputeActiveLODs(const CullingParameters& parameters)
{
    float factor = parameters.lodOrthographic
        ? 2.0f * parameters.lodOrthoSize
        : 2.0f * std::tan(parameters.lodFieldOfView / 360.0f * 2.0f * float(M_PI) * 0.5f);
    // A 60 degree view gives 2 * tan(30) = 1.155; a bias of 2 halves that, so levels hold twice as
    // far.
    factor /= lodBias;
    const int startLevel = std::max(maximumLODLevel, 0);
    for (int i = 1; i < GetGroupCount(); ++i)
    {
        const LODGroupRecord& record = m_Records[i];
        if (record.forcedMask != 0)
        {
            m_ActiveMasks[i] = static_cast<uint8_t>(record.forcedMask);
            m_Fades[i] = 1.0f;
            continue;
        }
        if (parameters.lodOrthographic)
        {
            SelectLevels(record, startLevel, factor, false, m_ActiveMasks[i], m_Fades[i]);
            continue;
        }
        const float q = factor * factor * SqrMagnitude(record.worldReferencePoint - parameters.lodPosition);
        if (q > record.sqrCullDistance)
        {
            m_ActiveMasks[i] = 0;
            m_Fades[i] = 0.0f;
            continue;
        }
        SelectLevels(record, startLevel, q, true, m_ActiveMasks[i], m_Fades[i]);
    }
    return m_ActiveMasks.data();
}

float LODGroupManager::GetLODFade(int groupIndex, uint32_t rendererMask) const
{
    if (rendererMask == 0 || groupIndex < 0 || groupIndex >= GetGroupCount())
        return kNotFading;
    const uint32_t active = m_ActiveMasks[groupIndex];
    // A renderer listed in both fading levels stays solid. An empty active mask also returns here,
    // so the search below finds a bit.
    if ((active & rendererMask) == active)
        return kNotFading;
    uint32_t highest = 0x80;
    while (highest != 0 && (active & highest) == 0)
        highest >>= 1;
    const bool single = (active & (active - 1)) == 0;
    // With active mask 6 and fade 0.25, a renderer of mask 2 gets 0.25 and one of mask 4 gets
    // 0.75.
    const uint32_t nearer = single ? highest : highest >> 1;
    float fade = m_Fades[groupIndex];
    if ((nearer & rendererMask) == 0)
        fade = 1.0f - fade;
    return std::min(std::max(fade, 0.0f), kNotFading);
}

LODGroupManager* GetLODGroupManager()
{
    return gLODGroupManager;
}

void CreateLODGroupManager()
{
    if (gLODGroupManager == nullptr)
        gLODGroupManager = new LODGroupManager();
}

void DestroyLODGroupManager()
{
    delete gLODGroupManager;
    gLODGroupManager = nullptr;
}
