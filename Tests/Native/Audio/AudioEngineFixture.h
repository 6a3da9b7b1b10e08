#pragma once
// The audio manager started on the loopback device (or on no driver), with helpers to make
// clips and sources and to render the mix.

#include <gtest/gtest.h>

#include <vector>

#include "AudioFixtures.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Audio/Kit/LoopbackDriver.h"

namespace Tarnu { class GameObject; }

class AudioEngineTest : public ::testing::Test
{
protected:
    // The driver list the next manager start sees (speaker mode of the loopback device, or none).
    static void UseLoopback(int speakerMode = 2);
    static void UseNoDriver();
    static AudioKit::LoopbackDriver* Loopback();

    void SetUp() override;
    void TearDown() override;
    void StartManager();

    AudioClip* MakeClip(const std::vector<uint8_t>& bytes, int type, int stream = 0, bool is3D = false);
    // A game object with a transform and a source (play on awake off).
    AudioSource* MakeSource(AudioClip* clip);
    // A game object with a transform and an attached listener, at the origin.
    Tarnu::GameObject* MakeListenerObject();
    // Destroys one of the test's game objects before the test ends.
    void DestroyGameObject(Tarnu::GameObject* gameObject);
    // Runs the manager's update (one block) and renders that block from the loopback device.
    std::vector<float> UpdateAndRender(int blocks = 1);

    AudioManager* manager = nullptr;
    std::vector<Object*> objects;
    std::vector<Tarnu::GameObject*> gameObjects;
};

// A mono WAV of a 440 Hz sine at 44.1 kHz.
std::vector<uint8_t> SineWave(int frames = 44100);
