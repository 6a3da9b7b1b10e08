// Sources and the listener in 3D on the loopback device: roll-off, cones, Doppler shift, pan level
// and spread from the distance curves, velocities and the dropping of ended channels.

#include <cmath>

#include "AudioEngineFixture.h"
#include "AudioFixtures.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Transform/Transform.h"

using namespace AudioKit;

namespace
{
// The RMS of the 0.5 sine on both outputs at full gain.
const double kFullRms = 0.5 / std::sqrt(2.0);

// The found component is dereferenced unchecked, so the game object must have a Transform.
Tarnu::Transform& TransformOf(Tarnu::Component& component)
{
    return *static_cast<Tarnu::Transform*>(component.GetGameObject()->FindComponentDerived(ClassID_Transform));
}

// Turns a movement per frame into units per second, so the expected velocities follow the real
// frame time instead of assuming one. Without a time manager the factor is 1.
float InverseDeltaTime()
{
    return TimeManagerInstance() != nullptr ? TimeManagerInstance()->GetInvDeltaTime() : 1.0f;
}

// Picks one output from the interleaved stereo mix: side 0 takes indices 0, 2, 4 and so on for the
// left, side 1 takes 1, 3, 5 for the right.
std::vector<float> Side(const std::vector<float>& mix, int side)
{
    std::vector<float> out;
    for (size_t i = static_cast<size_t>(side); i < mix.size(); i += 2)
        out.push_back(mix[i]);
    return out;
}

class AudioSpatialTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        StartManager();
    }

    // A 3D source at position, without Doppler shift unless asked for.
    AudioSource* Make3DSource(const Vector3f& position, float dopplerLevel = 0.0f)
    {
        AudioSource* source = MakeSource(MakeClip(SineWave(), kSoundTypeWAV, 0, true));
        TransformOf(*source).SetWorldPosition(position);
        source->SetDopplerLevel(dopplerLevel);
        return source;
    }

    // The object goes into gameObjects, the fixture's list, and its position is set before the
    // listener component is added.
    AudioListener* MakeListener(const Vector3f& position)
    {
        Tarnu::GameObject* gameObject = CreateGameObject("Ears", "Transform", nullptr);
        gameObjects.push_back(gameObject);
        Tarnu::GetTransformOf(*gameObject)->SetWorldPosition(position);
        return static_cast<AudioListener*>(AddComponentByName(*gameObject, "AudioListener", nullptr));
    }
};

struct RolloffCase
{
    const char* name;
    // 0 is logarithmic, 1 linear and 2 the custom curve, as the case names show.
    int mode;
    float minDistance, maxDistance, rolloffScale, distance, gain;
};

// The logarithmic gains fit min / (min + scale * (distance - min)): with scale 2 at distance 3
// that is 2 / (2 + 2 * 1) = 0.5. Linear at 6 is (10 - 6) / (10 - 2) = 0.5, and its scale of 2
// changes nothing. Custom at 5 of 10 is halfway down a curve from 1 to 0. The remaining rows are
// the edges where a distance range is empty or zero.
const RolloffCase kRolloffCases[] = {
    { "logarithmic, MinDistance 0, at 0", 0, 0.0f, 10.0f, 1.0f, 0.0f, 0.0f },
    { "logarithmic inside MinDistance", 0, 2.0f, 10.0f, 1.0f, 1.0f, 1.0f },
    { "logarithmic at twice MinDistance", 0, 2.0f, 10.0f, 1.0f, 4.0f, 0.5f },
    { "logarithmic, scale 2, at 1.5 x MinDistance", 0, 2.0f, 10.0f, 2.0f, 3.0f, 0.5f },
    { "linear halfway", 1, 2.0f, 10.0f, 2.0f, 6.0f, 0.5f },
    { "linear with Min = Max", 1, 5.0f, 5.0f, 1.0f, 100.0f, 1.0f },
    { "custom halfway down the default curve", 2, 0.0f, 10.0f, 2.0f, 5.0f, 0.5f },
    { "custom with MaxDistance 0", 2, 0.0f, 0.0f, 1.0f, 7.0f, 1.0f },
};
}

