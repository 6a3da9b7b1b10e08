/*
 * Describes the serialized form of a muscle clip once, as templates run over a walker object, so
 * that reading, writing and type tree building visit the same fields in the same order. Each
 * transfer method wraps its transfer object in a walker and hands it to WalkMuscleClip. A read
 * that meets a bad count keeps walking and remembers the refusal, which TransferRead turns into
 * one logged error at the end; only then are the curve contents validated. The two size functions
 * at the bottom mirror the allocations of the walk, so a new variable part has to be added there
 * too.
 */
#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"

#include "Runtime/Animation/Lathrik/ClipSampling.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace lathrik
{
namespace
{
// Stream bytes of the elements whose counts come from the data.
const size_t kGoalStreamBytes = 14 * 4;
// Four 32-bit words: m_ID, m_TypeID, m_Type and m_Index. ReadCount divides the bytes left by this
// size, so it must change together with the fields visited in WalkClip.
const size_t kValueConstantStreamBytes = 16;
// Two floats, m_Start and m_Stop, as visited in WalkMuscleClip.
const size_t kValueDeltaStreamBytes = 8;

// One walk of the serialized form for the three transfers that visit fields. Reading checks every
// count against the bytes left and the fixed capacities, and remembers a refusal.
template<class TransferFunction>
class MuscleClipWalk
{
public:
    // The allocator may be null for a type tree walk, because only the reading and writing
    // branches allocate.
    MuscleClipWalk(TransferFunction& transfer, memory::Allocator* allocator) : m_Transfer(transfer), m_Allocator(allocator) {}

    // Compile-time constants, so that the if constexpr branches below discard calls such as
    // GetCursor or BeginField for a transfer class that does not take that branch.
    static constexpr bool kTypeTree = TransferFunction::IsBuildingTypeTree();
    static constexpr bool kReading = TransferFunction::IsReading();

    bool Failed() const { return m_Failed; }

    void Float(float& value, const char* name) { m_Transfer.Transfer(value, name); }
    void UInt32(uint32_t& value, const char* name) { m_Transfer.TransferWithTypeString(value, name, "UInt32"); }
    void Int(int32_t& value, const char* name) { m_Transfer.Transfer(value, name); }
    // Takes the same C++ type as Int and differs only in passing an explicit type name, so the
    // choice between the two follows the type the field is to be described with.
    void SInt32(int32_t& value, const char* name) { m_Transfer.TransferWithTypeString(value, name, "SInt32"); }
    void Bool(bool& value, const char* name) { m_Transfer.Transfer(value, name); }

    // Gives a structure a node of its own in the type tree only. Reading and writing just run the
    // body, so a structure adds no bytes to the stream and its fields follow one another directly.
    template<class Body> void Struct(const char* name, const char* typeName, const void* data, Body body)
    {
        if constexpr (kTypeTree)
        {
            m_Transfer.BeginField(name, typeName, data, kNoTransferFlags);
            body();
            m_Transfer.EndField();
        }
        else
            body();
    }

    void Float4(float4& v, const char* name)
    {
        Struct(name, "float4", &v, [&] {
            Float(v.x, "x");
            Float(v.y, "y");
            Float(v.z, "z");
            Float(v.w, "w");
        });
    }

    void Xform(xform& x, const char* name)
    {
        Struct(name, "xform", &x, [&] {
            Float4(x.t, "t");
            Float4(x.q, "q");
            Float4(x.s, "s");
        });
    }

    // A fixed array as "staticvector": its capacity as the count. A stored count above the
    // capacity fills the array, consumes the surplus and fails the read.
    template<class Element, class Visit>
    void StaticArray(const char* name, const char* elementType, Element* elements, int32_t capacity, size_t streamBytes, Visit visit)
    {
        // The type tree describes a single element, whatever the capacity; the element is a local
        // default value, so the real array is not touched.
        if constexpr (kTypeTree)
        {
            Struct(name, "staticvector", elements, [&] {
                m_Transfer.BeginArray("Array", "Array", &capacity, kNoTransferFlags);
                Element element{};
                DescribeElement(elementType, element, visit);
                m_Transfer.EndArray();
            });
        }
        else if constexpr (kReading)
        {
            // The count is already cut to the bytes left, then cut again to the capacity. A count
            // smaller than the capacity is accepted and leaves the remaining elements at the
            // values they had.
            const size_t count = ReadCount(streamBytes);
            const size_t kept = std::min(count, static_cast<size_t>(capacity));
            for (size_t i = 0; i < kept; ++i)
                visit(elements[i]);
            // Skipping the surplus keeps the cursor in step for the fields that follow. With
            // capacity 20, 4 stream bytes and a stored count of 22, 20 elements are read, 8 bytes
            // are skipped and the read fails.
            if (count > kept)
            {
                m_Transfer.GetCursor().Skip((count - kept) * streamBytes);
                m_Failed = true;
            }
        }
        else
        {
            // Writing stores the full capacity as the count, so the result passes the capacity
            // check when it is read back.
            int32_t count = capacity;
            m_Transfer.TransferSInt32(count);
            for (int32_t i = 0; i < capacity; ++i)
                visit(elements[i]);
        }
    }

    void StaticFloats(const char* name, float* values, int32_t capacity)
    {
        StaticArray(name, "float", values, capacity, 4, [&](float& value) { Float(value, "data"); });
    }

    // A counted array behind an OffsetPtr, as "vector". Plain words travel as one block.
    template<class Element, class Visit>
    void Vector(const char* name, const char* elementType, uint32_t& count, OffsetPtr<Element>& data, size_t streamBytes, Visit visit)
    {
        if constexpr (kTypeTree)
        {
            Struct(name, "vector", &count, [&] {
                m_Transfer.BeginArray("Array", "Array", &count, kNoTransferFlags);
                Element element{};
                DescribeElement(elementType, element, visit);
                m_Transfer.EndArray();
            });
        }
        else if constexpr (kReading)
        {
            // ReadCount has bounded the count by the bytes left, so a corrupt count cannot ask for
            // an allocation larger than the remaining data could justify. An empty array allocates
            // nothing and gets a null pointer.
            const size_t stored = ReadCount(streamBytes);
            Element* elements = stored > 0 ? ConstructArray<Element>(*m_Allocator, stored, 4) : nullptr;
            if (stored > 0 && elements == nullptr)
            {
                // With no memory for the elements their bytes are still consumed, so the fields
                // after the array are read from the right place.
                m_Transfer.GetCursor().Skip(stored * streamBytes);
                m_Failed = true;
            }
            // Count and pointer are set together, so even after a failed allocation the count is 0
            // beside the null pointer and later loops over the array do nothing.
            count = elements != nullptr ? static_cast<uint32_t>(stored) : 0;
            data.Set(elements);
            // The block read bypasses visit, so it is valid only while sizeof(Element) equals
            // streamBytes; the uint32_t, float and int32_t arrays walked here all use 4.
            if constexpr (std::is_arithmetic<Element>::value)
            {
                if (count > 0)
                    m_Transfer.ReadRaw(elements, count * sizeof(Element));
            }
            else
            {
                for (uint32_t i = 0; i < count; ++i)
                    visit(elements[i]);
            }
        }
        else
        {
            int32_t stored = static_cast<int32_t>(count);
            m_Transfer.TransferSInt32(stored);
            Element* elements = data.Get();
            for (uint32_t i = 0; i < count; ++i)
                visit(elements[i]);
        }
    }

    // An OffsetPtr target, as "OffsetPtr" holding "data". A null target is first given a zeroed
    // one from the allocator (a temporary one for the type tree).
    template<class Target, class Visit>
    void Pointer(const char* name, const char* typeName, OffsetPtr<Target>& pointer, Visit visit)
    {
        if constexpr (kTypeTree)
        {
            // The description uses a local target, so building a type tree neither follows the
            // pointer nor changes the clip.
            Target temporary{};
            Struct(name, "OffsetPtr", &pointer, [&] { Struct("data", typeName, &temporary, [&] { visit(temporary); }); });
        }
        else
        {
            // The stream holds no null marker: the target's fields are stored in place. A null
            // pointer therefore needs a target before the visit, on reading to receive the fields
            // and on writing to supply zero values for them.
            if (pointer.IsNull())
            {
                Target* target = ConstructObject<Target>(*m_Allocator, 4);
                if (target == nullptr)
                {
                    // Returning here leaves the target's bytes unread, so fields read after this
                    // point no longer match the stream. The remembered failure is what makes
                    // TransferRead reject the result.
                    m_Failed = true;
                    return;
                }
                std::memset(static_cast<void*>(target), 0, sizeof(Target));
                pointer.Set(target);
            }
            visit(*pointer);
        }
    }

private:
    // The "data" node of an array: a plain value names itself, a structure wraps its fields.
    template<class Element, class Visit> void DescribeElement(const char* elementType, Element& element, Visit visit)
    {
        // A plain value's visitor already passes the name "data", so wrapping it as well would
        // describe a second "data" node inside the first.
        if constexpr (std::is_arithmetic<Element>::value)
            visit(element);
        else
            Struct("data", elementType, &element, [&] { visit(element); });
    }

    // A stored count, cut to what the bytes left can hold (the cut fails the read).
    size_t ReadCount(size_t streamBytes)
    {
        int32_t stored = 0;
        m_Transfer.TransferSInt32(stored);
        // Dividing the bytes left avoids multiplying an untested count. With 40 bytes left and 16
        // per element, 2 elements fit: a stored 5 fails the read and returns 2, and a stored -1
        // fails it and returns 0.
        const size_t fits = m_Transfer.GetCursor().RemainingInRange() / streamBytes;
        if (stored < 0 || static_cast<size_t>(stored) > fits)
        {
            m_Failed = true;
            return stored < 0 ? 0 : fits;
        }
        return static_cast<size_t>(stored);
    }

    TransferFunction& m_Transfer;
    memory::Allocator* m_Allocator;
    // Set by a bad count or a failed allocation and never cleared. The walk continues after it is
    // set, so the owner has to ask Failed() once the walk is over.
    bool m_Failed = false;
};

// Shared by both hands, which differ only in the field name. The order of the calls is the order
// of the bytes in the stream.
template<class Walk>
void WalkHandPose(Walk& walk, HandPose& hand, const char* name)
{
    walk.Struct(name, "HandPose", &hand, [&] {
        walk.Xform(hand.m_GrabX, "m_GrabX");
        walk.StaticFloats("m_DoFArray", hand.m_DoFArray, HandPose::kDoFCount);
        walk.Float(hand.m_Override, "m_Override");
        walk.Float(hand.m_CloseOpen, "m_CloseOpen");
        walk.Float(hand.m_InOut, "m_InOut");
        walk.Float(hand.m_Grab, "m_Grab");
    });
}

// The goal array and the DoF arrays have fixed capacities but still store a count ahead of their
// elements, so a reader can detect a different array length.
template<class Walk>
void WalkHumanPose(Walk& walk, HumanPose& pose)
{
    walk.Struct("m_DeltaPose", "HumanPose", &pose, [&] {
        walk.Xform(pose.m_RootX, "m_RootX");
        walk.Float4(pose.m_LookAtPosition, "m_LookAtPosition");
        walk.Float4(pose.m_LookAtWeight, "m_LookAtWeight");
        walk.StaticArray("m_GoalArray", "HumanGoal", pose.m_GoalArray, HumanPose::kGoalCount, kGoalStreamBytes, [&](HumanGoal& goal) {
            walk.Xform(goal.m_X, "m_X");
            walk.Float(goal.m_WeightT, "m_WeightT");
            walk.Float(goal.m_WeightR, "m_WeightR");
        });
        WalkHandPose(walk, pose.m_LeftHandPose, "m_LeftHandPose");
        WalkHandPose(walk, pose.m_RightHandPose, "m_RightHandPose");
        walk.StaticFloats("m_DoFArray", pose.m_DoFArray, HumanPose::kDoFCount);
    });
}

template<class Walk>
void WalkClip(Walk& walk, Clip& clip)
{
    walk.Struct("m_StreamedClip", "StreamedClip", &clip.m_StreamedClip, [&] {
        StreamedClip& streamed = clip.m_StreamedClip;
        walk.Vector("data", "UInt32", streamed.dataSize, streamed.data, 4, [&](uint32_t& word) { walk.UInt32(word, "data"); });
        walk.UInt32(streamed.curveCount, "curveCount");
    });
    walk.Struct("m_DenseClip", "DenseClip", &clip.m_DenseClip, [&] {
        DenseClip& dense = clip.m_DenseClip;
        // The frame and curve counts are plain values here and are not compared with the sample
        // array below; ValidateClipCurves does that once the whole clip has been read.
        walk.Int(dense.m_FrameCount, "m_FrameCount");
        walk.UInt32(dense.m_CurveCount, "m_CurveCount");
        walk.Float(dense.m_SampleRate, "m_SampleRate");
        walk.Float(dense.m_BeginTime, "m_BeginTime");
        walk.Vector("m_SampleArray", "float", dense.m_SampleArraySize, dense.m_SampleArray, 4, [&](float& sample) { walk.Float(sample, "data"); });
    });
    walk.Pointer("m_Binding", "ValueArrayConstant", clip.m_Binding, [&](ValueArrayConstant& binding) {
        walk.Vector("m_ValueArray", "ValueConstant", binding.m_Count, binding.m_ValueArray, kValueConstantStreamBytes, [&](ValueConstant& value) {
            walk.UInt32(value.m_ID, "m_ID");
            walk.UInt32(value.m_TypeID, "m_TypeID");
            walk.UInt32(value.m_Type, "m_Type");
            walk.UInt32(value.m_Index, "m_Index");
        });
    });
}

// The call order defines the stream layout for reading and writing and the node order of the type
// tree. Moving, adding or removing a call changes all three at once, and data stored in the
// earlier order would no longer read correctly.
template<class Walk>
void WalkMuscleClip(Walk& walk, ClipMuscleConstant& c)
{
    WalkHumanPose(walk, c.m_DeltaPose);
    walk.Xform(c.m_StartX, "m_StartX");
    walk.Xform(c.m_LeftFootStartX, "m_LeftFootStartX");
    walk.Xform(c.m_RightFootStartX, "m_RightFootStartX");
    walk.Xform(c.m_MotionStartX, "m_MotionStartX");
    walk.Xform(c.m_MotionStopX, "m_MotionStopX");
    walk.Float4(c.m_AverageSpeed, "m_AverageSpeed");
    walk.Pointer("m_Clip", "Clip", c.m_Clip, [&](Clip& clip) { WalkClip(walk, clip); });
    walk.Float(c.m_StartTime, "m_StartTime");
    walk.Float(c.m_StopTime, "m_StopTime");
    walk.Float(c.m_OrientationOffsetY, "m_OrientationOffsetY");
    walk.Float(c.m_Level, "m_Level");
    walk.Float(c.m_CycleOffset, "m_CycleOffset");
    walk.Float(c.m_AverageAngularSpeed, "m_AverageAngularSpeed");
    walk.StaticArray("m_IndexArray", "SInt32", c.m_IndexArray, ClipMuscleConstant::kIndexArrayCount, 4, [&](int32_t& index) {
        walk.SInt32(index, "data");
    });
    walk.Vector("m_AdditionalCurveIndexArray", "SInt32", c.m_AdditionalCurveIndexCount, c.m_AdditionalCurveIndexArray, 4,
                [&](int32_t& index) { walk.SInt32(index, "data"); });
    walk.Vector("m_ValueArrayDelta", "ValueDelta", c.m_ValueArrayDeltaCount, c.m_ValueArrayDelta, kValueDeltaStreamBytes, [&](ValueDelta& delta) {
        walk.Float(delta.m_Start, "m_Start");
        walk.Float(delta.m_Stop, "m_Stop");
    });
    // The two arrays are parallel: entry i of names belongs to entry i of flags, and their order
    // is the stream order. The loop takes its length from flags, so a new flag needs an entry in
    // both.
    bool* flags[] = {&c.m_Mirror, &c.m_LoopBlend, &c.m_LoopBlendOrientation, &c.m_LoopBlendPositionY, &c.m_LoopBlendPositionXZ,
                     &c.m_KeepOriginalOrientation, &c.m_KeepOriginalPositionY, &c.m_KeepOriginalPositionXZ, &c.m_HeightFromFeet};
    const char* names[] = {"m_Mirror", "m_LoopBlend", "m_LoopBlendOrientation", "m_LoopBlendPositionY", "m_LoopBlendPositionXZ",
                           "m_KeepOriginalOrientation", "m_KeepOriginalPositionY", "m_KeepOriginalPositionXZ", "m_HeightFromFeet"};
    for (size_t i = 0; i < sizeof(flags) / sizeof(flags[0]); ++i)
        walk.Bool(*flags[i], names[i]);
}

// Storage an allocation of the chained fit test needs.
size_t Slot(size_t bytes, size_t alignment) { return bytes + alignment - 1; }
}

// Starts every index at -1, which SampleClipCurve treats as no curve and answers with 0. A stored
// array shorter than the capacity leaves its missing entries at this value.
ClipMuscleConstant::ClipMuscleConstant()
{
    std::fill(m_IndexArray, m_IndexArray + kIndexArrayCount, -1);
}

bool ClipMuscleConstant::TransferRead(ReadStreamTransfer& transfer, memory::Allocator& allocator)
{
    MuscleClipWalk<ReadStreamTransfer> walk(transfer, &allocator);
    WalkMuscleClip(walk, *this);
    transfer.Align();
    // Checked before the contents are used, since after a refusal the arrays may be cut short or
    // empty.
    ERROR_RETURN_IF(walk.Failed(), "The muscle clip data is corrupt: a count exceeds the data left or its fixed capacity", false);
    if (transfer.HasFailed())
        return false;
    // Validation comes last because it walks the frames and keys through the counts that the
    // checks above have accepted. It logs its own errors.
    return m_Clip.IsNull() || ValidateClipCurves(*m_Clip);
}

void ClipMuscleConstant::TransferWrite(WriteStreamTransfer& transfer, memory::Allocator& allocator)
{
    MuscleClipWalk<WriteStreamTransfer> walk(transfer, &allocator);
    WalkMuscleClip(walk, *this);
    transfer.Align();
}

void ClipMuscleConstant::BuildTypeTree(TypeTreeBuildTransfer& transfer)
{
    // No allocator is needed: the type tree branches work on local temporaries.
    MuscleClipWalk<TypeTreeBuildTransfer> walk(transfer, nullptr);
    WalkMuscleClip(walk, *this);
    transfer.Align();
}

ClipMuscleConstant* CreateClipMuscleConstant(memory::Allocator& allocator, size_t alignment)
{
    return ConstructObject<ClipMuscleConstant>(allocator, alignment);
}

// Sums the allocations a read of this constant would make. The Clip and the ValueArrayConstant are
// counted even when their pointers are null, because the walk creates both in that case. An array
// contributes its slack even when empty: Slot(0, 4) is 3 bytes.
uint32_t MuscleClipStorageSize(const ClipMuscleConstant& constant)
{
    size_t size = Slot(sizeof(ClipMuscleConstant), 16) + Slot(sizeof(Clip), 4) + Slot(sizeof(ValueArrayConstant), 4);
    if (const Clip* clip = constant.m_Clip.Get())
    {
        size += Slot(clip->m_StreamedClip.dataSize * sizeof(uint32_t), 4);
        size += Slot(clip->m_DenseClip.m_SampleArraySize * sizeof(float), 4);
        if (const ValueArrayConstant* binding = clip->m_Binding.Get())
            size += Slot(binding->m_Count * sizeof(ValueConstant), 4);
    }
    size += Slot(constant.m_AdditionalCurveIndexCount * sizeof(int32_t), 4);
    size += Slot(constant.m_ValueArrayDeltaCount * sizeof(ValueDelta), 4);
    return static_cast<uint32_t>(size);
}

// The stored size comes from the data, so it is not reserved unchecked. With 100 bytes left, a
// stored size of four billion is cut to 100 plus the three fixed structures with their slack plus
// 15. The factor 5 stands for the five counted arrays of the walk, and the bound holds only while
// no array element takes more memory than stream bytes.
size_t MuscleClipReservation(uint32_t storedSize, size_t bytesLeft)
{
    // Beyond the fixed structures, every stored part takes no more memory than stream bytes (plus
    // the alignment slack of its allocation).
    const size_t most = bytesLeft + Slot(sizeof(ClipMuscleConstant), 16) + Slot(sizeof(Clip), 4) + Slot(sizeof(ValueArrayConstant), 4) +
                        5 * Slot(0, 4);
    return std::min<size_t>(storedSize, most);
}
}
