// Internal calls of TarnuEngine.AnimationCurve: the native float curve that a managed curve owns
// (made by Init, released by Cleanup) and the curve operations scripts reach. Every other call
// raises NullReferenceException for a wrapper without record; the key-index calls first refuse a
// negative index, then a missing record, then an index past the keys.
#include <atomic>
#include <cstring>
#include <new>

#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// Each managed curve wrapper holds a raw pointer to one native AnimationCurve in its first field,
// and the calls here turn script requests into operations on that curve. Init allocates the curve
// and fills the field, the script-facing calls fetch it through RecordOrRaise or
// RecordForKeyIndex, and Cleanup empties the field and hands the curve to the main thread for
// destruction. A null from either lookup means an exception has been raised, so a caller must
// return at once with a filler value. Allocation and release share the memory label declared here.
const MemoryLabel kCurveRecordLabel = kMemAnimation;

// The record field's offset, learnt on the main thread by Init, so that Cleanup on the finalizer
// thread never touches the class caches.
std::atomic<int> gRecordOffset{-1};

AnimationCurve** RecordSlot(MonoObject* self, int offset)
{
    // The offset counts bytes from the start of the managed object, header included, hence the
    // step through char*: an offset of 16 yields the address 16 bytes past self.
    return reinterpret_cast<AnimationCurve**>(reinterpret_cast<char*>(self) + offset);
}

AnimationCurve* Record(MonoObject* self)
{
    // The cast is unchecked, so self must be an AnimationCurve wrapper. This lookup and RecordSlot
    // must reach the same field, since Init writes through the one and the script calls read
    // through the other.
    return static_cast<AnimationCurve*>(ScriptingObjectNativeRecord(self));
}

// Runs on the main thread (MainThreadReleaseQueue), also when the finalizer gave the record up.
void ReleaseRecord(void* record)
{
    // Undoes Init step by step. The curve was built with placement new, so its destructor has to
    // run by hand before the block goes back, and the block must be freed under the label it was
    // allocated with.
    AnimationCurve* curve = static_cast<AnimationCurve*>(record);
    curve->~AnimationCurve();
    LabeledFree(curve, kCurveRecordLabel);
}

// IndexOutOfRangeException for a negative index, NullReferenceException without record, then
// IndexOutOfRangeException past the keys; null when one was raised.
AnimationCurve* RecordForKeyIndex(MonoObject* self, int index)
{
    // For a curve of three keys, -1 is refused before the record is read, 0 to 2 pass and 3 is
    // refused. On an empty curve no index passes.
    if (index < 0)
        return RaiseIndexOutOfRangeException("%s", "");
    AnimationCurve* curve = Record(self);
    if (curve == nullptr)
        return RaiseNullReferenceExceptionNoMessage();
    if (index >= curve->GetKeyCount())
        return RaiseIndexOutOfRangeException("%s", "");
    return curve;
}

AnimationCurve* RecordOrRaise(MonoObject* self)
{
    // Used by the calls that take no key index. They test the result for null before using the
    // curve.
    AnimationCurve* curve = Record(self);
    if (curve == nullptr)
        return RaiseNullReferenceExceptionNoMessage();
    return curve;
}

void SetKeysFromArray(AnimationCurve& curve, MonoArray* keys)
{
    // An empty array has no first element to take the address of, so it is passed as a null
    // pointer with count 0. Otherwise the managed elements are read in place as native Keyframe
    // values, which requires both layouts to agree in size and field order.
    const uint32_t count = ScriptingArrayLength(keys);
    curve.SetKeys(count > 0 ? reinterpret_cast<const Keyframe*>(mono_array_addr_with_size(keys, sizeof(Keyframe), 0)) : nullptr, count);
}