TEST_F(AudioSpatialTest, RolloffModesGiveTheirGainAndTheRenderedMixFollows)
{
    for (const RolloffCase& c : kRolloffCases)
    {
        SCOPED_TRACE(c.name);
        manager->SetRolloffScale(c.rolloffScale);
        AudioSource* source = Make3DSource(Vector3f(0.0f, 0.0f, c.distance));
        source->SetRolloffMode(c.mode);
        // MinDistance goes first because SetMaxDistance does not go below it; the row with both at
        // 0 could otherwise end up with a larger MaxDistance.
        source->SetMinDistance(c.minDistance);
        source->SetMaxDistance(c.maxDistance);
        // The gain is checked twice, here as computed by the source and below as it arrives in the
        // rendered mix.
        EXPECT_NEAR(c.gain, source->GetRolloffGain(c.distance), 1e-5f);
        source->Play(0.0);
        EXPECT_NEAR(kFullRms * c.gain, Rms(UpdateAndRender(2)), 0.01);
        // Each case adds a source, so the old one must fall silent or it would add to the next
        // case's RMS.
        source->Stop(true);
    }
}

TEST_F(AudioSpatialTest, RolloffCallbackAnswersZeroForAChannelWithoutSource)
{
    AudioSource* source = Make3DSource(Vector3f(0.0f, 0.0f, 4.0f));
    source->Play(0.0);
    Channel channel = source->GetChannel();
    // At distance 4 the default settings give 1/4, as logarithmic roll-off does with a MinDistance
    // of 1.
    EXPECT_NEAR(0.25f, AudioSource::RolloffCallback(&channel, 4.0f), 1e-6f);
    // The callback finds its source through the channel's user data. With that cleared it must
    // answer 0 rather than follow a null pointer.
    channel.setUserData(nullptr);
    EXPECT_EQ(0.0f, AudioSource::RolloffCallback(&channel, 4.0f));
}

TEST_F(AudioSpatialTest, ApproachingSourceIsRaisedByTheDopplerFactor)
{
    MakeListener(Vector3f::zero);
    AudioSource* source = Make3DSource(Vector3f(0.0f, 0.0f, 20.0f), 1.0f);
    source->SetRolloffMode(1);
    // Distances 20 and 10 both lie inside MinDistance, so roll-off stays at full gain while the
    // source moves.
    source->SetMinDistance(100.0f);
    source->Play(0.0);
    // The move comes after Play and before the update, so that one update sees the whole step of
    // 10 units.
    TransformOf(*source).SetWorldPosition(Vector3f(0.0f, 0.0f, 10.0f));
    UpdateAndRender();
    // Moving 10 units toward the listener in one frame, at 340 units a second for sound.
    const float speed = 10.0f * InverseDeltaTime();
    ASSERT_GT(speed, 0.0f);
    // The speed is capped at 95 percent of the speed of sound, which keeps the divisor above zero
    // and the factor at 20 or less. A speed of 170 would give 340 / 170 = 2.
    const float expected = 340.0f / (340.0f - std::min(speed, 0.95f * 340.0f));
    float factor = 0.0f;
    ASSERT_EQ(kOK, source->GetChannel().get3DDopplerFactor(&factor));
    EXPECT_NEAR(expected, factor, 1e-4f);
    unsigned position = 0;
    source->GetChannel().getPosition(&position, kTimeUnitPCM);
    // The factor also speeds up playback: one block of 1024 output frames uses 1024 * factor
    // frames of the clip, to within one frame of rounding.
    EXPECT_NEAR(1024.0 * expected, position, 1.0);
}

