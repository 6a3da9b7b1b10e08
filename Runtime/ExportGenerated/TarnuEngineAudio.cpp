// Internal calls of TarnuEngine.AudioClip and TarnuEngine.AudioSource.
#include <cstring>

#include <mono/metadata/threads.h>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSampleBuffers.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Mono/MonoThreadAttach.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// A delay argument counts samples at this rate.
constexpr double kPlayDelayReferenceRate = 44100.0;

// AudioClip::GetLengthSeconds: GetLength.
float AudioClip_get_length(MonoObject* self)
{
    // The clip and source calls share this pattern: resolve the wrapper, then answer with zero,
    // false or null, or do nothing, when there is no native object.
    AudioClip* clip = ScriptingObjectToObjectChecked<AudioClip>(self);
    return clip != nullptr ? clip->GetLength() : 0.0f;
}

int AudioClip_get_samples(MonoObject* self)
{
    AudioClip* clip = ScriptingObjectToObjectChecked<AudioClip>(self);
    return clip != nullptr ? static_cast<int>(clip->GetSampleCount()) : 0;
}

int AudioClip_get_channels(MonoObject* self)
{
    AudioClip* clip = ScriptingObjectToObjectChecked<AudioClip>(self);
    return clip != nullptr ? clip->ChannelCount() : 0;
}

// AudioClip::GetFrequency: Frequency.
int AudioClip_get_frequency(MonoObject* self)
{
    AudioClip* clip = ScriptingObjectToObjectChecked<AudioClip>(self);
    return clip != nullptr ? clip->Frequency() : 0;
}

MonoBoolean AudioClip_get_isReadyToPlay(MonoObject* self)
{
    AudioClip* clip = ScriptingObjectToObjectChecked<AudioClip>(self);
    return clip != nullptr && clip->IsReadyToPlay();
}

// Frames of the array: its length over the clip's channel count.
unsigned ArrayFrames(MonoArray* data, const AudioClip& clip)
{
    // Integer division drops an incomplete last frame: 1025 floats at 2 channels are 512 frames,
    // and the odd sample is left out. A null array or a clip without channels gives 0, which also
    // keeps the division from running with a zero divisor.
    return data != nullptr && clip.ChannelCount() > 0 ? static_cast<unsigned>(mono_array_length(data)) / static_cast<unsigned>(clip.ChannelCount()) : 0;
}

void AudioClip_GetData(MonoObject* self, MonoArray* data, int offsetSamples)
{
    AudioClip* clip = ScriptingObjectToObjectChecked<AudioClip>(self);
    // 0 frames covers a null array, a clip without channels and an array shorter than one frame,
    // so the element address below is taken only when there is data.
    if (clip == nullptr || ArrayFrames(data, *clip) == 0)
        return;
    // The clip writes straight into the managed array, which must hold floats. The length is
    // passed in frames, not floats: 1024 floats in stereo are 512.
    clip->GetData(mono_array_addr(data, float, 0), ArrayFrames(data, *clip), static_cast<unsigned>(offsetSamples));
}

void AudioClip_SetData(MonoObject* self, MonoArray* data, int offsetSamples)
{
    AudioClip* clip = ScriptingObjectToObjectChecked<AudioClip>(self);
    if (clip == nullptr || ArrayFrames(data, *clip) == 0)
        return;
    // Mirrors GetData, with the clip reading from the array instead.
    clip->SetData(mono_array_addr(data, float, 0), ArrayFrames(data, *clip), static_cast<unsigned>(offsetSamples));
}

MonoObject* AudioClip_Construct_Internal()
{
    // Makes the native clip and its wrapper only. Format and length come from Init_Internal, which
    // needs this wrapper to find the clip and so has to be called afterwards.
    Object* clip = ProduceObjectOfClass(AudioClip::kClassID, 0, kMemBaseObject, CreationModeDefault);
    return GetOrCreateManagedObject(clip);
}

// AudioClip::InitUserClip: InitScriptClip.
void AudioClip_Init_Internal(MonoObject* self, MonoString* name, int lengthSamples, int channels, int frequency, MonoBoolean threeD, MonoBoolean stream)
{
    AudioClip* clip = ScriptingObjectToObjectChecked<AudioClip>(self);
    if (clip == nullptr)
        return;
    // Kept in a local so that the text stays valid for the whole InitScriptClip call.
    const EngineString text = ScriptingStringToEngineString(name);
    clip->InitScriptClip(text.c_str(), lengthSamples, static_cast<int16_t>(channels), frequency, threeD != 0, stream != 0);
}

