// Internal calls of TarnuEngine.AnimationEvent, TarnuEngine.AnimationClip, TarnuEngine.Animation,
// TarnuEngine.AnimationState and TarnuEngine.Animator: the release of an event record, clips made
// by scripts with their curves, events, range, rate, wrap mode and bounds, the legacy component's
// clips, playback, states, settings and culling, a state's time, speed and identity, and the hash
// of animator parameter names.
#include <zlib.h>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ManagedClassID.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Converts by pointer and length, so a NUL inside the text survives the copy. The calls below that
// take a clip, state, path or property name pass it through here, and the local keeps the
// converted text alive until it has been copied.
std::string Name(MonoString* name)
{
    const EngineString text = ScriptingStringToEngineString(name);
    return std::string(text.c_str(), text.size());
}

// Wraps an engine state for scripts. The result is null both when the engine has no such state and
// when the common classes hold no animationState class, so callers can hand over a lookup result
// without testing it first.
MonoObject* StateWrapper(AnimationState* state)
{
    ScriptingClass* klass = GetScriptingManager().GetCommonClasses().animationState;
    return state != nullptr && klass != nullptr ? GetOrCreateTrackedWrapper(state, klass) : nullptr;
}

// Finds the engine state behind a managed AnimationState and raises a null reference exception
// when there is none. Null is still returned after the raise, so each caller has to test the
// result before using it.
AnimationState* StateOf(MonoObject* self)
{
    // The void pointer is first read as TrackedWrapperRecord and only then cast down to
    // AnimationState. Casting straight from void would skip any address shift between that base
    // and the whole object.
    AnimationState* state = static_cast<AnimationState*>(static_cast<TrackedWrapperRecord*>(ScriptingObjectNativeRecord(self)));
    if (state == nullptr)
        (void)RaiseNullReferenceException("%s", "");
    return state;
}

// ---- AnimationEvent ----
// The record slot of a managed event. Destroy runs on mono's finalizer thread, so the field is
// found through mono alone (no engine cache), once.
AnimationEvent** EventRecordSlot(MonoObject* event)
{
    // The static is filled from the class of the first event seen and then serves later events
    // too. C++ lets one thread initialise a local static while others wait, and a failed lookup is
    // kept as null in the same way.
    static MonoClassField* const field = mono_class_get_field_from_name(mono_object_get_class(event), "m_Ptr");
    // Mono counts the offset of an instance field from the start of the object, header included,
    // so it is added to the object pointer itself. The slot's address is returned rather than its
    // content because Destroy has to empty it.
    return field != nullptr ? reinterpret_cast<AnimationEvent**>(reinterpret_cast<char*>(event) + mono_field_get_offset(field)) : nullptr;
}

// Has the plain signature that the release queue is given, and restores the type so that delete
// runs the AnimationEvent destructor. Deleting null does nothing, which covers a Destroy call that
// found the slot already empty.
void ReleaseEventRecord(void* record) { delete static_cast<AnimationEvent*>(record); }

// The pointer is taken out first, so that no second call and no later use reaches the record; it
// is freed on the main thread.
void AnimationEvent_Destroy(MonoObject* self)
{
    AnimationEvent** slot = self != nullptr ? EventRecordSlot(self) : nullptr;
    if (slot == nullptr)
        return;
    // Reads and clears the slot in one atomic step: of two competing calls, one gets the record
    // and the other gets null, so the record is queued for deletion once.
    AnimationEvent* record = __atomic_exchange_n(slot, nullptr, __ATOMIC_ACQ_REL);
    GetMainThreadReleaseQueue().Release(ReleaseEventRecord, record);
}

// Reads the engine record behind a managed event. It leaves the slot as it is, unlike the exchange
// in Destroy, so the managed event still owns what is returned.
AnimationEvent* EventRecord(MonoObject* event) { return static_cast<AnimationEvent*>(ScriptingObjectNativeRecord(event)); }

// ---- AnimationClip ----
void AnimationClip_Internal_CreateAnimationClip(MonoObject* self)
{
    Object* clip = ProduceObjectOfClass(ClassID_AnimationClip, 0, kMemBaseObject, CreationModeDefault);
    // The managed object is tied to the new native clip before PostLoadAwake, so the pair is
    // already linked while the clip awakens.
    BindManagedObject(self, clip);
    clip->PostLoadAwake(4);
}