TEST_F(AudioSpatialTest, ListenerBehindTheConeHearsTheOutsideVolume)
{
    AudioListener* listener = MakeListener(Vector3f(0.0f, 0.0f, -5.0f));
    AudioSource* source = Make3DSource(Vector3f::zero);
    source->SetRolloffMode(1);
    source->SetMinDistance(10.0f);
    source->SetMaxDistance(10.0f);
    // The angles are full openings around the source's forward axis, +z here. A listener at z = -5
    // is 180 degrees off the axis, beyond the 90 degrees on each side of the outer cone, so it
    // gets the outside volume. At z = 5 it is on the axis and hears full volume. Both places are
    // within MinDistance.
    source->SetConeInsideAngle(90.0f);
    source->SetConeOutsideAngle(180.0f);
    source->SetConeOutsideVolume(0.25f);
    source->Play(0.0);
    EXPECT_NEAR(kFullRms * 0.25, Rms(UpdateAndRender(2)), 0.01);
    TransformOf(*listener).SetWorldPosition(Vector3f(0.0f, 0.0f, 5.0f));
    EXPECT_NEAR(kFullRms, Rms(UpdateAndRender(2)), 0.01);
}

TEST_F(AudioSpatialTest, PanLevelAndSpreadComeFromTheDistanceCurves)
{
    MakeListener(Vector3f::zero);
    AudioSource* source = Make3DSource(Vector3f(0.0f, 0.0f, 25.0f));
    source->SetMaxDistance(100.0f);
    // A curve with a single key has the same value at every distance, so the pan level is 0.3
    // wherever the source stands.
    const Keyframe single(0.0f, 0.3f, 0.0f, 0.0f);
    source->GetPanLevelCustomCurve().SetKeys(&single, 1);
    // Both keys have slope 1, so the curve is a straight line up to 0.5. The curves are read at
    // distance / MaxDistance: 25 / 100 gives 0.25, which as a spread is 0.25 * 360 = 90 degrees.
    const Keyframe ramp[] = { Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(0.5f, 0.5f, 1.0f, 1.0f) };
    source->GetSpreadCustomCurve().SetKeys(ramp, 2);
    source->Play(0.0);
    UpdateAndRender();
    float level = 0.0f, spread = 0.0f;
    source->GetChannel().get3DPanLevel(&level);
    source->GetChannel().get3DSpread(&spread);
    EXPECT_FLOAT_EQ(0.3f, level);
    EXPECT_NEAR(0.25f * 360.0f, spread, 0.01f);
    // Beyond the last key the curves hold their last value.
    source->GetPanLevelCustomCurve().SetKeys(ramp, 2);
    // 90 / 100 = 0.9 lies past the key at 0.5, so the level is 0.5 and the spread 0.5 * 360 = 180
    // degrees.
    TransformOf(*source).SetWorldPosition(Vector3f(0.0f, 0.0f, 90.0f));
    UpdateAndRender();
    source->GetChannel().get3DPanLevel(&level);
    source->GetChannel().get3DSpread(&spread);
    EXPECT_FLOAT_EQ(0.5f, level);
    EXPECT_NEAR(180.0f, spread, 0.01f);
}

TEST_F(AudioSpatialTest, SourceOnTheRightIsHeardOnTheRightOnly)
{
    MakeListener(Vector3f::zero);
    AudioSource* source = Make3DSource(Vector3f(5.0f, 0.0f, 0.0f));
    source->SetRolloffMode(1);
    // At distance 5 the source is inside MinDistance, so the right output carries the full RMS and
    // a lower value there would point to panning, not roll-off.
    source->SetMinDistance(10.0f);
    source->SetMaxDistance(10.0f);
    source->Play(0.0);
    const std::vector<float> mix = UpdateAndRender(2);
    EXPECT_NEAR(0.0, Rms(Side(mix, 0)), 1e-6);
    EXPECT_NEAR(0.5 / std::sqrt(2.0), Rms(Side(mix, 1)), 0.01);
}

TEST_F(AudioSpatialTest, WithoutListenerTheLevelsAreLeftAlone)
{
    AudioSource* source = Make3DSource(Vector3f(0.0f, 0.0f, 25.0f));
    source->Play(0.0);
    // Set by hand to values the update would replace from the curves if there were a listener to
    // measure a distance from.
    source->GetChannel().set3DPanLevel(0.7f);
    source->GetChannel().set3DSpread(33.0f);
    UpdateAndRender();
    float level = 0.0f, spread = 0.0f;
    source->GetChannel().get3DPanLevel(&level);
    source->GetChannel().get3DSpread(&spread);
    EXPECT_FLOAT_EQ(0.7f, level);
    EXPECT_FLOAT_EQ(33.0f, spread);
}

