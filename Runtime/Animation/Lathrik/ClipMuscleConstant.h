#pragma once
// The muscle clip: the form of an animation clip that the Lathrik runtime samples (root and feet
// transforms at start and stop, the humanoid pose difference, the curve data in streamed and dense
// form, the binding of curves to values, loop-blend and keep settings). A relocatable structure:
// its variable parts hang off OffsetPtrs and live in the clip's muscle-clip storage, a
// ChainedAllocator reserved for the whole blob before reading ("m_MuscleClipSize").

#include <cstddef>
#include <cstdint>

#include "Runtime/Animation/Lathrik/CoreTypes.h"
#include "Runtime/Animation/Lathrik/ValueArray.h"

class ReadStreamTransfer;
class ReferenceRemapTransfer;
class TypeTreeBuildTransfer;
class WriteStreamTransfer;

namespace lathrik
{
struct HumanGoal
{
    xform m_X;
    float m_WeightT = 0.0f;
    float m_WeightR = 0.0f;
};

struct HandPose
{
    static const int kDoFCount = 20;
    xform m_GrabX;
    float m_DoFArray[kDoFCount] = {};
    float m_Override = 0.0f;
    float m_CloseOpen = 0.0f;
    float m_InOut = 0.0f;
    float m_Grab = 0.0f;
};

struct HumanPose
{
    static const int kGoalCount = 4;
    static const int kDoFCount = 52;
    xform m_RootX;
    float4 m_LookAtPosition = {0.0f, 0.0f, 0.0f, 0.0f};
    float4 m_LookAtWeight = {0.0f, 0.0f, 0.0f, 0.0f};
    HumanGoal m_GoalArray[kGoalCount];
    HandPose m_LeftHandPose;
    HandPose m_RightHandPose;
    float m_DoFArray[kDoFCount] = {};
};

struct StreamedClip
{
    uint32_t dataSize = 0;
    OffsetPtr<uint32_t> data;
    uint32_t curveCount = 0;
};

struct DenseClip
{
    int32_t m_FrameCount = 0;
    uint32_t m_CurveCount = 0;
    float m_SampleRate = 0.0f;
    float m_BeginTime = 0.0f;
    uint32_t m_SampleArraySize = 0;
    OffsetPtr<float> m_SampleArray;
};

struct Clip
{
    StreamedClip m_StreamedClip;
    DenseClip m_DenseClip;
    OffsetPtr<ValueArrayConstant> m_Binding;
};

struct ValueDelta
{
    float m_Start = 0.0f;
    float m_Stop = 0.0f;
};

struct alignas(16) ClipMuscleConstant
{
    static const int kIndexArrayCount = 134;

    ClipMuscleConstant();

    // The four transfers of "m_MuscleClip". Reading allocates every variable part from the
    // allocator and fails (false, one logged error) on counts the data cannot hold or beyond a fixed
    // capacity; writing first gives a null Clip or binding a zeroed target from the allocator.
    bool TransferRead(ReadStreamTransfer& transfer, memory::Allocator& allocator);
    void TransferWrite(WriteStreamTransfer& transfer, memory::Allocator& allocator);
    void BuildTypeTree(TypeTreeBuildTransfer& transfer);
    // Holds no object references: visits nothing that could change.
    void TransferRemap(ReferenceRemapTransfer&) {}

    HumanPose m_DeltaPose;
    xform m_StartX;
    xform m_LeftFootStartX;
    xform m_RightFootStartX;
    xform m_MotionStartX;
    xform m_MotionStopX;
    float4 m_AverageSpeed = {0.0f, 0.0f, 0.0f, 0.0f};
    OffsetPtr<Clip> m_Clip;
    float m_StartTime = 0.0f;
    float m_StopTime = 1.0f;
    float m_OrientationOffsetY = 0.0f;
    float m_Level = 0.0f;
    float m_CycleOffset = 0.0f;
    float m_AverageAngularSpeed = 0.0f;
    int32_t m_IndexArray[kIndexArrayCount];
    uint32_t m_AdditionalCurveIndexCount = 0;
    OffsetPtr<int32_t> m_AdditionalCurveIndexArray;
    uint32_t m_ValueArrayDeltaCount = 0;
    OffsetPtr<ValueDelta> m_ValueArrayDelta;
    bool m_Mirror = false;
    bool m_LoopBlend = false;
    bool m_LoopBlendOrientation = false;
    bool m_LoopBlendPositionY = false;
    bool m_LoopBlendPositionXZ = false;
    bool m_KeepOriginalOrientation = false;
    bool m_KeepOriginalPositionY = true;
    bool m_KeepOriginalPositionXZ = false;
    bool m_HeightFromFeet = false;
};

// A default muscle clip from the allocator (alignment 16); null when it has no memory.
ClipMuscleConstant* CreateClipMuscleConstant(memory::Allocator& allocator, size_t alignment = 16);

// Storage bytes that hold the constant and every part it reaches in one chained block (each
// allocation counted with its alignment slack): the clip's "m_MuscleClipSize".
uint32_t MuscleClipStorageSize(const ClipMuscleConstant& constant);
// The reservation for reading a muscle clip of the stored size when bytesLeft stream bytes remain:
// a size no blob of that many bytes can need is cut down to what one could.
size_t MuscleClipReservation(uint32_t storedSize, size_t bytesLeft);
}
