// The audio manager's start-up, scheduling and pause on the loopback device and without driver.

#include "AudioEngineFixture.h"
#include "AudioFixtures.h"
#include "Tests/Native/Support/LogCapture.h"

#include <cstring>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

using namespace AudioKit;

namespace
{
const char* const kFallBack = "FMOD could not set speaker mode to the one specified in the project settings. Falling back to stereo.";

uint64_t StartDelay(AudioSource& source)
{
    unsigned high = 0, low = 0;
    EXPECT_EQ(kOK, source.GetChannel().getDelay(kDelayDSPClockStart, &high, &low));
    return (static_cast<uint64_t>(high) << 32) | low;
}

class RefusingDriver : public LoopbackDriver
{
public:
    bool Start(int, int) override { return false; }
};

DriverList RefusingDrivers()
{
    DriverList drivers;
    drivers.emplace_back(new RefusingDriver());
    return drivers;
}
}

TEST_F(AudioEngineTest, WithoutDriverTheManagerRunsEveryStepOnTheNoSoundOutput)
{
    UseNoDriver();
    StartManager();
    ASSERT_NE(nullptr, manager->GetSystem());
    int output = 0;
    manager->GetSystem()->getOutput(&output);
    EXPECT_EQ(kOutputNoSound, output);
    ASSERT_NE(nullptr, manager->GetMainMix());
    ASSERT_NE(nullptr, manager->GetIgnoreMix());
    ASSERT_NE(nullptr, manager->GetPreview());
    unsigned size = 0, unit = 0;
    manager->GetSystem()->getStreamBufferSize(&size, &unit);
    EXPECT_EQ(64000u, size);
    EXPECT_EQ(unsigned(kTimeUnitRawBytes), unit);
    const uint64_t before = manager->GetDSPClock();
    manager->GetSystem()->mixBlocks(2);
    EXPECT_EQ(before + 2048, manager->GetDSPClock());
}

TEST_F(AudioEngineTest, SpeakerModeSevenIsKeptAndHigherModesDropToTheDriver)
{
    struct Case { int wanted; int driver; int active; };
    const Case cases[] = { { 7, 2, 7 }, { 5, 2, 2 }, { 1, 2, 1 }, { 6, 5, 5 } };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.wanted);
        UseLoopback(c.driver);
        manager = static_cast<AudioManager*>(ProduceObjectOfClass(AudioManager::kClassID, 0, kMemBaseObject, CreationModeDefault));
        ManagerTable::Instance().Set(ManagerContext_AudioManager, manager);
        manager->SetDefaultSpeakerMode(c.wanted);
        manager->PostLoadAwake(0);
        int mode = 0;
        manager->GetSystem()->getSpeakerMode(&mode);
        EXPECT_EQ(c.active, mode);
        DestroyObjectWithChecks(manager, true);
        manager = nullptr;
    }
}

TEST_F(AudioEngineTest, RefusedSpeakerModeLogsOnceAndRunsInStereo)
{
    LogCapture log;
    manager = static_cast<AudioManager*>(ProduceObjectOfClass(AudioManager::kClassID, 0, kMemBaseObject, CreationModeDefault));
    ManagerTable::Instance().Set(ManagerContext_AudioManager, manager);
    manager->SetDefaultSpeakerMode(-3);
    manager->PostLoadAwake(0);
    EXPECT_EQ(1, log.Count(kFallBack));
    int mode = 0;
    ASSERT_NE(nullptr, manager->GetSystem());
    manager->GetSystem()->getSpeakerMode(&mode);
    EXPECT_EQ(2, mode);
}

TEST_F(AudioEngineTest, AFailedStartLeavesTheManagerUnstartedAndQuiet)
{
    SetDriverEnumerator(RefusingDrivers);
    LogCapture log;
    StartManager();
    EXPECT_EQ(nullptr, manager->GetSystem());
    EXPECT_EQ(1u, log.CountContaining("FMOD failed to initialize ... "));
    EXPECT_EQ(kErrOutputInit, manager->GetLastErrorCode());
    // Later awakes, updates and pauses touch no group that was never made.
    manager->PostLoadAwake(0);
    manager->Update();
    manager->SetPause(true);
    EXPECT_FALSE(manager->PlaySound(nullptr, true));
}

TEST_F(AudioEngineTest, ScheduledStartsWaitOnTheDSPClockAndResumeShiftsThem)
{
    StartManager();
    AudioClip* clip = MakeClip(AudioFixtures::Wave(AudioFixtures::Sine(44100, 1, 44100, 440.0f), 1, 44100), kSoundTypeWAV);
    AudioSource* now = MakeSource(clip);
    AudioSource* later = MakeSource(clip);
    now->Play(0.0);
    later->Play(-0.5);
    const uint64_t clock = manager->GetDSPClock();
    manager->Update();
    bool paused = true;
    now->GetChannel().getPaused(&paused);
    EXPECT_FALSE(paused);
    unsigned high = 0, low = 0;
    EXPECT_EQ(kOK, now->GetChannel().getDelay(kDelayDSPClockStart, &high, &low));
    EXPECT_EQ(0u, low);
    EXPECT_EQ(clock + 22050, StartDelay(*later));

    manager->SetPause(true);
    EXPECT_FALSE(later->IsPlaying());
    const uint64_t pausedAt = manager->GetDSPClock();
    manager->Update();
    manager->Update();
    const uint64_t elapsed = manager->GetDSPClock() - pausedAt;
    EXPECT_EQ(2048u, elapsed);
    manager->SetPause(true); // a second pause changes nothing
    manager->SetPause(false);
    EXPECT_EQ(clock + 22050 + elapsed, StartDelay(*later));
    EXPECT_TRUE(later->IsPlaying());
    EXPECT_TRUE(later->GetActiveNode().IsInList());
}

TEST_F(AudioEngineTest, SettingsRoundTripInTheirSerializedOrder)
{
    StartManager();
    manager->SetVolume(0.25f);
    manager->SetDefaultSpeakerMode(5);
    manager->SetDSPBufferSize(512);
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer write(0);
    write.SetWriter(writer);
    manager->WriteSerialized(write);
    ASSERT_TRUE(write.Finish());
    ASSERT_EQ(24u, bytes.size());
    float volume = 0.0f;
    int32_t speakerMode = 0, bufferSize = 0;
    std::memcpy(&volume, &bytes[0], 4);
    std::memcpy(&speakerMode, &bytes[16], 4);
    std::memcpy(&bufferSize, &bytes[20], 4);
    EXPECT_EQ(0.25f, volume);
    EXPECT_EQ(5, speakerMode);
    EXPECT_EQ(512, bufferSize);
}