// Returns the end of the clip's time range, not end minus start: a range of 0.5 to 2 gives 2. The
// same function is registered for get_stopTime, so a change here alters both properties.
float AnimationClip_get_length(MonoObject* self)
{
    AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self);
    return clip != nullptr ? clip->GetTimeRange().second : 0.0f;
}

// Takes the start of the same range whose end get_length returns, so a script can work out the
// span as stopTime minus startTime.
float AnimationClip_get_startTime(MonoObject* self)
{
    AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self);
    return clip != nullptr ? clip->GetTimeRange().first : 0.0f;
}

float AnimationClip_get_frameRate(MonoObject* self)
{
    AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self);
    return clip != nullptr ? clip->GetSampleRate() : 0.0f;
}

// The engine class behind a component type: -1 when none; a script class without its script asset
// logs and gives false.
bool CurveTargetClass(MonoObject* type, int& classID, MonoScript*& script)
{
    ScriptingClass* klass = GetScriptingManager().GetScriptingTypeCache().ClassFromSystemType(type);
    // A type that the cache does not know leaves -1 and still counts as success; the decision
    // about such a target is left to SetCurve.
    classID = klass != nullptr ? ClassIDForManagedClassByName(klass) : -1;
    script = nullptr;
    // Other classes are identified by classID alone. Script classes share the MonoBehaviour ID, so
    // their MonoScript is needed to tell them apart. Past this point klass is not null, since a
    // null one gave -1.
    if (classID != ClassID_MonoBehaviour)
        return true;
    script = static_cast<MonoScript*>(GetScriptingManager().FindScriptForClass(klass));
    ERROR_RETURN_IF(script == nullptr, "The script class couldn't be found", false);
    return true;
}

// Binds a curve to a property of a component type below relativePath. A script type goes on with
// the MonoBehaviour ID and its MonoScript, another type with its own ID and a null script. The
// target is settled before the clip is looked up, so a bad type is reported even when the clip is
// gone.
void AnimationClip_SetCurve(MonoObject* self, MonoString* relativePath, MonoObject* type, MonoString* propertyName, MonoObject* curve)
{
    // Has to come before CurveTargetClass, which passes the type to the type cache without a null
    // check.
    if (type == nullptr)
    {
        (void)RaiseNullReferenceException("%s", "(null)");
        return;
    }
    int classID = -1;
    MonoScript* script = nullptr;
    if (!CurveTargetClass(type, classID, script))
        return;
    AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self);
    if (clip == nullptr)
        return;
    // A null managed curve raises nothing here; it reaches the clip's SetCurve as a null record,
    // and that case is handled there.
    const AnimationCurve* record = curve != nullptr ? static_cast<const AnimationCurve*>(ScriptingObjectNativeRecord(curve)) : nullptr;
    clip->SetCurve(Name(relativePath), classID, script, Name(propertyName), record);
}

void AnimationClip_EnsureQuaternionContinuity(MonoObject* self)
{
    // Declaring the pointer inside the condition limits it to the branch where it is not null.
    // Without a clip the call changes nothing; the setters and actions below use the same form.
    if (AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self))
        clip->EnsureQuaternionContinuity();
}

void AnimationClip_ClearCurves(MonoObject* self)
{
    if (AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self))
        clip->ClearCurves();
}

void AnimationClip_AddEvent(MonoObject* self, MonoObject* event)
{
    // An event without a record is reported before the clip is looked up, so the script gets this
    // exception even when the clip is missing as well.
    if (EventRecord(event) == nullptr)
    {
        (void)RaiseNullReferenceException("%s", "(null)");
        return;
    }
    AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self);
    if (clip == nullptr)
        return;
    // The record is read again after the clip lookup, and the copy is made from this second
    // pointer. A slot emptied since the first check is then reported with its own message instead
    // of being dereferenced.
    const AnimationEvent* record = EventRecord(event);
    if (record == nullptr)
    {
        (void)RaiseNullReferenceException("%s", "Animation Event is out of scope");
        return;
    }
    // A copy: the record may be one of this clip's own events, which the insertion moves.
    const AnimationEvent copy = *record;
    clip->AddEvent(copy);
}

int AnimationClip_get_wrapMode(MonoObject* self)
{
    AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self);
    return clip != nullptr ? clip->GetWrapMode() : 0;
}

// The managed enum arrives as a plain int and is passed on without a range check, so the clip's
// SetWrapMode sees whatever number the script cast to it.
void AnimationClip_set_wrapMode(MonoObject* self, int mode)
{
    if (AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self))
        clip->SetWrapMode(mode);
}