// Script clip callbacks. The kit calls them on whatever thread reads the sound: the thread making
// a clip decoded on load, the mixer thread for streams. A thread not yet attached to the runtime
// is attached to the clip's domain for the call only.
void FindClipScriptCallbacks(AudioClip& clip)
{
    AudioClip::ScriptCallbacks callbacks;
    // Takes the calling thread's current domain and stores it for the reader threads, which may
    // have none of their own. This must therefore run on a thread that is already attached.
    callbacks.domain = mono_domain_get();
    // A clip without a managed object keeps the default method entries, but its callbacks are
    // still stored with the domain.
    if (MonoObject* managed = clip.GetScriptingObject())
    {
        MonoClass* klass = mono_object_get_class(managed);
        // The lookup asks for a method with exactly one parameter and gives null when the class
        // has none. The null is stored and tested again before each call.
        callbacks.read = mono_class_get_method_from_name(klass, "InvokePCMReaderCallback_Internal", 1);
        callbacks.setPosition = mono_class_get_method_from_name(klass, "InvokePCMSetPositionCallback_Internal", 1);
    }
    clip.SetScriptCallbacks(callbacks);
}

// Runs one clip callback with the argument; false when it could not run or threw (reported).
bool InvokeClipCallback(AudioClip& clip, MonoMethod* method, void* argument)
{
    // A handle of 0 means that no managed object was ever tied to the clip, and a handle's target
    // can be null as well. Both end in false without a call.
    MonoObject* managed = clip.GetScriptingGCHandle() != 0 ? mono_gchandle_get_target(clip.GetScriptingGCHandle()) : nullptr;
    if (method == nullptr || managed == nullptr)
        return false;
    void* arguments[] = { argument };
    MonoObject* exception = nullptr;
    // Because an exception slot is passed, Mono hands a thrown exception back here instead of
    // letting it travel through the native audio code.
    mono_runtime_invoke(method, managed, arguments, &exception);
    if (exception == nullptr)
        return true;
    ReportManagedException(exception, clip.GetInstanceID(), "");
    return false;
}

// The samples come through the calling thread's read array of that length (none: not read).
bool ReadClipSamples(AudioClip& clip, float* samples, unsigned count)
{
    const AudioClip::ScriptCallbacks& callbacks = clip.GetScriptCallbacks();
    // Has to come before GetReadArray, because the thread must be attached to use managed memory,
    // and it stays in force until the samples are copied out.
    ScriptingThreadScope scope(callbacks.domain);
    AudioManager* manager = AudioManagerInstance();
    AudioSampleBuffers* buffers = manager != nullptr ? manager->GetSampleBuffers() : nullptr;
    // On every path that returns false the samples buffer is left untouched, so the caller has to
    // decide what is played instead.
    if (callbacks.read == nullptr || !scope.Ready() || buffers == nullptr)
        return false;
    // The callback receives no separate count. It learns how many samples are wanted from the
    // array's length, so the array must match count.
    MonoArray* array = buffers->GetReadArray(count);
    if (array == nullptr || !InvokeClipCallback(clip, callbacks.read, array))
        return false;
    // Managed code cannot write to the native buffer directly, so it fills the array and the
    // result is copied: 1024 samples are 4096 bytes. The copy runs only after the callback has
    // returned without an exception.
    std::memcpy(samples, mono_array_addr(array, float, 0), count * sizeof(float));
    return true;
}

void SetClipPosition(AudioClip& clip, unsigned position)
{
    const AudioClip::ScriptCallbacks& callbacks = clip.GetScriptCallbacks();
    ScriptingThreadScope scope(callbacks.domain);
    // An int is a value type and is passed to the runtime by address, unlike the array in
    // ReadClipSamples. The local has to outlive the call.
    int value = static_cast<int>(position);
    // The outcome is not returned, so a callback that is missing or throws does not stop the
    // caller.
    if (callbacks.setPosition != nullptr && scope.Ready())
        InvokeClipCallback(clip, callbacks.setPosition, &value);
}

// Registered by address, so it lives at namespace scope for the whole run. The entries stand in
// the order find callbacks, read samples, set position.
const AudioClipScriptHooks kClipScriptHooks = { FindClipScriptCallbacks, ReadClipSamples, SetClipPosition };

void AudioSource_set_volume(MonoObject* self, float volume)
{
    if (AudioSource* source = ScriptingObjectToObjectChecked<AudioSource>(self))
        source->SetVolume(volume);
}

MonoObject* AudioSource_get_clip(MonoObject* self)
{
    AudioSource* source = ScriptingObjectToObjectChecked<AudioSource>(self);
    return source != nullptr ? GetOrCreateManagedObject(source->GetAudioClip()) : nullptr;
}

void AudioSource_set_clip(MonoObject* self, MonoObject* clip)
{
    // Only the source goes through the checked lookup. The clip uses the plain one, and its result
    // is handed on even when null.
    if (AudioSource* source = ScriptingObjectToObjectChecked<AudioSource>(self))
        source->SetAudioClip(ScriptingObjectToObject<AudioClip>(clip));
}

