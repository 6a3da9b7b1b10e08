/*
 * Holds a clip's curves and events, edits them and moves them through four serialization passes.
 * Rotation, position and scale curves are kept by path; other properties are float curves told
 * apart by path, class, attribute and script. SetCurve, ClearCurves and AddEvent report changes
 * through NotifyModified, which tells dependents, drops the cached time range and calls the global
 * hook. The write, read, remap and type-tree passes go through the fields in the same order, so a
 * new field has to be added to all of them. The muscle clip lives in separate block storage and is
 * created when a pass needs it.
 */
#include "Runtime/Animation/AnimationClip.h"

#include <algorithm>
#include <limits>

#include "Runtime/Animation/AnimationCurveMerge.h"
#include "Runtime/Animation/CompressedAnimationCurve.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

using lathrik::ClipMuscleConstant;

namespace
{
ClipModifiedHook gClipModifiedHook = nullptr;

const uint32_t kMuscleClipBlockSize = 4096;
const TransferMetaFlags kCompressedFlags = 0x10 | kAlignBytesFlag;
// An inverted range serves both as the "not computed" mark and as the start value for UnionSpan:
// joined with 0.5 to 2 and then 0 to 1, it becomes 0 to 2.
const std::pair<float, float> kRangeNotComputed(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity());

bool StartsWith(const std::string& text, const char* prefix) { return text.compare(0, std::strlen(prefix), prefix) == 0; }

// The component a transform attribute's last letter names; -1 when it names none of the first count.
int TransformComponent(const std::string& attribute, int count)
{
    static const char kLetters[] = "xyzw";
    // In "m_LocalRotation.w" the 'w' has offset 3, valid with count 4 but rejected with count 3.
    // strchr also matches the terminator, hence the test for '\0'.
    const char* found = attribute.empty() ? nullptr : std::strchr(kLetters, attribute.back());
    if (found == nullptr || *found == '\0' || found - kLetters >= count)
        return -1;
    return static_cast<int>(found - kLetters);
}

template<class Entry>
typename std::vector<Entry>::iterator FindPath(std::vector<Entry>& entries, const std::string& path)
{
    return std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.path == path; });
}

void UnionSpan(std::pair<float, float>& range, std::pair<float, float> span)
{
    range.first = std::min(range.first, span.first);
    range.second = std::max(range.second, span.second);
}
}

void SetClipModifiedHook(ClipModifiedHook hook) { gClipModifiedHook = hook; }

void AnimationClipUserNode::InsertAfter(AnimationClipUserNode& head)
{
    // A node that is already in a list is taken out first, so it never sits in two. The list is a
    // ring: head.next must be valid even when it is empty.
    Unlink();
    previous = &head;
    next = head.next;
    head.next->previous = this;
    head.next = this;
}

void AnimationClipUserNode::Unlink()
{
    if (!IsLinked())
        return;
    previous->next = next;
    next->previous = previous;
    previous = next = nullptr;
}

AnimationClip::AnimationClip(MemoryLabel label, ObjectCreationMode mode)
    : Motion(label, mode), m_MuscleClipStorage(kMuscleClipBlockSize), m_TimeRange(kRangeNotComputed)
{
}

AnimationClip::~AnimationClip()
{
    if (gClipModifiedHook != nullptr)
        gClipModifiedHook(nullptr, m_Users);
    // Cleared before the dependents are notified, so GetMuscleClip gives them null rather than a
    // constant whose storage is about to be reset.
    m_MuscleClip = nullptr;
    NotifyDependents(kOnDidModifyMotion);
    m_MuscleClipStorage.Reset();
    // Detaches the remaining users, whose links would otherwise point into the destroyed list
    // head. Unlinking the first node moves head.next on, which ends the loop.
    while (!m_Users.empty())
        m_Users.head.next->Unlink();
}

void AnimationClip::InitializeClass() { RegisterClassFieldRenameRules("AnimationClip"); }

void AnimationClip::NotifyModified()
{
    NotifyDependents(kOnDidModifyMotion);
    // The range is reset before the hook runs, so a GetTimeRange call made from the hook computes
    // from the edited curves.
    m_TimeRange = kRangeNotComputed;
    if (gClipModifiedHook != nullptr)
        gClipModifiedHook(this, m_Users);
}

// ReadSerialized replaces the curves without touching m_TimeRange; this call is what discards a
// range cached earlier.
void AnimationClip::PostLoadAwake(int) { NotifyModified(); }

