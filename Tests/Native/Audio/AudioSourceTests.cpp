// Audio sources on the loopback device: playback, pause, one-shots, settings and their rules.

#include <cmath>

#include "AudioEngineFixture.h"
#include "AudioFixtures.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Tests/Native/Support/LogCapture.h"

using namespace AudioKit;

namespace
{
// The kit's own pause flag, which covers pauses made through the source as well as through the
// manager.
bool KitPaused(Channel& channel)
{
    bool paused = false;
    EXPECT_EQ(kOK, channel.getPaused(&paused));
    return paused;
}

unsigned Position(Channel& channel)
{
    // Starts at 0, so a position call that writes nothing reads as the start of the clip.
    unsigned position = 0;
    channel.getPosition(&position, kTimeUnitPCM);
    return position;
}
}

TEST_F(AudioEngineTest, PlayedSourceIsAudibleInTheRenderedMix)
{
    StartManager();
    AudioSource* source = MakeSource(MakeClip(SineWave(), kSoundTypeWAV));
    EXPECT_EQ(0.0, Rms(UpdateAndRender()));
    source->Play(0.0);
    EXPECT_TRUE(source->IsPlaying());
    const double full = Rms(UpdateAndRender());
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354. After the volume is
    // halved, about 0.177 is expected.
    EXPECT_NEAR(0.5 / std::sqrt(2.0), full, 0.01);
    source->SetVolume(0.5f);
    EXPECT_NEAR(full * 0.5, Rms(UpdateAndRender()), 0.01);
    source->Stop(true);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(0.0, Rms(UpdateAndRender()));
}

TEST_F(AudioEngineTest, PlayOnAPausedMainChannelResumesWithoutRestarting)
{
    StartManager();
    AudioSource* source = MakeSource(MakeClip(SineWave(), kSoundTypeWAV));
    source->Play(0.0);
    UpdateAndRender(2);
    // A copy of the handle, compared after the second Play to show that the same channel went on
    // and no new one was started.
    const Channel channel = source->GetChannel();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    UpdateAndRender();
    source->Play(0.0);
    EXPECT_EQ(channel, source->GetChannel());
    EXPECT_FALSE(KitPaused(source->GetChannel()));
    // The two blocks before the pause hold 1024 frames each. The block rendered during the pause
    // adds nothing, and a restart would have put the position back to 0.
    EXPECT_EQ(2048u, Position(source->GetChannel()));
}

TEST_F(AudioEngineTest, PlayWhileTheManagerIsPausedStaysPausedAfterTheUpdate)
{
    StartManager();
    AudioSource* source = MakeSource(MakeClip(SineWave(), kSoundTypeWAV));
    // The pause comes before Play, so the channel is created under a paused manager and has to
    // stay silent through an update, with its position still 0.
    manager->SetPause(true);
    source->Play(0.0);
    ASSERT_TRUE(source->GetChannel());
    UpdateAndRender();
    EXPECT_TRUE(KitPaused(source->GetChannel()));
    EXPECT_EQ(0u, Position(source->GetChannel()));
    manager->SetPause(false);
    // No update lies between lifting the pause and this check, so SetPause itself has to release
    // the channel.
    EXPECT_FALSE(KitPaused(source->GetChannel()));
}

TEST_F(AudioEngineTest, StopWithoutOneShotsKeepsASourceWithOneShotsActive)
{
    StartManager();
    AudioClip* clip = MakeClip(SineWave(), kSoundTypeWAV);
    AudioSource* source = MakeSource(clip);
    source->Play(0.0);
    source->PlayOneShot(*clip, 1.0f);
    manager->Update();
    // With false, Stop ends the main channel only. The one-shot survives, and as long as it does
    // the source has to stay in the active list; Stop(true) clears both.
    source->Stop(false);
    EXPECT_FALSE(source->GetChannel());
    EXPECT_EQ(1u, source->GetOneShots().size());
    EXPECT_TRUE(source->GetActiveNode().IsInList());
    source->Stop(true);
    EXPECT_TRUE(source->GetOneShots().empty());
    EXPECT_FALSE(source->GetActiveNode().IsInList());
}

TEST_F(AudioEngineTest, OneShotPlaysAtItsScaleAndIsDroppedWhenItEnds)
{
    StartManager();
    // 1500 frames need two blocks: 1024 in the first and 476 in the second. The update at the
    // start of the third call is the one that finds the one-shot ended and drops it.
    AudioClip* clip = MakeClip(SineWave(1500), kSoundTypeWAV);
    AudioSource* source = MakeSource(clip);
    source->SetVolume(0.5f);
    source->PlayOneShot(*clip, 0.5f);
    float volume = 0.0f;
    source->GetOneShots()[0]->channel.getVolume(&volume);
    // The channel volume is the source volume times the one-shot scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(0.25f, volume);
    EXPECT_GT(Rms(UpdateAndRender()), 0.05);
    UpdateAndRender();
    UpdateAndRender();
    EXPECT_TRUE(source->GetOneShots().empty());
}

