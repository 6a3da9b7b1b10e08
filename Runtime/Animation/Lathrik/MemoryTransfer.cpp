/*
 * Writes an avatar's memory tree, field by field, into one relocatable blob and can copy that blob
 * into a single allocated block. The field helpers at the top handle alignment, nested structures
 * and pointers; the methods below them walk one structure each, from the avatar memory down to
 * values and poses. Since the finished bytes are cast straight back to AvatarMemory, fields have
 * to be written in the order and at the offsets of their structures. A field added to one of those
 * structures therefore needs its write at the matching place.
 */
#include "Runtime/Animation/Lathrik/MemoryTransfer.h"

#include <cstring>

#include "Runtime/Serialize/Blobification/RelocatableBlobWriter.h"

namespace lathrik
{
namespace
{
// Works for powers of two only: 20 aligned to 16 gives 32, and 32 stays 32.
uint32_t AlignUp(uint32_t value, uint32_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }

// The field writers of the transfer; each structure opens a block when the writer starts one.
class MemoryWriter
{
public:
    explicit MemoryWriter(RelocatableBlobWriter& writer) : m_Writer(writer) {}

    template<class T, class Body>
    void Struct(const T& data, const char* name, uint32_t alignment, Body body)
    {
        // Asked once, before anything is written, because the same answer decides on the pop at
        // the end; a structure nested inside another is otherwise written in place in the block
        // already open.
        const bool opens = m_Writer.NextStructOpensBlock();
        if (opens)
            m_Writer.PushDataBlock(AlignUp(sizeof(T), alignment), &data, alignment);
        m_Writer.AlignPosition(alignment);
        m_Writer.VisitStruct(&data, name);
        body();
        if (opens)
            m_Writer.PopDataBlock();
    }

    // Int32 and Float also go through here, so every 4-byte field is aligned the same way, for
    // instance after a Bool has left the position odd.
    void UInt32(uint32_t value)
    {
        m_Writer.AlignPosition(4);
        m_Writer.WriteUInt32(value);
    }
    void Int32(int32_t value) { UInt32(static_cast<uint32_t>(value)); }
    void Float(float value)
    {
        uint32_t bits;
        // Copies the bit pattern, so negative zero and NaN values come through unchanged.
        std::memcpy(&bits, &value, sizeof(bits));
        UInt32(bits);
    }
    // One byte without alignment, so consecutive flags lie next to each other.
    void Bool(bool value)
    {
        const uint8_t byte = value ? 1 : 0;
        m_Writer.WriteBytes(&byte, 1);
    }

    void Float4(const float4& v, const char* name)
    {
        Struct(v, name, 16, [&] {
            Float(v.x);
            Float(v.y);
            Float(v.z);
            Float(v.w);
        });
    }

    void Xform(const xform& x, const char* name)
    {
        Struct(x, name, 16, [&] {
            Float4(x.t, "t");
            Float4(x.q, "q");
            Float4(x.s, "s");
        });
    }

    // An OffsetPtr field; its target follows at the blob's end as a new block.
    template<class T, class Write>
    void Pointer(const T* target, uint32_t alignment, Write write)
    {
        m_Writer.AlignPosition(4);
        BlobPointerRecord record;
        // Written even for a null target, so the fields behind it keep their offsets.
        m_Writer.WriteOffsetPointer(target != nullptr, &record, alignment);
        if (target == nullptr)
            return;
        write(*target);
        // Comes after the target and everything below it have been written, as only then is its
        // data complete.
        m_Writer.ReuseIdenticalData(record, alignment);
    }

    // The OffsetPtr of a counted array (its count is written as its own field); null when empty.
    template<class T, class Write>
    void Array(const T* elements, uint32_t count, uint32_t elementSize, uint32_t alignment, Write write)
    {
        m_Writer.AlignPosition(4);
        BlobPointerRecord record;
        // A count above 0 with a null array also gives a null pointer, though the caller has
        // already written the count.
        const bool present = count > 0 && elements != nullptr;
        m_Writer.WriteOffsetPointer(present, &record, alignment);
        if (!present)
            return;
        // The block is sized up front, so elementSize must equal the bytes that write puts down
        // for one element, padding included: 3 floats take 12 bytes.
        m_Writer.PushDataBlock(count * elementSize, elements, alignment);
        for (uint32_t i = 0; i < count; ++i)
            write(elements[i]);
        m_Writer.PopDataBlock();
        m_Writer.ReuseIdenticalData(record, alignment);
    }

    // The entry size is asked of the writer rather than taken from sizeof, because it decides how
    // wide a pointer field is in the blob. Each target goes into a block of its own, which keeps
    // the pointer fields contiguous; null entries stay null.
    template<class T, class Write>
    void PointerArray(const OffsetPtr<T>* entries, uint32_t count, uint32_t alignment, Write write)
    {
        Array(entries, count, m_Writer.PointerFieldSize(), 4, [&](const OffsetPtr<T>& entry) { Pointer(entry.Get(), alignment, write); });
    }