void AudioSource_Play(MonoObject* self, uint64_t delay)
{
    if (delay != 0)
    {
        // The plain lookup serves only to tag the warning with an instance. The warning is logged
        // before the checked lookup below, so it appears even for a source that no longer exists,
        // then with ID 0.
        AudioSource* live = ScriptingObjectToObject<AudioSource>(self);
        WriteLogEntry("Delayed playback via the optional argument of Play is deprecated. Use PlayDelayed instead!", 0, "", 0,
                      kLogModeScriptWarning, live != nullptr ? live->GetInstanceID() : 0, 0);
    }
    AudioSource* source = ScriptingObjectToObjectChecked<AudioSource>(self);
    // Converts samples to seconds with a negative sign: 44100 becomes -1.0 and 22050 becomes -0.5.
    // A delay of 0 gives a zero, so Play does not receive a positive number from here.
    if (source != nullptr)
        source->Play(static_cast<double>(delay) * (-1.0 / kPlayDelayReferenceRate));
}

void AudioSource_Stop(MonoObject* self)
{
    if (AudioSource* source = ScriptingObjectToObjectChecked<AudioSource>(self))
        source->Stop(true);
}

MonoBoolean AudioSource_get_isPlaying(MonoObject* self)
{
    AudioSource* source = ScriptingObjectToObjectChecked<AudioSource>(self);
    return source != nullptr && source->IsPlaying();
}

void AudioSource_PlayOneShot(MonoObject* self, MonoObject* clipObject, float volumeScale)
{
    AudioSource* source = ScriptingObjectToObjectChecked<AudioSource>(self);
    AudioClip* clip = ScriptingObjectToObject<AudioClip>(clipObject);
    // Both objects are needed because the clip is passed by reference; a missing clip is skipped
    // silently.
    if (source != nullptr && clip != nullptr)
        source->PlayOneShot(*clip, volumeScale);
}

void AudioSource_set_loop(MonoObject* self, MonoBoolean loop)
{
    if (AudioSource* source = ScriptingObjectToObjectChecked<AudioSource>(self))
        source->SetLoop(loop != 0);
}

void AudioSource_set_mute(MonoObject* self, MonoBoolean mute)
{
    if (AudioSource* source = ScriptingObjectToObjectChecked<AudioSource>(self))
        source->SetMute(mute != 0);
}
}

void RegisterTarnuEngineAudioBindings()
{
    // Connects the clip class to the script callbacks above. Without it, ReadClipSamples and its
    // companions would not be reached from this code, as they are not registered as internal
    // calls.
    AudioClip::SetScriptHooks(&kClipScriptHooks);
    RegisterInternalCall("TarnuEngine.AudioClip::get_length", reinterpret_cast<const void*>(AudioClip_get_length));
    RegisterInternalCall("TarnuEngine.AudioClip::get_samples", reinterpret_cast<const void*>(AudioClip_get_samples));
    RegisterInternalCall("TarnuEngine.AudioClip::get_channels", reinterpret_cast<const void*>(AudioClip_get_channels));
    RegisterInternalCall("TarnuEngine.AudioClip::get_frequency", reinterpret_cast<const void*>(AudioClip_get_frequency));
    RegisterInternalCall("TarnuEngine.AudioClip::get_isReadyToPlay", reinterpret_cast<const void*>(AudioClip_get_isReadyToPlay));
    RegisterInternalCall("TarnuEngine.AudioClip::GetData", reinterpret_cast<const void*>(AudioClip_GetData));
    RegisterInternalCall("TarnuEngine.AudioClip::SetData", reinterpret_cast<const void*>(AudioClip_SetData));
    RegisterInternalCall("TarnuEngine.AudioClip::Construct_Internal", reinterpret_cast<const void*>(AudioClip_Construct_Internal));
    RegisterInternalCall("TarnuEngine.AudioClip::Init_Internal", reinterpret_cast<const void*>(AudioClip_Init_Internal));
    RegisterInternalCall("TarnuEngine.AudioSource::set_volume", reinterpret_cast<const void*>(AudioSource_set_volume));
    RegisterInternalCall("TarnuEngine.AudioSource::get_clip", reinterpret_cast<const void*>(AudioSource_get_clip));
    RegisterInternalCall("TarnuEngine.AudioSource::set_clip", reinterpret_cast<const void*>(AudioSource_set_clip));
    RegisterInternalCall("TarnuEngine.AudioSource::Play", reinterpret_cast<const void*>(AudioSource_Play));
    RegisterInternalCall("TarnuEngine.AudioSource::Stop", reinterpret_cast<const void*>(AudioSource_Stop));
    RegisterInternalCall("TarnuEngine.AudioSource::get_isPlaying", reinterpret_cast<const void*>(AudioSource_get_isPlaying));
    RegisterInternalCall("TarnuEngine.AudioSource::PlayOneShot", reinterpret_cast<const void*>(AudioSource_PlayOneShot));
    RegisterInternalCall("TarnuEngine.AudioSource::set_loop", reinterpret_cast<const void*>(AudioSource_set_loop));
    RegisterInternalCall("TarnuEngine.AudioSource::set_mute", reinterpret_cast<const void*>(AudioSource_set_mute));
}
