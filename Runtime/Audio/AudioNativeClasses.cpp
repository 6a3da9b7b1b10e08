// The native classes of this area: the audio manager, clips, sources and listeners.

#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/BaseClasses/NativeClassRows.h"

namespace
{
// The third column is the base class id: listener and source name 180, the abstract AudioBehaviour
// row, which comes after them because rows are sorted by id, not by inheritance. Listener and
// source also give an InitializeClass function, where the listener registers its message handler.
const NativeClassRow kAudioClasses[] = {
    { 11, "AudioManager", 6, false, true, sizeof(AudioManager), ProduceObjectHelper<AudioManager>, nullptr, nullptr, nullptr },
    { 81, "AudioListener", 180, false, true, sizeof(AudioListener), ProduceObjectHelper<AudioListener>, AudioListener::InitializeClass, nullptr, nullptr },
    { 82, "AudioSource", 180, false, true, sizeof(AudioSource), ProduceObjectHelper<AudioSource>, AudioSource::InitializeClass, nullptr, nullptr },
    { 83, "AudioClip", 130, false, true, sizeof(AudioClip), ProduceObjectHelper<AudioClip>, nullptr, nullptr, nullptr },
    { 180, "AudioBehaviour", 8, true, true, sizeof(AudioBehaviour), ProduceAbstractObject, nullptr, nullptr, nullptr },
};
}

// Wraps the static table for class registration.
NativeClassRows AudioNativeClasses() { return MakeNativeClassRows(kAudioClasses); }