// The struct is written through the caller's pointer instead of being returned. When no clip is
// found, *bounds keeps the value the caller put there, so the caller should initialise it.
void AnimationClip_get_localBounds(MonoObject* self, AABB* bounds)
{
    if (AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self))
        *bounds = clip->GetBounds();
}

void AnimationClip_set_localBounds(MonoObject* self, const AABB* bounds)
{
    // The caller's struct is read only once the clip has been found, and its extents are passed on
    // unchecked.
    if (AnimationClip* clip = ScriptingObjectToObjectChecked<AnimationClip>(self))
        clip->SetBounds(*bounds);
}

// ---- Animation ----
MonoObject* Animation_get_clip(MonoObject* self)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    // The cast keeps the address unchanged, so it relies on the Object part lying at the very
    // start of the clip. A change to that layout would break this line without a compile error.
    return animation != nullptr ? GetOrCreateManagedObject(reinterpret_cast<Object*>(animation->GetClip())) : nullptr;
}

void Animation_set_clip(MonoObject* self, MonoObject* clip)
{
    // The component receives the clip's instance ID, not a pointer. The clip is neither resolved
    // nor checked for its type here, in contrast to AddClip and RemoveClip, which need an actual
    // AnimationClip.
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->SetClip(ScriptingObjectInstanceID(clip));
}

MonoBoolean Animation_get_playAutomatically(MonoObject* self)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    // The short circuit turns a missing component into false without calling through the null
    // pointer. The other Boolean getters rely on the same order of operands.
    return animation != nullptr && animation->GetPlayAutomatically();
}

void Animation_set_playAutomatically(MonoObject* self, MonoBoolean value)
{
    // MonoBoolean is a byte, so the comparison maps every non-zero value to true before it reaches
    // engine code.
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->SetPlayAutomatically(value != 0);
}

int Animation_get_wrapMode(MonoObject* self)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    return animation != nullptr ? animation->GetWrapMode() : 0;
}

void Animation_set_wrapMode(MonoObject* self, int mode)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->SetWrapMode(mode);
}

void Animation_Stop(MonoObject* self)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->Stop();
}

// Animation::StopNamed: StopByName.
void Animation_StopByName(MonoObject* self, MonoString* name)
{
    // The name is converted inside the guarded branch, so no string is built when the component is
    // missing.
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->StopByName(Name(name));
}

// Animation::RewindNamed: RewindByName.
void Animation_RewindByName(MonoObject* self, MonoString* name)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->RewindByName(Name(name));
}

void Animation_Rewind(MonoObject* self)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->Rewind();
}

void Animation_Sample(MonoObject* self)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->Sample();
}

MonoBoolean Animation_get_isPlaying(MonoObject* self)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    return animation != nullptr && animation->IsPlaying();
}

// Animation::IsPlayingNamed: IsPlayingByName.
MonoBoolean Animation_IsPlaying(MonoObject* self, MonoString* name)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    return animation != nullptr && animation->IsPlayingByName(Name(name));
}

// The result is what the component's Play reports. A missing component also reads as false, so a
// script cannot tell the two cases apart by the return value alone.
MonoBoolean Animation_Play(MonoObject* self, MonoString* name, int mode)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    return animation != nullptr && animation->Play(Name(name), mode);
}

// Unlike Play, this returns nothing, so a script cannot learn from the call itself whether the
// name matched an animation.
void Animation_CrossFade(MonoObject* self, MonoString* name, float fadeLength, int mode)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->CrossFade(Name(name), fadeLength, mode);
}

// Weight and fade length are passed on as given; no clamping to 0 to 1 and no test for negative
// lengths happens at this level.
void Animation_Blend(MonoObject* self, MonoString* name, float targetWeight, float fadeLength)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->Blend(Name(name), targetWeight, fadeLength);
}

// Queues the fade and gives the script a wrapper for the state that the component returns, on
// which the AnimationState calls below can then work. The result is null when the component is
// missing or returns no state.
MonoObject* Animation_CrossFadeQueued(MonoObject* self, MonoString* name, float fadeLength, int queueMode, int playMode)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    return animation != nullptr ? StateWrapper(animation->QueueCrossFade(Name(name), fadeLength, queueMode, playMode)) : nullptr;
}

