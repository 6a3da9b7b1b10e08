// The kit mixing real samples: through the OpenAL loopback device and the no-sound output.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "AudioFixtures.h"
#include "Runtime/Audio/Kit/LoopbackDriver.h"
#include "Tests/Native/Support/AddressSpaceBound.h"
#include "Runtime/Audio/Kit/System.h"

using namespace AudioKit;

namespace
{
constexpr int kBlock = 1024;
LoopbackDriver* gKitLoopback = nullptr;

DriverList LoopbackOnly()
{
    DriverList drivers;
    gKitLoopback = new LoopbackDriver();
    drivers.emplace_back(gKitLoopback);
    return drivers;
}

DriverList NoDrivers()
{
    return {};
}

class AudioKitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetDriverEnumerator(LoopbackOnly);
        ASSERT_EQ(kOK, System_Create(&system));
        ASSERT_EQ(kOK, system->setDSPBufferSize(kBlock, 4));
        ASSERT_EQ(kOK, system->init(100, 0, nullptr));
    }
    void TearDown() override
    {
        system->release();
        SetDriverEnumerator(nullptr);
    }

    Sound* MakeSound(const std::vector<uint8_t>& bytes, unsigned mode = kModeOpenMemory | kModeLoopOff | kMode2D)
    {
        CreateSoundExInfo info = {};
        info.cbsize = sizeof(info);
        info.length = static_cast<unsigned>(bytes.size());
        Sound* sound = nullptr;
        EXPECT_EQ(kOK, system->createSound(reinterpret_cast<const char*>(bytes.data()), mode, &info, &sound));
        return sound;
    }

    // Mixes blocks through the loopback device and returns the rendered stereo frames.
    std::vector<float> Render(int blocks)
    {
        std::vector<float> out(static_cast<size_t>(blocks) * kBlock * 2);
        for (int b = 0; b < blocks; ++b)
        {
            EXPECT_EQ(kOK, system->update());
            EXPECT_TRUE(gKitLoopback->Render(out.data() + static_cast<size_t>(b) * kBlock * 2, kBlock));
        }
        return out;
    }

    uint64_t Clock()
    {
        unsigned high = 0, low = 0;
        system->getDSPClock(&high, &low);
        return (static_cast<uint64_t>(high) << 32) | low;
    }

    System* system = nullptr;
};

// First frame whose left sample is audible.
size_t FirstSound(const std::vector<float>& stereo)
{
    for (size_t i = 0; i < stereo.size() / 2; ++i)
        if (std::fabs(stereo[2 * i]) > 1e-4f)
            return i;
    return stereo.size() / 2;
}

// A constant-valued mono WAV: every sample the same, so the output shows gains and positions.
std::vector<uint8_t> ConstantWave(int frames, int16_t value = 16384)
{
    return AudioFixtures::Wave(std::vector<int16_t>(frames, value), 1, 44100);
}

std::vector<uint8_t> RampWave(int frames)
{
    std::vector<int16_t> ramp(frames);
    for (int i = 0; i < frames; ++i)
        ramp[i] = static_cast<int16_t>(i * 8);
    return AudioFixtures::Wave(ramp, 1, 44100);
}
}

TEST_F(AudioKitTest, SineStartsExactlyAtItsDSPClockDelay)
{
    Sound* sound = MakeSound(AudioFixtures::Wave(AudioFixtures::Sine(8000, 1, 44100, 440.0f), 1, 44100));
    Render(1);
    const uint64_t start = Clock() + 1500;
    Channel channel;
    ASSERT_EQ(kOK, system->playSound(-1, sound, true, &channel));
    ASSERT_EQ(kOK, channel.setDelay(kDelayDSPClockStart, static_cast<unsigned>(start >> 32), static_cast<unsigned>(start)));
    ASSERT_EQ(kOK, channel.setPaused(false));
    const std::vector<float> out = Render(3);
    // The sine's first sample is 0, so its second marks the start.
    EXPECT_EQ(1500u + 1, FirstSound(out));
    const float expected = 0.5f * std::sin(2.0f * float(M_PI) * 440.0f * 10 / 44100.0f);
    EXPECT_NEAR(expected, out[2 * (1500 + 10)], 2e-3f);
}