TEST_F(AudioSpatialTest, VelocityComesFromPositionDeltasAndStartsAtZero)
{
    AudioSource* source = Make3DSource(Vector3f(1.0f, 2.0f, 3.0f));
    source->PostLoadAwake(1); // the activation takes the position
    source->Play(0.0);
    // Filled with nines so that the zeros below must have been written by the call.
    AudioKit::Vector velocity = { 9.0f, 9.0f, 9.0f };
    source->GetChannel().get3DAttributes(nullptr, &velocity);
    EXPECT_EQ(0.0f, velocity.x);
    EXPECT_EQ(0.0f, velocity.z);
    TransformOf(*source).SetWorldPosition(Vector3f(1.0f, 2.0f, 5.0f));
    UpdateAndRender();
    AudioKit::Vector position = {};
    source->GetChannel().get3DAttributes(&position, &velocity);
    EXPECT_EQ(5.0f, position.z);
    // The z position went from 3 to 5 in one update, so the velocity is 2 units times the inverse
    // frame time.
    EXPECT_FLOAT_EQ(2.0f * InverseDeltaTime(), velocity.z);
    EXPECT_EQ(2, source->GetVelocityUpdateMode());
    // The fixed step leaves a source of the frame update alone.
    TransformOf(*source).SetWorldPosition(Vector3f(1.0f, 2.0f, 8.0f));
    manager->FixedUpdate();
    source->GetChannel().get3DAttributes(&position, nullptr);
    // The transform already stands at z = 8, but the channel keeps the 5 it got from the last
    // frame update.
    EXPECT_EQ(5.0f, position.z);
}

TEST_F(AudioSpatialTest, EndedOneShotIsDroppedAtTheNextUpdate)
{
    AudioSource* source = Make3DSource(Vector3f::zero);
    // 300 frames end well inside the first block. The update runs before the block is rendered, so
    // the end is noticed one call later.
    source->PlayOneShot(*MakeClip(SineWave(300), kSoundTypeWAV, 0, true), 1.0f);
    ASSERT_EQ(1u, source->GetOneShots().size());
    UpdateAndRender();
    EXPECT_EQ(1u, source->GetOneShots().size()); // it ended inside that block
    UpdateAndRender();
    EXPECT_TRUE(source->GetOneShots().empty());
}

TEST_F(AudioSpatialTest, ListenerPassesItsPositionVelocityAndDirections)
{
    AudioListener* listener = MakeListener(Vector3f(1.0f, 0.0f, 0.0f));
    // The first update gives the listener its starting position; the velocity checked later is the
    // step from x = 1 to x = 3 after it.
    UpdateAndRender();
    AudioKit::Vector position = {}, velocity = {}, forward = {}, up = {};
    manager->GetSystem()->get3DListenerAttributes(0, &position, &velocity, &forward, &up);
    EXPECT_EQ(1.0f, position.x);
    EXPECT_FLOAT_EQ(1.0f, forward.z);
    EXPECT_FLOAT_EQ(1.0f, up.y);
    // Turned a quarter around y: forward becomes +x.
    TransformOf(*listener).SetLocalRotation(AxisAngleToQuaternion(Vector3f(0.0f, 1.0f, 0.0f), 1.5707963f));
    TransformOf(*listener).SetWorldPosition(Vector3f(3.0f, 0.0f, 0.0f));
    UpdateAndRender();
    manager->GetSystem()->get3DListenerAttributes(0, &position, &velocity, &forward, &up);
    EXPECT_FLOAT_EQ(2.0f * InverseDeltaTime(), velocity.x);
    EXPECT_NEAR(1.0f, forward.x, 1e-5f);
    EXPECT_NEAR(1.0f, up.y, 1e-5f);
    EXPECT_EQ(listener, manager->FirstListener());
    // Disabling alone takes the listener off the manager; the component still exists.
    listener->SetEnabled(false);
    EXPECT_EQ(nullptr, manager->FirstListener());
}
