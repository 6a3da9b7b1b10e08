/*
 * Sets up a small audio engine for a test and lets it play into a loopback driver, whose output
 * comes back as floats. SetUp installs the driver enumerator, so it has to run before
 * StartManager, and a test picks its speaker mode or the lack of a driver between the two.
 * File-level variables carry that choice into the enumerator and the new driver back out. Objects
 * made by the helpers are recorded in lists, which TearDown empties before it destroys the
 * manager.
 */
#include "AudioEngineFixture.h"

#include <algorithm>
#include <cmath>

#include "AudioFixtures.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Tests/Native/Support/EngineClassStartup.h"

using namespace AudioKit;

namespace
{
// The built-in filter and reverb zone classes are not registered in this build: the tests register them.
void RegisterAudioTestClasses()
{
    RegisterClassCallbacks(AudioLowPassFilter::kClassID, [] {
        // The shared filter class goes in first, because the low-pass entry names it as its
        // parent. It has no producer function, so it can't be created by its class ID.
        ClassRegistry::Add(AudioFilter::kClassID, ClassID_AudioBehaviour, "AudioFilter", sizeof(AudioFilter), nullptr, true);
        ClassRegistry::Add(AudioLowPassFilter::kClassID, AudioFilter::kClassID, "AudioLowPassFilter", sizeof(AudioLowPassFilter),
                           ProduceObjectHelper<AudioLowPassFilter>, false);
        ClassRegistry::Add(AudioReverbZone::kClassID, ClassID_AudioBehaviour, "AudioReverbZone", sizeof(AudioReverbZone),
                           ProduceObjectHelper<AudioReverbZone>, false);
    }, nullptr, nullptr, nullptr);
}

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment(nullptr, RegisterAudioTestClasses));

int gSpeakerMode = 2;
bool gNoDriver = false;
// The driver most recently handed out, kept so that tests can render from it. The pointer is only
// borrowed, and nothing in this file deletes it.
LoopbackDriver* gLoopback = nullptr;

DriverList Drivers()
{
    DriverList drivers;
    // Reset first, so that a run without a driver does not leave the previous test's pointer
    // behind.
    gLoopback = nullptr;
    if (gNoDriver)
        return drivers;
    // Each listing makes a new driver, so ask Loopback() again after a kit restart instead of
    // keeping the old pointer.
    gLoopback = new LoopbackDriver(1, gSpeakerMode);
    drivers.emplace_back(gLoopback);
    return drivers;
}
}

std::vector<uint8_t> SineWave(int frames)
{
    return AudioFixtures::Wave(AudioFixtures::Sine(frames, 1, 44100, 440.0f), 1, 44100);
}

void AudioEngineTest::UseLoopback(int speakerMode)
{
    gNoDriver = false;
    gSpeakerMode = speakerMode;
}

void AudioEngineTest::UseNoDriver()
{
    gNoDriver = true;
}

LoopbackDriver* AudioEngineTest::Loopback()
{
    return gLoopback;
}

void AudioEngineTest::SetUp()
{
    SetDriverEnumerator(Drivers);
    // Restores the default of two speakers, as the choice of an earlier test would otherwise carry
    // over in the file-level variables.
    UseLoopback();
}

void AudioEngineTest::StartManager()
{
    manager = static_cast<AudioManager*>(ProduceObjectOfClass(AudioManager::kClassID, 0, kMemBaseObject, CreationModeDefault));
    // Registered before it awakes, so that anything looking up the audio manager during start-up
    // finds it.
    ManagerTable::Instance().Set(ManagerContext_AudioManager, manager);
    manager->PostLoadAwake(0);
}

void AudioEngineTest::TearDown()
{
    // Sources and listeners go first, then the clips they use, then the manager. The manager stays
    // in the table until the rest is gone.
    for (Tarnu::GameObject* gameObject : gameObjects)
        DestroyObjectWithChecks(gameObject, true);
    for (Object* object : objects)
        DestroyObjectWithChecks(object, true);
    if (manager != nullptr)
    {
        DestroyObjectWithChecks(manager, true);
        ManagerTable::Instance().Set(ManagerContext_AudioManager, nullptr);
    }
    SetDriverEnumerator(nullptr);
}

AudioClip* AudioEngineTest::MakeClip(const std::vector<uint8_t>& bytes, int type, int stream, bool is3D)
{
    AudioClip* clip = static_cast<AudioClip*>(ProduceObjectOfClass(AudioClip::kClassID, 0, kMemBaseObject, CreationModeDefault));
    clip->SetAudioData(bytes.data(), bytes.size(), type, 0);
    clip->SetStream(stream);
    clip->Set3D(is3D);
    // Loading comes after the stream and 3D settings, because the kit mode of the sound is worked
    // out from them. The result is not checked here, so a test can also make a clip that fails to
    // load.
    clip->LoadSound();
    objects.push_back(clip);
    return clip;
}

AudioSource* AudioEngineTest::MakeSource(AudioClip* clip)
{
    Tarnu::GameObject* gameObject = CreateGameObject("Speaker", "Transform", nullptr);
    gameObjects.push_back(gameObject);
    AudioSource* source = static_cast<AudioSource*>(AddComponentByName(*gameObject, "AudioSource", nullptr));
    // Turned off before the clip is assigned, so that sound starts only when the test calls Play.
    source->SetPlayOnAwake(false);
    source->SetAudioClip(clip);
    return source;
}

Tarnu::GameObject* AudioEngineTest::MakeListenerObject()
{
    Tarnu::GameObject* gameObject = CreateGameObject("Ears", "Transform", nullptr);
    gameObjects.push_back(gameObject);
    AddComponentByName(*gameObject, "AudioListener", nullptr);
    return gameObject;
}

void AudioEngineTest::DestroyGameObject(Tarnu::GameObject* gameObject)
{
    // Taken off the list first, or TearDown would destroy it a second time. The object must come
    // from one of the Make helpers, since erasing one that is not found is undefined.
    gameObjects.erase(std::find(gameObjects.begin(), gameObjects.end(), gameObject));
    DestroyObjectWithChecks(gameObject, true);
}

std::vector<float> AudioEngineTest::UpdateAndRender(int blocks)
{
    unsigned length = 0;
    manager->GetSystem()->getDSPBufferSize(&length, nullptr);
    // Room for two interleaved channels, matching the default speaker mode. With a buffer of 1024
    // frames, 3 blocks take 3 * 1024 * 2 = 6144 floats, and block 1 starts at float 2048.
    std::vector<float> out(static_cast<size_t>(blocks) * length * 2);
    for (int b = 0; b < blocks; ++b)
    {
        // The manager updates before each block, so that its changes are heard in the block
        // rendered next. This needs a started manager and a loopback driver.
        manager->Update();
        EXPECT_TRUE(Loopback()->Render(out.data() + static_cast<size_t>(b) * length * 2, static_cast<int>(length)));
    }
    return out;
}