TEST_F(AudioKitTest, PauseAndUnpauseLoseNoSamples)
{
    Sound* sound = MakeSound(RampWave(4000));
    Channel channel;
    ASSERT_EQ(kOK, system->playSound(-1, sound, false, &channel));
    const std::vector<float> first = Render(1);
    channel.setPaused(true);
    const std::vector<float> paused = Render(1);
    channel.setPaused(false);
    const std::vector<float> resumed = Render(1);
    EXPECT_EQ(0.0, Rms(paused));
    // The ramp goes on where it stopped: frame 1024 of the sound opens the resumed block.
    EXPECT_NEAR(1024 * 8 / 32768.0f, resumed[0], 1e-5f);
    EXPECT_NEAR(1023 * 8 / 32768.0f, first[2 * 1023], 1e-5f);
    unsigned position = 0;
    channel.getPosition(&position, kTimeUnitPCM);
    EXPECT_EQ(2048u, position);
}

TEST_F(AudioKitTest, GroupVolumesMultiply)
{
    Sound* sound = MakeSound(ConstantWave(8000));
    ChannelGroup* outer = nullptr;
    ChannelGroup* inner = nullptr;
    system->createChannelGroup("outer", &outer);
    system->createChannelGroup("inner", &inner);
    ASSERT_EQ(kOK, outer->addGroup(inner));
    Channel channel;
    system->playSound(-1, sound, true, &channel);
    channel.setChannelGroup(inner);
    channel.setPaused(false);
    const double full = Rms(Render(1));
    outer->setVolume(0.5f);
    inner->setVolume(0.5f);
    EXPECT_NEAR(full * 0.25, Rms(Render(1)), 1e-4);
    ChannelGroup* master = nullptr;
    system->getMasterChannelGroup(&master);
    master->setVolume(0.5f);
    channel.setVolume(0.5f);
    EXPECT_NEAR(full * 0.0625, Rms(Render(1)), 1e-4);
}

TEST_F(AudioKitTest, HundredChannelsThenTheLeastImportantIsStolen)
{
    Sound* sound = MakeSound(ConstantWave(100000));
    std::vector<Channel> channels(100);
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_EQ(kOK, system->playSound(-1, sound, true, &channels[i]));
        channels[i].setPriority(i == 42 ? 200 : 100);
    }
    Channel extra;
    ASSERT_EQ(kOK, system->playSound(-1, sound, true, &extra));
    bool paused = false;
    EXPECT_EQ(kErrInvalidHandle, channels[42].getPaused(&paused));
    EXPECT_EQ(kOK, channels[41].getPaused(&paused));
    EXPECT_EQ(kOK, extra.getPaused(&paused));
    // Every remaining channel is more important than a new one: no channel is taken.
    extra.setPriority(10);
    Channel refused;
    EXPECT_EQ(kErrChannelAlloc, system->playSound(-1, sound, true, &refused));
    EXPECT_FALSE(refused);
}

TEST_F(AudioKitTest, FinishedChannelAnswersInvalidHandle)
{
    Sound* sound = MakeSound(ConstantWave(500));
    Channel channel;
    system->playSound(-1, sound, false, &channel);
    Render(1);
    bool playing = false;
    EXPECT_EQ(kErrInvalidHandle, channel.isPlaying(&playing));
}

TEST_F(AudioKitTest, FrequencyScalesAndReversesPlayback)
{
    Sound* sound = MakeSound(RampWave(2048));
    Channel channel;
    system->playSound(-1, sound, true, &channel);
    channel.setFrequency(22050.0f);
    channel.setPaused(false);
    const std::vector<float> half = Render(1);
    EXPECT_NEAR(100 * 8 / 32768.0f, half[2 * 200], 1e-5f);
    EXPECT_NEAR(100.5f * 8 / 32768.0f, half[2 * 201], 1e-5f);
    channel.stop();

    system->playSound(-1, sound, true, &channel);
    channel.setFrequency(-44100.0f);
    channel.setPaused(false);
    const std::vector<float> reversed = Render(1);
    // From the last frame backwards.
    EXPECT_NEAR(2047 * 8 / 32768.0f, reversed[0], 2e-4f);
    EXPECT_NEAR(1047 * 8 / 32768.0f, reversed[2 * 1000], 2e-4f);
}

