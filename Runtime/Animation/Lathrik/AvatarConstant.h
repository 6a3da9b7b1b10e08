#pragma once
// The avatar constant: the skeleton an Animator binds to transforms, its default pose, the human
// description (absent on a generic avatar) and the generic root motion node. Read-only blobs whose
// references are OffsetPtrs; the layout is fixed byte for byte.

#include <cstdint>

#include "Runtime/Animation/Lathrik/Skeleton.h"

namespace lathrik
{
// Skeleton node per phalanx, finger by finger, three per finger; -1 = missing.
struct Hand
{
    static const int kPhalangeCount = 15;
    int32_t m_HandBoneIndex[kPhalangeCount];
};

struct Human
{
    static const int kBoneCount = 24;
    uint8_t m_NotRead0[16];
    float4 m_RootX_q; // the human's root rotation
    uint8_t m_NotRead1[16];
    OffsetPtr<Skeleton> m_Skeleton;
    OffsetPtr<SkeletonPose> m_SkeletonPose;
    OffsetPtr<Hand> m_LeftHand;
    OffsetPtr<Hand> m_RightHand;
    uint8_t m_NotRead2[24];
    int32_t m_HumanBoneIndex[kBoneCount]; // human skeleton node of each bone slot, -1 = missing
    float m_HumanBoneMass[kBoneCount];
    uint8_t m_NotRead3[96];
    float m_Scale;
    float m_ArmTwist;
    float m_ForeArmTwist;
    float m_UpperLegTwist;
    float m_LegTwist;
    float m_ArmStretch;
    float m_LegStretch;
    float m_FeetSpacing;
    bool m_HasLeftHand;
    bool m_HasRightHand;
};
static_assert(offsetof(Human, m_RootX_q) == 16 && offsetof(Human, m_Skeleton) == 48 && offsetof(Human, m_SkeletonPose) == 56 &&
                  offsetof(Human, m_LeftHand) == 64 && offsetof(Human, m_RightHand) == 72 && offsetof(Human, m_HumanBoneIndex) == 104 &&
                  offsetof(Human, m_HumanBoneMass) == 200 && offsetof(Human, m_Scale) == 392 && offsetof(Human, m_ArmTwist) == 396 &&
                  offsetof(Human, m_ForeArmTwist) == 400 && offsetof(Human, m_UpperLegTwist) == 404 && offsetof(Human, m_LegTwist) == 408 &&
                  offsetof(Human, m_ArmStretch) == 412 && offsetof(Human, m_LegStretch) == 416 && offsetof(Human, m_FeetSpacing) == 420 &&
                  offsetof(Human, m_HasLeftHand) == 424 && offsetof(Human, m_HasRightHand) == 425,
              "Human layout");

struct AvatarConstant
{
    OffsetPtr<Skeleton> m_AvatarSkeleton;
    OffsetPtr<SkeletonPose> m_DefaultPose;
    OffsetPtr<Human> m_Human; // null on a generic avatar
    uint32_t m_HumanSkeletonIndexCount;
    OffsetPtr<int32_t> m_HumanSkeletonIndexArray; // avatar node of each human skeleton node
    int32_t m_RootMotionBoneIndex;                // generic root motion node, -1 = none
};
static_assert(offsetof(AvatarConstant, m_DefaultPose) == 8 && offsetof(AvatarConstant, m_Human) == 16 &&
                  offsetof(AvatarConstant, m_HumanSkeletonIndexCount) == 24 && offsetof(AvatarConstant, m_HumanSkeletonIndexArray) == 28 &&
                  offsetof(AvatarConstant, m_RootMotionBoneIndex) == 36,
              "AvatarConstant layout");

// Human when the human is present and its skeleton has a node.
bool IsHumanAvatar(const AvatarConstant& avatar);
}