    void Floats(const float* values, uint32_t count)
    {
        Array(values, count, 4, 4, [&](float v) { Float(v); });
    }
    void Int32s(const int32_t* values, uint32_t count)
    {
        Array(values, count, 4, 4, [&](int32_t v) { Int32(v); });
    }

    // Four counted arrays in the order bool, int, float, vector. Each count comes directly before
    // its pointer, and an empty kind is a zero count with a null pointer.
    void ValueArrayData(const ValueArray& v)
    {
        Struct(v, "data", 4, [&] {
            UInt32(v.m_BoolCount);
            // A byte other than 0 is written as 1.
            Array(v.m_BoolValues.Get(), v.m_BoolCount, 1, 1, [&](uint8_t b) { Bool(b != 0); });
            UInt32(v.m_IntCount);
            Int32s(v.m_IntValues.Get(), v.m_IntCount);
            UInt32(v.m_FloatCount);
            Floats(v.m_FloatValues.Get(), v.m_FloatCount);
            UInt32(v.m_VectorCount);
            Array(v.m_VectorValues.Get(), v.m_VectorCount, 16, 16, [&](const float4& f) { Float4(f, "data"); });
        });
    }

    void ValueConstants(const ValueArrayConstant& c)
    {
        Struct(c, "data", 4, [&] {
            UInt32(c.m_Count);
            Array(c.m_ValueArray.Get(), c.m_Count, sizeof(ValueConstant), 4, [&](const ValueConstant& value) {
                Struct(value, "data", 4, [&] {
                    UInt32(value.m_ID);
                    UInt32(value.m_TypeID);
                    UInt32(value.m_Type);
                    UInt32(value.m_Index);
                });
            });
        });
    }

    void Mask(const SkeletonMask& mask)
    {
        Struct(mask, "data", 4, [&] {
            UInt32(mask.m_Count);
            Array(mask.m_Data.Get(), mask.m_Count, sizeof(SkeletonMaskElement), 4, [&](const SkeletonMaskElement& e) {
                Struct(e, "data", 4, [&] {
                    UInt32(e.m_Index);
                    Float(e.m_Weight);
                });
            });
        });
    }

    void Pose(const SkeletonPose& pose)
    {
        Struct(pose, "data", 16, [&] {
            UInt32(pose.m_Count);
            Array(pose.m_X.Get(), pose.m_Count, sizeof(xform), 16, [&](const xform& x) { Xform(x, "data"); });
        });
    }

    // The muscle values lie inside the structure, so they are written in place without a count or
    // a pointer.
    void Hand(const HandPose& hand, const char* name)
    {
        Struct(hand, name, 16, [&] {
            Xform(hand.m_GrabX, "m_GrabX");
            for (float f : hand.m_DoFArray)
                Float(f);
            Float(hand.m_Override);
            Float(hand.m_CloseOpen);
            Float(hand.m_InOut);
            Float(hand.m_Grab);
        });
    }

    void Human(const HumanPose& pose)
    {
        Struct(pose, "data", 16, [&] {
            Xform(pose.m_RootX, "m_RootX");
            Float4(pose.m_LookAtPosition, "m_LookAtPosition");
            Float4(pose.m_LookAtWeight, "m_LookAtWeight");
            // The goals are embedded as well. Each writes 48 bytes of transform and 8 of weights,
            // 56 in all; the alignment to 16 then starts the next one at 64, the stride of the
            // array.
            for (const HumanGoal& goal : pose.m_GoalArray)
                Struct(goal, "m_GoalArray", 16, [&] {
                    Xform(goal.m_X, "m_X");
                    Float(goal.m_WeightT);
                    Float(goal.m_WeightR);
                });
            Hand(pose.m_LeftHandPose, "m_LeftHandPose");
            Hand(pose.m_RightHandPose, "m_RightHandPose");
            for (float f : pose.m_DoFArray)
                Float(f);
        });
    }

    // Both poses are optional pointers. The mask count is written ahead of its array because the
    // array itself carries no length.
    void Blending(const BlendingState& b)
    {
        Struct(b, "data", 16, [&] {
            Pointer(b.m_Pose.Get(), 16, [&](const HumanPose& pose) { Human(pose); });
            Pointer(b.m_SkeletonPose.Get(), 16, [&](const SkeletonPose& pose) { Pose(pose); });
            UInt32(b.m_SkeletonPoseMaskCount);
            Int32s(b.m_SkeletonPoseMask.Get(), b.m_SkeletonPoseMaskCount);
            Xform(b.m_DX, "m_DX");
            Xform(b.m_TargetX, "m_TargetX");
            Xform(b.m_PrevLeftFootX, "m_PrevLeftFootX");
            Xform(b.m_PrevRightFootX, "m_PrevRightFootX");
            Float(b.m_GravityWeight);
            Float(b.m_BlendFactor);
            UInt32(b.m_AdditionalValueCount);
            Pointer(b.m_AdditionalValueConstant.Get(), 4, [&](const ValueArrayConstant& c) { ValueConstants(c); });
            Pointer(b.m_AdditionalValue.Get(), 4, [&](const ValueArray& v) { ValueArrayData(v); });
            Int32s(b.m_AdditionalValueIndexArray.Get(), b.m_AdditionalValueCount);
        });
    }