TEST_F(AudioKitTest, LoopingChannelWrapsAndEndDelayStopsIt)
{
    Sound* sound = MakeSound(RampWave(1000));
    Channel channel;
    system->playSound(-1, sound, true, &channel);
    channel.setMode(kModeLoopNormal);
    const uint64_t end = Clock() + 1500;
    channel.setDelay(kDelayDSPClockEnd, 0, static_cast<unsigned>(end));
    channel.setPaused(false);
    const std::vector<float> out = Render(2);
    EXPECT_NEAR(0.0f, out[2 * 1000], 1e-6f);
    EXPECT_NEAR(5 * 8 / 32768.0f, out[2 * 1005], 1e-5f);
    EXPECT_EQ(0.0f, out[2 * 1500]);
    bool playing = false;
    EXPECT_EQ(kErrInvalidHandle, channel.isPlaying(&playing));
}

TEST_F(AudioKitTest, DSPUnitsProcessGroupsAndPlayAsChannels)
{
    DSPDescription halve = {};
    halve.read = [](DSPState*, float* in, float* out, unsigned length, int, int outChannels) {
        for (unsigned i = 0; i < length * outChannels; ++i)
            out[i] = in[i] * 0.5f;
        return 0;
    };
    DSPDescription tone = {};
    tone.read = [](DSPState*, float*, float* out, unsigned length, int, int outChannels) {
        for (unsigned i = 0; i < length * outChannels; ++i)
            out[i] = 0.25f;
        return 0;
    };
    DSP* halver = nullptr;
    DSP* source = nullptr;
    system->createDSP(&halve, &halver);
    system->createDSP(&tone, &source);
    ChannelGroup* group = nullptr;
    system->createChannelGroup("wet", &group);
    group->addDSP(halver);
    Channel channel;
    ASSERT_EQ(kOK, system->playDSP(-1, source, true, &channel));
    channel.setChannelGroup(group);
    channel.setPaused(false);
    EXPECT_NEAR(0.125f, Render(1)[10], 1e-6f);
    halver->setBypass(true);
    EXPECT_NEAR(0.25f, Render(1)[10], 1e-6f);
    DspRemove(source);
    bool playing = false;
    EXPECT_EQ(kErrInvalidHandle, channel.isPlaying(&playing));
}

// Groups that nothing wrote into are skipped: a group is heard in the blocks a channel or a unit
// writes into it, through its parent, and is silent after them.
TEST_F(AudioKitTest, AGroupIsHeardWhileAChannelOrAUnitWritesIntoItAndSilentAfter)
{
    ChannelGroup* outer = nullptr;
    ChannelGroup* inner = nullptr;
    system->createChannelGroup("outer", &outer);
    system->createChannelGroup("inner", &inner);
    ASSERT_EQ(kOK, outer->addGroup(inner));
    Channel channel;
    ASSERT_EQ(kOK, system->playSound(-1, MakeSound(ConstantWave(kBlock)), true, &channel));
    channel.setChannelGroup(inner);
    channel.setPaused(false);
    const std::vector<float> played = Render(2);
    EXPECT_NEAR(0.5f, played[2 * 10], 1e-4f);
    EXPECT_EQ(0.0, Rms(std::vector<float>(played.begin() + 2 * kBlock, played.end()))) << "the block after the sound";

    DSPDescription tone = {};
    tone.read = [](DSPState*, float*, float* out, unsigned length, int, int outChannels) {
        for (unsigned i = 0; i < length * outChannels; ++i)
            out[i] = 0.25f;
        return 0;
    };
    DSP* unit = nullptr;
    system->createDSP(&tone, &unit);
    inner->addDSP(unit);
    EXPECT_NEAR(0.25f, Render(1)[10], 1e-6f) << "a unit rings with no channel playing into its group";
    unit->setBypass(true);
    EXPECT_EQ(0.0, Rms(Render(1)));
}

