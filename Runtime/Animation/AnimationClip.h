#pragma once
// AnimationClip (class 74): the animation asset. Per transform path a rotation, position and scale
// curve; per animated property a float curve keyed by (path, class id, script, attribute); the
// time-sorted events; sample rate, wrap mode, bounds and animation type; and the muscle clip, a
// relocatable blob in the clip's own chained storage.
//
// Every change of curves or events tells the motion's dependents ("OnDidModifyMotion"), clears the
// time-range cache and calls the clip-modified hook with the clip's user states. Main thread only.

#include <cstdint>
#include <utility>
#include <vector>

#include "Runtime/Animation/AnimationClipCurves.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Animation/Lathrik/Allocator.h"
#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"
#include "Runtime/Animation/Motion.h"
#include "Runtime/Math/AABB.h"

class AnimationClip;
class AnimationState;

// Membership of a legacy playback state in its clip's list of users.
struct AnimationClipUserNode
{
    AnimationClipUserNode* previous = nullptr;
    AnimationClipUserNode* next = nullptr;
    AnimationState* owner = nullptr;

    bool IsLinked() const { return previous != nullptr; }
    // Links after the head (unlinking from any list first); Unlink sets both links to null.
    void InsertAfter(AnimationClipUserNode& head);
    void Unlink();
};
// The clip's list head: a ring through the nodes, empty when it points at itself.
struct AnimationClipUserList
{
    AnimationClipUserNode head;
    AnimationClipUserList() { head.previous = head.next = &head; }
    bool empty() const { return head.next == &head; }
};

// Called with (clip, users) after every change and with (null, users) on destruction.
typedef void (*ClipModifiedHook)(AnimationClip* clip, AnimationClipUserList& users);
void SetClipModifiedHook(ClipModifiedHook hook);

class AnimationClip : public Motion
{
public:
    static constexpr int kClassID = ClassID_AnimationClip;
    typedef std::vector<QuaternionCurve> QuaternionCurves;
    typedef std::vector<Vector3Curve> Vector3Curves;
    typedef std::vector<FloatCurve> FloatCurves;
    typedef std::vector<AnimationEvent> Events;

    AnimationClip(MemoryLabel label, ObjectCreationMode mode);
    ~AnimationClip() override;

    static void InitializeClass();

    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    void Transfer(TypeTreeBuildTransfer& transfer);

    // (start, stop) over every curve's keys and the events; (0, 1) for an empty clip. Cached.
    std::pair<float, float> GetTimeRange();

    // Adds, replaces (curve given) or removes (null) the curve of one property. Transform
    // attributes merge into the path's rotation, position or scale curve component by component.
    void SetCurve(const std::string& path, int classID, MonoScript* script, const std::string& attribute, const AnimationCurve* curve);
    void ClearCurves();
    void EnsureQuaternionContinuity();
    // Inserts before the first event at or after its time: among equal times the newest is first.
    void AddEvent(const AnimationEvent& event);

    // The muscle clip when its clip blob holds a streamed or dense curve, else null.
    lathrik::ClipMuscleConstant* GetMuscleClip() const;
    uint32_t GetMuscleClipSize() const { return m_MuscleClipSize; }
    bool IsHumanMotion() const { return m_AnimationType == 3; }

    float GetSampleRate() const { return m_SampleRate; }
    void SetSampleRate(float rate) { m_SampleRate = rate; }
    int GetWrapMode() const { return m_WrapMode; }
    void SetWrapMode(int mode) { m_WrapMode = mode; }
    bool GetCompressed() const { return m_Compressed; }
    void SetCompressed(bool compressed) { m_Compressed = compressed; }
    const AABB& GetBounds() const { return m_Bounds; }
    void SetBounds(const AABB& bounds) { m_Bounds = bounds; }
    int GetAnimationType() const { return m_AnimationType; }
    void SetAnimationType(int type) { m_AnimationType = type; }

    QuaternionCurves& GetRotationCurves() { return m_RotationCurves; }
    Vector3Curves& GetPositionCurves() { return m_PositionCurves; }
    Vector3Curves& GetScaleCurves() { return m_ScaleCurves; }
    FloatCurves& GetFloatCurves() { return m_FloatCurves; }
    Events& GetEvents() { return m_Events; }
    AnimationClipUserList& GetUsers() { return m_Users; }

    // Cuts [min(a, b), max(a, b)] out of every curve of source into destination's curves, shifted to
    // start at 0; with addLoopKey each cut ends with a copy of its first key one frame later.
    static void ExtractTimeRange(AnimationClip& source, AnimationClip& destination, float a, float b, bool addLoopKey);

private:
    // Dependents, time-range cache, then the clip-modified hook.
    void NotifyModified();
    // The muscle clip's storage reserved for the stored size, an empty constant created when none.
    void PrepareMuscleClipStorage(size_t bytesLeft);
    template<class TransferFunction> void TransferCommon(TransferFunction& transfer);

    AnimationClipUserList m_Users;
    float m_SampleRate = 60.0f;
    bool m_Compressed = false;
    int32_t m_WrapMode = 0;
    QuaternionCurves m_RotationCurves;
    Vector3Curves m_PositionCurves;
    Vector3Curves m_ScaleCurves;
    FloatCurves m_FloatCurves;
    Events m_Events;
    int32_t m_AnimationType = 1;
    lathrik::memory::ChainedAllocator m_MuscleClipStorage;
    lathrik::ClipMuscleConstant* m_MuscleClip = nullptr;
    uint32_t m_MuscleClipSize = 0;
    std::pair<float, float> m_TimeRange;
    AABB m_Bounds = ZeroAABB;
};