void AnimationCurve_Init(MonoObject* self, MonoArray* keys)
{
    // Raw storage only, aligned for AnimationCurve; the constructor runs separately below. If no
    // block is obtained, the wrapper's field is left unwritten.
    void* block = LabeledAllocAligned(sizeof(AnimationCurve), alignof(AnimationCurve), kCurveRecordLabel, kAllocateOptionNone, __FILE__, __LINE__);
    if (block == nullptr)
        return;
    AnimationCurve* curve = new (block) AnimationCurve();
    // The offset is measured on the object's own class and is published before the field is
    // filled. The release store pairs with the acquire load in Cleanup, which may run on another
    // thread.
    const int offset = ScriptingFirstFieldOffset(mono_object_get_class(self));
    gRecordOffset.store(offset, std::memory_order_release);
    *RecordSlot(self, offset) = curve;
    // A null array is accepted here and leaves the curve as its default constructor made it.
    if (keys != nullptr)
        SetKeysFromArray(*curve, keys);
}

void AnimationCurve_Cleanup(MonoObject* self)
{
    // Without a learnt offset no curve was ever made, so there is nothing to release.
    const int offset = gRecordOffset.load(std::memory_order_acquire);
    if (self == nullptr || offset < 0)
        return;
    // Reading and emptying the field is one atomic step, so two calls on the same wrapper cannot
    // both obtain the curve and have it destroyed twice.
    AnimationCurve* curve = __atomic_exchange_n(RecordSlot(self, offset), nullptr, __ATOMIC_ACQ_REL);
    // Destruction is queued instead of done here because this call can arrive on the finalizer
    // thread.
    GetMainThreadReleaseQueue().Release(ReleaseRecord, curve);
}

float AnimationCurve_Evaluate(MonoObject* self, float time)
{
    AnimationCurve* curve = RecordOrRaise(self);
    // The 0.0f only fills the return slot after an exception was raised. The zeros in the other
    // calls serve the same purpose.
    return curve != nullptr ? curve->Evaluate(time) : 0.0f;
}

// AnimationCurve::AddKeySmooth: AddKeySmoothed.
int AnimationCurve_AddKey(MonoObject* self, float time, float value)
{
    AnimationCurve* curve = RecordOrRaise(self);
    // Takes only time and value and leaves the tangents to AddKeySmoothed, whereas AddKey_Internal
    // passes on a complete keyframe.
    return curve != nullptr ? curve->AddKeySmoothed(time, value) : 0;
}

int AnimationCurve_AddKey_Internal(MonoObject* self, const Keyframe* key)
{
    AnimationCurve* curve = RecordOrRaise(self);
    return curve != nullptr ? curve->AddKey(*key) : 0;
}

int AnimationCurve_MoveKey(MonoObject* self, int index, const Keyframe* key)
{
    AnimationCurve* curve = RecordForKeyIndex(self, index);
    return curve != nullptr ? curve->MoveKey(index, *key) : 0;
}

void AnimationCurve_RemoveKey(MonoObject* self, int index)
{
    // The range is given by its start and its end, one past the key: index 2 calls RemoveKeys(2,
    // 3).
    if (AnimationCurve* curve = RecordForKeyIndex(self, index))
        curve->RemoveKeys(index, index + 1);
}

int AnimationCurve_get_length(MonoObject* self)
{
    AnimationCurve* curve = RecordOrRaise(self);
    return curve != nullptr ? curve->GetKeyCount() : 0;
}

void AnimationCurve_SetKeys(MonoObject* self, MonoArray* keys)
{
    if (AnimationCurve* curve = RecordOrRaise(self))
        SetKeysFromArray(*curve, keys);
}

Keyframe AnimationCurve_GetKey_Internal(MonoObject* self, int index)
{
    AnimationCurve* curve = RecordForKeyIndex(self, index);
    // The keyframe is returned by value, so a script that edits it must write it back through
    // MoveKey or SetKeys.
    return curve != nullptr ? curve->GetKey(index) : Keyframe();
}

MonoArray* AnimationCurve_GetKeys(MonoObject* self)
{
    AnimationCurve* curve = RecordOrRaise(self);
    if (curve == nullptr)
        return nullptr;
    // This refers to the curve's own storage, so the keys are copied into a new managed array, and
    // later changes to that array do not reach the curve.
    const dynamic_array<Keyframe>& source = curve->GetKeys();
    MonoArray* keys = mono_array_new(mono_domain_get(), GetScriptingManager().GetCommonClasses().keyframe, source.size());
    // The block copy relies on managed and native keyframes having one layout. A curve without
    // keys skips it and still returns an array of length 0, not null.
    if (keys != nullptr && !source.empty())
        std::memcpy(mono_array_addr_with_size(keys, sizeof(Keyframe), 0), source.data(), source.size() * sizeof(Keyframe));
    return keys;
}