// A sound device stand-in fed by the kit's mixer thread: it takes a block whenever asked.
class ThreadedSink : public OutputDriver
{
public:
    const char* Name() const override { return "Threaded sink"; }
    bool Start(int, int) override { return true; }
    void Stop() override {}
    bool Threaded() const override { return true; }
    int BlocksWanted() override { return 1; }
    void Submit(const float*, int) override { ++submitted; }
    static std::atomic<int> submitted;
};
std::atomic<int> ThreadedSink::submitted { 0 };

struct MixerThreadLog
{
    std::atomic<int> starts { 0 }, ends { 0 };
    std::atomic<bool> onOtherThread { false };
    std::thread::id mainThread;
};
MixerThreadLog gMixerThread;

TEST(AudioKitThreaded, MixerThreadReportsItsStartAndEndOnItsOwnThread)
{
    SetDriverEnumerator([] {
        DriverList drivers;
        drivers.emplace_back(new ThreadedSink());
        return drivers;
    });
    gMixerThread.mainThread = std::this_thread::get_id();
    System* system = nullptr;
    System_Create(&system);
    ASSERT_EQ(kOK, system->setMixerThreadCallback([](bool starting) {
        (starting ? gMixerThread.starts : gMixerThread.ends)++;
        gMixerThread.onOtherThread = std::this_thread::get_id() != gMixerThread.mainThread;
    }));
    ASSERT_EQ(kOK, system->init(10, 0, nullptr));
    EXPECT_EQ(kErrInitialized, system->setMixerThreadCallback(nullptr));
    for (int wait = 0; wait < 1000 && ThreadedSink::submitted < 3; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(ThreadedSink::submitted, 3);
    system->close();
    EXPECT_EQ(1, gMixerThread.starts);
    EXPECT_EQ(1, gMixerThread.ends);
    EXPECT_TRUE(gMixerThread.onOtherThread);
    system->release();
    SetDriverEnumerator(nullptr);
}

// A mixer thread that cannot start (no address space left for its stack) fails the start of the
// system, instead of ending the process or leaving a threaded output that nothing feeds.
TEST(AudioKitThreaded, AMixerThreadThatCannotStartFailsTheInit)
{
    TARNU_SKIP_WITHOUT_ADDRESS_SPACE_BOUND();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto initWithoutAddressSpace = [] {
        alarm(30);
        SetDriverEnumerator([] {
            DriverList drivers;
            drivers.emplace_back(new ThreadedSink());
            return drivers;
        });
        System* system = nullptr;
        System_Create(&system);
        if (!BoundAddressSpaceToCurrentUse())
            return 3;
        if (system->init(10, 0, nullptr) != kErrOutputInit)
            return 1;
        int submitted = ThreadedSink::submitted;
        return system->mixBlocks(1) == kErrUninitialized && submitted == ThreadedSink::submitted ? 0 : 2;
    };
    EXPECT_EXIT(_exit(initWithoutAddressSpace()), ::testing::ExitedWithCode(0), "");
}

TEST(AudioKitNoSound, WithoutDriversTheNoSoundOutputStillMixesAndAdvancesTheClock)
{
    SetDriverEnumerator(NoDrivers);
    System* system = nullptr;
    System_Create(&system);
    int drivers = -1;
    system->getNumDrivers(&drivers);
    EXPECT_EQ(0, drivers);
    ASSERT_EQ(kOK, system->init(100, 0, nullptr));
    int output = 0;
    system->getOutput(&output);
    EXPECT_EQ(kOutputNoSound, output);
    system->mixBlocks(3);
    unsigned high = 1, low = 0;
    system->getDSPClock(&high, &low);
    EXPECT_EQ(0u, high);
    EXPECT_EQ(3u * 1024, low);
    system->release();
    SetDriverEnumerator(nullptr);
}
