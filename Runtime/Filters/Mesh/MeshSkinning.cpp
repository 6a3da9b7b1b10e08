// The skinning side of Mesh: caches derived from the bone influences and bind poses.
#include <algorithm>

#include "Runtime/Filters/Mesh/Mesh.h"

// Computed on first use and kept until the field is -1 again. All four slots count, even those
// with zero weight, and a mesh without skin gives 0.
int Mesh::GetMaxBoneIndex()
{
    if (m_MaxBoneIndex != -1)
        return m_MaxBoneIndex;
    int largest = 0;
    for (const BoneInfluence& influence : m_Skin)
        for (int k = 0; k < 4; ++k)
            largest = std::max(largest, int(influence.boneIndex[k]));
    m_MaxBoneIndex = largest;
    return largest;
}

// One box per bind pose, in that bone's space. A bone that no vertex weighs keeps the default box.
const dynamic_array<MinMaxBox>& Mesh::GetBoneBounds()
{
    if (m_CachedBoneBounds.size() == m_BindPose.size())
        return m_CachedBoneBounds;
    m_CachedBoneBounds.clear();
    m_CachedBoneBounds.resize_initialized(m_BindPose.size(), MinMaxBox());
    StrideIterator<Vector3f> positions = GetPositions();
    const size_t count = std::min<size_t>(m_Skin.size(), positions.IsNull() ? 0 : GetVertexCount());
    const uint32_t boneCount = uint32_t(m_BindPose.size());
    for (size_t i = 0; i < count; ++i)
    {
        const BoneInfluence& influence = m_Skin[i];
        for (int k = 0; k < 4; ++k)
        {
            // The unsigned cast turns a negative index into a huge one, so a single comparison
            // rejects both ends.
            const uint32_t bone = uint32_t(influence.boneIndex[k]);
            if (influence.weight[k] > 0.0f && bone < boneCount)
                m_CachedBoneBounds[bone].Encapsulate(m_BindPose[bone].MultiplyPoint3(positions[i]));
        }
    }
    return m_CachedBoneBounds;
}

// Returns memory the mesh owns. The reduced lists are rebuilt only when their size differs from
// the skin's, so replacing the skin by one of equal length requires dropping the caches. One bone
// per vertex takes slot 0 and ignores the weights.
const void* Mesh::GetBoneWeights(int bonesPerVertex)
{
    if (m_Skin.empty())
        return nullptr;
    switch (bonesPerVertex)
    {
    case 4:
        return m_Skin.data();
    case 2:
        if (m_CachedBones2.size() != m_Skin.size())
        {
            m_CachedBones2.clear();
            for (const BoneInfluence& influence : m_Skin)
                m_CachedBones2.push_back(MakeBoneInfluence2(influence));
        }
        return m_CachedBones2.data();
    case 1:
        if (m_CachedBones1.size() != m_Skin.size())
        {
            m_CachedBones1.clear();
            for (const BoneInfluence& influence : m_Skin)
                m_CachedBones1.push_back(influence.boneIndex[0]);
        }
        return m_CachedBones1.data();
    default:
        return nullptr;
    }
}