std::pair<float, float> AnimationClip::GetTimeRange()
{
    if (m_TimeRange != kRangeNotComputed)
        return m_TimeRange;
    std::pair<float, float> range = kRangeNotComputed;
    for (QuaternionCurve& entry : m_RotationCurves)
        UnionSpan(range, entry.curve.KeyTimeSpan());
    for (Vector3Curve& entry : m_PositionCurves)
        UnionSpan(range, entry.curve.KeyTimeSpan());
    for (Vector3Curve& entry : m_ScaleCurves)
        UnionSpan(range, entry.curve.KeyTimeSpan());
    for (FloatCurve& entry : m_FloatCurves)
        UnionSpan(range, entry.curve.KeyTimeSpan());
    // Taking the first and last events as the extremes relies on the time order that AddEvent
    // keeps.
    if (!m_Events.empty())
        UnionSpan(range, std::make_pair(m_Events.front().time, m_Events.back().time));
    // A clip with nothing to measure reports 0 to 1, which is cached like a computed range.
    if (range == kRangeNotComputed)
        range = std::make_pair(0.0f, 1.0f);
    m_TimeRange = range;
    return range;
}

namespace
{
// One transform channel of SetCurve: the entries, the component count and the texts.
struct TransformChannel
{
    const char* fieldName;
    const char* propertyName;
    const char* removalMessage; // followed by the attribute, then removalTail
    const char* removalTail;
};
const TransformChannel kRotationChannel = { "m_LocalRotation", "localRotation", "Can't remove individual animation rotation curve ",
                                            " you must remove the entire animation curve with m_LocalRotation." };
const TransformChannel kPositionChannel = { "m_LocalPosition", "localPosition", "Can't remove individual position animation curve ",
                                            " you must remove the entire animation curve with m_LocalPosition." };
const TransformChannel kScaleChannel = { "m_LocalScale", "localScale", "Can't remove individual scale animation curve ",
                                         " you must remove the entire animation curve with m_LocalScale." };

bool NamesChannel(const std::string& attribute, const TransformChannel& channel)
{
    return StartsWith(attribute, channel.fieldName) || StartsWith(attribute, channel.propertyName);
}

// SetCurve on one transform channel; true when the entries changed.
template<class Entry>
bool SetTransformCurve(std::vector<Entry>& entries, const TransformChannel& channel, int componentCount, const std::string& path,
                       const std::string& attribute, const AnimationCurve* curve)
{
    auto found = FindPath(entries, path);
    if (curve == nullptr)
    {
        // Removal works on the whole channel, since its components share one curve: a null curve
        // with "m_LocalPosition" erases the entry, while "m_LocalPosition.x" raises the error and
        // changes nothing.
        const bool whole = attribute == channel.fieldName || attribute == channel.propertyName;
        ERROR_RETURN_IF(!whole, std::string(channel.removalMessage) + attribute + channel.removalTail, false);
        if (found == entries.end())
            return false;
        entries.erase(found);
        return true;
    }
    // Assignment needs a component letter, so "m_LocalPosition" alone, ending in 'n', is refused.
    // The check comes before an entry is added, so a bad attribute leaves no empty entry behind.
    const int component = TransformComponent(attribute, componentCount);
    ERROR_RETURN_IF(component < 0, "Can't assign curve because " + attribute + " is not a valid Transform property.", false);
    if (found == entries.end())
    {
        entries.emplace_back();
        entries.back().path = path;
        // emplace_back may reallocate the vector, so the iterator has to be taken again.
        found = entries.end() - 1;
    }
    MergeFloatComponent(*curve, component, found->curve);
    return true;
}
}