// A queued play is a queued cross-fade with a fade length of 0, so lookup, queueing and wrapping
// are shared, and a change to Animation_CrossFadeQueued affects both calls.
MonoObject* Animation_PlayQueued(MonoObject* self, MonoString* name, int queueMode, int playMode)
{
    return Animation_CrossFadeQueued(self, name, 0.0f, queueMode, playMode);
}

void Animation_AddClip(MonoObject* self, MonoObject* clipObject, MonoString* newName, int firstFrame, int lastFrame, MonoBoolean addLoopFrame)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    // The clip is looked up only once the component has been found. A non-null clip therefore
    // implies a non-null animation, and the single test below covers both pointers; RemoveClip
    // depends on the same rule.
    AnimationClip* clip = animation != nullptr ? ScriptingObjectToObjectChecked<AnimationClip>(clipObject) : nullptr;
    if (clip != nullptr)
        animation->AddClip(clip, Name(newName), firstFrame, lastFrame, addLoopFrame != 0);
}

void Animation_RemoveClip(MonoObject* self, MonoObject* clipObject)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    AnimationClip* clip = animation != nullptr ? ScriptingObjectToObjectChecked<AnimationClip>(clipObject) : nullptr;
    if (clip != nullptr)
        animation->RemoveClip(clip);
}

int Animation_GetClipCount(MonoObject* self)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    return animation != nullptr ? animation->GetClipCount() : 0;
}

// Animation::RemoveClipNamed: RemoveClipByName.
void Animation_RemoveClip2(MonoObject* self, MonoString* name)
{
    // Needs only the name, so a script can remove a clip without holding its object, while
    // Animation_RemoveClip has to resolve one first.
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->RemoveClipByName(Name(name));
}

MonoBoolean Animation_PlayDefaultAnimation(MonoObject* self, int mode)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    // The script supplies only the mode; which animation is played is decided inside the
    // component.
    return animation != nullptr && animation->PlayDefaultAnimation(mode);
}

void Animation_SyncLayer(MonoObject* self, int layer)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->SyncLayer(layer);
}

// A name without a state gives the script null and raises nothing here, whereas GetStateAtIndex
// treats a missing state as an error.
MonoObject* Animation_GetState(MonoObject* self, MonoString* name)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    return animation != nullptr ? StateWrapper(animation->GetState(Name(name))) : nullptr;
}

MonoObject* Animation_GetStateAtIndex(MonoObject* self, int index)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    if (animation == nullptr)
        return nullptr;
    AnimationState* state = animation->GetStateAtIndex(index);
    // A null state is taken to mean that the index is out of range; no comparison with
    // GetStateCount is made here. The missing component was handled earlier, so it does not
    // produce this message.
    if (state == nullptr)
    {
        (void)RaiseTarnuException("Animation State out of bounds!");
        return nullptr;
    }
    return StateWrapper(state);
}

// Gives 0 without a component, so a script loop that runs up to this count makes no pass and does
// not reach the exception in GetStateAtIndex.
int Animation_GetStateCount(MonoObject* self)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    return animation != nullptr ? animation->GetStateCount() : 0;
}

MonoBoolean Animation_get_animatePhysics(MonoObject* self)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    return animation != nullptr && animation->GetAnimatePhysics();
}

void Animation_set_animatePhysics(MonoObject* self, MonoBoolean value)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->SetAnimatePhysics(value != 0);
}

MonoBoolean Animation_get_animateOnlyIfVisible(MonoObject* self)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    // True for kBasedOnRenderers alone. A component culled by user bounds reads as false, just
    // like one that is always animated.
    return animation != nullptr && animation->GetCullingType() == Animation::kBasedOnRenderers;
}

void Animation_set_animateOnlyIfVisible(MonoObject* self, MonoBoolean value)
{
    // Only these two types can be written through the Boolean. Reading false from a component on
    // kBasedOnUserBounds and writing it back changes the type to kAlwaysAnimate.
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->SetCullingType(value != 0 ? Animation::kBasedOnRenderers : Animation::kAlwaysAnimate);
}

int Animation_get_cullingType(MonoObject* self)
{
    Animation* animation = ScriptingObjectToObjectChecked<Animation>(self);
    // Returns the type itself, so kBasedOnUserBounds and kAlwaysAnimate, which the Boolean
    // property reports alike, can be told apart.
    return animation != nullptr ? animation->GetCullingType() : 0;
}

void Animation_set_cullingType(MonoObject* self, int type)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        animation->SetCullingType(type);
}

