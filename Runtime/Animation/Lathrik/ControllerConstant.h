#pragma once
// The controller constant: layers, state machines, states, transitions and their conditions, blend
// trees. Read-only blobs whose references are OffsetPtrs; a pointer array is an OffsetPtr to
// OffsetPtr entries, each to one separately placed structure. The layout is fixed byte for byte.

#include <cstdint>

#include "Runtime/Animation/Lathrik/SkeletonMask.h"
#include "Runtime/Animation/Lathrik/ValueArray.h"

namespace lathrik
{
struct float2
{
    float x, y;
};

struct ConditionConstant
{
    uint32_t m_ConditionMode; // ConditionMode
    uint32_t m_EventID;       // parameter id
    float m_EventThreshold;
    float m_ExitTime;
};
static_assert(sizeof(ConditionConstant) == 16, "ConditionConstant is four words");

struct TransitionConstant
{
    uint32_t m_ConditionConstantCount;
    OffsetPtr<OffsetPtr<ConditionConstant>> m_ConditionConstantArray;
    uint32_t m_DestinationState;
    uint8_t m_NotRead[8];
    float m_TransitionDuration; // in units of the source state's normalized time
    float m_TransitionOffset;   // normalized start time in the destination
    bool m_Atomic;
};
static_assert(offsetof(TransitionConstant, m_DestinationState) == 12 && offsetof(TransitionConstant, m_TransitionDuration) == 24 &&
                  offsetof(TransitionConstant, m_TransitionOffset) == 28 && offsetof(TransitionConstant, m_Atomic) == 32,
              "TransitionConstant layout");

struct Blend1dDataConstant
{
    uint32_t m_ChildCount;
    OffsetPtr<float> m_ChildThresholdArray; // ascending
};

struct MotionNeighborList
{
    uint32_t m_Count;
    OffsetPtr<uint32_t> m_NeighborArray;
};
static_assert(sizeof(MotionNeighborList) == 12, "a neighbour list is 12 bytes");

struct Blend2dDataConstant
{
    uint32_t m_ChildPositionCount;
    OffsetPtr<float2> m_ChildPositionArray;
    uint32_t m_ChildMagnitudeCount;
    OffsetPtr<float> m_ChildMagnitudeArray;
    uint32_t m_ChildPairVectorCount;
    OffsetPtr<float2> m_ChildPairVectorArray; // pair (i, j) at i + j n
    uint32_t m_ChildPairAvgMagInvCount;
    OffsetPtr<float> m_ChildPairAvgMagInvArray;
    uint32_t m_ChildNeighborListCount;
    OffsetPtr<MotionNeighborList> m_ChildNeighborListArray;
};
static_assert(offsetof(Blend2dDataConstant, m_ChildMagnitudeCount) == 12 && offsetof(Blend2dDataConstant, m_ChildPairVectorCount) == 24 &&
                  offsetof(Blend2dDataConstant, m_ChildPairAvgMagInvCount) == 36 &&
                  offsetof(Blend2dDataConstant, m_ChildNeighborListCount) == 48 && offsetof(Blend2dDataConstant, m_ChildNeighborListArray) == 52,
              "Blend2dDataConstant layout");

enum BlendTreeType : uint32_t
{
    kBlend1d = 0,
    kBlend2dSimpleDirectional = 1,
    kBlend2dFreeformDirectional = 2,
    kBlend2dFreeformCartesian = 3
};

struct BlendTreeNodeConstant
{
    uint32_t m_BlendType;
    uint32_t m_BlendEventID;  // first parameter id
    uint32_t m_BlendEventYID; // second parameter id (2D)
    uint32_t m_ChildCount;
    OffsetPtr<uint32_t> m_ChildIndices;
    OffsetPtr<Blend1dDataConstant> m_Blend1dData;
    OffsetPtr<Blend2dDataConstant> m_Blend2dData;
    uint32_t m_ClipID;  // -1 = no clip
    float m_Duration;   // seconds; negative plays backwards
    float m_CycleOffset;
    bool m_Mirror;
};
static_assert(offsetof(BlendTreeNodeConstant, m_ChildIndices) == 16 && offsetof(BlendTreeNodeConstant, m_Blend1dData) == 24 &&
                  offsetof(BlendTreeNodeConstant, m_Blend2dData) == 32 && offsetof(BlendTreeNodeConstant, m_ClipID) == 40 &&
                  offsetof(BlendTreeNodeConstant, m_Duration) == 44 && offsetof(BlendTreeNodeConstant, m_CycleOffset) == 48 &&
                  offsetof(BlendTreeNodeConstant, m_Mirror) == 52,
              "BlendTreeNodeConstant layout");

struct BlendTreeConstant
{
    uint32_t m_NodeCount;
    OffsetPtr<OffsetPtr<BlendTreeNodeConstant>> m_NodeArray; // parents first, node 0 the root
    OffsetPtr<ValueArrayConstant> m_BlendEventArrayConstant; // the tree parameters, null = none
};
static_assert(offsetof(BlendTreeConstant, m_BlendEventArrayConstant) == 12, "BlendTreeConstant layout");

struct LeafInfoConstant
{
    uint32_t m_Count;
    OffsetPtr<uint32_t> m_IDArray; // clip ids
    uint32_t m_IndexOffset;        // position of the first clip in the layer's clip list
};
static_assert(sizeof(LeafInfoConstant) == 16 && offsetof(LeafInfoConstant, m_IndexOffset) == 12, "LeafInfoConstant layout");

struct StateConstant
{
    uint32_t m_TransitionConstantCount;
    OffsetPtr<OffsetPtr<TransitionConstant>> m_TransitionConstantArray;
    uint32_t m_MotionSetCount; // counts both arrays that follow
    OffsetPtr<int32_t> m_BlendTreeConstantIndexArray; // -1 = no motion
    OffsetPtr<LeafInfoConstant> m_LeafInfoArray;
    uint32_t m_BlendTreeCount;
    OffsetPtr<OffsetPtr<BlendTreeConstant>> m_BlendTreeConstantArray;
    uint8_t m_NotRead[8];
    float m_Speed;
    float m_CycleOffset;
    bool m_IKOnFeet; // foot goal flag
    bool m_NotRead1;
    bool m_Mirror;
};
static_assert(offsetof(StateConstant, m_MotionSetCount) == 12 && offsetof(StateConstant, m_BlendTreeConstantIndexArray) == 16 &&
                  offsetof(StateConstant, m_LeafInfoArray) == 24 && offsetof(StateConstant, m_BlendTreeCount) == 32 &&
                  offsetof(StateConstant, m_BlendTreeConstantArray) == 36 && offsetof(StateConstant, m_Speed) == 52 &&
                  offsetof(StateConstant, m_CycleOffset) == 56 && offsetof(StateConstant, m_IKOnFeet) == 60 &&
                  offsetof(StateConstant, m_Mirror) == 62,
              "StateConstant layout");

struct StateMachineConstant
{
    uint32_t m_StateConstantCount;
    OffsetPtr<OffsetPtr<StateConstant>> m_StateConstantArray;
    uint32_t m_AnyStateTransitionConstantCount;
    OffsetPtr<OffsetPtr<TransitionConstant>> m_AnyStateTransitionConstantArray;
    uint32_t m_DefaultState;
    uint32_t m_MotionSetCount;
};
static_assert(offsetof(StateMachineConstant, m_AnyStateTransitionConstantCount) == 12 &&
                  offsetof(StateMachineConstant, m_AnyStateTransitionConstantArray) == 16 && offsetof(StateMachineConstant, m_DefaultState) == 24 &&
                  offsetof(StateMachineConstant, m_MotionSetCount) == 28,
              "StateMachineConstant layout");

enum LayerBlendingMode : uint32_t
{
    kLayerBlendingOverride = 0,
    kLayerBlendingAdditive = 1
};

struct LayerConstant
{
    uint32_t m_StateMachineIndex;
    uint32_t m_StateMachineMotionSetIndex;
    uint32_t m_BodyMask[2];                // human pose mask, bits 0-31 then 32-63
    OffsetPtr<SkeletonMask> m_SkeletonMask; // node path ids and weights; null = no mask
    uint8_t m_NotRead[4];
    uint32_t m_LayerBlendingMode;
    uint8_t m_IKPass; // bit 0: the layer takes part in the IK passes
};
static_assert(offsetof(LayerConstant, m_BodyMask) == 8 && offsetof(LayerConstant, m_SkeletonMask) == 16 &&
                  offsetof(LayerConstant, m_LayerBlendingMode) == 28 && offsetof(LayerConstant, m_IKPass) == 32,
              "LayerConstant layout");

struct ControllerConstant
{
    uint32_t m_LayerCount;
    OffsetPtr<OffsetPtr<LayerConstant>> m_LayerArray;
    uint32_t m_StateMachineCount;
    OffsetPtr<OffsetPtr<StateMachineConstant>> m_StateMachineArray;
    OffsetPtr<ValueArrayConstant> m_Values;     // the parameters
    OffsetPtr<ValueArray> m_DefaultValues;      // their defaults
};
static_assert(offsetof(ControllerConstant, m_StateMachineCount) == 12 && offsetof(ControllerConstant, m_StateMachineArray) == 16 &&
                  offsetof(ControllerConstant, m_Values) == 24 && offsetof(ControllerConstant, m_DefaultValues) == 32,
              "ControllerConstant layout");

// The blend tree of motion set k of a state, or null (index -1, out of the list, or a null tree).
const BlendTreeConstant* StateBlendTree(const StateConstant& state, uint32_t motionSet);
}
