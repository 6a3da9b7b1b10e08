/*
 * Puts a script's audio method into the kit's mix as an effect unit. Init makes the unit with the
 * filter as its user data and hangs it on the listener's or source's group; from then on the mixer
 * calls ReadCallback, which finds the filter again and lets RunScript pass the block through a
 * managed array. The unit starts bypassed, so the script is not heard until SetBypass(false).
 * Cleanup has to run before the filter goes, because the unit keeps a plain pointer to it.
 */
#include "Runtime/Audio/AudioCustomFilter.h"

#include <cstring>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSampleBuffers.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Utilities/Log.h"

using namespace AudioKit;

AudioCustomFilter::AudioCustomFilter(MonoBehaviour& behaviour) : m_Owner(&behaviour)
{
    Init();
}

AudioCustomFilter::~AudioCustomFilter()
{
    Cleanup();
}

void AudioCustomFilter::Init()
{
    AudioManager* manager = AudioManagerInstance();
    System* system = manager != nullptr ? manager->GetSystem() : nullptr;
    // Repeated calls make no second unit, but they do take the current domain again.
    if (m_Unit == nullptr && system != nullptr)
    {
        DSPDescription description = {};
        description.read = ReadCallback;
        description.userdata = this;
        if (const int result = system->createDSP(&description, &m_Unit); result != kOK)
        {
            LogErrorString(ResultText(result));
            // Left null so that a later GetUnit tries again.
            m_Unit = nullptr;
        }
        else
        {
            // Bypassed before it is attached, so the mixer has no chance to run the script in
            // between.
            m_Unit->setBypass(true);
            PlaceUnit(*manager);
        }
    }
    m_ScriptDomain = mono_domain_get();
}

void AudioCustomFilter::PlaceUnit(AudioManager& manager)
{
    // A unit made after its game object's listener or source took the filters in goes where
    // theirs went: onto the whole mix, or onto the source's wet group.
    Tarnu::GameObject* gameObject = m_Owner->GetGameObject();
    // Without a game object the unit exists but belongs to no group.
    if (gameObject == nullptr)
        return;
    ChannelGroup* target = nullptr;
    // A listener wins over a source on the same object, but only while its node is in the listener
    // list; otherwise the source is tried.
    if (AudioListener* listener = dynamic_cast<AudioListener*>(gameObject->FindComponentDerived(ClassID_AudioListener)); listener != nullptr && listener->GetListenerNode().IsInList())
        target = manager.GetMasterGroup();
    else if (AudioSource* source = dynamic_cast<AudioSource*>(gameObject->FindComponentDerived(ClassID_AudioSource)))
        target = source->GetWetGroup();
    if (target != nullptr)
        target->addDSP(m_Unit);
}

// Can still return null, when there is no kit system or the kit refuses the unit.
AudioKit::DSP* AudioCustomFilter::GetUnit()
{
    if (m_Unit == nullptr)
        Init();
    return m_Unit;
}

void AudioCustomFilter::SetBypass(bool bypass)
{
    if (m_Unit != nullptr)
        m_Unit->setBypass(bypass);
}

void AudioCustomFilter::Cleanup()
{
    if (m_Unit == nullptr)
        return;
    // The source is stopped first because it would otherwise go on playing a unit that has been
    // released.
    if (m_PlayingSource != nullptr)
        m_PlayingSource->Stop(true);
    if (const int result = DspRelease(m_Unit); result != kOK)
        LogErrorString(ResultText(result));
    m_Unit = nullptr;
}

// The address of the read callback serves as the type tag: user data is cast only once it matches,
// since other units may keep something else there.
AudioCustomFilter* AudioCustomFilter::FromUnit(AudioKit::DSP* unit)
{
    DSPDescription description;
    if (unit == nullptr || unit->getDescription(&description) != kOK || description.read != ReadCallback)
        return nullptr;
    return static_cast<AudioCustomFilter*>(description.userdata);
}

// The count is in floats: 1024 frames of 2 channels are 2048. The output must be filled on every
// path, so whenever the script gives no block the input is copied. The output channel count is
// ignored.
int AudioCustomFilter::ReadCallback(DSPState* state, float* in, float* out, unsigned frames, int inChannels, int)
{
    void* data = nullptr;
    DspGetUserData(state->instance, &data);
    AudioCustomFilter* filter = static_cast<AudioCustomFilter*>(data);
    const unsigned count = frames * static_cast<unsigned>(inChannels);
    if (filter == nullptr || !filter->m_Owner->GetEnabled() || !filter->RunScript(in, out, count, inChannels))
        std::memcpy(out, in, count * sizeof(float));
    return kOK;
}

bool AudioCustomFilter::RunScript(const float* in, float* out, unsigned count, int channels)
{
    // The mixer thread stays attached to the runtime while it runs; an unattached thread skips.
    AudioManager* manager = AudioManagerInstance();
    AudioSampleBuffers* buffers = manager != nullptr ? manager->GetSampleBuffers() : nullptr;
    MonoArray* array = buffers != nullptr ? buffers->GetFilterArray(count) : nullptr;
    ScriptMethodHandle* method = m_Owner->GetAudioFilterReadMethod();
    MonoObject* instance = m_Owner->GetInstance();
    if (array == nullptr || method == nullptr || instance == nullptr || mono_domain_get() == nullptr)
        return false;
    // Raised only after all the early returns, so it is lowered again on every path from here.
    m_InCallback = true;
    float* samples = mono_array_addr(array, float, 0);
    std::memcpy(samples, in, count * sizeof(float));
    // Mono takes a reference type as the object itself and a value type by address, hence the
    // plain array but a pointer to the channel count.
    void* arguments[] = { array, &channels };
    MonoObject* exception = nullptr;
    mono_runtime_invoke(method->method, instance, arguments, &exception);
    // The script changes the array in place. The output is written only when it did not throw;
    // after an exception the false result makes ReadCallback pass the input through.
    if (exception == nullptr)
        std::memcpy(out, samples, count * sizeof(float));
    else
        ReportManagedException(exception, m_Owner->GetInstanceID(), "");
    m_InCallback = false;
    return exception == nullptr;
}