void Animation_get_localBounds(MonoObject* self, AABB* bounds)
{
    // As with the clip's bounds, *bounds is left untouched when the component is missing.
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
        *bounds = animation->GetLocalBounds();
}

void Animation_set_localBounds(MonoObject* self, const AABB* bounds)
{
    if (Animation* animation = ScriptingObjectToObjectChecked<Animation>(self))
    {
        // The bounds are stored before the culling type changes, so the new type does not take
        // effect with old bounds. Each write to localBounds selects user-bounds culling, so a
        // script that wants another type has to set it afterwards.
        animation->SetUserAABB(*bounds);
        animation->SetCullingType(Animation::kBasedOnUserBounds);
    }
}

// ---- AnimationState ----
float AnimationState_get_time(MonoObject* self)
{
    AnimationState* state = StateOf(self);
    // StateOf has already raised the exception when state is null; the 0 only fills the return
    // value. The cast brings the engine's time to the float that the managed property returns.
    return state != nullptr ? static_cast<float>(state->GetTime()) : 0.0f;
}

void AnimationState_set_time(MonoObject* self, float time)
{
    // Negative times and times past the end of the range go through as given, without wrapping or
    // clamping here.
    if (AnimationState* state = StateOf(self))
        state->SetTime(time);
}

float AnimationState_get_speed(MonoObject* self)
{
    AnimationState* state = StateOf(self);
    return state != nullptr ? state->GetSpeed() : 0.0f;
}

void AnimationState_set_speed(MonoObject* self, float speed)
{
    // Zero and negative speeds are not filtered out here either.
    if (AnimationState* state = StateOf(self))
        state->SetSpeed(speed);
}

float AnimationState_get_length(MonoObject* self)
{
    AnimationState* state = StateOf(self);
    // The end of the state's range, as in AnimationClip_get_length: a range of 1 to 3 gives 3, not
    // 2.
    return state != nullptr ? state->GetRange().second : 0.0f;
}

MonoObject* AnimationState_get_clip(MonoObject* self)
{
    AnimationState* state = StateOf(self);
    // Depends on the same layout as Animation_get_clip: the Object part must lie at the start of
    // the clip.
    return state != nullptr ? GetOrCreateManagedObject(reinterpret_cast<Object*>(state->GetClip())) : nullptr;
}

MonoString* AnimationState_get_name(MonoObject* self)
{
    AnimationState* state = StateOf(self);
    // The name is handed over as a C string, so the managed copy ends at the first NUL, unlike
    // names coming in through Name, which keep their full length.
    return state != nullptr ? NewManagedStringFromEngineString(EngineString(state->GetName().c_str())) : nullptr;
}

// ---- Animator ----
// zlib's CRC-32 over the name: one byte per character when all are ASCII (NULs included), else
// the UTF-8 bytes up to the first NUL.
int Animator_StringToHash(MonoString* name)
{
    // A null name hashes to 0 instead of raising an exception.
    if (name == nullptr)
        return 0;
    // The pointer leads into the managed string itself and its units are UTF-16, so it is read by
    // length and not copied or freed.
    const mono_unichar2* chars = mono_string_chars(name);
    const int length = mono_string_length(name);
    std::string bytes;
    bool ascii = true;
    // Stops at the first unit of 128 or more, since one such character is enough to send the whole
    // name down the UTF-8 path.
    for (int i = 0; i < length && ascii; ++i)
        ascii = chars[i] < 128;
    // "Run" becomes the bytes 52 75 6E directly. A name with U+00E9 takes the other branch, where
    // that character becomes C3 A9. Both branches give the same bytes for ASCII text without NULs.
    if (ascii)
    {
        for (int i = 0; i < length; ++i)
            bytes.push_back(static_cast<char>(chars[i]));
    }
    else
        bytes = Name(name).c_str();
    // The unsigned checksum is reinterpreted as int, so hashes with the top bit set are negative:
    // "123456789" has the CRC CBF43926 and returns -873187034. Scripts may store these numbers, so
    // a change to the bytes or the algorithm would break their lookups.
    return static_cast<int>(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}
}