    // The state memories are reached through an array of pointers, so each has its own block. The
    // two flags come last and share the space behind the floats.
    void Machine(const StateMachineMemory& m)
    {
        Struct(m, "data", 4, [&] {
            UInt32(m.m_MotionSetCount);
            Floats(m.m_MotionSetAutoWeightArray.Get(), m.m_MotionSetCount);
            UInt32(m.m_StateMemoryCount);
            PointerArray(m.m_StateMemoryArray.Get(), m.m_StateMemoryCount, 4, [&](const StateMemory& state) {
                Struct(state, "data", 4, [&] {
                    Float(state.m_PreviousTime);
                    Float(state.m_Duration);
                });
            });
            UInt32(m.m_CurrentStateIndex);
            UInt32(m.m_NextStateIndex);
            UInt32(m.m_TransitionId);
            Float(m.m_TransitionTime);
            Float(m.m_TransitionDuration);
            Float(m.m_TransitionOffset);
            Bool(m.m_InInterruptedTransition);
            Bool(m.m_InTransition);
        });
    }

    // m_HumanLayerCount sizes the blending states, the layer weights and the skeleton masks alike,
    // so those three arrays must have the same length. The blending states lie inline in their
    // array, while the masks sit behind pointers.
    void Controller(const ControllerMemory& c)
    {
        Struct(c, "data", 4, [&] {
            UInt32(c.m_StateMachineCount);
            PointerArray(c.m_StateMachineMemory.Get(), c.m_StateMachineCount, 4, [&](const StateMachineMemory& m) { Machine(m); });
            UInt32(c.m_HumanLayerCount);
            Array(c.m_InteruptedTransitionsBlendingStateArray.Get(), c.m_HumanLayerCount, sizeof(BlendingState), 16,
                  [&](const BlendingState& b) { Blending(b); });
            Floats(c.m_LayerWeights.Get(), c.m_HumanLayerCount);
            PointerArray(c.m_LayerSkeletonMask.Get(), c.m_HumanLayerCount, 4, [&](const SkeletonMask& mask) { Mask(mask); });
            UInt32(c.m_AdditionalCount);
            Array(c.m_IsAdditionalArray.Get(), c.m_AdditionalCount, 1, 1, [&](bool b) { Bool(b); });
            Pointer(c.m_Values.Get(), 4, [&](const ValueArray& v) { ValueArrayData(v); });
        });
    }

    // The root of the walk: everything else is reached through the controller pointer, and the
    // remaining fields are stored in place.
    void Avatar(const AvatarMemory& m, const char* name)
    {
        Struct(m, name, 16, [&] {
            Pointer(m.m_ControllerMemory.Get(), 4, [&](const ControllerMemory& c) { Controller(c); });
            Xform(m.m_AvatarX, "m_AvatarX");
            Xform(m.m_LeftFootX, "m_LeftFootX");
            Xform(m.m_RightFootX, "m_RightFootX");
            Float4(m.m_Pivot, "m_Pivot");
            Float(m.m_PivotWeight);
            Bool(m.m_FirstEval);
        });
    }

private:
    // Not owned; the writer has to outlive this object, which TransferAvatarMemory uses for a
    // single statement.
    RelocatableBlobWriter& m_Writer;
};
}

void TransferAvatarMemory(RelocatableBlobWriter& writer, const AvatarMemory& memory, const char* name)
{
    MemoryWriter(writer).Avatar(memory, name);
}

// Returns the whole tree as one block, or null when the allocation fails, in which case size is
// not set. The source memory is only read.
AvatarMemory* RelocateAvatarMemory(const AvatarMemory& memory, memory::Allocator& allocator, uint32_t* size)
{
    // The size is known only once everything has been written, so the blob is built in a temporary
    // array first.
    dynamic_array<uint8_t> blob(kMemAnimation);
    RelocatableBlobWriter writer(blob, 0, kBlobNativeTarget);
    TransferAvatarMemory(writer, memory, "Base");
    allocator.AccountAllocation(blob.size(), 1, 16, "unknow", nullptr, 0);
    // 16 is the largest alignment used by the structures above, so a block aligned to it keeps all
    // inner offsets aligned.
    void* block = allocator.Allocate(blob.size(), 16);
    if (block == nullptr)
        return nullptr;
    // Pointers are stored as offsets rather than addresses, so a plain byte copy keeps them valid
    // at the new place.
    std::memcpy(block, blob.data(), blob.size());
    if (size != nullptr)
        *size = static_cast<uint32_t>(blob.size());
    // The cast relies on the avatar memory being the first structure written, at the start of the
    // blob.
    return static_cast<AvatarMemory*>(block);
}
}