TEST_F(AudioEngineTest, PitchSetsTheFrequencyFromTheClipsRate)
{
    StartManager();
    AudioSource* source = MakeSource(MakeClip(SineWave(), kSoundTypeWAV));
    source->Play(0.0);
    float frequency = 0.0f;
    // A negative pitch is legal and gives a negative frequency, here -44100. The loop ends on 2.0,
    // the value the rejected pitches below must leave in place.
    for (float pitch : { 0.5f, -1.0f, 2.0f })
    {
        source->SetPitch(pitch);
        source->GetChannel().getFrequency(&frequency);
        EXPECT_FLOAT_EQ(44100.0f * pitch, frequency);
    }
    LogCapture log;
    // Infinity and NaN are each refused with a message of their own, and the stored pitch is not
    // touched.
    source->SetPitch(INFINITY);
    source->SetPitch(NAN);
    EXPECT_EQ(2.0f, source->GetPitch());
    EXPECT_TRUE(log.Contains("Attempt to set pitch to infinite value in AudioSource::SetPitch ignored!"));
    EXPECT_TRUE(log.Contains("Attempt to set pitch to NaN value in AudioSource::SetPitch ignored!"));
}

TEST_F(AudioEngineTest, LoopChangesOnlyTheMainChannel)
{
    StartManager();
    AudioClip* clip = MakeClip(SineWave(), kSoundTypeWAV);
    AudioSource* source = MakeSource(clip);
    source->Play(0.0);
    source->PlayOneShot(*clip, 1.0f);
    // Set while both channels are playing, so the change has to reach the running main channel and
    // pass over the one-shot of the same clip.
    source->SetLoop(true);
    unsigned mainMode = 0, oneShotMode = 0;
    source->GetChannel().getMode(&mainMode);
    source->GetOneShots()[0]->channel.getMode(&oneShotMode);
    // The loop setting is compared in the low two bits of the mode; the mask leaves out the other
    // flags the clip's mode carries.
    EXPECT_EQ(unsigned(kModeLoopNormal), mainMode & 0x3);
    EXPECT_EQ(unsigned(kModeLoopOff), oneShotMode & 0x3);
}

TEST_F(AudioEngineTest, DisabledSourceWarnsAndPlaysNothing)
{
    StartManager();
    AudioSource* source = MakeSource(MakeClip(SineWave(), kSoundTypeWAV));
    source->SetEnabled(false);
    LogCapture log;
    source->Play(0.0);
    // Besides the warning, no channel may be created, which is why the handle is tested as well.
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
    EXPECT_FALSE(source->GetChannel());
}

TEST_F(AudioEngineTest, SourceWithoutClipWarnsThatOnlyCustomFiltersPlay)
{
    StartManager();
    // Without a clip Play has nothing to start on the main channel, so it warns and the handle
    // stays empty.
    AudioSource* source = MakeSource(nullptr);
    LogCapture log;
    source->Play(0.0);
    EXPECT_TRUE(log.Contains("Only custom filters can be played. Please add a custom filter or an audioclip to the audiosource (Speaker)."));
    EXPECT_FALSE(source->GetChannel());
}

TEST_F(AudioEngineTest, ConsistencyClampsSettingsAndFillsTheCurves)
{
    AudioSource* source = static_cast<AudioSource*>(ProduceObjectOfClass(AudioSource::kClassID, 0, kMemBaseObject, CreationModeDefault));
    objects.push_back(source);
    EXPECT_EQ(1, source->GetPanLevelCustomCurve().GetKeyCount());
    EXPECT_EQ(1.0f, source->GetPanLevelCustomCurve().GetKey(0).value);
    // A newly produced source has no roll-off keys; they appear with ResetToDefaults, as two keys
    // falling from 1 to 0.
    EXPECT_EQ(0, source->GetRolloffCustomCurve().GetKeyCount());
    source->ResetToDefaults();
    ASSERT_EQ(2, source->GetRolloffCustomCurve().GetKeyCount());
    EXPECT_EQ(1.0f, source->GetRolloffCustomCurve().GetKey(0).value);
    EXPECT_EQ(0.0f, source->GetRolloffCustomCurve().GetKey(1).value);
    EXPECT_EQ(1.0f, source->GetPanLevelCustomCurve().GetKey(0).value);
    EXPECT_EQ(0.0f, source->GetSpreadCustomCurve().GetKey(0).value);
    EXPECT_EQ(500.0f, source->GetMaxDistance());

    // Written straight into the key, past any setter. The 4.0 stays until CheckConsistency brings
    // it down to 1.
    source->GetSpreadCustomCurve().GetKey(0).value = 4.0f;
    source->SetMinDistance(10.0f);
    source->SetMaxDistance(3.0f);
    // SetMaxDistance does not go below MinDistance: 3 becomes 10.
    EXPECT_EQ(10.0f, source->GetMaxDistance());
    source->SetPriority(400);
    source->SetDopplerLevel(9.0f);
    source->SetVolume(-1.0f);
    // The setters clamp at once, before CheckConsistency: priority 400 to 255, Doppler level 9 to
    // 5, volume -1 to 0.
    EXPECT_EQ(255, source->GetPriority());
    EXPECT_EQ(5.0f, source->GetDopplerLevel());
    EXPECT_EQ(0.0f, source->GetVolume());
    source->CheckConsistency();
    EXPECT_FLOAT_EQ(10.000001f, source->GetMaxDistance());
    EXPECT_EQ(1.0f, source->GetSpreadCustomCurve().GetKey(0).value);
    source->SetPitch(7.0f);
    source->CheckConsistency();
    // A pitch of 7 is finite, so it is not refused like infinity or NaN; after CheckConsistency it
    // is down to the limit of 3.
    EXPECT_EQ(3.0f, source->GetPitch());
}