void AnimationCurve_SmoothTangents(MonoObject* self, int index, float weight)
{
    if (AnimationCurve* curve = RecordForKeyIndex(self, index))
        curve->SmoothTangents(index, weight);
}

int AnimationCurve_get_preWrapMode(MonoObject* self)
{
    AnimationCurve* curve = RecordOrRaise(self);
    return curve != nullptr ? curve->GetPreWrapMode() : 0;
}

void AnimationCurve_set_preWrapMode(MonoObject* self, int mode)
{
    // The mode is passed on as given; no range is checked at this level.
    if (AnimationCurve* curve = RecordOrRaise(self))
        curve->SetPreWrapMode(mode);
}

int AnimationCurve_get_postWrapMode(MonoObject* self)
{
    AnimationCurve* curve = RecordOrRaise(self);
    return curve != nullptr ? curve->GetPostWrapMode() : 0;
}

void AnimationCurve_set_postWrapMode(MonoObject* self, int mode)
{
    if (AnimationCurve* curve = RecordOrRaise(self))
        curve->SetPostWrapMode(mode);
}
}

void RegisterTarnuEngineAnimationCurveBindings()
{
    // The cast to const void* discards the signature, so the compiler cannot check it. Parameters
    // and return type of each function must be kept in step with the managed declaration of the
    // same name.
    RegisterInternalCall("TarnuEngine.AnimationCurve::Init", reinterpret_cast<const void*>(AnimationCurve_Init));
    RegisterInternalCall("TarnuEngine.AnimationCurve::Cleanup", reinterpret_cast<const void*>(AnimationCurve_Cleanup));
    RegisterInternalCall("TarnuEngine.AnimationCurve::Evaluate", reinterpret_cast<const void*>(AnimationCurve_Evaluate));
    RegisterInternalCall("TarnuEngine.AnimationCurve::AddKey", reinterpret_cast<const void*>(AnimationCurve_AddKey));
    RegisterInternalCall("TarnuEngine.AnimationCurve::INTERNAL_CALL_AddKey_Internal", reinterpret_cast<const void*>(AnimationCurve_AddKey_Internal));
    RegisterInternalCall("TarnuEngine.AnimationCurve::INTERNAL_CALL_MoveKey", reinterpret_cast<const void*>(AnimationCurve_MoveKey));
    RegisterInternalCall("TarnuEngine.AnimationCurve::RemoveKey", reinterpret_cast<const void*>(AnimationCurve_RemoveKey));
    RegisterInternalCall("TarnuEngine.AnimationCurve::get_length", reinterpret_cast<const void*>(AnimationCurve_get_length));
    RegisterInternalCall("TarnuEngine.AnimationCurve::SetKeys", reinterpret_cast<const void*>(AnimationCurve_SetKeys));
    RegisterInternalCall("TarnuEngine.AnimationCurve::GetKey_Internal", reinterpret_cast<const void*>(AnimationCurve_GetKey_Internal));
    RegisterInternalCall("TarnuEngine.AnimationCurve::GetKeys", reinterpret_cast<const void*>(AnimationCurve_GetKeys));
    RegisterInternalCall("TarnuEngine.AnimationCurve::SmoothTangents", reinterpret_cast<const void*>(AnimationCurve_SmoothTangents));
    RegisterInternalCall("TarnuEngine.AnimationCurve::get_preWrapMode", reinterpret_cast<const void*>(AnimationCurve_get_preWrapMode));
    RegisterInternalCall("TarnuEngine.AnimationCurve::set_preWrapMode", reinterpret_cast<const void*>(AnimationCurve_set_preWrapMode));
    RegisterInternalCall("TarnuEngine.AnimationCurve::get_postWrapMode", reinterpret_cast<const void*>(AnimationCurve_get_postWrapMode));
    RegisterInternalCall("TarnuEngine.AnimationCurve::set_postWrapMode", reinterpret_cast<const void*>(AnimationCurve_set_postWrapMode));
}
