// Reverb zones rendered through the loopback device: a short burst is played beside the listener
// and the tail after it ended is measured, per preset, distance and active flag; and the property
// record per preset index.

#include "AudioEngineFixture.h"
#include "AudioFixtures.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Transform/Transform.h"

using namespace AudioKit;

namespace
{
class AudioReverbZoneTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        StartManager();
        MakeListenerObject();
    }

    AudioReverbZone* MakeZone(int preset, const Vector3f& position = Vector3f::zero)
    {
        Tarnu::GameObject* gameObject = CreateGameObject("Zone", "Transform", nullptr);
        gameObjects.push_back(gameObject);
        Tarnu::GetTransformOf(*gameObject)->SetWorldPosition(position);
        AudioReverbZone* zone = static_cast<AudioReverbZone*>(AddComponentByName(*gameObject, "AudioReverbZone", nullptr));
        zone->m_ReverbPreset = preset;
        return zone;
    }

    // The RMS of blocks [from, to) after a 0.1 s burst of a 500 Hz sine starts in block 0.
    double TailRms(int from, int to)
    {
        AudioSource* source = MakeSource(MakeClip(AudioFixtures::Wave(AudioFixtures::Sine(4410, 1, 44100, 500.0f), 1, 44100), kSoundTypeWAV));
        source->Play(0.0);
        const std::vector<float> mix = UpdateAndRender(to);
        unsigned length = 0;
        manager->GetSystem()->getDSPBufferSize(&length, nullptr);
        return Rms(std::vector<float>(mix.begin() + static_cast<size_t>(from) * length * 2, mix.end()));
    }
};
}

TEST_F(AudioReverbZoneTest, PresetIndexGivesTheTableRowOrTheZonesOwnRecord)
{
    AudioReverbZone* zone = MakeZone(1);
    zone->m_Room = -500;
    zone->m_DecayTime = 3.5f;
    zone->m_Density = 42.0f;
    const ReverbProperties off = zone->GetProperties(0);
    EXPECT_EQ(-1, off.Environment);
    EXPECT_EQ(-10000, off.Room);
    EXPECT_EQ(0x33Fu, off.Flags);
    const ReverbProperties last = zone->GetProperties(26);
    EXPECT_EQ(25, last.Environment);
    EXPECT_FLOAT_EQ(7.56f, last.DecayTime);
    EXPECT_EQ(774, last.Reverb);
    EXPECT_EQ(0x1Fu, last.Flags);
    const ReverbProperties own = zone->GetProperties(27);
    EXPECT_EQ(-1, own.Environment);
    EXPECT_EQ(-500, own.Room);
    EXPECT_FLOAT_EQ(3.5f, own.DecayTime);
    EXPECT_FLOAT_EQ(1.0f, own.DecayLFRatio);
    EXPECT_FLOAT_EQ(0.25f, own.ModulationTime);
    EXPECT_FLOAT_EQ(42.0f, own.Density);
    EXPECT_EQ(0x33Fu, own.Flags);

    // The zone's reverb holds the record and the zone's place.
    ReverbProperties applied = {};
    zone->GetReverb()->getProperties(&applied);
    EXPECT_EQ(0, applied.Environment);
    bool active = false;
    zone->GetReverb()->getActive(&active);
    EXPECT_TRUE(active);
}

TEST_F(AudioReverbZoneTest, NoZoneAndTheOffPresetLeaveNoTail)
{
    EXPECT_EQ(0.0, TailRms(20, 30));
    MakeZone(0);
    EXPECT_EQ(0.0, TailRms(20, 30));
}

TEST_F(AudioReverbZoneTest, ZoneAtTheListenerAddsATailThatLastsWithTheDecayTime)
{
    // The burst is over after block 4 (and out of the device's queue well before block 20). A
    // padded cell (0.17 s) has died down a second later.
    AudioReverbZone* zone = MakeZone(2);
    EXPECT_LT(TailRms(40, 50), 1.0e-4);
    // The generic room's 1.49 s decay rings past the burst.
    zone->m_ReverbPreset = 1;
    EXPECT_GT(TailRms(20, 30), 0.002);
    const double genericLate = TailRms(40, 50);
    // A hangar (10.05 s) is still loud when the generic room has died down.
    zone->m_ReverbPreset = 11;
    EXPECT_GT(TailRms(40, 50), 4.0 * genericLate);
}

TEST_F(AudioReverbZoneTest, ReachAndActiveFlagAreRespected)
{
    struct Placed
    {
        float x;
        double share;   // of the send inside the minimum distance
    };
    const Placed places[] = { { 1.0f, 1.0 }, { 6.0f, 0.5 }, { 20.0f, 0.0 } };
    double inside = 0.0;
    for (const Placed& place : places)
    {
        SCOPED_TRACE(place.x);
        // Each zone is fresh; the one before is gone.
        AudioReverbZone* zone = MakeZone(1, Vector3f(place.x, 0.0f, 0.0f));
        zone->m_MinDistance = 2.0f;
        zone->m_MaxDistance = 10.0f;
        const double tail = TailRms(20, 30);
        if (place.share == 1.0)
            inside = tail;
        else if (place.share == 0.0)
            EXPECT_EQ(0.0, tail);
        else
            EXPECT_NEAR(place.share, tail / inside, 0.05);
        DestroyGameObject(zone->GetGameObject());
    }
    // An inactive reverb adds nothing.
    MakeZone(1)->GetReverb()->setActive(false);
    EXPECT_EQ(0.0, TailRms(20, 30));
}

TEST_F(AudioReverbZoneTest, KitRestartMakesTheReverbAgainAndDisablingReleasesIt)
{
    AudioReverbZone* zone = MakeZone(1);
    manager->ReinitializeKit();
    ASSERT_NE(nullptr, zone->GetReverb());
    EXPECT_GT(TailRms(20, 30), 0.002);
    zone->SetEnabled(false);
    EXPECT_EQ(nullptr, zone->GetReverb());
    TailRms(0, 100);
    EXPECT_EQ(0.0, TailRms(20, 30));
}
