#pragma once
// The per-process record of every registered LOD group. Before each camera culls it picks, per
// group, the active level (or the two levels cross-fading) as a byte mask and a fade value; the
// node filter drops renderers of inactive levels and culling asks it for each visible renderer's
// fade (0.999: not fading). Index 0 is a reserved entry that is never evaluated: a disabled group
// sits there, so its renderers (non-zero masks) are never visible. Main thread only.

#include <cstdint>
#include <vector>

#include "Runtime/Math/Vector3.h"

class LODGroup;
struct CullingParameters;

struct LODGroupRecord
{
    enum { kMaxLODLevels = 8 };

    Vector3f worldReferencePoint;
    float sqrCullDistance = 0.0f;
    float switchDistances[kMaxLODLevels] = {};
    int levelCount = 0;
    float fadeWidth = 0.0f;
    LODGroup* group = nullptr;
    // 0: none; otherwise the group shows exactly these levels with fade 1.
    int forcedMask = 0;
};

class LODGroupManager
{
public:
    static constexpr float kNotFading = 0.999f;

    LODGroupManager();

    // Appends a record for the group and stores its index in the group.
    void AddGroup(LODGroup& group, const Vector3f& worldReferencePoint, float worldSize);
    // Moves the last entry into the group's place (telling the moved group its index) and sets
    // the removed group's index to -1.
    void RemoveGroup(LODGroup& group);
    // Distances from the group's levels: size / screen-relative height each; heights of 0 or less
    // give no distance (the level is never chosen).
    void UpdateGroupRecord(int index, LODGroup& group, const Vector3f& worldReferencePoint, float worldSize);
    void UpdateReferencePoint(int index, const Vector3f& worldReferencePoint);

    // The active-level masks for the camera, one byte per group index.
    const uint8_t* ComputeActiveLODs(const CullingParameters& parameters);
    // The cross-fade value of a renderer with the LOD mask in the group.
    float GetLODFade(int groupIndex, uint32_t rendererMask) const;

    int GetGroupCount() const { return static_cast<int>(m_Records.size()); }
    const LODGroupRecord& GetRecord(int index) const { return m_Records[index]; }
    LODGroupRecord& GetRecord(int index) { return m_Records[index]; }
    uint8_t GetActiveMask(int index) const { return m_ActiveMasks[index]; }
    float GetFade(int index) const { return m_Fades[index]; }

    float lodBias = 1.0f;
    int maximumLODLevel = 0;

private:
    std::vector<uint8_t> m_ActiveMasks;
    std::vector<float> m_Fades;
    std::vector<LODGroupRecord> m_Records;
};

LODGroupManager* GetLODGroupManager();
void CreateLODGroupManager();
void DestroyLODGroupManager();
