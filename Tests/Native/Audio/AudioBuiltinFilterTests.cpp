// Built-in filter components rendered through the loopback device: a low-pass filter on the
// listener filters the whole mix, one on a source follows the source's distance to the listener
// through its roll-off curve, and both survive a kit restart.

#include <algorithm>
#include <cmath>

#include "AudioEngineFixture.h"
#include "AudioFixtures.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/Kit/System.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Transform/Transform.h"

using namespace AudioKit;

namespace
{
class AudioBuiltinFilterTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        StartManager();
    }

    // A looping 2D sine at hz, playing.
    AudioSource* PlaySine(float hz)
    {
        AudioSource* source = MakeSource(MakeClip(AudioFixtures::Wave(AudioFixtures::Sine(44100, 1, 44100, hz), 1, 44100), kSoundTypeWAV));
        source->SetLoop(true);
        source->Play(0.0);
        return source;
    }

    static AudioLowPassFilter* AddLowPass(Tarnu::GameObject& gameObject)
    {
        return static_cast<AudioLowPassFilter*>(AddComponentByName(gameObject, "AudioLowPassFilter", nullptr));
    }

    // The RMS of the mix once the filter has settled.
    double SettledRms()
    {
        UpdateAndRender(4);
        return Rms(UpdateAndRender(4));
    }
};

const double kDryRms = 0.5 / std::sqrt(2.0);
}

TEST_F(AudioBuiltinFilterTest, ListenerLowPassFiltersTheWholeMix)
{
    struct Case
    {
        float sineHz, cutoffHz;
        double minRatio, maxRatio;
    };
    const Case cases[] = {
        { 100.0f, 1000.0f, 0.95, 1.05 },    // well below the cutoff: passes
        { 1000.0f, 1000.0f, 0.95, 1.05 },   // at the cutoff: the gain is the resonance, 1
        { 2000.0f, 1000.0f, 0.20, 0.32 },   // an octave above: about -11 dB
        { 8000.0f, 1000.0f, 0.0, 0.03 },    // three octaves above: about -36 dB
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sineHz);
        Tarnu::GameObject* ears = MakeListenerObject();
        // Added after the listener: "OnDidAddComponent" moves the new unit onto the master group.
        AudioLowPassFilter* lowPass = AddLowPass(*ears);
        ASSERT_NE(nullptr, lowPass->GetUnit());
        lowPass->SetCutoffFrequency(c.cutoffHz);
        lowPass->Update();
        AudioSource* source = PlaySine(c.sineHz);
        const double ratio = SettledRms() / kDryRms;
        EXPECT_GE(ratio, c.minRatio);
        EXPECT_LE(ratio, c.maxRatio);
        source->Stop(true);
        DestroyGameObject(ears);
    }
}

TEST_F(AudioBuiltinFilterTest, DisabledFilterIsBypassedUntilEnabled)
{
    Tarnu::GameObject* ears = MakeListenerObject();
    AudioLowPassFilter* lowPass = AddLowPass(*ears);
    lowPass->SetCutoffFrequency(200.0f);
    lowPass->Update();
    PlaySine(4000.0f);
    lowPass->SetEnabled(false);
    EXPECT_NEAR(kDryRms, SettledRms(), 0.01);
    lowPass->SetEnabled(true);
    EXPECT_LT(SettledRms(), 0.01 * kDryRms);
}

TEST_F(AudioBuiltinFilterTest, SourceLowPassCutoffFollowsTheDistanceCurve)
{
    Tarnu::GameObject* ears = MakeListenerObject();
    AudioSource* source = MakeSource(MakeClip(AudioFixtures::Wave(AudioFixtures::Sine(44100, 1, 44100, 3000.0f), 1, 44100), kSoundTypeWAV));
    source->SetLoop(true);
    source->SetMaxDistance(10.0f);
    AudioLowPassFilter* lowPass = AddLowPass(*source->GetGameObject());
    const Keyframe ramp[] = { Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(1.0f, 1.0f, 1.0f, 1.0f) };
    lowPass->GetRolloffCurve().SetKeys(ramp, 2);
    source->Play(0.0);
    Tarnu::Transform& place = *Tarnu::GetTransformOf(*source->GetGameObject());

    // Beside the listener the curve gives 0: 22000 Hz, the sine passes.
    const double near = SettledRms();
    EXPECT_FLOAT_EQ(22000.0f, lowPass->GetCutoffFrequency());
    float cutoff = 0.0f;
    ASSERT_EQ(kOK, lowPass->GetUnit()->getParameter(kLowPassCutoff, &cutoff));
    EXPECT_FLOAT_EQ(22000.0f, cutoff);
    EXPECT_NEAR(kDryRms, near, 0.02);

    // Halfway: 11005 Hz; past MaxDistance the curve holds 1: 10 Hz, the sine is gone.
    place.SetWorldPosition(Vector3f(5.0f, 0.0f, 0.0f));
    UpdateAndRender();
    EXPECT_FLOAT_EQ(11005.0f, lowPass->GetCutoffFrequency());
    place.SetWorldPosition(Vector3f(30.0f, 0.0f, 0.0f));
    // The jump in cutoff rings no louder than the sine itself, then dies away.
    const std::vector<float> after = UpdateAndRender(8);
    EXPECT_LE(*std::max_element(after.begin(), after.end()), 0.5f);
    EXPECT_LT(SettledRms(), 0.001);
    EXPECT_FLOAT_EQ(10.0f, lowPass->GetCutoffFrequency());

    // A single key, or no listener, leaves the cutoff alone.
    const Keyframe single(0.0f, 0.5f, 0.0f, 0.0f);
    lowPass->GetRolloffCurve().SetKeys(&single, 1);
    UpdateAndRender();
    EXPECT_FLOAT_EQ(10.0f, lowPass->GetCutoffFrequency());
    lowPass->GetRolloffCurve().SetKeys(ramp, 2);
    DestroyGameObject(ears);
    place.SetWorldPosition(Vector3f::zero);
    UpdateAndRender();
    EXPECT_FLOAT_EQ(10.0f, lowPass->GetCutoffFrequency());
}

TEST_F(AudioBuiltinFilterTest, KitRestartMakesTheUnitsAgain)
{
    Tarnu::GameObject* ears = MakeListenerObject();
    AudioLowPassFilter* lowPass = AddLowPass(*ears);
    lowPass->SetCutoffFrequency(200.0f);
    lowPass->Update();
    manager->ReinitializeKit();
    lowPass->Update();
    ASSERT_NE(nullptr, lowPass->GetUnit());
    PlaySine(4000.0f);
    EXPECT_LT(SettledRms(), 0.01 * kDryRms);
}

TEST(AudioKitEffects, UnknownTypeAndParameterAreRefused)
{
    System* system = nullptr;
    ASSERT_EQ(kOK, System_Create(&system));
    DSP* unit = nullptr;
    EXPECT_EQ(kErrInvalidParam, system->createDSPByType(0x10000, &unit));
    ASSERT_EQ(kOK, system->createDSPByType(kDSPTypeLowPass, &unit));
    float value = 0.0f;
    EXPECT_EQ(kErrInvalidParam, unit->setParameter(7, 1.0f));
    EXPECT_EQ(kOK, unit->setParameter(kLowPassCutoff, 1.0e6f));
    unit->getParameter(kLowPassCutoff, &value);
    EXPECT_EQ(22000.0f, value);
    system->release();
}