void AnimationClip::SetCurve(const std::string& path, int classID, MonoScript* script, const std::string& attribute, const AnimationCurve* curve)
{
    ERROR_RETURN_VOID_IF(classID == -1, "Can't assign curve because the type does not inherit from Component.");
    bool changed = false;
    // The channels apply to Transform only; the same attribute on another class, or a Transform
    // attribute outside the three channels, becomes a float curve.
    if (classID == ClassID_Transform && NamesChannel(attribute, kRotationChannel))
        changed = SetTransformCurve(m_RotationCurves, kRotationChannel, 4, path, attribute, curve);
    else if (classID == ClassID_Transform && NamesChannel(attribute, kPositionChannel))
        changed = SetTransformCurve(m_PositionCurves, kPositionChannel, 3, path, attribute, curve);
    else if (classID == ClassID_Transform && NamesChannel(attribute, kScaleChannel))
        changed = SetTransformCurve(m_ScaleCurves, kScaleChannel, 3, path, attribute, curve);
    else
    {
        const PPtr<MonoScript> scriptReference(script);
        auto found = std::find_if(m_FloatCurves.begin(), m_FloatCurves.end(), [&](const FloatCurve& entry) {
            return entry.classID == classID && entry.path == path && entry.attribute == attribute && entry.script == scriptReference;
        });
        if (curve == nullptr)
        {
            if (found == m_FloatCurves.end())
                return;
            m_FloatCurves.erase(found);
        }
        else if (found == m_FloatCurves.end())
        {
            FloatCurve entry;
            entry.curve = *curve;
            entry.curve.ClearEvaluationCache();
            entry.attribute = attribute;
            entry.path = path;
            entry.classID = classID;
            entry.script = scriptReference;
            m_FloatCurves.push_back(std::move(entry));
        }
        else
        {
            // Unlike the transform channels, which merge one component, a float curve is replaced
            // as a whole.
            found->curve = *curve;
            found->curve.ClearEvaluationCache();
        }
        changed = true;
    }
    if (changed)
        NotifyModified();
}

void AnimationClip::ClearCurves()
{
    m_RotationCurves.clear();
    m_PositionCurves.clear();
    m_ScaleCurves.clear();
    m_FloatCurves.clear();
    NotifyModified();
}

void AnimationClip::EnsureQuaternionContinuity()
{
    for (QuaternionCurve& entry : m_RotationCurves)
        entry.curve.EnsureQuaternionContinuity();
    // Runs only the hook, not NotifyModified: dependents get no message and the cached time range
    // stays.
    if (gClipModifiedHook != nullptr)
        gClipModifiedHook(this, m_Users);
}

void AnimationClip::AddEvent(const AnimationEvent& event)
{
    // Inserting ahead of the first event at the same or a later time keeps the list sorted: with
    // events at 0, 1 and 2, a new one at 1 goes to index 1, before the existing one. The sender is
    // cleared in the stored event, not the argument.
    auto position = std::find_if(m_Events.begin(), m_Events.end(), [&](const AnimationEvent& other) { return other.time >= event.time; });
    m_Events.insert(position, event)->sender = nullptr;
    NotifyModified();
}

ClipMuscleConstant* AnimationClip::GetMuscleClip() const
{
    if (m_MuscleClip == nullptr || m_MuscleClip->m_Clip.IsNull())
        return nullptr;
    const lathrik::Clip& clip = *m_MuscleClip->m_Clip;
    // A constant can exist without holding curves, because writing or describing a clip creates
    // one; callers get null unless there are streamed or dense curves.
    if (clip.m_StreamedClip.curveCount == 0 && clip.m_DenseClip.m_CurveCount == 0)
        return nullptr;
    return m_MuscleClip;
}

void AnimationClip::PrepareMuscleClipStorage(size_t bytesLeft)
{
    // An existing constant is kept, so ReadSerialized has to null the pointer to get a new one.
    // m_MuscleClipSize must be set by then, as it goes into the reservation.
    if (m_MuscleClip != nullptr)
        return;
    m_MuscleClipStorage.Reserve(lathrik::MuscleClipReservation(m_MuscleClipSize, bytesLeft));
    m_MuscleClip = lathrik::CreateClipMuscleConstant(m_MuscleClipStorage);
}

// The fields after the rotation curves and before the muscle clip, the same for every transfer.
template<class TransferFunction>
void AnimationClip::TransferCommon(TransferFunction& transfer)
{
    transfer.Transfer(m_PositionCurves, "m_PositionCurves", kReferenceWordFlag);
    transfer.Transfer(m_ScaleCurves, "m_ScaleCurves", kReferenceWordFlag);
    transfer.Transfer(m_FloatCurves, "m_FloatCurves", kReferenceWordFlag);
    transfer.Transfer(m_SampleRate, "m_SampleRate");
    transfer.Transfer(m_WrapMode, "m_WrapMode");
    transfer.Transfer(m_Bounds, "m_Bounds");
    transfer.Transfer(m_MuscleClipSize, "m_MuscleClipSize");
}

