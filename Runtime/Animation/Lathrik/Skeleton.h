#pragma once
// Skeletons and their poses: nodes stored parents first (a parent's index is below its
// children's), the node ids (CRC-32 of each node's path), the per-node rotation axes that turn
// muscle values into rotations, and a pose of one xform per node.

#include <cstdint>

#include "Runtime/Animation/Lathrik/CoreTypes.h"

namespace lathrik
{
struct SkeletonNode
{
    int32_t m_ParentId = -1; // -1 = a root
    int32_t m_AxesId = -1;   // index into the skeleton's axes, -1 = none
};
static_assert(sizeof(SkeletonNode) == 8, "a skeleton node is two words");

// How three muscle values rotate a node: limits per axis and the frame they act in.
struct Axes
{
    float4 m_PreQ = {0.0f, 0.0f, 0.0f, 1.0f};
    float4 m_PostQ = {0.0f, 0.0f, 0.0f, 1.0f};
    float4 m_Sgn = {1.0f, 1.0f, 1.0f, 1.0f};
    float4 m_LowerLimit = {-1.0f, -1.0f, -1.0f, 0.0f};
    float4 m_UpperLimit = {1.0f, 1.0f, 1.0f, 0.0f};
    float m_Length = 1.0f;
    uint32_t m_Type = 0; // 1 swing then twist, 2 twist then swing, 3 Euler angles, other: one rotation
    uint32_t m_Padding[2] = {};
};
static_assert(sizeof(Axes) == 96 && offsetof(Axes, m_PostQ) == 16 && offsetof(Axes, m_Sgn) == 32 && offsetof(Axes, m_LowerLimit) == 48 &&
                  offsetof(Axes, m_UpperLimit) == 64 && offsetof(Axes, m_Length) == 80 && offsetof(Axes, m_Type) == 84,
              "Axes records are 96 bytes");

struct Skeleton
{
    uint32_t m_Count = 0;
    OffsetPtr<SkeletonNode> m_Node;
    OffsetPtr<uint32_t> m_ID;
    uint32_t m_AxesCount = 0;
    OffsetPtr<Axes> m_AxesArray;
};
static_assert(offsetof(Skeleton, m_Node) == 4 && offsetof(Skeleton, m_ID) == 12 && offsetof(Skeleton, m_AxesCount) == 20 &&
                  offsetof(Skeleton, m_AxesArray) == 24,
              "Skeleton layout");

struct SkeletonPose
{
    uint32_t m_Count = 0;
    OffsetPtr<xform> m_X;
};
static_assert(offsetof(SkeletonPose, m_X) == 4, "the pose's transforms follow its count");

// Index of the first node with the id, or -1.
int SkeletonFindNode(const Skeleton& skeleton, uint32_t id);

// A pose of the skeleton's node count, every node the identity.
SkeletonPose* CreateSkeletonPose(const Skeleton& skeleton, memory::Allocator& allocator);
// Frees the transforms and the pose; null is ignored.
void DestroySkeletonPose(SkeletonPose* pose, memory::Allocator& allocator);
}