void RegisterTarnuEngineAnimationBindings()
{
    // The cast to an untyped pointer drops the signature, so the compiler cannot check a function
    // against its managed declaration. Parameters have to match by hand, with self first for
    // instance methods; a mismatch shows only when a script makes the call.
    RegisterInternalCall("TarnuEngine.AnimationEvent::Destroy", reinterpret_cast<const void*>(AnimationEvent_Destroy));
    RegisterInternalCall("TarnuEngine.AnimationClip::Internal_CreateAnimationClip", reinterpret_cast<const void*>(AnimationClip_Internal_CreateAnimationClip));
    RegisterInternalCall("TarnuEngine.AnimationClip::get_length", reinterpret_cast<const void*>(AnimationClip_get_length));
    RegisterInternalCall("TarnuEngine.AnimationClip::get_startTime", reinterpret_cast<const void*>(AnimationClip_get_startTime));
    RegisterInternalCall("TarnuEngine.AnimationClip::get_stopTime", reinterpret_cast<const void*>(AnimationClip_get_length));
    RegisterInternalCall("TarnuEngine.AnimationClip::get_frameRate", reinterpret_cast<const void*>(AnimationClip_get_frameRate));
    RegisterInternalCall("TarnuEngine.AnimationClip::SetCurve", reinterpret_cast<const void*>(AnimationClip_SetCurve));
    RegisterInternalCall("TarnuEngine.AnimationClip::INTERNAL_CALL_EnsureQuaternionContinuity", reinterpret_cast<const void*>(AnimationClip_EnsureQuaternionContinuity));
    RegisterInternalCall("TarnuEngine.AnimationClip::INTERNAL_CALL_ClearCurves", reinterpret_cast<const void*>(AnimationClip_ClearCurves));
    RegisterInternalCall("TarnuEngine.AnimationClip::get_wrapMode", reinterpret_cast<const void*>(AnimationClip_get_wrapMode));
    RegisterInternalCall("TarnuEngine.AnimationClip::set_wrapMode", reinterpret_cast<const void*>(AnimationClip_set_wrapMode));
    RegisterInternalCall("TarnuEngine.AnimationClip::AddEvent", reinterpret_cast<const void*>(AnimationClip_AddEvent));
    // The INTERNAL_ names for bounds belong to methods that pass the struct by reference, which is
    // why the native side takes an AABB pointer.
    RegisterInternalCall("TarnuEngine.AnimationClip::INTERNAL_get_localBounds", reinterpret_cast<const void*>(AnimationClip_get_localBounds));
    RegisterInternalCall("TarnuEngine.AnimationClip::INTERNAL_set_localBounds", reinterpret_cast<const void*>(AnimationClip_set_localBounds));
    RegisterInternalCall("TarnuEngine.Animation::AddClip", reinterpret_cast<const void*>(Animation_AddClip));
    RegisterInternalCall("TarnuEngine.Animation::RemoveClip", reinterpret_cast<const void*>(Animation_RemoveClip));
    RegisterInternalCall("TarnuEngine.Animation::get_clip", reinterpret_cast<const void*>(Animation_get_clip));
    RegisterInternalCall("TarnuEngine.Animation::set_clip", reinterpret_cast<const void*>(Animation_set_clip));
    RegisterInternalCall("TarnuEngine.Animation::get_playAutomatically", reinterpret_cast<const void*>(Animation_get_playAutomatically));
    RegisterInternalCall("TarnuEngine.Animation::set_playAutomatically", reinterpret_cast<const void*>(Animation_set_playAutomatically));
    RegisterInternalCall("TarnuEngine.Animation::get_wrapMode", reinterpret_cast<const void*>(Animation_get_wrapMode));
    RegisterInternalCall("TarnuEngine.Animation::set_wrapMode", reinterpret_cast<const void*>(Animation_set_wrapMode));
    RegisterInternalCall("TarnuEngine.Animation::INTERNAL_CALL_Stop", reinterpret_cast<const void*>(Animation_Stop));
    RegisterInternalCall("TarnuEngine.Animation::Internal_StopByName", reinterpret_cast<const void*>(Animation_StopByName));
    RegisterInternalCall("TarnuEngine.Animation::Internal_RewindByName", reinterpret_cast<const void*>(Animation_RewindByName));
    RegisterInternalCall("TarnuEngine.Animation::INTERNAL_CALL_Rewind", reinterpret_cast<const void*>(Animation_Rewind));
    RegisterInternalCall("TarnuEngine.Animation::INTERNAL_CALL_Sample", reinterpret_cast<const void*>(Animation_Sample));
    RegisterInternalCall("TarnuEngine.Animation::get_isPlaying", reinterpret_cast<const void*>(Animation_get_isPlaying));
    RegisterInternalCall("TarnuEngine.Animation::IsPlaying", reinterpret_cast<const void*>(Animation_IsPlaying));
    RegisterInternalCall("TarnuEngine.Animation::Play", reinterpret_cast<const void*>(Animation_Play));
    RegisterInternalCall("TarnuEngine.Animation::CrossFade", reinterpret_cast<const void*>(Animation_CrossFade));
    RegisterInternalCall("TarnuEngine.Animation::Blend", reinterpret_cast<const void*>(Animation_Blend));
    RegisterInternalCall("TarnuEngine.Animation::CrossFadeQueued", reinterpret_cast<const void*>(Animation_CrossFadeQueued));
    RegisterInternalCall("TarnuEngine.Animation::PlayQueued", reinterpret_cast<const void*>(Animation_PlayQueued));
    RegisterInternalCall("TarnuEngine.Animation::GetClipCount", reinterpret_cast<const void*>(Animation_GetClipCount));
    // The registered names carry no parameter list, so removal by name needs a name of its own
    // beside RemoveClip, which takes a clip object.
    RegisterInternalCall("TarnuEngine.Animation::RemoveClip2", reinterpret_cast<const void*>(Animation_RemoveClip2));
    RegisterInternalCall("TarnuEngine.Animation::PlayDefaultAnimation", reinterpret_cast<const void*>(Animation_PlayDefaultAnimation));
    RegisterInternalCall("TarnuEngine.Animation::INTERNAL_CALL_SyncLayer", reinterpret_cast<const void*>(Animation_SyncLayer));
    RegisterInternalCall("TarnuEngine.Animation::GetState", reinterpret_cast<const void*>(Animation_GetState));
    RegisterInternalCall("TarnuEngine.Animation::GetStateAtIndex", reinterpret_cast<const void*>(Animation_GetStateAtIndex));
    RegisterInternalCall("TarnuEngine.Animation::GetStateCount", reinterpret_cast<const void*>(Animation_GetStateCount));
    RegisterInternalCall("TarnuEngine.Animation::get_animatePhysics", reinterpret_cast<const void*>(Animation_get_animatePhysics));
    RegisterInternalCall("TarnuEngine.Animation::set_animatePhysics", reinterpret_cast<const void*>(Animation_set_animatePhysics));
    RegisterInternalCall("TarnuEngine.Animation::get_animateOnlyIfVisible", reinterpret_cast<const void*>(Animation_get_animateOnlyIfVisible));
    RegisterInternalCall("TarnuEngine.Animation::set_animateOnlyIfVisible", reinterpret_cast<const void*>(Animation_set_animateOnlyIfVisible));
    RegisterInternalCall("TarnuEngine.Animation::get_cullingType", reinterpret_cast<const void*>(Animation_get_cullingType));
    RegisterInternalCall("TarnuEngine.Animation::set_cullingType", reinterpret_cast<const void*>(Animation_set_cullingType));
    RegisterInternalCall("TarnuEngine.Animation::INTERNAL_get_localBounds", reinterpret_cast<const void*>(Animation_get_localBounds));
    RegisterInternalCall("TarnuEngine.Animation::INTERNAL_set_localBounds", reinterpret_cast<const void*>(Animation_set_localBounds));
    RegisterInternalCall("TarnuEngine.AnimationState::get_time", reinterpret_cast<const void*>(AnimationState_get_time));
    RegisterInternalCall("TarnuEngine.AnimationState::set_time", reinterpret_cast<const void*>(AnimationState_set_time));
    RegisterInternalCall("TarnuEngine.AnimationState::get_speed", reinterpret_cast<const void*>(AnimationState_get_speed));
    RegisterInternalCall("TarnuEngine.AnimationState::set_speed", reinterpret_cast<const void*>(AnimationState_set_speed));
    RegisterInternalCall("TarnuEngine.AnimationState::get_length", reinterpret_cast<const void*>(AnimationState_get_length));
    RegisterInternalCall("TarnuEngine.AnimationState::get_clip", reinterpret_cast<const void*>(AnimationState_get_clip));
    RegisterInternalCall("TarnuEngine.AnimationState::get_name", reinterpret_cast<const void*>(AnimationState_get_name));
    // Registered without a self parameter: the native function receives the string as its first
    // argument.
    RegisterInternalCall("TarnuEngine.Animator::StringToHash", reinterpret_cast<const void*>(Animator_StringToHash));
}
