#pragma once
// The controller-level runtime structures of one animator: the controller memory (state machine
// memories, per-layer interruption snapshots, layer weights and masks, parameter values; serialized
// with the avatar memory), the controller workspace (state machine workspaces and outputs, the
// values evaluated from clips, the clip outputs of each layer, the clip slots of the layer blend),
// and the per-layer tables of clip bindings and motion memories.

#include <cstdint>

#include "Runtime/Animation/Lathrik/AvatarConstant.h"
#include "Runtime/Animation/Lathrik/ClipStructures.h"
#include "Runtime/Animation/Lathrik/ControllerConstant.h"
#include "Runtime/Animation/Lathrik/StateMachineStructures.h"

namespace lathrik
{
struct alignas(16) BlendingState
{
    OffsetPtr<HumanPose> m_Pose;
    OffsetPtr<SkeletonPose> m_SkeletonPose;
    uint32_t m_SkeletonPoseMaskCount = 0;
    OffsetPtr<int32_t> m_SkeletonPoseMask;
    xform m_DX;
    xform m_TargetX;
    xform m_PrevLeftFootX;
    xform m_PrevRightFootX;
    float m_GravityWeight = 0.0f;
    float m_BlendFactor = 0.0f;
    uint32_t m_AdditionalValueCount = 0;
    OffsetPtr<ValueArrayConstant> m_AdditionalValueConstant;
    OffsetPtr<ValueArray> m_AdditionalValue;
    OffsetPtr<int32_t> m_AdditionalValueIndexArray;
};

struct ControllerMemory
{
    uint32_t m_StateMachineCount = 0;
    OffsetPtr<OffsetPtr<StateMachineMemory>> m_StateMachineMemory;
    uint32_t m_HumanLayerCount = 0;
    OffsetPtr<BlendingState> m_InteruptedTransitionsBlendingStateArray;
    OffsetPtr<float> m_LayerWeights;
    OffsetPtr<OffsetPtr<SkeletonMask>> m_LayerSkeletonMask; // node indices; bound by the Animator
    uint32_t m_AdditionalCount = 0;
    OffsetPtr<bool> m_IsAdditionalArray;
    OffsetPtr<ValueArray> m_Values;
};

// The clip slots one layer evaluation fills and blends.
struct MotionBlendWorkspace
{
    HumanPose** slotHumanPoses = nullptr;
    SkeletonPose** slotSkeletonPoses = nullptr;
    uint32_t** slotNodeMasks = nullptr;
    xform* slotDeltaX = nullptr;
    xform* slotTargetX = nullptr;
    xform* slotLeftFootX = nullptr;
    xform* slotRightFootX = nullptr;
    float* slotGravityWeights = nullptr;
    float* slotWeights = nullptr;
    uint32_t* slotAdditionalCounts = nullptr;
    const ValueArrayConstant** slotValueConstants = nullptr;
    ValueArray** slotValues = nullptr;
    const int32_t** slotAdditionalIndices = nullptr;
    uint32_t slotCount = 0;
};

struct ControllerWorkspace
{
    StateMachineWorkspace** m_StateMachineWorkspace = nullptr;
    StateMachineOutput** m_StateMachineOutput = nullptr;
    ValueArray* evaluatedValues = nullptr;
    float* valueWeights = nullptr;
    uint32_t m_StateMachineCount = 0;
    uint32_t m_LayerCount = 0;
    ClipOutput*** m_ClipOutput = nullptr; // per layer, per clip of its clip list
    MotionBlendWorkspace* m_MotionBlendWorkspace = nullptr;
    bool m_HumanPass = false;
    bool m_WritePose = false;
};

struct ClipBinding
{
    const ClipMuscleConstant* constant; // null for a clip without a muscle clip
    uint32_t muscleClipSize;
};

struct ClipBindingTable
{
    ClipBinding** layers = nullptr;
    uint32_t layerCount = 0;
};

struct MotionMemoryTable
{
    MotionMemory*** layers = nullptr;
    uint32_t layerCount = 0;
};

// Length of the layer's clip list: the leaf clips of its motion set over the states of its machine.
uint32_t LayerClipCount(const ControllerConstant& controller, uint32_t layer);
// The most clips any blend tree of the layer's state machine blends at once.
uint32_t LayerMaxBlendedClips(const ControllerConstant& controller, uint32_t layer);

ControllerMemory* CreateControllerMemory(const ControllerConstant& controller, const AvatarConstant& avatar, memory::Allocator& allocator);
void DestroyControllerMemory(ControllerMemory* memory, memory::Allocator& allocator);
ControllerWorkspace* CreateControllerWorkspace(const ControllerConstant& controller, const AvatarConstant& avatar, memory::Allocator& allocator);
void DestroyControllerWorkspace(ControllerWorkspace* workspace, memory::Allocator& allocator);
MotionBlendWorkspace* CreateMotionBlendWorkspace(uint32_t capacity, const AvatarConstant& avatar, memory::Allocator& allocator);
void DestroyMotionBlendWorkspace(MotionBlendWorkspace* workspace, memory::Allocator& allocator);
ClipBindingTable* CreateClipBindingTable(const ControllerConstant& controller, memory::Allocator& allocator);
void DestroyClipBindingTable(ClipBindingTable* table, memory::Allocator& allocator);
MotionMemoryTable* CreateMotionMemoryTable(const ControllerConstant& controller, memory::Allocator& allocator);
void DestroyMotionMemoryTable(MotionMemoryTable* table, memory::Allocator& allocator);
}