void AnimationClip::WriteSerialized(WriteStreamTransfer& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_AnimationType, "m_AnimationType");
    transfer.Transfer(m_Compressed, "m_Compressed", kCompressedFlags);
    QuaternionCurves noRotations;
    std::vector<CompressedAnimationCurve> compressed;
    // One of the two rotation fields is written empty, and m_Compressed, written earlier, tells
    // the reader which one to use.
    if (m_Compressed)
        CompressRotationCurves(m_RotationCurves, compressed, GetName(), GetInstanceID());
    transfer.Transfer(m_Compressed ? noRotations : m_RotationCurves, "m_RotationCurves", kReferenceWordFlag);
    transfer.Transfer(compressed, "m_CompressedRotationCurves", kReferenceWordFlag);
    TransferCommon(transfer);
    // Ensures there is a constant to write even for a clip that never had one. With no input to
    // measure, m_MuscleClipSize also serves as the bytes left.
    PrepareMuscleClipStorage(m_MuscleClipSize);
    m_MuscleClip->TransferWrite(transfer, m_MuscleClipStorage);
    transfer.Transfer(m_Events, "m_Events", kReferenceWordFlag);
}

void AnimationClip::ReadSerialized(ReadStreamTransfer& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_AnimationType, "m_AnimationType");
    transfer.Transfer(m_Compressed, "m_Compressed", kCompressedFlags);
    // For a compressed clip the plain vector is read only to keep the stream in step, and
    // m_RotationCurves is filled by decompression; otherwise the compressed vector is ignored.
    QuaternionCurves discardedRotations;
    std::vector<CompressedAnimationCurve> compressed;
    transfer.Transfer(m_Compressed ? discardedRotations : m_RotationCurves, "m_RotationCurves", kReferenceWordFlag);
    transfer.Transfer(compressed, "m_CompressedRotationCurves", kReferenceWordFlag);
    if (m_Compressed)
        DecompressRotationCurves(compressed, m_RotationCurves);
    TransferCommon(transfer);
    // A clip read again starts from fresh storage, so the whole blob lands in one block.
    m_MuscleClip = nullptr;
    m_MuscleClipStorage.Reset();
    PrepareMuscleClipStorage(transfer.HasFailed() ? 0 : transfer.GetCursor().RemainingInRange());
    if (m_MuscleClip == nullptr || !m_MuscleClip->TransferRead(transfer, m_MuscleClipStorage))
    {
        // After a failed muscle clip the stream position cannot be relied on, so the events are
        // not read and old ones are dropped, while the curves transferred before it stay.
        m_Events.clear();
        return;
    }
    transfer.Transfer(m_Events, "m_Events", kReferenceWordFlag);
}

void AnimationClip::RemapReferences(ReferenceRemapTransfer& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_AnimationType, "m_AnimationType");
    transfer.Transfer(m_Compressed, "m_Compressed", kCompressedFlags);
    std::vector<CompressedAnimationCurve> compressed;
    transfer.Transfer(m_RotationCurves, "m_RotationCurves", kReferenceWordFlag);
    transfer.Transfer(compressed, "m_CompressedRotationCurves", kReferenceWordFlag);
    TransferCommon(transfer);
    // A default constant takes the walk, leaving the clip's own muscle clip untouched.
    ClipMuscleConstant temporary;
    temporary.TransferRemap(transfer);
    transfer.Transfer(m_Events, "m_Events", kReferenceWordFlag);
}

// The type-tree walk: both rotation vectors described, the muscle clip on a default constant.
void AnimationClip::Transfer(TypeTreeBuildTransfer& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_AnimationType, "m_AnimationType");
    transfer.Transfer(m_Compressed, "m_Compressed", kCompressedFlags);
    std::vector<CompressedAnimationCurve> compressed;
    // Both vectors are described whatever m_Compressed holds, so the flag does not change which
    // fields appear.
    transfer.Transfer(m_RotationCurves, "m_RotationCurves", kReferenceWordFlag);
    transfer.Transfer(compressed, "m_CompressedRotationCurves", kReferenceWordFlag);
    TransferCommon(transfer);
    PrepareMuscleClipStorage(m_MuscleClipSize);
    ClipMuscleConstant temporary;
    temporary.BuildTypeTree(transfer);
    transfer.Transfer(m_Events, "m_Events", kReferenceWordFlag);
}

void AnimationClip::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "AnimationClip"); }
